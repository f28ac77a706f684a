import QtQuick

// What shows of the backdrop while an opaque screen hides the table: the window's pixels around the screen, where the
// window is wider or taller than the device, and those at its edges that the screen covers only in part. Each strip of
// them is drawn from a picture of its own, and the scenery's picture of the whole window is left out, as every frame
// would draw it whole under the screen. The software renderer draws only what changed anyway.
Item {
    id: root

    required property Item scenery
    required property Item backdrop
    // The screen, scaled in the item that clips it.
    required property Item screen
    property bool covered: false
    readonly property bool drawn: covered && GraphicsInfo.api !== GraphicsInfo.Software
    // The window's pixels that the screen covers whole.
    readonly property rect inside: {
        const clip = screen.parent
        const slack = 1e-6
        const left = Math.max(0, Math.ceil(clip.x + screen.x - slack))
        const top = Math.max(0, Math.ceil(clip.y + screen.y - slack))
        const right = Math.min(width, Math.floor(clip.x + screen.x + screen.width * screen.scale + slack))
        const bottom = Math.min(height, Math.floor(clip.y + screen.y + screen.height * screen.scale + slack))
        return Qt.rect(left, top, right - left, bottom - top)
    }
    // Whether the window has pixels that the screen does not cover whole, where the backdrop shows.
    readonly property bool edged: inside.x > 0 || inside.y > 0 || inside.x + inside.width < width
                                  || inside.y + inside.height < height

    component Strip: ShaderEffectSource {
        readonly property real unit: root.backdrop.scale

        visible: root.drawn && width >= 1 && height >= 1
        sourceItem: visible ? root.backdrop : null
        sourceRect: Qt.rect(x / unit, y / unit, width / unit, height / unit)
        textureSize: Qt.size(width, height)
        smooth: false
    }

    anchors.fill: parent

    Binding { target: root.scenery; property: "opacity"; value: root.drawn ? 0 : 1 }

    Strip { width: root.width; height: root.inside.y }
    Strip { y: root.inside.y + root.inside.height; width: root.width; height: root.height - y }
    Strip { y: root.inside.y; width: root.inside.x; height: root.inside.height }
    Strip {
        x: root.inside.x + root.inside.width
        y: root.inside.y
        width: root.width - x
        height: root.inside.height
    }
}
