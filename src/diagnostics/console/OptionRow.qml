import QtQuick
import Cindra.DebugConsole
import Cindra.Ui

Item {
    id: root

    required property DebugOption option

    objectName: option.name
    width: parent.width
    height: Theme.touchTarget

    BodyText { anchors.verticalCenter: parent.verticalCenter; text: root.option.name; font.weight: Font.DemiBold }
    BodyText {
        objectName: "value"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: !root.option.isAction && !root.option.isEditable
        text: root.option.value
        color: Theme.inkSoft
    }
    Pressable {
        anchors.fill: parent
        visible: root.option.isAction
        dip: 1
        onClicked: { done.restart(); root.option.Run() }

        RoundedRect {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 36
            height: 36
            radius: 18
            color: done.running || parent.down ? Theme.goldSoft : Theme.primarySoft

            Icon { anchors.centerIn: parent; name: done.running ? "check" : "play"; size: 18; color: Theme.primary }
        }
        Timer { id: done; interval: Theme.slow }
    }
    Row {
        anchors { right: parent.right; rightMargin: -4; verticalCenter: parent.verticalCenter }
        visible: root.option.isEditable

        IconButton { objectName: "down"; iconName: "chevron_down"; onClicked: { field.commit(); root.option.Add(-1) } }
        InputField {
            id: field

            function commit() {
                if (text !== root.option.value)
                    root.option.Enter(text)
                text = Qt.binding(() => root.option.value)
            }

            objectName: "value"
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 40
            leftPadding: 4
            rightPadding: 4
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.option.value
            onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll)
            onEditingFinished: { commit(); focus = false }
        }
        IconButton { objectName: "up"; iconName: "chevron_up"; onClicked: { field.commit(); root.option.Add(1) } }
    }
}
