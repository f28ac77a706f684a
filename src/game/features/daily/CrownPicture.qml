import QtQuick
import Cindra.Ui

// A bronze (0), silver (1) or gold (2) crown, or the place kept for it.
Picture {
    id: root

    property int rank: 2
    property bool earned: true
    property real speed: 1

    function land() {
        landing.restart()
    }

    height: width
    path: "art/trophies/crown_" + (earned ? ["bronze", "silver", "gold"][rank] : "empty") + ".svg"

    SequentialAnimation {
        id: landing
        PropertyAction { target: root; property: "scale"; value: 0 }
        PauseAnimation { duration: Theme.normal / root.speed }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: Theme.slow / root.speed; easing { type: Easing.OutBack; overshoot: 5 } }
    }
}
