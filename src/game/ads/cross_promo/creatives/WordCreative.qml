import QtQuick
import Cindra.Engine
import Cindra.Ui

// What the word game's creatives share: letter tiles, two lines of text and a "Play" pill.
CrossPromoButtonView {
    id: root

    property string word
    property string tagline
    property color tone
    property real cornerRadius: 0

    background: RoundedRect { radius: root.cornerRadius; color: root.tone; topColor: Qt.lighter(root.tone, 1.25) }

    Row {
        id: tiles
        x: Math.max(12, (root.width - 440) / 2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Repeater {
            model: root.word.split("")

            // Painted tilted, with smooth edges and letters, at the display's own pixels: a tilted texture would step
            // at its edges and fringe its letters.
            Item {
                id: tile

                required property string modelData
                required property int index

                width: 24
                height: 28

                Canvas {
                    id: art

                    readonly property real ratio: Display.pixelRatio
                    readonly property real margin: 3

                    x: -margin
                    y: -margin
                    width: (tile.width + 2 * margin) * ratio
                    height: (tile.height + 2 * margin) * ratio
                    scale: 1 / ratio
                    transformOrigin: Item.TopLeft
                    onRatioChanged: requestPaint()
                    onPaint: {
                        const context = getContext("2d")
                        context.reset()
                        context.scale(ratio, ratio)
                        context.translate(margin + tile.width / 2, margin + tile.height / 2)
                        context.rotate((tile.index % 2 ? 5 : -5) * Math.PI / 180)
                        context.translate(-tile.width / 2, -tile.height / 2)
                        context.fillStyle = tile.index === 0 ? Theme.gold : Theme.paper
                        context.beginPath()
                        context.roundedRect(0, 0, tile.width, tile.height, 5, 5)
                        context.fill()
                        context.fillStyle = Theme.ink
                        context.font = `900 ${Theme.bodySize}px "${Theme.fontFamily}"`
                        context.textAlign = "center"
                        context.textBaseline = "middle"
                        context.fillText(tile.modelData, tile.width / 2, tile.height / 2 + 1)
                    }
                }
            }
        }
    }
    Column {
        anchors { left: tiles.right; right: play.left; leftMargin: 12; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }

        CaptionText { width: parent.width; text: root.model.text; color: Theme.chalk; font.bold: true; wrapMode: Text.NoWrap; elide: Text.ElideRight }
        CaptionText { width: parent.width; text: root.tagline; color: Theme.chalk; wrapMode: Text.NoWrap; elide: Text.ElideRight }
    }
    RoundedRect {
        id: play
        x: root.width - width - tiles.x - root.markRoom
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 32
        radius: height / 2
        color: Theme.paper

        CaptionText { anchors.centerIn: parent; text: qsTr("Play"); color: root.tone; font.bold: true }
    }
}
