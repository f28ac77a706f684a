import QtQuick
import Cindra.Ui
import Cindra.Themes

Pressable {
    id: root

    required property CustomizationItem tile

    objectName: tile.code
    visible: tile.shown
    onClicked: tile.Select()

    Picture {
        id: icon
        anchors.centerIn: parent
        width: parent.width - Theme.space
        height: width * 1.4
        source: root.visible ? root.tile.icon : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true

        Rectangle { z: -1; anchors.fill: parent; color: Theme.felt }
        RoundCorners { cornerRadius: icon.width * 0.08 }
        RoundedRect {
            anchors.fill: parent
            radius: icon.width * 0.08
            color: "transparent"
            borderColor: Theme.line
        }
    }
    RoundedRect {
        objectName: "selection"
        anchors { fill: icon; margins: -6 }
        visible: root.tile.selected
        radius: icon.width * 0.08 + 6
        color: "transparent"
        borderColor: Theme.primary
        borderWidth: 4

        Mark { anchors { right: parent.right; top: parent.top; margins: 12 } iconName: "check"; color: Theme.primary }
    }
    // Tried on, not chosen: a gold frame under a tag that says so, and the chosen item keeps its check.
    RoundedRect {
        objectName: "preview"
        anchors { fill: icon; margins: -6 }
        visible: root.tile.previewed
        radius: icon.width * 0.08 + 6
        color: "transparent"
        borderColor: Theme.gold
        borderWidth: 4

        RoundedRect {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
            width: tag.implicitWidth + Theme.space
            height: 24
            radius: height / 2
            color: Theme.gold

            CaptionText { id: tag; anchors.centerIn: parent; text: qsTr("Preview"); color: Theme.ink; font.bold: true }
        }
    }
    Mark {
        objectName: "lock"
        anchors { right: icon.right; bottom: icon.bottom; margins: 6 }
        visible: root.tile.locked
        iconName: "lock"
    }
    Mark {
        objectName: "animated"
        anchors { left: icon.left; bottom: icon.bottom; margins: 6 }
        visible: root.tile.animated
        iconName: "play"
        color: Theme.paper
    }

    component Mark: Badge { width: 28; height: 28; borderColor: Theme.paperRaised; borderWidth: 1.5 }
}
