import QtQuick
import Cindra.Engine
import Cindra.Ui

// A full screen: a green header over a cream sheet. Children fill the sheet, clear of cut-outs and of the banner.
// `actions` stand at the left of the header, and a `titleMark` just left of the title. The close control and the back
// key raise `closeRequested`; a page that gives the back key to a control of its own clears `closesOnBack`, and the
// frame then only keeps the key from the table.
//
//     PageFrame {
//         shown: model.isOpen; title: qsTr("Settings"); onCloseRequested: model.Close()
//         ScrollArea { anchors.fill: parent; sidePadding: Theme.space; endPadding: Theme.space; Panel { ... } }
//     }
Reveal {
    id: root

    property string title
    property bool closable: true
    property bool closesOnBack: true
    property string closeName: "close"
    property alias sheetColor: sheet.color
    property alias actions: actionRow.data
    // Stands just left of the title, as a part of it rather than a control.
    property alias titleMark: titleMark.data
    // How far a cut-out pushes the header's top edge down: all the way, unless the page hands the header to a
    // SafeAreaManager. Its bottom edge stays below the whole cut-out, so that a title centred in it keeps clear of one.
    property real headerInset: Display.safeTop
    readonly property alias header: header
    readonly property alias closeButton: closeButton
    default property alias content: body.data

    signal closeRequested()

    anchors.fill: parent
    opacity: Math.min(1, reveal * 1.5)
    // Under a popup at rest the page takes no input, and is drawn as one picture, a pixel for each of the window's,
    // rather than item by item on every frame that something over it moves.
    // The software renderer's picture would miss what it has drawn before, and it redraws only what changed anyway.
    layer.enabled: cover.veiled && GraphicsInfo.api !== GraphicsInfo.Software
    layer.smooth: false
    layer.textureSize: Qt.size(Math.round(width * Display.pixelRatio), Math.round(height * Display.pixelRatio))

    InputBlocker {}
    BackHandler { onPressed: if (root.closable && root.closesOnBack) root.closeRequested() }
    // Once in place, the header and the sheet hide the whole screen.
    Cover { id: cover; active: root.shown && root.reveal === 1 }

    Rectangle {
        width: parent.width
        height: sheet.y + sheet.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltDeep }
            GradientStop { position: 1; color: Theme.felt }
        }
    }
    Item {
        id: header
        anchors { top: parent.top; topMargin: root.headerInset }
        width: parent.width
        height: 64 + Display.safeTop - root.headerInset

        Row { id: actionRow; x: Theme.spaceSmall; anchors.verticalCenter: parent.verticalCenter }
        Item {
            id: titleMark
            anchors.verticalCenter: parent.verticalCenter
            x: title.x + (title.width - title.contentWidth) / 2 - width - Theme.spaceSmall
            width: childrenRect.width
            height: childrenRect.height
        }
        HeadlineText {
            id: title
            objectName: "title"
            anchors.centerIn: parent
            width: parent.width - 2 * (Math.max(actionRow.width, Theme.touchTarget) + Theme.space)
            text: root.title
            color: Theme.chalk
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
        IconButton {
            id: closeButton
            objectName: root.closeName
            anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
            visible: root.closable
            iconName: "close"
            iconSize: 20
            color: Theme.chalk
            fill: Qt.alpha(Theme.chalk, 0.14)
            onClicked: root.closeRequested()
        }
    }
    RoundedRect {
        id: sheet
        y: header.y + header.height + (1 - root.reveal) * Theme.touchTarget
        width: parent.width
        height: parent.height
        radius: Theme.spaceLarge
        color: Theme.paper

        Item {
            id: body
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.pageWidth)
            height: root.height - header.y - header.height - Display.safeBottom - Display.bannerHeight
        }
    }
    // The dimming of a popup at rest over the page, drawn into the page's picture.
    Rectangle { anchors.fill: parent; color: cover.veil; visible: cover.veil.a > 0 }
}
