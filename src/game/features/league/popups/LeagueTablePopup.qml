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

    LeagueTable {
        // Whole rows, an odd number of them where there are more than one, so that the player's row can stand in the
        // middle.
        readonly property int rows: Math.max(1, Math.floor((Math.min(560, root.card.clearRoom - 220) - chrome) / rowHeight))

        width: parent.width
        height: chrome + rowHeight * (rows > 1 && rows % 2 === 0 ? rows - 1 : rows)
        league: root.model.league
    }
}
