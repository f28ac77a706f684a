import QtQuick
import Cindra.Ui

// Rows on a card, under an optional heading.
Column {
    id: root

    property string title
    default property alias rows: card.content

    width: parent.width
    spacing: Theme.spaceSmall

    CaptionText {
        x: Theme.space
        visible: text !== ""
        text: root.title
        font { weight: Font.Bold; capitalization: Font.AllUppercase; letterSpacing: 1 }
    }
    Panel { id: card; verticalPadding: Theme.spaceSmall }
}
