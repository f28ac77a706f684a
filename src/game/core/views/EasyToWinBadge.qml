import QtQuick
import Cindra.Ui

// Marks a winnable deal. It lies on the felt, under the cards.
RoundedRect {
    required property real tableBottom

    objectName: "easyToWin"
    x: Theme.spaceSmall
    y: tableBottom - height - Theme.spaceSmall / 2
    width: row.width + Theme.spaceLarge
    height: 28
    visible: false
    radius: height / 2
    color: Theme.glass

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "star_filled"; color: Theme.gold; size: 16 }
        CaptionText { text: qsTr("Winnable deal"); color: Theme.chalk; font.weight: Font.Bold }
    }
}
