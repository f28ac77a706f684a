import QtQuick
import Cindra.Ui

// A soft shadow behind its parent, a rounded rectangle. It is built of rings, since the renderer may have no shaders.
Item {
    id: root

    property real radius: parent.radius
    property real depth: 12

    anchors.fill: parent
    z: -1

    Repeater {
        model: 5

        RoundedRect {
            required property int index
            readonly property real spread: root.depth * (index + 1) / 5

            x: -spread
            y: -spread + root.depth / 2
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.radius + spread
            color: Qt.rgba(0, 0, 0, 0.05 - index * 0.008)
        }
    }
}
