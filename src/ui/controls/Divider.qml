import QtQuick
import Cindra.Engine

// A hairline across its parent, a whole number of pixels thick so that all look alike.
Rectangle {
    width: parent.width
    height: Math.max(1, Math.round(Display.pixelRatio)) / Display.pixelRatio
    color: Theme.line
}
