import QtQuick
import Cindra.Themes

ThemeOffer {
    objectName: "expiredTheme"
    headline: qsTr("Your week is up")
    text: qsTr("Watch a short video to keep these styles for another 7 days.")
    firstText: qsTr("Get them again")
    firstButton.iconName: "video"
}
