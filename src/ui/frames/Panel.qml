import QtQuick
import Cindra.Ui

// A card that groups rows on a page or in a popup. It stacks its children, which take `width: parent.width`.
RoundedRect {
    id: root

    property real padding: Theme.space
    property real verticalPadding: padding
    property alias spacing: column.spacing
    default property alias content: column.data

    width: parent.width
    implicitHeight: column.height + 2 * verticalPadding
    radius: Theme.radius
    color: Theme.paperRaised
    borderColor: Theme.line

    Column {
        id: column
        x: root.padding
        y: root.verticalPadding
        width: root.width - 2 * root.padding
    }
}
