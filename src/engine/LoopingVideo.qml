import QtQuick
import Cindra.Engine

// A silent, endless video that fills the item. Put a still picture under it: it draws nothing where video cannot play.
Loader {
    id: root

    property url video
    property bool playing: true

    active: Display.playsVideo && visible && video.toString() !== ""
    source: Qt.resolvedUrl("VideoSurface.qml")
    onLoaded: {
        item.video = Qt.binding(() => root.video);
        item.playing = Qt.binding(() => root.playing);
    }
}
