import QtQuick
import Cindra.Ui
import Cindra.CoreExamples

PageFrame {
    id: root

    required property ProxyExample model
    property int steps: 0

    shown: true
    closable: false
    title: qsTr("Event bus")

    ScrollArea {
        anchors.fill: parent
        sidePadding: Theme.space
        endPadding: Theme.space
        spacing: Theme.space

        PrimaryButton { objectName: "send"; width: parent.width; text: qsTr("Send an event"); onClicked: root.model.clicked() }
        Panel {
            width: parent.width

            ToggleRow { objectName: "flag"; text: qsTr("Send a flag"); onToggled: root.model.toggled(checked) }
            SettingRow { objectName: "count"; text: qsTr("Send a count"); onClicked: root.model.counted(++root.steps) }
            SettingRow { objectName: "share"; text: qsTr("Send a fraction"); onClicked: root.model.slid(1 / ++root.steps) }
        }
        InputField {
            objectName: "text"
            width: parent.width
            placeholderText: qsTr("Type a text, then press Enter")
            onAccepted: root.model.textEntered(text)
        }
        ExampleLines { lines: root.model.lines; hint: qsTr("What arrives on the bus appears here, newest first.") }
    }
}
