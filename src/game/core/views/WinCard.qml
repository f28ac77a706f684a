import QtQuick
import Cindra.Engine

// One card of the win animation: it waits on its foundation, swings into the wheel, turns with it, and is flung out of it.
Image {
    id: root

    required property Item show
    required property int index
    required property var modelData
    readonly property int count: 52
    readonly property real flight: show.phase(0.15 + index * 0.028, 0.55)
    readonly property real joined: 1 - Math.pow(1 - flight, 3)
    readonly property real fall: show.phase(4.2 + index * 0.01, 0.65)
    readonly property real reach: show.radius + show.height * 0.6 * fall * fall

    // In degrees from the top. The wheel has made one turn by the time the last card joins it, and then slows down.
    readonly property real turned: 560 * (1 - Math.exp(-show.time / 1.7)) + 12 * show.time
    readonly property real angle: show.hand * (turned - index * 360 / count - 90)
    readonly property real wheelX: show.centre.x + Math.sin(angle * Math.PI / 180) * reach - width / 2
    readonly property real wheelY: show.centre.y - Math.cos(angle * Math.PI / 180) * reach - height / 2

    width: show.model.cardSize.width
    height: show.model.cardSize.height
    source: modelData.face
    sourceSize: Qt.size(Math.round(width * Display.pixelRatio), Math.round(height * Display.pixelRatio))
    antialiasing: true
    visible: fall < 1
    x: modelData.home.x + (wheelX - modelData.home.x) * joined
    y: modelData.home.y + (wheelY - modelData.home.y) * joined
    opacity: Math.min(1, 5 * (1 - fall))
    rotation: angle * joined + show.hand * fall * (index % 5 - 2) * 60
    // Each card covers its left neighbour, so that every rank shows. One that waits lies under those that leave first.
    z: flight > 0 ? 3 - show.hand * index / count : 1 - index / count
}
