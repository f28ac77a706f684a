import QtQuick

MessagePopup {
    objectName: "updateOffer"
    picture: "art/illustrations/update.svg"
    headline: qsTr("A new version")
    text: qsTr("An update of Cindra Solitaire is ready. Your progress stays as it is.")
    firstText: qsTr("Update")
    secondText: qsTr("Later")
    closable: model.secondButton.visible
}
