import QtQuick
import Cindra.Ui

// A figure to be proud of, on a gold disc.
Item {
    id: root

    property string text

    width: parent.width
    height: 120

    RoundedRect { anchors.centerIn: parent; width: 120; height: 120; radius: 60; color: Theme.goldSoft }
    RoundedRect {
        anchors.centerIn: parent
        width: 96
        height: 96
        radius: 48
        color: Theme.gold
        topColor: Qt.lighter(Theme.gold, 1.25)
    }
    HeadlineText { objectName: "figure"; anchors.centerIn: parent; text: root.text; font.pixelSize: Theme.headlineSize * 1.3 }
}
