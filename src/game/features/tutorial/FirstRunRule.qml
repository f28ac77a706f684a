import QtQuick
import Cindra.Ui

// A rule in one sentence, beside a fan of cards that obeys it.
Panel {
    id: root

    property var cards: []
    property alias title: title.text
    property alias text: body.text

    Row {
        width: parent.width
        spacing: Theme.space

        Row {
            id: fan
            anchors.verticalCenter: parent.verticalCenter
            spacing: -30

            Repeater {
                model: root.cards

                Picture { required property string modelData; width: 60; height: 84; path: "art/" + modelData + ".svg" }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - fan.width - parent.spacing
            spacing: 4

            TitleText { id: title; width: parent.width }
            BodyText { id: body; width: parent.width; color: Theme.inkSoft }
        }
    }
}
