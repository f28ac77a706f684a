import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Daily

// Printed on the felt, under the cards, while a challenge is played. Its own dark plate keeps the day legible on a pale
// or busy background.
RoundedRect {
    id: root

    required property DailyChallengeController model

    objectName: "watermark"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    anchors.bottomMargin: Display.safeBottom + Display.bannerHeight + 112
    z: -1
    visible: model.watermarkShown
    width: content.width + 2 * Theme.spaceLarge
    height: content.height + 2 * Theme.space
    radius: Theme.radius
    color: Theme.glass

    Column {
        id: content
        anchors.centerIn: parent
        spacing: 0

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "crown"; color: Theme.gold; size: 40 }
        BodyText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Daily challenge"); color: Theme.chalkSoft }
        TitleText { objectName: "date"; anchors.horizontalCenter: parent.horizontalCenter; text: root.model.watermarkText; color: Theme.chalk }
    }
}
