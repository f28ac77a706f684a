import QtQuick
import Cindra.Engine
import Cindra.Ui

// A short notice above the bottom bar. It takes no input: `Toast { shown: model.noMoves; text: qsTr("...") }`.
Reveal {
    id: root

    property alias text: label.text
    property alias color: ground.color
    property string iconName: "info"
    property real bottomMargin: 104

    x: (parent.width - width) / 2
    y: parent.height - height - bottomMargin - Display.safeBottom - Display.bannerHeight + (1 - reveal) * Theme.space
    width: row.width + 2 * Theme.space
    height: Math.max(Theme.touchTarget, row.height + Theme.spaceLarge)
    opacity: reveal

    RoundedRect {
        id: ground
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.ink
        borderColor: Qt.alpha(Theme.chalk, 0.2)

        Shadow {}
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: root.iconName; color: Theme.gold }
        BodyText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Theme.popupWidth - 64)
            color: Theme.chalk
        }
    }
}
