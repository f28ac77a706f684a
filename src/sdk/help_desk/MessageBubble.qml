import QtQuick
import Cindra.Ui

// One message: the player's on the right in green, a reply on the left in white.
Item {
    id: root

    property alias text: body.text
    property bool fromPlayer

    width: parent?.width ?? 0
    height: bubble.height

    RoundedRect {
        id: bubble
        x: root.fromPlayer ? root.width - width : 0
        width: body.contentWidth + 2 * body.x
        height: body.height + 2 * body.y
        radius: Theme.radius
        color: root.fromPlayer ? Theme.primary : Theme.paperRaised
        borderColor: root.fromPlayer ? Theme.primary : Theme.line

        BodyText {
            id: body
            x: Theme.space
            y: 12
            width: 0.75 * root.width
            horizontalAlignment: Text.AlignLeft
            color: root.fromPlayer ? Theme.chalk : Theme.ink
        }
    }
}
