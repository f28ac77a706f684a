import QtQuick
import Cindra.Widgets

MessagePopup {
    objectName: "shuffleTutorial"
    picture: "art/illustrations/shuffle.svg"
    headline: qsTr("Out of moves?")
    text: qsTr("A shuffle mixes the face-down cards and may open a new way to win.")
    firstText: qsTr("Shuffle")
    secondText: qsTr("No, thanks")
}
