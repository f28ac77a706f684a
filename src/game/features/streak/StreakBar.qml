import QtQuick
import Cindra.Engine
import Cindra.Streak
import Cindra.Ui

Item {
    id: root

    required property WinStreakController model

    anchors.fill: parent

    Connections {
        target: root.model

        function onCupWon(cupName) {
            celebration.play(cupName, root.model.nextGoalImage, ladder.nextCup, ladder.doneCup)
        }
    }

    InputBlocker {
        visible: root.model.blocksInput

        BackHandler {}
    }
    CupCelebration { id: celebration; anchors.fill: parent; onLanded: root.model.SwapSprite() }
    Reveal {
        id: bar
        objectName: "streakBar"
        z: celebration.flying ? -1 : 0
        x: (parent.width - width) / 2
        y: parent.height - height - Display.safeBottom - Display.bannerHeight - 104 + (1 - reveal) * Theme.spaceLarge
        width: Math.min(parent.width - 2 * Theme.space, 400)
        height: ladder.height + Theme.spaceLarge
        shown: root.model.shown
        opacity: reveal

        RoundedRect {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.paper

            Shadow {}
        }
        CupLadder {
            id: ladder
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.space
            doneImage: root.model.doneGoalImage
            nextImage: root.model.nextGoalImage
            nextWins: root.model.nextGoalText
            progress: root.model.progress
            progressText: root.model.progressText
        }
        IconButton {
            objectName: "rewards"
            anchors { right: parent.right; bottom: parent.top }
            visible: root.model.offersRewards
            iconName: "gift"
            fill: Theme.gold
            onClicked: root.model.ClickRewards()
        }
    }
}
