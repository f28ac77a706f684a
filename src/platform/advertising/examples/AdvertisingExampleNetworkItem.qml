import QtQuick
import Cindra.Ui

// A network's name over its switch.
Column {
    id: root

    property string networkId

    signal toggled(bool networkActive)

    CaptionText { anchors.horizontalCenter: parent.horizontalCenter; text: root.networkId }
    Toggle {
        objectName: root.networkId
        anchors.horizontalCenter: parent.horizontalCenter
        checked: true
        onToggled: root.toggled(checked)
    }
}
