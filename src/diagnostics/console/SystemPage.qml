import QtQuick
import Cindra.Ui

ScrollArea {
    id: root

    required property var sections

    anchors.fill: parent
    sidePadding: Theme.space
    endPadding: Theme.spaceSmall
    spacing: Theme.space

    Repeater {
        model: root.sections

        ConsoleSection {
            id: section

            required property var modelData

            title: modelData.name

            Repeater {
                model: section.modelData.entries

                Item {
                    required property var modelData

                    width: parent.width
                    height: value.height + 12

                    CaptionText { y: 6; text: parent.modelData.name }
                    CaptionText { id: value; x: 104; y: 6; width: parent.width - x; text: parent.modelData.value; color: Theme.ink }
                }
            }
        }
    }
}
