import QtQuick
import Cindra.Ui

// Rounds the picture that it lies in, by painting the paper around it over its corners.
RoundedRect {
    required property real cornerRadius

    anchors { fill: parent; margins: -borderWidth }
    radius: cornerRadius + borderWidth
    color: "transparent"
    borderColor: Theme.paper
    borderWidth: Math.ceil(cornerRadius / 2)
}
