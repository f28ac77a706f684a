import QtQuick
import Cindra.Ui

// What the word game's creatives share: letter tiles, two lines of text and a "Play" pill.
CrossPromoButtonView {
    id: root

    property string word
    property string tagline
    property color tone
    property real cornerRadius: 0

    background: RoundedRect { radius: root.cornerRadius; color: root.tone; topColor: Qt.lighter(root.tone, 1.25) }

    Row {
        id: tiles
        x: Math.max(12, (root.width - 440) / 2)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Repeater {
            model: root.word.split("")

            RoundedRect {
                id: tile

                required property string modelData
                required property int index

                width: 24
                height: 28
                radius: 5
                rotation: index % 2 ? 5 : -5
                color: index === 0 ? Theme.gold : Theme.paper

                BodyText { anchors.centerIn: parent; text: tile.modelData; font.weight: Font.Black }
            }
        }
    }
    Column {
        anchors { left: tiles.right; right: play.left; leftMargin: 12; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }

        CaptionText { width: parent.width; text: root.model.text; color: Theme.chalk; font.bold: true; wrapMode: Text.NoWrap; elide: Text.ElideRight }
        CaptionText { width: parent.width; text: root.tagline; color: Theme.chalk; wrapMode: Text.NoWrap; elide: Text.ElideRight }
    }
    RoundedRect {
        id: play
        x: root.width - width - tiles.x
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 32
        radius: height / 2
        color: Theme.paper

        CaptionText { anchors.centerIn: parent; text: qsTr("Play"); color: root.tone; font.bold: true }
    }
}
