import QtQuick
import Cindra.Ui
import Cindra.Menus

// A feature's round button at an end of the score row.
IconButton {
    id: root

    required property MenuButton model

    objectName: model.name
    visible: model.visible
    enabled: model.interactable
    iconName: model.picture ? "" : model.icon
    color: Theme.gold
    fill: Theme.scrim
    ring: Qt.alpha(Theme.chalk, 0.45)
    onClicked: model.Click()

    Picture { anchors.centerIn: parent; width: 32; height: 32; path: root.model.picture }
    Badge { anchors.right: parent.right; visible: text !== ""; text: root.model.badge; color: Theme.danger }
}
