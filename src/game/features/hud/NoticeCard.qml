import QtQuick
import Cindra.Ui

// A slim card above the button bar, with one button at its end. Play goes on around it.
Reveal {
    id: root

    property alias iconName: icon.name
    property alias button: button
    default property alias lines: column.data

    width: parent.width
    height: Math.max(64, column.height + Theme.space)
    opacity: reveal

    data: RoundedRect {
        y: (1 - root.reveal) * Theme.space
        width: parent.width
        height: parent.height
        radius: Theme.spaceLarge
        color: Theme.paper

        Shadow {}
        InputBlocker {}
        Icon { id: icon; x: Theme.space; anchors.verticalCenter: parent.verticalCenter; color: Theme.primary; size: 28 }
        Column {
            id: column
            spacing: 3
            anchors { left: icon.right; right: button.left; margins: 12; verticalCenter: parent.verticalCenter }
        }
        PrimaryButton {
            id: button
            anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
            height: Theme.touchTarget
            horizontalPadding: Theme.spaceSmall
            textSize: Theme.bodySize
        }
    }
}
