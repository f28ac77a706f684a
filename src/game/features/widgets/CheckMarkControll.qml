import QtQuick
import Cindra.Ui

// A row with a box that carries a check mark while it is checked.
SettingRow {
    id: root

    checkable: true
    chevron: false

    RoundedRect {
        width: 28
        height: 28
        radius: Theme.radiusSmall
        color: root.checked ? Theme.primary : Theme.paperRaised
        borderWidth: 2
        borderColor: root.checked ? Theme.primary : Theme.lineStrong

        Icon { objectName: "checkMark"; anchors.centerIn: parent; visible: root.checked; name: "check"; color: Theme.chalk; size: 20 }
    }
}
