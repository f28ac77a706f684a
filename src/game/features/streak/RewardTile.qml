import QtQuick
import Cindra.Streak
import Cindra.Ui

// One reward. Its flying copy lives in `sky`, an item that fills the screen.
RoundedRect {
    id: root

    required property RewardIcon reward
    required property Item sky
    property string picture
    property string text: "+" + reward.count
    property string label

    visible: reward.shown
    width: 148
    height: 72
    radius: Theme.radius
    color: reward.stage === RewardIcon.Shining ? Theme.gold : Theme.goldSoft

    Connections {
        target: root.reward

        function onTakingOff() {
            root.reward.position = icon.mapToItem(root.sky, icon.width / 2, icon.height / 2)
        }
    }

    Picture {
        id: icon
        x: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        path: root.picture
        scale: root.reward.stage === RewardIcon.Shining ? 1.15 : 1

        Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }
    }
    Column {
        anchors { left: icon.right; leftMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }

        TitleText { objectName: "count"; text: root.text; font.weight: Font.Black }
        CaptionText { text: root.label; color: Theme.ink }
    }

    Item {
        parent: root.sky
        z: 1
        x: root.reward.position.x
        y: root.reward.position.y

        Picture {
            objectName: root.objectName + "Flight"
            anchors.centerIn: parent
            visible: root.reward.stage === RewardIcon.Flying
            width: icon.width
            height: icon.height
            path: root.picture
        }
        Rays {
            objectName: root.objectName + "Glow"
            anchors.centerIn: parent
            visible: root.reward.stage === RewardIcon.Landed
            width: 200
            onVisibleChanged: if (visible) turn()
        }
        Badge { anchors.centerIn: parent; visible: root.reward.stage === RewardIcon.Landed; text: root.text; scale: 1.4 }
    }
}
