import QtQuick
import Cindra.Widgets

MessagePopup {
    objectName: "supportPushRequest"
    picture: "art/illustrations/support.svg"
    headline: qsTr("Don't miss a reply")
    text: qsTr("Before you write, choose whether we may notify you. You can contact us either way.")
    firstText: qsTr("Continue")
    secondText: qsTr("Not now")
}
