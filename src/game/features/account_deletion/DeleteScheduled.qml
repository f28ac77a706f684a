import QtQuick
import Cindra.AccountDeletion

RequestPopup {
    objectName: "deleteScheduled"
    picture: "art/illustrations/privacy.svg"
    headline: qsTr("Deletion scheduled")
    text: qsTr("You can play on until your account is deleted. If you change your mind before then, cancel here or in the settings.")
    firstText: qsTr("OK")
    secondText: qsTr("Cancel deletion")
}
