import QtQuick
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    objectName: "deleteInfo"
    headline: qsTr("Delete account")
    text: qsTr("After a waiting period, your account is deleted for good, along with:")
    firstText: qsTr("Delete account")
    firstButton.tone: Theme.danger
    secondText: qsTr("Keep my account")

    Repeater {
        model: [
            { icon: "statistics", text: qsTr("Your statistics and win streak") },
            { icon: "crown", text: qsTr("Your daily crowns and trophies") },
            { icon: "league", text: qsTr("Your place in the league") },
            { icon: "themes", text: qsTr("Your themes and boosters") }
        ]

        Row {
            id: loss

            required property var modelData

            x: Theme.spaceSmall
            spacing: Theme.space

            Icon { name: loss.modelData.icon; color: Theme.danger }
            BodyText { anchors.verticalCenter: parent.verticalCenter; text: loss.modelData.text }
        }
    }
}
