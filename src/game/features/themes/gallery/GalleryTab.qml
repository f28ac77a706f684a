import QtQuick
import QtQuick.Templates as T
import Cindra.Ui
import Cindra.Themes

Flickable {
    id: root

    required property CustomizationPopup tab
    readonly property real cellWidth: width / tab.columnCount
    readonly property real cellHeight: cellWidth * 1.36

    objectName: "gallery"
    contentHeight: tab.rowCount * cellHeight
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    onContentYChanged: if (cellHeight > 0) tab.Scroll(contentY / cellHeight)

    T.ScrollIndicator.vertical: ScrollMark {}

    Connections {
        target: root.tab

        function onChanged() {
            root.cancelFlick();
            root.contentY = 0;
        }
    }
    Repeater {
        model: root.tab.tiles

        GalleryTile {
            required property CustomizationItem modelData

            x: modelData.place % root.tab.columnCount * root.cellWidth
            y: Math.floor(modelData.place / root.tab.columnCount) * root.cellHeight
            width: root.cellWidth
            height: root.cellHeight
            tile: modelData
        }
    }
}
