import QtQuick
import Cindra.Ui

Item {
    id: root

    property string iconName
    property string label
    property string value
    property string best
    property bool isNew

    height: column.height

    Column {
        id: column
        width: parent.width
        spacing: 2

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Icon { anchors.verticalCenter: parent.verticalCenter; name: root.iconName; color: Theme.inkSoft; size: 16 }
            CaptionText { text: root.label; color: Theme.inkSoft }
        }
        HeadlineText { objectName: "value"; anchors.horizontalCenter: parent.horizontalCenter; text: root.value }
        BestMark { anchors.horizontalCenter: parent.horizontalCenter; best: root.best; isNew: root.isNew; color: Theme.inkSoft }
    }
}
