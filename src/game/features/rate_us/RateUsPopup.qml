import QtQuick
import Cindra.Widgets

MessagePopup {
    objectName: "rateUs"
    picture: "art/illustrations/rate_us.svg"
    headline: qsTr("Enjoying the game?")
    text: qsTr("You are on a roll! A rating takes a moment and helps other players find us.")
    firstText: qsTr("Rate us")
    secondText: qsTr("Not now")
}
