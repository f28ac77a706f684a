import Cindra.Widgets

MessagePopup {
    objectName: "leagueJoin"
    picture: "art/illustrations/podium.svg"
    headline: qsTr("You have qualified!")
    text: qsTr("Join the weekly league and measure your best game against players from around the world.")
    firstText: qsTr("Join the league")
    secondText: qsTr("Later")
}
