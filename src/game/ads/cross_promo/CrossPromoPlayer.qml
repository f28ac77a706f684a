import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.CrossPromo

Item {
    id: root

    required property CrossPromoVideo model

    objectName: "crossPromoVideo"
    anchors.fill: parent

    Picture { anchors.fill: parent; path: "art/cross_promo/lettrabo.jpg"; fillMode: Image.PreserveAspectCrop }
    LoopingVideo { anchors.fill: parent; video: root.model.canClose ? "" : Assets.url("art/cross_promo/lettrabo.webm") }

    // The length of the film. Its end comes by the clock, so that it also comes where only the still can be drawn.
    Timer { interval: 4000; running: true; onTriggered: root.model.OnVideoEnd() }

    InputBlocker { objectName: "tapThrough"; onClicked: root.model.AdsClick() }
    BackHandler { onPressed: if (root.model.canClose) root.model.Hide() }
    IconButton {
        objectName: "close"
        x: parent.width - width - Theme.spaceSmall
        y: Display.safeTop + Theme.spaceSmall
        visible: root.model.canClose
        iconName: "close"
        color: Theme.chalk
        fill: Theme.glass
        onClicked: root.model.Hide()
    }
}
