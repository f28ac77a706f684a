import QtQuick
import Cindra.Ui

CrossPromoRevealAnimation {
    clip: true
    onAnimate: nextFrame.restart()

    Timer { id: nextFrame; interval: 1; onTriggered: particleSystem.burst() }
    Confetti { id: particleSystem; anchors.fill: parent; count: 20; duration: 1400 }
}
