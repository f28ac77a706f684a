import QtQuick
import Cindra.Engine

// Lowers the anchored top edge of each item of `transforms` by a part of the screen's unsafe height.
QtObject {
    property list<Item> transforms
    readonly property real drop: Math.max(0, Display.size.height - Display.safeArea.height) * 0.22

    Component.onCompleted: {
        for (let i = 0; i < transforms.length; ++i)
            transforms[i].anchors.topMargin += drop
    }
}
