import QtQuick
import Cindra.Ui
import Cindra.Widgets

// The root of a PopupWithMessage's template. The texts given here stand until the model sets its own; a button without
// a label is left out. Children stack under the messages. The buttons are named "first", "second" and "trey".
//
//     MessagePopup {
//         objectName: "confirmReplay"; picture: "art/illustrations/calendar.svg"; headline: qsTr("Play again?")
//         text: qsTr("You have already won this day."); firstText: qsTr("Replay"); secondText: qsTr("Cancel")
//     }
PopupFrame {
    id: root

    required property PopupWithMessage model
    property string text
    property string note // The second message.
    property string firstText
    property string secondText
    property string treyText
    readonly property alias firstButton: first
    readonly property alias secondButton: second
    readonly property alias treyButton: trey

    shown: model.shown
    body: model.text ?? text
    onCloseRequested: model.Dismiss()

    buttons: [
        PrimaryButton {
            id: first
            objectName: "first"
            width: parent.width
            text: root.model.firstButton.text ?? root.firstText
            visible: root.model.firstButton.visible && text !== ""
            enabled: root.model.firstButton.interactable
            onClicked: root.model.firstButton.Click()
        },
        QuietButton {
            id: second
            objectName: "second"
            width: parent.width
            text: root.model.secondButton.text ?? root.secondText
            visible: root.model.secondButton.visible && text !== ""
            enabled: root.model.secondButton.interactable
            onClicked: root.model.secondButton.Click()
        },
        QuietButton {
            id: trey
            objectName: "trey"
            width: parent.width
            text: root.model.treyButton.text ?? root.treyText
            visible: root.model.treyButton.visible && text !== ""
            enabled: root.model.treyButton.interactable
            onClicked: root.model.treyButton.Click()
        }
    ]

    BodyText {
        objectName: "secondMessage"
        width: parent.width
        visible: text !== ""
        text: root.model.secondText ?? root.note
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }
}
