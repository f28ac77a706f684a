import QtQuick
import Cindra.Ui

// The headline under three stars. The stars shrink to the `room` there is, but no further than `minHeight` allows, which
// the screen always leaves the header. The screen draws the burst of light behind them, around `lightY`.
Item {
    id: root

    property real room
    readonly property real headlineHeight: 48
    readonly property real minStarSize: 64
    readonly property real minHeight: headlineHeight + minStarSize + Theme.spaceLarge
    readonly property real starSize: Math.max(minStarSize, Math.min(128, room - headlineHeight - Theme.spaceLarge))
    readonly property real lightY: starSize * 0.7

    signal celebrate()

    height: headlineHeight + starSize + Theme.spaceLarge
    Repeater {
        model: [-1, 1, 0]

        Picture {
            id: star

            required property int modelData
            required property int index

            objectName: "star"
            path: "art/rewards/star.svg"
            width: Math.round(root.starSize * (modelData === 0 ? 1 : 0.7))
            height: width
            x: (root.width - width) / 2 + modelData * root.starSize * 0.82
            y: Theme.space + root.starSize - height
            rotation: modelData * 16

            Connections { target: root; function onCelebrate() { pop.restart() } }
            SequentialAnimation {
                id: pop

                PropertyAction { target: star; property: "scale"; value: 0 }
                PauseAnimation { duration: Theme.quick + star.index * 180 }
                NumberAnimation { target: star; property: "scale"; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            }
        }
    }
    HeadlineText {
        objectName: "headline"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: root.headlineHeight
        verticalAlignment: Text.AlignVCenter
        text: qsTr("You won!")
        color: Theme.chalk
        font.pixelSize: Theme.headlineSize * 1.5
    }
}
