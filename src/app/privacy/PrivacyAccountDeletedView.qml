import QtQuick
import Cindra.Ui
import Cindra.Widgets

MessagePopup {
    id: root

    objectName: "accountDeleted"
    closable: false
    picture: "art/illustrations/goodbye.svg"
    headline: qsTr("Account deleted")
    text: qsTr("Your account is gone, and your progress has been erased from this device. Thank you for playing. You are welcome to start afresh at any time.")
    firstText: qsTr("Quit")

    // What lies behind, be it the loading bar or the table, leads nowhere any more.
    Rectangle { parent: root; z: -1; width: root.width; height: root.height; color: Theme.felt; opacity: root.reveal }
}
