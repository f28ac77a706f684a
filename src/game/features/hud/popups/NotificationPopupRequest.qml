import QtQuick
import Cindra.Widgets

MessagePopup {
    objectName: "pushRequest"
    picture: "art/illustrations/bell.svg"
    headline: qsTr("Stay in the game")
    text: qsTr("Allow notifications to hear about new challenges and themes.")
    firstText: qsTr("Allow")
    secondText: qsTr("Not now")
}
