import QtQuick
import Cindra.Result
import Cindra.Ui

// The score, counting up. When `compact`, time and moves stand at its sides.
Item {
    id: root

    property var figures
    property bool compact
    property real counted: 1

    function countUp() {
        count.restart()
    }

    height: column.height

    NumberAnimation { id: count; target: root; property: "counted"; from: 0; to: 1; duration: 1200; easing.type: Easing.OutCubic }

    component Side: Column {
        property alias label: label.text
        property alias value: value.text

        width: 88

        CaptionText { id: label; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.chalkSoft }
        HeadlineText { id: value; objectName: "value"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.chalk }
    }

    Side { objectName: "time"; visible: root.compact; label: qsTr("Time"); value: root.figures.time }
    Side { objectName: "moves"; anchors.right: parent.right; visible: root.compact; label: qsTr("Moves"); value: root.figures.moves }
    Column {
        id: column
        objectName: "score"
        width: parent.width

        CaptionText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Score"); color: Theme.chalkSoft }
        HeadlineText {
            objectName: "value"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Math.round(root.figures.score * root.counted)
            color: !root.figures.newScore ? Theme.chalk : root.compact ? Qt.rgba(1, 1, 0.27, 1) : Theme.gold
            font.pixelSize: Theme.headlineSize * (root.compact ? 1 : 2)
        }
        BestMark {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: isNew || !root.compact
            best: root.figures.bestScore
            isNew: root.figures.newScore
            color: Theme.chalkSoft
        }
    }
}
