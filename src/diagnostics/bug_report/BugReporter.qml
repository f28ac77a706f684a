import QtQuick
import QtQuick.Templates as T
import Cindra.BugReport
import Cindra.Ui

PopupFrame {
    id: root

    required property BugReportForm model

    objectName: "bugReport"
    headline: qsTr("Report a bug")
    spacing: Theme.spaceSmall
    onCloseRequested: model.Close()

    T.TextArea {
        id: description
        objectName: "description"
        width: parent.width
        height: Math.max(120, contentHeight + 2 * padding)
        padding: Theme.space
        visible: root.model.isUserActivation
        enabled: !root.model.isSending
        opacity: enabled ? 1 : Theme.disabledOpacity
        wrapMode: TextEdit.Wrap
        color: Theme.ink
        selectionColor: Theme.goldSoft
        selectedTextColor: Theme.ink
        font { family: Theme.fontFamily; pixelSize: Theme.bodySize }
        onTextChanged: root.model.description = text

        background: RoundedRect {
            radius: Theme.radius
            color: Theme.paperRaised
            borderWidth: description.activeFocus ? 2 : 1
            borderColor: description.activeFocus ? Theme.primary : Theme.lineStrong

            BodyText {
                anchors { fill: parent; margins: description.padding }
                visible: description.length === 0 && description.preeditText === ""
                text: qsTr("What did you do, and what went wrong?")
                color: Theme.inkSoft
            }
        }
    }
    Column {
        objectName: "options"
        width: parent.width
        visible: root.model.isUserActivation && !root.model.isSending

        Item {
            width: parent.width
            height: Theme.rowHeight

            Column {
                anchors.verticalCenter: parent.verticalCenter

                BodyText { text: qsTr("Share of the log"); font.weight: Font.DemiBold }
                CaptionText { text: qsTr("Report size: %1").arg(root.model.sizeText) }
            }
            Row {
                anchors { right: parent.right; rightMargin: -4; verticalCenter: parent.verticalCenter }

                IconButton { objectName: "down"; iconName: "chevron_down"; onClicked: root.model.logShare.Down() }
                BodyText {
                    objectName: "share"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.touchTarget
                    horizontalAlignment: Text.AlignHCenter
                    text: root.model.logShare.valueText
                }
                IconButton { objectName: "up"; iconName: "chevron_up"; onClicked: root.model.logShare.Up() }
            }
        }
        ToggleRow {
            objectName: "stackTraces"
            text: qsTr("All stack traces")
            checked: root.model.includeStackTraces
            onToggled: root.model.includeStackTraces = checked
        }
        ToggleRow {
            objectName: "screenshot"
            visible: checked
            text: qsTr("Screenshot")
            checked: root.model.includeScreenshot
            onToggled: root.model.includeScreenshot = checked
        }
    }
    CaptionText {
        width: parent.width
        visible: !root.model.hasServer
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("To send reports, set bugReports.serverUrl in the settings file.")
    }
    BodyText {
        objectName: "error"
        width: parent.width
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        text: root.model.resultMessageText
        color: Theme.danger
    }

    buttons: [
        Spinner { objectName: "busy"; anchors.horizontalCenter: parent.horizontalCenter; visible: root.model.isSending },
        PrimaryButton {
            objectName: "submit"
            width: parent.width
            visible: !root.model.isSending
            iconName: "send"
            text: qsTr("Send report")
            onClicked: { description.focus = false; root.model.Submit() }
        },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.model.hasLink

            IconButton { objectName: "sendToChat"; iconName: "chat"; onClicked: root.model.SendToSlack() }
            IconButton { objectName: "copyLink"; iconName: "copy"; onClicked: root.model.CopyToClipboard() }
            IconButton { objectName: "openLink"; iconName: "link"; onClicked: root.model.OpenInBrowser() }
        }
    ]
}
