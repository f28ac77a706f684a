import QtQuick
import Cindra.Engine

// A picture decoded at exactly the size it is shown, so it stays crisp. Give it a size, and a `path` or a `source`:
//     Picture { path: "art/trophies/cup_gold.svg"; width: 96; height: 96 }
// To make it grow or shrink, animate `scale`: a new size decodes it again.
Item {
    id: root

    property string path
    property url source: path ? Assets.url(path) : ""
    property alias fillMode: image.fillMode
    property alias asynchronous: image.asynchronous
    readonly property alias status: image.status

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        // A picture made ahead of need decodes away from the frames, long before it shows.
        asynchronous: Assets.madeAhead(image)
        source: root.width > 0 && root.height > 0 ? root.source : ""
        sourceSize: Qt.size(Math.round(root.width * Display.pixelRatio), Math.round(root.height * Display.pixelRatio))
    }
}
