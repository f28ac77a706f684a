import QtQuick
import Cindra.Engine
import Cindra.Sdk.RateUs
import Cindra.Ui

// Plain on purpose: this dialog is the phone's, not the game's.
Reveal {
    id: root

    required property LocalRateUsPlugin model
    required property string title
    required property string message
    required property string rate
    required property string remind
    required property string declined

    objectName: "ratingDialog"
    anchors.fill: parent
    opacity: reveal

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    InputBlocker {}
    BackHandler { onPressed: root.model.Choose(1) }

    Panel {
        anchors.centerIn: parent
        width: Theme.popupWidth
        padding: Theme.spaceSmall
        radius: Theme.radiusLarge

        TitleText { width: parent.width; padding: Theme.space; text: root.title }
        BodyText { width: parent.width; padding: Theme.space; topPadding: 0; text: root.message; color: Theme.inkSoft }
        Row {
            width: parent.width

            QuietButton { objectName: "declined"; width: parent.width * 0.38; text: root.declined; onClicked: root.model.Choose(2) }
            QuietButton { objectName: "remind"; width: parent.width * 0.28; text: root.remind; onClicked: root.model.Choose(1) }
            QuietButton { objectName: "rate"; width: parent.width * 0.34; text: root.rate; textColor: Theme.primary; onClicked: root.model.Choose(0) }
        }
    }
}
