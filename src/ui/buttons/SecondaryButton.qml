import QtQuick

// An outlined button, for choices of equal weight. Over the table, set `textColor: Theme.chalk`.
LabelButton {
    id: root

    implicitHeight: Theme.touchTarget + 4

    background: Rectangle {
        radius: Theme.radius
        color: Qt.alpha(root.textColor, root.down ? 0.18 : 0.06)
        border { width: 1.5; color: Qt.alpha(root.textColor, 0.45) }
    }
}
