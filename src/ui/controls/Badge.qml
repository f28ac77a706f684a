import QtQuick
import Cindra.Ui

// A small pill with a count, a word or an icon: `Badge { text: "3" }`, `Badge { text: "7"; color: Theme.danger }`.
RoundedRect {
    id: root

    property string text
    property string iconName
    property color textColor: color.hslLightness > 0.55 ? Theme.ink : Theme.chalk

    implicitWidth: Math.max(implicitHeight, row.width + 11)
    implicitHeight: 20
    radius: height / 2
    color: Theme.gold

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: root.iconName; color: root.textColor; size: 15 }
        CaptionText { visible: text !== ""; text: root.text; color: root.textColor; font.weight: Font.Black }
    }
}
