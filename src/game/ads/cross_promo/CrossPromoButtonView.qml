import QtQuick
import Cindra.Ui
import Cindra.CrossPromo

// The root of every creative's template.
Pressable {
    required property CrossPromoButton model
    property CrossPromoRevealAnimation revealAnimation

    objectName: "creative"
    anchors.fill: parent
    visible: false
    dip: 0.98
    onClicked: model.Open()
    onVisibleChanged: if (visible && revealAnimation) revealAnimation.animate()
}
