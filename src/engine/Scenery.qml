import QtQuick

// The backdrop and the table, kept as one picture that is drawn again only when something on them changes. Over a still
// table only the hud changes, the clock every second, and the software rasterizer would otherwise draw the backdrop,
// every card and every shadow again for each of those frames. The software renderer redraws only what changed anyway,
// and its picture of the table would miss the cards that stopped moving, so it draws the items themselves.
Item {
    anchors.fill: parent
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    // The picture has a pixel for each pixel of the window, so the nearest one is exactly what the items would draw.
    layer.smooth: false
}
