import QtQuick
import Cindra.Ui
import Cindra.CrossPromo

// A creative under its caption, in a column of some screen.
Item {
    id: root

    required property CrossPromoPlacement model

    objectName: "crossPromoSpot"
    width: parent ? parent.width : 0
    height: caption.height + container.height
    visible: model.shown
    Component.onCompleted: model.spawnContainer = container

    CrossPromo { id: link }
    CrossPromoActivator { id: caption; objectName: "moreGames"; x: Theme.space; onClicked: link.OpenCrossPromo() }
    Item { id: container; y: caption.height; width: parent.width; height: 64 }
}
