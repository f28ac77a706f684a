import QtQuick
import Cindra.Ui

Reveal {
    id: root

    signal clicked()

    width: parent.width
    height: button.height

    PrimaryButton {
        id: button
        objectName: "finish"
        x: (parent.width - width) / 2
        y: (1 - root.reveal) * Theme.spaceLarge
        width: 200
        opacity: root.reveal
        tone: Theme.gold
        iconName: "finish"
        text: qsTr("Finish")
        onClicked: root.clicked()
    }
}
