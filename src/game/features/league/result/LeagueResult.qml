import QtQuick
import Cindra.Engine
import Cindra.League
import Cindra.Ui

Column {
    id: root

    required property LeagueResultBlock model
    // The height that the screen leaves for this block.
    readonly property real room: parent?.room ?? Infinity
    // Closer rows under a lower heading, for a screen that is wide for its height.
    readonly property bool dense: parent?.dense ?? false
    readonly property real barHeight: Theme.touchTarget

    width: parent.width
    visible: model.qualifying || model.participating
    spacing: Theme.spaceSmall

    Panel {
        objectName: "qualification"
        visible: root.model.qualifying
        color: Theme.paper
        verticalPadding: Theme.spaceSmall

        Row {
            width: parent.width
            spacing: Theme.space

            Picture {
                id: badge

                // Grows in sixteenths of its swing, under a pixel each: the slow ends of a beat, where a frame would
                // change less, take fewer frames, and each frame draws the whole window.
                property real beat: 0

                width: 64
                height: 64
                path: "art/league/intern.svg"
                scale: 1 + 0.2 * Math.round(beat * 16) / 16

                // It rests while a popup's card hides it.
                Sight { id: sight; margin: 0.1 * badge.width }

                SequentialAnimation on beat {
                    running: root.model.iconAnimates && badge.visible && !sight.hidden
                    loops: Animation.Infinite
                    alwaysRunToEnd: true

                    NumberAnimation { to: 1; duration: Theme.slow; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0; duration: Theme.slow; easing.type: Easing.InOutSine }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                spacing: Theme.spaceSmall

                BodyText { text: qsTr("Wins to unlock the Leagues"); font.bold: true }
                ProgressBar {
                    objectName: "games"
                    width: parent.width
                    value: root.model.qualificationProgress
                    text: root.model.qualificationText
                }
            }
        }
    }
    LeagueTable {
        objectName: "resultTable"
        visible: root.model.participating
        width: parent.width
        // Five rows where they fit, else three: an odd number of whole rows keeps the player's row in the middle.
        height: chrome + rowHeight * (root.room - root.barHeight - root.spacing - chrome >= 5 * rowHeight ? 5 : 3)
        rowHeight: root.dense ? 40 : 44
        headingHeight: root.dense ? 48 : 56
        league: root.model.league
        color: Theme.glass
    }
    RoundedRect {
        objectName: "multiplierBar"
        visible: root.model.participating
        width: parent.width
        height: root.barHeight
        radius: Theme.radius
        color: Theme.glass

        TitleText {
            id: factor
            objectName: "factor"
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.space
            text: root.model.multiplier.text
            color: Theme.gold
        }
        ProgressBar {
            anchors { left: factor.right; right: bubble.left; margins: Theme.space; verticalCenter: parent.verticalCenter }
            visible: root.model.multiplier.hasBar
            value: root.model.multiplier.fill
            color: Qt.alpha(Theme.chalk, 0.16)
        }
        Item {
            id: bubble
            anchors.right: parent.right
            width: root.model.bubble !== "" ? promise.implicitWidth + Theme.space : 0
            height: parent.height
            clip: true

            Behavior on width { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }

            MarkedText {
                id: promise
                objectName: "bubble"
                anchors.verticalCenter: parent.verticalCenter
                visible: markup !== ""
                markup: root.model.bubble
                color: Theme.chalk
                accent: Theme.gold
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.captionSize
            }
        }
    }
}
