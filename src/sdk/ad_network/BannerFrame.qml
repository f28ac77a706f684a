import QtQuick
import Cindra.Engine

// The display's banner strip. Children fill it, and its colour runs on under the gesture bar.
Rectangle {
    default property alias content: strip.data

    y: parent.height - height
    width: parent.width
    height: Display.bannerHeight + Display.safeBottom
    color: "#101a17"

    Item { id: strip; width: parent.width; height: Display.bannerHeight }
}
