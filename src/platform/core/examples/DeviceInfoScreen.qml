import QtQuick
import Cindra.Ui
import Cindra.CoreExamples

PageFrame {
    id: root

    required property DeviceInfoTest model

    shown: true
    closable: false
    title: qsTr("Device information")

    ScrollArea {
        anchors.fill: parent
        sidePadding: Theme.space
        endPadding: Theme.space
        spacing: Theme.space

        PrimaryButton {
            objectName: "getDeviceInfo"
            width: parent.width
            text: qsTr("Get device info")
            onClicked: root.model.GetDeviceInfo()
        }
        ExampleLines { lines: root.model.lines; hint: qsTr("The facts appear here and in the log.") }
    }
}
