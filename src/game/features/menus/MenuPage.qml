import QtQuick
import Cindra.Ui
import Cindra.Widgets
import Cindra.Menus

// A menu panel as a scrolling page. It slides in from the side of the hand that plays.
PageFrame {
    id: root

    required property MenuPanel panel
    property alias spacing: scroll.spacing
    default property alias sections: scroll.content
    property SafeAreaManager headerPush: SafeAreaManager { transforms: [root.header] }

    // Its header row leaves room for a camera in the middle, so a cut-out pushes it down only partly.
    headerInset: 0
    shown: panel.shown

    content: ScrollArea {
        id: scroll
        x: (1 - root.reveal) * Theme.spaceLarge * (root.panel.leftHand ? -1 : 1)
        width: parent.width
        height: parent.height
        sidePadding: Theme.space
        endPadding: Theme.space
        spacing: Theme.space
        onVisibleChanged: contentY = 0
    }
}
