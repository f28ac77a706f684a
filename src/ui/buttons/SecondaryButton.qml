import QtQuick
import Cindra.Ui

// An outlined button, for choices of equal weight. Over the table, set `textColor: Theme.chalk`.
LabelButton {
    id: root

    implicitHeight: Theme.touchTarget + 4

    background: RoundedRect {
        radius: Theme.radius
        color: Qt.alpha(root.textColor, root.down ? 0.18 : 0.06)
        borderWidth: 1.5
        borderColor: Qt.alpha(root.textColor, 0.45)
    }
}
