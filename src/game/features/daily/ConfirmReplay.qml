import QtQuick
import Cindra.Widgets

MessagePopup {
    objectName: "confirmReplay"
    picture: "art/illustrations/calendar.svg"
    headline: qsTr("Play it again?")
    text: qsTr("You have already won this day. Its crown stays yours, however the replay ends.")
    firstText: qsTr("Replay")
    secondText: qsTr("Cancel")
}
