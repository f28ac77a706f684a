import QtQuick
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    objectName: "confirmReset"
    picture: "art/illustrations/warning.svg"
    headline: qsTr("Reset statistics?")
    text: qsTr("The figures of both Draw 1 and Draw 3 go back to zero. This cannot be undone.")
    firstText: qsTr("Reset")
    secondText: qsTr("Keep them")
    firstButton.tone: Theme.danger
}
