import QtQuick
import Cindra.Engine
import Cindra.Sdk.HelpDesk
import Cindra.Ui

PageFrame {
    id: root

    required property LocalHelpDesk model

    function send() {
        model.Send(draft.text)
        draft.clear()
    }

    objectName: "conversation"
    title: qsTr("Contact us")
    onCloseRequested: model.Close()

    Panel {
        id: notice
        x: Theme.space
        y: Theme.space
        width: parent.width - 2 * Theme.space
        verticalPadding: 12
        color: Theme.goldSoft

        Row {
            spacing: 12

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "info"; color: Theme.goldInk }
            CaptionText {
                width: notice.width - 2 * notice.padding - x
                text: qsTr("This help desk is not connected. Your messages stay on this device and are not sent to anyone.")
                color: Theme.goldInk
            }
        }
    }
    Column {
        anchors.centerIn: history
        visible: bubbles.count === 0
        spacing: Theme.spaceSmall

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "chat"; size: 64; color: Theme.lineStrong }
        BodyText { text: qsTr("No messages yet"); color: Theme.inkSoft }
    }
    ScrollArea {
        id: history
        anchors { top: notice.bottom; bottom: composer.top; topMargin: Theme.spaceSmall; bottomMargin: Theme.spaceSmall }
        width: parent.width
        sidePadding: Theme.space
        endPadding: Theme.spaceSmall
        spacing: Theme.spaceSmall
        onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

        Repeater {
            id: bubbles
            model: root.model.messages

            MessageBubble {
                required property var modelData

                text: modelData.body
                fromPlayer: modelData.fromPlayer
            }
        }
    }
    Row {
        id: composer
        x: Theme.space
        // The page covers the banner, so the banner's strip is free.
        y: parent.height + Display.bannerHeight - height - Theme.space
        spacing: Theme.spaceSmall

        InputField {
            id: draft
            objectName: "draft"
            width: notice.width - sendButton.width - composer.spacing
            maximumLength: 2000
            placeholderText: qsTr("Write a message")
            onAccepted: root.send()
        }
        IconButton {
            id: sendButton
            objectName: "send"
            width: draft.height
            height: draft.height
            enabled: draft.text.trim() !== ""
            iconName: "send"
            color: Theme.chalk
            fill: Theme.primary
            onClicked: root.send()
        }
    }
}
