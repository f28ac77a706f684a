import QtQuick
import Cindra.Ui
import Cindra.Widgets
import Cindra.Tutorial

// A whole page, since the tutorial's own welcome waits underneath.
PageFrame {
    id: root

    required property PopupWithMessage model
    property SafeAreaManager headerPush: SafeAreaManager { transforms: [root.header] }

    // Its header row leaves room for a camera in the middle, so a cut-out pushes it down only partly.
    headerInset: 0
    objectName: "firstRun"
    shown: model.shown
    title: qsTr("Welcome!")
    onCloseRequested: model.Close()
    // It is there from the first frame, so that nothing shows through.
    opacity: shown ? 1 : reveal

    ScrollArea {
        id: area
        anchors { top: parent.top; bottom: next.top; left: parent.left; right: parent.right }
        sidePadding: Theme.space
        endPadding: Theme.spaceLarge
        spacing: Theme.space

        // The picture takes the room that the rules leave, and goes where that is too little.
        Picture {
            readonly property real room: area.height - 2 * area.endPadding - rules.height - area.spacing

            width: parent.width
            height: Math.max(0, Math.min(150, room))
            visible: height >= 80
            path: "art/illustrations/cards.svg"
        }
        Column {
            id: rules
            width: parent.width
            spacing: Theme.space

            TitleText { width: parent.width; text: qsTr("Solitaire in three steps"); horizontalAlignment: Text.AlignHCenter }
            FirstRunRule {
                cards: ["faces/0/ha", "faces/0/h2", "faces/0/h3"]
                title: qsTr("Build up to win")
                text: qsTr("Stack each suit on a foundation, from Ace to King.")
            }
            FirstRunRule {
                cards: ["faces/0/sk", "faces/0/dq", "faces/0/cj"]
                title: qsTr("Sort the columns")
                text: qsTr("Lay cards in falling order, red and black in turn.")
            }
            FirstRunRule {
                cards: ["backs/back_0", "backs/back_0", "faces/0/d7"]
                title: qsTr("Draw when stuck")
                text: qsTr("Tap the stock to turn over a new card.")
            }
        }
    }
    PrimaryButton {
        id: next
        objectName: "continue"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.space }
        text: qsTr("Continue")
        onClicked: root.model.Close()
    }
}
