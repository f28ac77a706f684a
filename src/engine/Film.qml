import QtQuick
import Cindra.Engine

// A silent video that fills the item and plays once, or endlessly. Put a still picture under it: it draws nothing
// where video cannot play, and there it never rolls and never ends. While nobody sees it, hidden, under an opaque page
// or wholly under a popup's card, it lets go of its player and the frames that it decoded, and starts again when it
// shows.
Loader {
    id: root

    property url video
    property bool playing: true
    property bool endless: false
    readonly property bool rolling: item !== null && item.rolling

    signal ended()

    active: Display.playsVideo && visible && !sight.hidden && video.toString() !== ""
    source: Qt.resolvedUrl("VideoSurface.qml")
    onLoaded: {
        item.endless = Qt.binding(() => root.endless);
        item.video = Qt.binding(() => root.video);
        item.playing = Qt.binding(() => root.playing);
    }

    Sight { id: sight }
    Connections {
        target: root.item
        function onEnded() { root.ended() }
    }
}
