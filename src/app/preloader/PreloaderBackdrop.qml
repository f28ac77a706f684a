import QtQuick
import Cindra.Ui

Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.feltDeep }
        GradientStop { position: 0.45; color: Theme.felt }
        GradientStop { position: 1; color: Theme.feltDeep }
    }
}
