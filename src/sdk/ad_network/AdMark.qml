import QtQuick
import Cindra.Ui

// The small label that tells an advertisement from the game.
RoundedRect {
    width: label.implicitWidth + 10
    height: 18
    radius: 5
    color: Theme.gold

    CaptionText { id: label; anchors.centerIn: parent; text: qsTr("Ad"); color: Theme.ink; font { pixelSize: 12; bold: true } }
}
