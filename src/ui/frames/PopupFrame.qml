import QtQuick
import Cindra.Engine
import Cindra.Ui

// A cream card over the dimmed table. Children stack under the body text and scroll with it when the screen is short.
// The close control and the back key raise `closeRequested`; the frame never closes itself.
//
//     PopupFrame {
//         shown: model.isOpen; picture: "art/illustrations/gift.svg"; headline: qsTr("A gift"); body: qsTr("...")
//         onCloseRequested: model.Close()
//         buttons: [ PrimaryButton { width: parent.width; ... }, QuietButton { width: parent.width; ... } ]
//     }
Reveal {
    id: root

    property string headline
    property string body
    property string picture
    property real pictureHeight: 150
    property bool closable: true
    property string closeName: "close"
    property real cardWidth: Theme.popupWidth
    property alias spacing: scroll.spacing
    property alias buttons: footer.data
    readonly property alias card: card
    default property alias content: scroll.content

    signal closeRequested()
    signal tappedBeside()

    // Whether it came as another frame left, and took that one's dimming over, or left and gave its dimming to one that
    // came.
    property bool dimmingTakenOver: false
    property bool dimmingGiven: false

    function takeOverDimming() {
        const leaving = Dimming.leaving
        if (!leaving || leaving === root || leaving.parent !== root.parent || leaving.reveal === 0 || leaving.dimmingGiven)
            return
        leaving.dimmingGiven = true
        dimmingTakenOver = true
        Dimming.leaving = null
    }
    function forget() { if (Dimming.leaving === root) Dimming.leaving = null }

    anchors.fill: parent
    onShownChanged: {
        if (shown) {
            forget()
            dimmingGiven = false
            takeOverDimming()
        } else {
            dimmingTakenOver = false
            if (!dimmingGiven && reveal > 0)
                Dimming.leaving = root
        }
    }
    onHidden: forget()
    Component.onCompleted: if (shown) takeOverDimming()
    Component.onDestruction: forget()

    // At rest over a page, the page lays this dimming over its own picture instead.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.dimmingGiven ? 0 : root.dimmingTakenOver ? 1 : root.reveal
        visible: !cover.dimmingTaken
    }
    InputBlocker { onClicked: mouse => { if (!card.contains(mapToItem(card, mouse.x, mouse.y))) root.tappedBeside() } }
    BackHandler { onPressed: if (root.closable) root.closeRequested() }
    Cover { id: cover; seeThrough: true; dimming: Theme.scrim; solid: card; active: root.shown && root.reveal === 1 }

    RoundedRect {
        id: card
        objectName: "card"

        // A card lies between the row of figures at the top and the button bar where it fits there, so that both are
        // seen whole. A taller one is a sheet over the whole screen but the banner, which covers both whole, with its
        // content in a column as wide as the card's.
        readonly property real clearRoom: root.height - Display.safeTop - Theme.rowHeight - Theme.barHeight
            - Display.safeBottom - Display.bannerHeight
        readonly property real scrollTop: Theme.spaceLarge + header.height + (root.body === "" ? Theme.space : Theme.spaceSmall)
        readonly property real natural: scrollTop + scroll.contentHeight + footerRoom + Theme.spaceLarge
        readonly property bool sheet: natural > clearRoom - 2 * Theme.space
        // Where a sheet's content starts: clear of the cut-out, and in the middle of the sheet while it is short.
        readonly property real inset: sheet ? Display.safeTop + Math.max(0, (height - Display.safeTop - natural) / 2) : 0
        readonly property real columnWidth: Math.min(root.cardWidth, root.width - 2 * Theme.spaceSmall)
        readonly property real room: sheet ? height + 2 * Theme.space : clearRoom
        readonly property real footerRoom: footer.height > 0 ? footer.height + Theme.spaceLarge : 0

        x: sheet ? 0 : Math.round((root.width - width) / 2)
        y: (sheet ? 0 : Math.round(Display.safeTop + Theme.rowHeight + (room - height) / 2)) + (1 - root.reveal) * Theme.spaceLarge
        width: sheet ? root.width : columnWidth
        height: sheet ? root.height - Display.safeBottom - Display.bannerHeight : scroll.y + scroll.height + footerRoom + Theme.spaceLarge
        radius: Theme.radiusLarge
        color: Theme.paper
        opacity: Math.min(1, root.reveal * 1.5)
        scale: 0.92 + 0.08 * root.reveal

        Column {
            id: header
            x: (parent.width - width) / 2
            y: card.inset + Theme.spaceLarge
            width: card.columnWidth
            spacing: Theme.spaceSmall

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.picture !== ""
                path: root.picture
                width: height * 1.6
                height: root.pictureHeight
            }
            HeadlineText {
                objectName: "headline"
                anchors.horizontalCenter: parent.horizontalCenter
                // Without a picture it shares its line with the close control.
                width: parent.width - 2 * (root.closable && !root.picture ? Theme.rowHeight : Theme.spaceLarge)
                visible: text !== ""
                text: root.headline
                horizontalAlignment: Text.AlignHCenter
            }
        }
        ScrollArea {
            id: scroll
            x: (parent.width - width) / 2
            y: card.inset + card.scrollTop
            width: card.columnWidth
            height: Math.min(contentHeight, card.room - 2 * Theme.space - y - card.footerRoom - Theme.spaceLarge)
            sidePadding: Theme.spaceLarge
            spacing: Theme.space

            BodyText {
                objectName: "message"
                width: parent.width
                visible: text !== ""
                text: root.body
                color: Theme.inkSoft
                lineHeight: 1.15
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Column {
            id: footer
            x: scroll.x + Theme.spaceLarge
            y: scroll.y + scroll.height + Theme.spaceLarge
            width: card.columnWidth - 2 * Theme.spaceLarge
            spacing: Theme.spaceSmall
        }
        IconButton {
            objectName: root.closeName
            anchors { top: parent.top; right: parent.right; margins: Theme.spaceSmall; topMargin: (card.sheet ? Display.safeTop : 0) + Theme.spaceSmall }
            visible: root.closable
            iconName: "close"
            iconSize: 20
            color: Theme.inkSoft
            onClicked: root.closeRequested()
        }
    }
}
