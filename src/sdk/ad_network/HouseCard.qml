import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.AdNetwork

Rectangle {
    id: root

    required property HouseAd model
    readonly property bool watched: model.secondsLeft === 0
    readonly property var creative: creatives[model.creative % creatives.length]
    readonly property var creatives: [
        { picture: "calendar", headline: qsTr("A challenge a day"), body: qsTr("Win the day's deal, collect crowns and fill the month for a trophy.") },
        { picture: "themes", headline: qsTr("Make the table yours"), body: qsTr("Choose your cards, their backs and the view behind them.") },
        { picture: "podium", headline: qsTr("Climb the weekly league"), body: qsTr("Every win earns points. Finish near the top to move up.") }
    ]

    objectName: "houseAd"
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#1d3557" }
        GradientStop { position: 1; color: "#0d1828" }
    }

    InputBlocker {}
    BackHandler { onPressed: root.model.Close() }

    AdMark { x: Theme.space; anchors.verticalCenter: close.verticalCenter }
    IconButton {
        id: close
        objectName: "close"
        x: parent.width - width - Theme.spaceSmall
        y: Display.safeTop + Theme.spaceSmall
        iconName: "close"
        color: Theme.chalk
        fill: Qt.alpha(Theme.chalk, 0.16)
        onClicked: root.model.Close()
    }

    Pressable {
        id: card
        objectName: "creative"
        anchors { centerIn: parent; verticalCenterOffset: -Theme.spaceLarge }
        width: Theme.popupWidth
        padding: Theme.spaceLarge
        dip: 0.99
        onClicked: root.model.Click()

        background: RoundedRect { radius: Theme.radiusLarge; color: Theme.paper }
        contentItem: Column {
            spacing: Theme.space

            Picture { path: "art/illustrations/" + root.creative.picture + ".svg"; width: parent.width; height: 200 }
            HeadlineText { width: parent.width; text: root.creative.headline; horizontalAlignment: Text.AlignHCenter }
            BodyText { width: parent.width; text: root.creative.body; color: Theme.inkSoft; horizontalAlignment: Text.AlignHCenter }
        }
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: card.bottom; topMargin: Theme.spaceLarge }
        width: card.width
        height: Theme.rowHeight

        Column {
            anchors.centerIn: parent
            visible: !root.watched
            spacing: Theme.spaceSmall

            BodyText {
                objectName: "countdown"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.chalk
                text: (root.model.rewarded ? qsTr("Reward in %1 s") : qsTr("Ends in %1 s")).arg(root.model.secondsLeft)
            }
            ProgressBar {
                height: 8
                color: Qt.alpha(Theme.chalk, 0.16)

                NumberAnimation on value { from: 0; to: 1; duration: root.model.seconds * 1000 }
            }
        }
        PrimaryButton {
            objectName: "continue"
            width: parent.width
            visible: root.watched
            tone: Theme.gold
            text: root.model.rewarded ? qsTr("Collect reward") : qsTr("Continue")
            onClicked: root.model.Close()
        }
    }
}
