import QtQuick
import Cindra.Widgets

MessagePopup {
    objectName: "accountDeleted"
    closable: false
    picture: "art/illustrations/goodbye.svg"
    headline: qsTr("Account deleted")
    text: qsTr("Your account is gone, and your progress has been erased from this device. Thank you for playing. You are welcome to start afresh at any time.")
    firstText: qsTr("Quit")
}
