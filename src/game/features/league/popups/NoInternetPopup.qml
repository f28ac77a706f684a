import Cindra.Widgets

MessagePopup {
    objectName: "leagueNoInternet"
    picture: "art/illustrations/no_internet.svg"
    headline: qsTr("No connection")
    text: qsTr("The league is out of reach just now. Check your connection and try again.")
    firstText: qsTr("OK")
}
