import QtQuick
import Cindra.Ui
import Cindra.Views

// The golden frame of a hint, over a card or over the first slot of a pile. What moves and where it goes beat in turn.
Item {
    id: root

    required property TableItem model
    property bool isTarget: false
    property real time: 0
    readonly property real beats: 3
    // In twelfths, each growing the card by half a percent: the slow ends of a beat, where a frame would change less,
    // take fewer frames, and each frame draws the whole window.
    readonly property real pulse: beating.running ? stepped(Math.pow(Math.sin(Math.PI * (time + (isTarget ? 0.5 : 0))), 2)) * opacity : 0

    function stepped(value) {
        return Math.round(value * 12) / 12
    }

    objectName: "hintGlow"
    z: 100
    width: parent.width
    height: width * 1.4
    visible: beating.running
    opacity: stepped(Math.min(1, time * 5, (beats - time) * 3))

    Loader {
        anchors { fill: parent; margins: -2 }
        active: root.visible
        opacity: 0.65 + 0.35 * root.pulse

        sourceComponent: RoundedRect {
            radius: width * 0.11
            color: Qt.alpha(Theme.gold, root.isTarget ? 0.16 : 0.34)
            borderColor: Theme.gold
            borderWidth: 3.5
        }
    }
    NumberAnimation {
        id: beating
        target: root; property: "time"; from: 0; to: root.beats; duration: 2100
        onStopped: root.model.hintFaded()
    }
    Connections {
        target: root.model

        function onHinted(isTarget) {
            root.isTarget = isTarget
            beating.restart()
        }
        function onHintEnded() { beating.stop() }
    }
}
