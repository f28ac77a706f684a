import QtQuick
import Cindra.Ui

// One rule of the game, beside a patch of felt on which `cards` show it. Each card lies `step` from the one before.
Panel {
    id: root

    property string title
    property string text
    property var cards: []
    property point step

    Row {
        width: parent.width
        spacing: Theme.space

        RoundedRect {
            id: felt
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120
            radius: Theme.radius
            color: Theme.felt

            Repeater {
                model: root.cards

                Picture {
                    required property int index
                    required property string modelData
                    readonly property real offset: index - (root.cards.length - 1) / 2

                    x: Math.round((felt.width - width) / 2 + offset * root.step.x)
                    y: Math.round((felt.height - height) / 2 + offset * root.step.y)
                    width: 45
                    height: 63
                    path: `art/${modelData}.svg`
                }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - felt.width - parent.spacing
            spacing: 4

            TitleText { width: parent.width; text: root.title }
            BodyText { width: parent.width; text: root.text; color: Theme.inkSoft; lineHeight: 1.1 }
        }
    }
}
