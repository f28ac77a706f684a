import QtQuick
import Cindra.League
import Cindra.Ui

// One participant, on a dark ground.
RoundedRect {
    id: root

    required property LeaderboardItem item
    readonly property bool onGold: item.background === LeaderboardItem.MeOnResultScreen
    property real pulse: 1

    component Cell: BodyText {
        anchors.verticalCenter: parent.verticalCenter
        color: root.onGold ? "black" : Theme.chalk
        font.bold: root.item.isMe
        wrapMode: Text.NoWrap
    }

    objectName: item.isMe ? "myRow" : "rivalRow"
    radius: Theme.radiusSmall
    color: onGold ? Theme.gold
         : item.isMe ? Theme.primary
         : Qt.alpha(Theme.chalk, item.background === LeaderboardItem.Even ? 0.03 : 0.09)
    borderColor: item.isMe ? Theme.gold : "transparent"
    borderWidth: item.isMe ? 2 : 0

    Cell {
        objectName: "rank"
        width: 44
        visible: root.item.medal === 0
        text: root.item.rank
        scale: root.pulse
        horizontalAlignment: Text.AlignHCenter
    }
    Picture {
        objectName: "medal"
        anchors.verticalCenter: parent.verticalCenter
        x: 6
        width: 32
        height: 32
        visible: root.item.medal !== 0
        path: root.item.medal !== 0 ? `art/league/medal_${root.item.medal}.svg` : ""
    }
    Picture { anchors.verticalCenter: parent.verticalCenter; x: 46; width: 28; height: 28; source: root.item.countryIcon }
    Cell {
        objectName: "name"
        x: 84
        width: score.x - x - Theme.spaceSmall
        text: root.item.name
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Cell { id: score; objectName: "points"; x: parent.width - width - 12; text: root.item.score; scale: root.pulse }

    Connections { target: root.item; function onScoreAnimationStarted() { beat.restart() } }
    SequentialAnimation {
        id: beat

        PauseAnimation { duration: 1600 }
        NumberAnimation { target: root; property: "pulse"; to: 1.2; duration: Theme.slow; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "pulse"; to: 1; duration: Theme.slow; easing.type: Easing.OutQuad }
    }
}
