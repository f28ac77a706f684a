import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Daily

// Printed on the felt, under the cards, while a challenge is played.
Column {
    id: root

    required property DailyChallengeController model

    objectName: "watermark"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    anchors.bottomMargin: Display.safeBottom + Display.bannerHeight + 112
    z: -1
    visible: model.watermarkShown
    opacity: 0.3

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "crown"; color: Theme.chalk; size: 64 }
    HeadlineText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Daily challenge"); color: Theme.chalk }
    TitleText { objectName: "date"; anchors.horizontalCenter: parent.horizontalCenter; text: root.model.watermarkText; color: Theme.chalk }
}
