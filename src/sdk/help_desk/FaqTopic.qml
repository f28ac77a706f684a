import QtQuick
import Cindra.Ui

// Entries on a card, under an icon and a title.
Column {
    property alias iconName: icon.name
    property alias title: heading.text
    default property alias entries: card.content

    width: parent.width
    spacing: Theme.spaceSmall

    Row {
        x: Theme.spaceSmall
        spacing: Theme.spaceSmall

        Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; color: Theme.primary }
        TitleText { id: heading }
    }
    Panel { id: card; verticalPadding: Theme.spaceSmall }
}
