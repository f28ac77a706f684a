import QtQuick
import Cindra.Ui

// A burst of light behind a prize: `Rays { id: rays; width: 400 }`. After `rays.turn()` it turns and comes to rest.
Picture {
    id: root

    function turn() {
        turning.restart()
    }

    path: "art/rewards/rays.svg"
    height: width

    NumberAnimation { id: turning; target: root; property: "rotation"; from: -60; to: 0; duration: 4000; easing.type: Easing.OutCubic }
}
