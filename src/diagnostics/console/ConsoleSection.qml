import QtQuick
import Cindra.Ui

// A card of rows under a small heading.
Column {
    property alias title: heading.text
    default property alias rows: card.content

    width: parent.width
    spacing: 4

    CaptionText { id: heading; x: Theme.space; font.weight: Font.Bold }
    Panel { id: card; verticalPadding: 4 }
}
