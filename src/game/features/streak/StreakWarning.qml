import QtQuick
import Cindra.Streak
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    id: root

    readonly property NewGameConfirmation warning: model as NewGameConfirmation

    objectName: "streakWarning"
    picture: "art/illustrations/streak.svg"
    pictureHeight: 128
    headline: qsTr("Keep your streak?")
    text: qsTr("Leaving this deal ends your win streak. A shuffle may open up new moves.")
    firstText: qsTr("Shuffle and play on")
    firstButton.iconName: "shuffle"
    secondText: qsTr("Give up the streak")

    Panel {
        padding: Theme.spaceSmall

        CupLadder {
            width: parent.width
            doneImage: root.warning.currentCup
            nextImage: root.warning.nextCup
            progress: root.warning.progress
            progressText: root.warning.progressText
        }
    }
    CheckMarkControll {
        objectName: "skipWarning"
        text: qsTr("Don't ask again")
        checked: root.warning.skipped
        onToggled: root.warning.SetSkipped(checked)
    }
}
