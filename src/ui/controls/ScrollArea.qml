import QtQuick
import QtQuick.Templates as T

// A column that scrolls when it is taller than its room. Its children take `width: parent.width`.
Flickable {
    id: root

    property real sidePadding: 0
    property real endPadding: 0
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitHeight: contentHeight
    contentHeight: column.height + 2 * endPadding
    interactive: contentHeight > height
    clip: interactive
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollIndicator.vertical: ScrollMark {}

    Column {
        id: column
        parent: root.contentItem
        x: root.sidePadding
        y: root.endPadding
        width: root.width - 2 * root.sidePadding
    }
}
