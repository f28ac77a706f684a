import QtQuick
import Cindra.Themes

ThemeOffer {
    objectName: "promotion"
    picture: offer.holiday ? "art/illustrations/gift.svg" : "art/illustrations/themes.svg"
    pictureHeight: 110
    headline: offer.holiday ? qsTr("A holiday gift") : qsTr("New styles")
    firstText: offer.holiday ? qsTr("Use them now") : qsTr("Unlock for 7 days")
    firstButton.iconName: offer.holiday ? "" : "video"
}
