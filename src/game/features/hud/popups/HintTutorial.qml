import QtQuick
import Cindra.Widgets

MessagePopup {
    objectName: "hintTutorial"
    picture: "art/illustrations/hint.svg"
    headline: qsTr("Need a hand?")
    text: qsTr("A hint points to the best move. Tap the bulb whenever you are unsure.")
    firstText: qsTr("Show a hint")
    secondText: qsTr("No, thanks")
}
