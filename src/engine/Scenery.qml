import QtQuick

// The backdrop and the table, kept as one picture that is drawn again only when something on them changes. Over a still
// table only the hud changes, the clock every second, and the software rasterizer would otherwise draw the backdrop,
// every card and every shadow again for each of those frames.
Item {
    anchors.fill: parent
    layer.enabled: true
    // The picture has a pixel for each pixel of the window, so the nearest one is exactly what the items would draw.
    layer.smooth: false
}
