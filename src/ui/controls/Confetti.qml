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

    property var order: []

    function burst() {
        fall.restart()
        made.clear()
        order = byStart(count)
    }

    // The pieces are made a few a frame from the fall's first frame on, in the order in which they start, each before
    // it starts above the top edge, rather than all in the frame of the burst.
    function makePieces() {
        const least = made.count + Math.ceil(count / 8)
        while (made.count < order.length && (made.count < least || startOf(order[made.count]) <= time + 0.03))
            made.append({ piece: order[made.count] })
    }

    onVisibleChanged: if (!visible) fall.stop()
    onRunningChanged: if (!running) made.clear()
    onTimeChanged: if (running && made.count < order.length) makePieces()

    NumberAnimation { id: fall; target: root; property: "time"; from: 0; to: 1; duration: root.duration }
    Repeater {
        model: ListModel { id: made }

        Rectangle {
            required property int piece
            // What the fall reads to place a piece.
            readonly property int index: piece

            width: 7 + index % 3 * 2
            antialiasing: true
            color: root.colors[index % root.colors.length]
        }
    }
}
