import QtQuick
import Cindra.Ui
import Cindra.Views

// Lies over the stock, and a little beyond it, since it is tapped more than anything else.
MouseArea {
    id: root

    required property StockController model

    objectName: "stock"
    z: 101
    anchors { fill: parent; margins: -3 }
    onClicked: model.Click()

    RoundedRect {
        anchors { fill: parent; margins: 3 }
        visible: root.pressed
        radius: width * 0.08
        color: Qt.alpha(Theme.feltDeep, 0.25)
    }
}
