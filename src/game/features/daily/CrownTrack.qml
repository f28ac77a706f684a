import QtQuick
import Cindra.Ui

// A month's won days as a bar, with each crown above the day that earns it.
Item {
    id: root

    required property var progress
    property string monthName

    function count() {
        counting.restart()
    }

    height: 72

    Column {
        id: figure
        width: 94
        anchors.verticalCenter: parent.verticalCenter

        HeadlineText { objectName: "progress"; text: root.progress.text }
        CaptionText { width: parent.width; text: root.monthName }
    }
    ProgressBar {
        id: bar
        anchors { left: figure.right; right: parent.right; rightMargin: 20 }
        y: 42
        value: root.progress.won / Math.max(1, root.progress.days)

        Behavior on value { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
    }
    Repeater {
        model: 3

        CrownPicture {
            required property int index
            readonly property int target: root.progress.targets[index]

            objectName: earned ? "earnedCrown" + index : ""
            x: bar.x + bar.width * target / Math.max(1, root.progress.days) - width / 2
            width: 40
            rank: index
            earned: index < root.progress.crowns

            CaptionText { anchors.horizontalCenter: parent.horizontalCenter; y: 56; text: parent.target; font.weight: Font.Bold }
        }
    }
    NumberAnimation { id: counting; target: figure; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
}
