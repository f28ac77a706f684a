import QtQuick
import Cindra.Engine

// One card of the win animation. The wheel that holds it moves it.
Image {
    required property Item show
    required property int index
    required property string face

    width: show.model.cardSize.width
    height: show.model.cardSize.height
    source: face
    sourceSize: Qt.size(Math.round(width * Display.pixelRatio), Math.round(height * Display.pixelRatio))
    antialiasing: true
    // A face that the table has shown is ready at once. One that it never turned up, as in a deal declared won,
    // decodes away from the frame, while the card still waits on its foundation.
    asynchronous: true
}
