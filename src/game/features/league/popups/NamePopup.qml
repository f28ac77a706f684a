import QtQuick
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    id: root

    objectName: "leagueNameEntry"
    headline: qsTr("Choose a name")
    body: qsTr("The other players will see it in the league table.")
    firstText: qsTr("Join")

    Column {
        width: parent.width
        spacing: Theme.spaceSmall

        InputField {
            id: field
            objectName: "nameInput"
            width: parent.width
            placeholderText: qsTr("Your name")
            maximumLength: root.model.longestName
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhLatinOnly
            onTextEdited: root.model.SetEnterButtonActive(text)
            onAccepted: if (root.firstButton.enabled) root.model.firstButton.Click()
            Component.onCompleted: forceActiveFocus()
        }
        CaptionText {
            objectName: "complaint"
            width: parent.width
            height: Theme.spaceLarge
            text: root.model.text ?? ""
            color: Theme.danger
            opacity: root.model.messageOpacity
            horizontalAlignment: Text.AlignHCenter
        }
        Connections {
            target: root.model

            function onUserNameWritten() {
                if (field.text === root.model.userName)
                    return
                const charactersAfterCursor = field.length - field.cursorPosition
                field.text = root.model.userName
                field.cursorPosition = Math.max(0, field.length - charactersAfterCursor)
            }
        }
    }
}
