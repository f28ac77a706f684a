import QtQuick
import Cindra.Ui
import Cindra.Table
import Cindra.Menus
import Cindra.Hud

Item {
    id: root

    required property SolitaireUiController ui
    required property GameTimeController timer
    required property SettingsController settings

    // A `chip` stands left of the figure, outside the counter's own width where the figure is wide, so that the label
    // stays over its figure and the three figures keep their places. On the figure's line it reads as the figure's
    // factor, not as a word of the label; it keeps clear of what lies left of `chipFrom`, in the counter's units.
    component Counter: Item {
        property alias label: caption.text
        property alias text: figure.text
        property alias chip: chip
        property real chipFrom: -Infinity

        width: 92
        height: 44

        CaptionText { id: caption; anchors.horizontalCenter: parent.horizontalCenter; height: 20; verticalAlignment: Text.AlignVCenter; color: Theme.chalkSoft }
        Badge {
            id: chip
            x: Math.max(parent.chipFrom, figure.x - Theme.spaceSmall - width)
            anchors.verticalCenter: figure.verticalCenter
            visible: false
        }
        TitleText { id: figure; anchors { horizontalCenter: parent.horizontalCenter; top: caption.bottom; topMargin: 1 } color: Theme.chalk }
    }

    width: parent.width
    height: Theme.rowHeight

    // Keeps the figures legible on every background, also behind the cut-out above the row.
    Rectangle {
        y: -root.parent.y
        width: parent.width
        height: -y + root.height + Theme.spaceSmall
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.scrim, 0.5) }
            GradientStop { position: 0.6; color: Qt.alpha(Theme.scrim, 0.3) }
            GradientStop { position: 1; color: Qt.alpha(Theme.scrim, 0) }
        }
    }
    CornerButton { id: trophy; anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter } model: root.ui.trophy }
    CornerButton { anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter } model: root.ui.league }
    Row {
        id: counters
        anchors.centerIn: parent

        Counter {
            id: score
            objectName: "score"
            visible: root.settings.showScore
            label: qsTr("Score")
            text: root.ui.score.text
            chipFrom: trophy.x + trophy.width + 4 - counters.x - x
            chip.objectName: "multiplier"
            chip.visible: root.ui.multiplierShown
            chip.text: root.ui.multiplierText
        }
        Counter { objectName: "time"; visible: root.settings.showTurns; label: qsTr("Time"); text: root.timer.timerText }
        Counter { objectName: "moves"; visible: root.settings.showTurns; label: qsTr("Moves"); text: root.ui.turnsText }
    }
}
