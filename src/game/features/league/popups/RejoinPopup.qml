import Cindra.Widgets

MessagePopup {
    objectName: "leagueRejoin"
    picture: "art/illustrations/podium.svg"
    headline: qsTr("Back for more?")
    text: qsTr("There is a place for you in this week's league.")
    firstText: qsTr("Join again")
}
