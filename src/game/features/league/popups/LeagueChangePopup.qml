import QtQuick
import Cindra.League
import Cindra.Ui
import Cindra.Widgets

PopupFrame {
    id: root

    required property PopupWithMessage model

    objectName: "leagueChange"
    shown: model.shown
    headline: qsTr("A new league!")
    onCloseRequested: model.Dismiss()
    Component.onCompleted: confetti.burst()

    buttons: PrimaryButton {
        objectName: "first"
        width: parent.width
        text: qsTr("Hooray!")
        onClicked: root.model.firstButton.Click()
    }

    MarkedText { width: parent.width; markup: root.model.text ?? "" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.space

        Picture { objectName: "playedLeague"; width: 88; height: 88; source: root.model.playedLeagueImage }
        MarkedText {
            objectName: "figure"
            anchors.verticalCenter: parent.verticalCenter
            markup: root.model.finishPosition
            font.pixelSize: Theme.headlineSize * 2
        }
    }
    MarkedText { width: parent.width; markup: root.model.secondText ?? "" }
    Panel {
        color: Theme.feltDeep

        Row {
            id: entered

            readonly property real badge: 64

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            Picture {
                objectName: "enteredLeague"
                anchors.verticalCenter: parent.verticalCenter
                width: entered.badge
                height: entered.badge
                source: root.model.league.leagueImage
            }
            LeagueTitle {
                anchors.verticalCenter: parent.verticalCenter
                name: root.model.league.leagueName
                room: entered.parent.width - entered.badge - entered.spacing
                size: Theme.headlineSize
                color: "#FFFF45"
            }
        }
    }
    Confetti { id: confetti; parent: root; anchors.fill: parent }
}
