import QtQuick
import Cindra.Ui

// A shower of paper over its own area: `Confetti { id: confetti; anchors.fill: parent }`, then `confetti.burst()`.
// Its pieces exist only while they fall.
ConfettiFall {
    id: root

    property int count: 90
    property int duration: 3600
    readonly property bool running: fall.running
    readonly property var colors: [Theme.gold, "#ff6b6b", "#4fd69c", "#62a8ff", Theme.paper, "#c08bff", Theme.gold]

    function burst() {
        fall.restart()
    }

    onVisibleChanged: if (!visible) fall.stop()

    NumberAnimation { id: fall; target: root; property: "time"; from: 0; to: 1; duration: root.duration }
    Repeater {
        model: root.running ? root.count : 0

        Rectangle {
            required property int index

            width: 7 + index % 3 * 2
            antialiasing: true
            color: root.colors[index % root.colors.length]
        }
    }
}
