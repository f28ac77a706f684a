import QtQuick
import Cindra.Ui

// Leads to a neighbouring month, which it names.
Pressable {
    id: root

    property bool forward

    width: 108

    contentItem: Item {
        Row {
            x: root.forward ? parent.width - width : 0
            height: parent.height
            layoutDirection: root.forward ? Qt.RightToLeft : Qt.LeftToRight

            Icon { anchors.verticalCenter: parent.verticalCenter; name: root.forward ? "chevron_right" : "chevron_left"; color: Theme.primary }
            CaptionText { anchors.verticalCenter: parent.verticalCenter; text: root.text; color: Theme.primary; font.weight: Font.Bold }
        }
    }
}
