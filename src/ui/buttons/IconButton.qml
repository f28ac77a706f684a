import QtQuick
import Cindra.Ui

// A round button with an icon. Over the table, set `color: Theme.chalk; fill: Theme.glass`.
//     IconButton { objectName: "previous"; iconName: "chevron_left"; onClicked: model.Previous() }
Pressable {
    id: root

    property color color: Theme.ink
    property color fill: Theme.paperSunk
    // A hairline around the fill, for a button that must stand out of a busy picture.
    property color ring: "transparent"
    property real iconSize: 22

    dip: 0.88

    background: RoundedRect {
        x: 4
        y: 4
        width: root.width - 8
        height: root.height - 8
        radius: height / 2
        color: root.fill
        borderColor: root.ring
        borderWidth: root.ring.a > 0 ? 1.5 : 0
    }
    contentItem: Item {
        Icon { anchors.centerIn: parent; name: root.iconName; color: root.color; size: root.iconSize }
    }
}
