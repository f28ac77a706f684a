import QtQuick
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    objectName: "leagueLeave"
    picture: "art/illustrations/goodbye.svg"
    headline: qsTr("Leave the league?")
    text: qsTr("You will lose this week's score and multiplier. You can join again at any time.")
    firstText: qsTr("Leave")
    secondText: qsTr("Stay")
    firstButton.tone: Theme.danger
}
