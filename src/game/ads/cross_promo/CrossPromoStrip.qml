import QtQuick
import Cindra.AdNetwork
import Cindra.Engine
import Cindra.CrossPromo

BannerFrame {
    id: root

    required property CrossPromoPlacement model

    objectName: "crossPromoBanner"
    visible: model.shown
    Component.onCompleted: model.spawnContainer = container

    // The creative's own background runs on under the gesture bar, as a network's banner fills the strip whole.
    Item { id: container; readonly property real underneath: Display.safeBottom; anchors.fill: parent }
}
