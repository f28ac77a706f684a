import QtQuick
import Cindra.Streak
import Cindra.Ui

Item {
    id: root

    required property RewardMenu model

    anchors.fill: parent
    visible: frame.shown || frame.reveal > 0

    Connections {
        target: root.model

        function onCentringRequested(glides) {
            strip.centre(root.model.currentIndex, glides)
        }
    }

    PopupFrame {
        id: frame
        objectName: "rewardMenu"
        shown: root.model.shown
        closable: !root.model.collecting
        headline: root.model.cupName
        body: root.model.collecting ? qsTr("Your streak has earned a reward!")
            : root.model.fill < 1 ? qsTr("Win deals in a row to earn it.") : qsTr("Your streak has reached this cup.")
        onCloseRequested: root.model.Dismiss()

        buttons: PrimaryButton {
            objectName: "collect"
            width: parent.width
            tone: Theme.gold
            text: qsTr("Collect")
            visible: root.model.firstButton.visible
            height: visible ? implicitHeight : 0
            enabled: root.model.firstButton.interactable
            onClicked: root.model.firstButton.Click()
        }

        RoundedRect {
            width: parent.width
            // The cup gives way where the card would not otherwise clear the button bar, to which the rewards fly.
            height: Math.max(120, Math.min(184, frame.card.clearRoom - 440))
            radius: Theme.radius
            color: Theme.feltDeep
            topColor: Theme.felt
            clip: true

            Rays { anchors.centerIn: cup; width: 300 }
            Picture { id: cup; anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: height; height: parent.height - 60; path: root.model.cupImage }
            ProgressBar {
                objectName: "progress"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.space }
                value: root.model.fill
                text: root.model.countText
                color: Qt.alpha(Theme.chalk, 0.16)
                textColor: Theme.chalk
            }
            IconButton {
                objectName: "previous"
                anchors { left: parent.left; margins: 4; verticalCenter: cup.verticalCenter }
                visible: !root.model.collecting
                iconName: "chevron_left"
                onClicked: root.model.ClickArrow(-1)
            }
            IconButton {
                objectName: "next"
                anchors { right: parent.right; margins: 4; verticalCenter: cup.verticalCenter }
                visible: !root.model.collecting
                iconName: "chevron_right"
                onClicked: root.model.ClickArrow(1)
            }
            Badge { x: Theme.spaceSmall; y: x; visible: root.model.announcesThemes; iconName: "themes"; text: qsTr("New theme") }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            RewardTile {
                objectName: "shuffleReward"
                reward: root.model.shuffleIcon
                picture: "art/rewards/shuffle.svg"
                label: reward.count === 1 ? qsTr("Shuffle") : qsTr("Shuffles")
                sky: root
            }
            RewardTile {
                objectName: "hintReward"
                reward: root.model.hintIcon
                picture: "art/rewards/hint.svg"
                label: reward.count === 1 ? qsTr("Hint") : qsTr("Hints")
                sky: root
            }
            RewardTile {
                objectName: "noAdsReward"
                reward: root.model.noAdsIcon
                picture: "art/rewards/no_ads.svg"
                text: qsTr("No ads")
                label: qsTr("for ever")
                sky: root
            }
        }
        CupStrip { id: strip; width: parent.width; items: root.model.items }
    }
}
