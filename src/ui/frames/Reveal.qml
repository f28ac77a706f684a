import QtQuick

// The base of whatever comes and goes. `reveal` eases to 1 while `shown` and back to 0 after; what is leaving takes no
// input, and what has left is invisible.
Item {
    id: root

    property bool shown: true
    property real reveal: 0

    signal hidden()

    function follow() {
        motion.stop()
        motion.to = shown ? 1 : 0
        motion.duration = shown ? Theme.normal : Theme.quick
        motion.start()
    }

    visible: shown || reveal > 0
    enabled: shown
    onShownChanged: follow()
    Component.onCompleted: if (shown) follow()

    NumberAnimation {
        id: motion
        target: root
        property: "reveal"
        easing.type: Easing.OutCubic
        onFinished: if (!root.shown) root.hidden()
    }
}
