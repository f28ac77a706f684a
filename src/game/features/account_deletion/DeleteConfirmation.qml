import QtQuick
import Cindra.AccountDeletion
import Cindra.Ui

RequestPopup {
    objectName: "deleteConfirmation"
    picture: "art/illustrations/warning.svg"
    headline: qsTr("Are you sure?")
    text: qsTr("Once your account is deleted, nobody can bring it back.")
    firstText: qsTr("No, keep it")
    secondText: qsTr("Yes, delete it")
    secondButton.textColor: Theme.danger
}
