import QtQuick
import Cindra.Ui

// The way out under a primary button: "Later", "No, thanks". Over the table, set `textColor: Theme.chalk`.
LabelButton {
    id: root

    implicitHeight: Theme.touchTarget
    textColor: Theme.inkSoft

    background: RoundedRect {
        radius: Theme.radius
        color: Qt.alpha(root.textColor, root.down ? 0.12 : 0)
    }
}
