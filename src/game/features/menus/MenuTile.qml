import QtQuick
import Cindra.Ui

// A way to another screen: a large icon over a label.
Pressable {
    id: root

    implicitHeight: 80

    background: RoundedRect { radius: Theme.radius; color: Theme.primarySoft }
    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 4

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: root.iconName; color: Theme.primary; size: 32 }
            BodyText { text: root.text; font.weight: Font.DemiBold }
        }
    }
}
