import QtQuick
import Cindra.Ui

// What the primary, secondary and quiet buttons share: an optional icon and a label that shrinks before it overflows.
Pressable {
    id: root

    property color textColor: Theme.primary
    property int textSize: Theme.bodySize

    dip: 0.97
    horizontalPadding: Theme.space
    implicitHeight: Theme.rowHeight

    contentItem: Item {
        readonly property real iconRoom: icon.visible ? icon.width + row.spacing : 0

        implicitWidth: Math.ceil(natural.advanceWidth) + iconRoom + Theme.space

        TextMetrics { id: natural; font: label.font; text: root.text }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.spaceSmall

            Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: root.iconName; color: root.textColor }
            TitleText {
                id: label
                width: Math.min(Math.ceil(natural.advanceWidth) + 1, root.availableWidth - root.contentItem.iconRoom)
                height: root.availableHeight
                text: root.text
                color: root.textColor
                font.pixelSize: root.textSize
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.captionSize - 2
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
