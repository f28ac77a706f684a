import QtQuick
import Cindra.Ui

// An icon over a label, for the dark bar under the table. `badge` (a text) or `badgeIcon` marks its corner, and `busy`
// swaps the icon for a spinner.
Pressable {
    id: root

    property color color: Theme.chalk
    property alias badge: corner.text
    property alias badgeIcon: corner.iconName
    property alias badgeColor: corner.color
    property bool busy: false

    implicitWidth: 72
    implicitHeight: 64
    dip: 0.9

    background: RoundedRect {
        radius: Theme.radius
        color: Qt.alpha(root.color, root.down ? 0.14 : 0)
    }
    contentItem: Item {
        Item {
            id: symbol
            x: (parent.width - width) / 2
            y: (parent.height - height - label.height - 2) / 2 + 1
            width: 28
            height: 28

            Icon { visible: !root.busy; name: root.iconName; color: root.color; size: parent.width }
            Spinner { anchors.fill: parent; visible: root.busy; color: root.color }
            Badge { id: corner; x: parent.width - 5; y: -6; visible: !root.busy && (text !== "" || iconName !== "") }
        }
        CaptionText {
            id: label
            anchors { top: symbol.bottom; topMargin: 2; horizontalCenter: parent.horizontalCenter }
            text: root.text
            color: root.color
            font.weight: Font.DemiBold
        }
    }
}
