import QtQuick
import Cindra.Engine

// Fills a parent as large as the screen, with its top and right edges drawn in to the safe area. Where that makes it
// smaller, each item of `rectsList` is put `anchoredYPosInSafeArea` below its top.
Item {
    id: root

    property list<Item> rectsList
    property real anchoredYPosInSafeArea: 0
    readonly property real topShare: Display.safeArea.top / Display.size.height
    readonly property real rightShare: 1 - Display.safeArea.right / Display.size.width

    anchors { fill: parent; topMargin: parent.height * topShare; rightMargin: parent.width * rightShare }

    Component.onCompleted: {
        if (Math.max(topShare, rightShare) <= 0.001)
            return
        for (let i = 0; i < rectsList.length; ++i)
            rectsList[i].y = anchoredYPosInSafeArea
    }
}
