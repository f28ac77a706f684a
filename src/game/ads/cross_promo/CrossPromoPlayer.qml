import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.CrossPromo
import Cindra.AdNetwork

Item {
    id: root

    required property CrossPromoVideo model

    objectName: "crossPromoVideo"
    anchors.fill: parent

    Picture { anchors.fill: parent; path: "art/cross_promo/lettrabo.jpg"; fillMode: Image.PreserveAspectCrop }
    Film {
        id: film
        objectName: "film"
        anchors.fill: parent
        video: root.model.canClose ? "" : Assets.url("art/cross_promo/lettrabo.webm")
        onEnded: root.model.OnVideoEnd()
    }

    // A film that cannot be played tells no end: the still stands in for it for as long as the film runs.
    Timer { interval: 4000; running: !film.rolling && !root.model.canClose; onTriggered: root.model.OnVideoEnd() }

    InputBlocker { objectName: "tapThrough"; onClicked: root.model.AdsClick() }
    BackHandler { onPressed: if (root.model.canClose) root.model.Hide() }
    AdMark { objectName: "adMark"; x: Theme.space; anchors.verticalCenter: close.verticalCenter }
    IconButton {
        id: close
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
