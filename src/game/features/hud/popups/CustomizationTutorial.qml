import QtQuick
import Cindra.Widgets

MessagePopup {
    objectName: "customizationTutorial"
    picture: "art/illustrations/themes.svg"
    headline: qsTr("Make it yours")
    text: qsTr("Five wins already! Choose the table, the card backs and the faces you like best.")
    firstText: qsTr("Take a look")
    secondText: qsTr("Later")
}
