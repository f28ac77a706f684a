import QtQuick
import Cindra.Ui

// The headline under three stars. The stars shrink to the `room` there is, and go when it is short. The screen draws the
// burst of light behind them, around `lightY`.
Item {
    id: root

    property real room
    readonly property real headlineHeight: 48
    readonly property real starSize: Math.max(0, Math.min(128, room - headlineHeight - Theme.spaceLarge))
    readonly property bool hasStars: starSize >= 40
    readonly property real lightY: starSize * 0.7

    signal celebrate()

    height: headlineHeight + (hasStars ? starSize + Theme.spaceLarge : 0)
    Repeater {
        model: root.hasStars ? [-1, 1, 0] : []

        Picture {
            id: star

            required property int modelData
            required property int index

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
