import QtQuick
import Cindra.AdNetwork
import Cindra.CrossPromo

BannerFrame {
    id: root

    required property CrossPromoPlacement model

    objectName: "crossPromoBanner"
    visible: model.shown
    Component.onCompleted: model.spawnContainer = container

    Item { id: container; anchors.fill: parent }
}
