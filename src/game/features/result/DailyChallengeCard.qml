import QtQuick
import Cindra.Ui

Pressable {
    id: root

    property string date
    property string progress

    height: 72
    dip: 0.98

    background: RoundedRect { radius: Theme.radius; color: Theme.paper }
    contentItem: Item {
        Picture { id: picture; x: 4; anchors.verticalCenter: parent.verticalCenter; width: 90; height: 56; path: "art/illustrations/calendar.svg" }
        Column {
            anchors { left: picture.right; leftMargin: 4; verticalCenter: parent.verticalCenter }

            BodyText { text: qsTr("Daily challenge"); font.weight: Font.Black }
            CaptionText { objectName: "date"; text: root.date; color: Theme.inkSoft }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
            spacing: 4

            TitleText { objectName: "progress"; text: root.progress; color: Theme.primary }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; color: Theme.inkSoft }
        }
    }
}
