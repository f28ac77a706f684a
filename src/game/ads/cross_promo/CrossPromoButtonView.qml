import QtQuick
import Cindra.Ui
import Cindra.CrossPromo

// The root of every creative's template.
Pressable {
    required property CrossPromoButton model
    property CrossPromoRevealAnimation revealAnimation
    /// What its holder's mark takes at its right edge.
    readonly property real markRoom: parent?.markRoom ?? 0

    objectName: "creative"
    anchors.fill: parent
    visible: false
    dip: 0.98
    // What its holder has under it, out of reach of a tap, that its background still covers.
    bottomInset: -(parent?.underneath ?? 0)
    onClicked: model.Open()
    onVisibleChanged: if (visible && revealAnimation) revealAnimation.animate()
}
