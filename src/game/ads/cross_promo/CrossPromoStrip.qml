import QtQuick
import Cindra.AdNetwork
import Cindra.Engine
import Cindra.Ui
import Cindra.CrossPromo

BannerFrame {
    id: root

    required property CrossPromoPlacement model

    objectName: "crossPromoBanner"
    visible: model.shown
    Component.onCompleted: model.spawnContainer = container

    // The creative's own background runs on under the gesture bar, as a network's banner fills the strip whole.
    // It is marked as an advertisement, as a network's banner is; the creative keeps its own button clear of the mark.
    Item {
        id: container

        readonly property real underneath: Display.safeBottom
        readonly property real markRoom: mark.width + Theme.spaceSmall

        anchors.fill: parent
    }
    AdMark { id: mark; objectName: "adMark"; anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter } }
}
