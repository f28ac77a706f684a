import QtQuick
import Cindra.League
import Cindra.Ui
import Cindra.Widgets

PopupFrame {
    id: root

    required property PopupWithMessage model

    objectName: "leagueTable"
    shown: model.shown
    headline: qsTr("This week")
    cardWidth: 400
    onCloseRequested: model.Dismiss()

    buttons: Row {
        width: parent.width
        spacing: Theme.spaceSmall

        SecondaryButton {
            objectName: "first"
            width: (parent.width - parent.spacing) / 2
            text: qsTr("How it works")
            onClicked: root.model.firstButton.Click()
        }
        PrimaryButton {
            objectName: "second"
            width: (parent.width - parent.spacing) / 2
            text: qsTr("Play on")
            onClicked: root.model.secondButton.Click()
        }
    }

    LeagueTable { width: parent.width; height: Math.min(560, root.card.clearRoom - 220); league: root.model.league }
}
