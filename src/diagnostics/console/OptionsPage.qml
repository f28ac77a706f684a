import QtQuick
import Cindra.DebugConsole
import Cindra.Ui

ScrollArea {
    id: root

    required property var containers

    anchors.fill: parent
    sidePadding: Theme.space
    endPadding: Theme.spaceSmall
    spacing: Theme.space

    Repeater {
        model: root.containers

        ConsoleSection {
            id: section

            required property OptionContainer modelData

            objectName: title
            title: modelData.name

            Repeater {
                model: section.modelData.options

                OptionRow {
                    required property DebugOption modelData
                    option: modelData
                }
            }
        }
    }
}
