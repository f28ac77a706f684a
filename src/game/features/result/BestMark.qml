import QtQuick
import Cindra.Ui

// The best so far, or a badge when the figure above it is the best.
Item {
    id: root

    property string best
    property bool isNew
    property alias color: label.color

    width: isNew ? badge.width : label.width
    height: Theme.spaceLarge

    CaptionText { id: label; objectName: "best"; anchors.centerIn: parent; visible: !root.isNew; text: qsTr("Best %1").arg(root.best) }
    Badge {
        id: badge
        objectName: "newBest"
        width: implicitWidth + Theme.spaceSmall
        height: parent.height
        visible: root.isNew
        iconName: "star_filled"
        text: qsTr("New best")
    }
}
