import QtQuick
import Cindra.Ui

WordCreative {
    word: "WIN"
    tagline: qsTr("Our new word game")
    tone: "#4a3496"
    cornerRadius: Theme.radius
    revealAnimation: particles

    CrossPromoParticleRevealAnimation { id: particles }
}
