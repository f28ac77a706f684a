import QtQuick
import Cindra.Ui

// A month of the trophy list, under the year that it heads, if any.
Column {
    id: root

    required property var item

    signal clicked()

    spacing: Theme.spaceSmall

    TitleText {
        objectName: "yearSeparator"
        width: parent.width
        topPadding: Theme.spaceSmall
        visible: text !== ""
        text: root.item.yearSeparator
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }
    Pressable {
        objectName: "month" + root.item.packIndex
        width: parent.width
        height: 72
        horizontalPadding: Theme.space
        dip: 0.98
        onClicked: root.clicked()

        background: RoundedRect { radius: Theme.radius; color: Theme.paperRaised; borderColor: Theme.line }
        contentItem: Item {
            TitleText { id: name; y: 12; text: root.item.monthName }
            CaptionText { objectName: "progress"; anchors { right: bar.right; baseline: name.baseline } text: root.item.progress.text; font.weight: Font.Bold }
            ProgressBar {
                id: bar
                anchors { left: parent.left; right: crowns.left; rightMargin: Theme.space }
                y: 44
                value: root.item.progress.won / root.item.progress.days
            }
            Row {
                id: crowns
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }

                Repeater {
                    model: 3

                    CrownPicture { required property int index; width: 36; rank: index; earned: index < root.item.progress.crowns }
                }
                Icon { anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; color: Theme.inkSoft }
            }
        }
    }
}
