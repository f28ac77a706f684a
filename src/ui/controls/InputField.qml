import QtQuick
import QtQuick.Templates as T
import Cindra.Ui

// One line of typed text: `InputField { placeholderText: qsTr("Your name"); onTextEdited: model.SetName(text) }`.
T.TextField {
    id: root

    property bool invalid: false

    implicitWidth: 240
    implicitHeight: Theme.rowHeight
    leftPadding: Theme.space
    rightPadding: Theme.space
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ink
    selectionColor: Theme.goldSoft
    selectedTextColor: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    background: RoundedRect {
        radius: Theme.radius
        color: Theme.paperRaised
        borderWidth: root.activeFocus || root.invalid ? 2 : 1
        borderColor: root.invalid ? Theme.danger : root.activeFocus ? Theme.primary : Theme.lineStrong

        BodyText {
            x: root.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: root.length === 0 && root.preeditText === ""
            text: root.placeholderText
            color: Theme.inkSoft
        }
    }
}
