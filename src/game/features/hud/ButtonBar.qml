import QtQuick
import Cindra.Ui
import Cindra.Widgets
import Cindra.Table
import Cindra.Hud

// The five buttons under the table. The ones used most lie nearest the thumb.
Item {
    id: root

    required property SolitaireUiController ui
    required property SolitaireLogic logic
    property bool leftHand
    readonly property real slotWidth: (width - 2 * Theme.spaceSmall) / 5
    readonly property var centers: [centerOf(hint), centerOf(shuffle)]

    signal settingsRequested()
    signal playRequested()

    function slotX(slot) {
        return Theme.spaceSmall + (leftHand ? 4 - slot : slot) * slotWidth
    }

    function centerOf(button) {
        return Qt.point(x + button.x + button.width / 2, y + button.y + button.height / 2)
    }

    x: (parent.width - width) / 2
    width: Math.min(parent.width - 2 * Theme.spaceSmall, Theme.pageWidth)
    height: Theme.barHeight
    onCentersChanged: ui.SetButtonCenters(centers[0], centers[1])

    RoundedRect {
        width: parent.width
        height: hint.height + 2
        radius: Theme.spaceLarge
        color: Theme.glass
        borderColor: Qt.alpha(Theme.chalk, 0.1)

        InputBlocker {}
    }
    BarButton {
        objectName: "settings"
        x: root.slotX(0)
        width: root.slotWidth
        iconName: "settings"
        text: qsTr("Settings")
        onClicked: root.settingsRequested()
    }
    BarButton {
        objectName: "play"
        x: root.slotX(1)
        width: root.slotWidth
        iconName: "cards"
        text: qsTr("Play")
        onClicked: root.playRequested()
    }
    RewardableFeatureButton {
        id: shuffle
        objectName: "shuffle"
        x: root.slotX(2)
        width: root.slotWidth
        feature: root.ui.shuffles
        enabled: root.logic.shuffleInteractable
        color: root.ui.noHintShown && enabled ? Theme.gold : Theme.chalk
        iconName: "shuffle"
        label: qsTr("Shuffle")
        onClicked: root.logic.TryShuffle()
    }
    RewardableFeatureButton {
        id: hint
        objectName: "hint"
        x: root.slotX(3)
        width: root.slotWidth
        feature: root.ui.hints
        iconName: "hint"
        label: qsTr("Hint")
        onClicked: root.logic.TryHint()
    }
    BarButton {
        objectName: "undo"
        x: root.slotX(4)
        width: root.slotWidth
        iconName: "undo"
        text: qsTr("Undo")
        onClicked: root.logic.UndoLastMove()
    }
    SequentialAnimation {
        id: attention
        loops: 3

        NumberAnimation { target: shuffle; property: "y"; to: -10; duration: Theme.normal; easing.type: Easing.OutQuad }
        NumberAnimation { target: shuffle; property: "y"; to: 0; duration: Theme.slow; easing.type: Easing.OutBounce }
    }
    Connections {
        target: root.ui

        function onShuffleSuggested() {
            attention.restart()
        }
    }
}
