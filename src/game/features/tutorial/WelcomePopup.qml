import QtQuick
import Cindra.Widgets

MessagePopup {
    objectName: "tutorialWelcome"
    picture: "art/illustrations/hint.svg"
    headline: qsTr("Learn as you play")
    text: qsTr("Tap or drag a card to move it. Whenever you pause in this first game, we will show you a good move, for free.")
    firstText: qsTr("Let's play")
}
