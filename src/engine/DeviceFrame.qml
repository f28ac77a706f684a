import QtQuick
import Cindra.Engine

// Shades the window around the device's screen, and draws the camera of a device that has a cut-out.
Item {
    id: root

    // Where the screen lies, in the window's pixels.
    required property Item screen
    readonly property rect area: Qt.rect(screen.x, screen.y, screen.width, screen.height)

    component Shade: Rectangle {
        color: "#66000000"
        visible: width >= 1 && height >= 1
    }

    anchors.fill: parent

    Shade { width: root.area.left; height: root.height }
    Shade { x: root.area.right; width: root.width - x; height: root.height }
    Shade { width: root.width; height: root.area.top }
    Shade { y: root.area.bottom; width: root.width; height: root.height - y }

    Rectangle {
        readonly property real inset: Display.safeTop * Display.pixelRatio

        x: root.area.left + (root.area.width - width) / 2
        y: root.area.top + (inset - height) / 2
        width: inset / 2
        height: width
        radius: width / 2
        color: "black"
        visible: inset > 0
    }
}
