import QtQuick

// A shower of paper over its own area: `Confetti { id: confetti; anchors.fill: parent }`, then `confetti.burst()`.
// Its pieces exist only while they fall.
Item {
    id: root

    property int count: 90
    property int duration: 3600
    property real time: 0
    readonly property bool running: fall.running
    readonly property var colors: [Theme.gold, "#ff6b6b", "#4fd69c", "#62a8ff", Theme.paper, "#c08bff", Theme.gold]

    function burst() {
        fall.restart()
    }

    // A fixed scatter from 0 to 1, so that every run of the game looks the same.
    function scatter(piece, trait) {
        return Math.abs(Math.sin(piece * 12.9898 + trait * 78.233) * 43758.5453) % 1
    }

    onVisibleChanged: if (!visible) fall.stop()

    NumberAnimation { id: fall; target: root; property: "time"; from: 0; to: 1; duration: root.duration }
    Repeater {
        model: root.running ? root.count : 0

        Rectangle {
            required property int index
            readonly property real start: root.scatter(index, 1) * 0.4
            readonly property real span: 0.4 + root.scatter(index, 2) * 0.2
            readonly property real lane: root.scatter(index, 3)
            readonly property real spin: root.scatter(index, 4) * 2 - 1
            readonly property real age: (root.time - start) / span

            visible: age > 0 && age < 1
            x: lane * root.width + Math.sin(age * 7 + index) * 22
            y: age * (0.7 + 0.3 * age) * (root.height + 32) - 16
            width: 7 + index % 3 * 2
            height: 2 + 12 * Math.abs(Math.cos(age * 12 + index))
            rotation: index * 40 + spin * age * 540
            antialiasing: true
            color: root.colors[index % root.colors.length]
        }
    }
}
