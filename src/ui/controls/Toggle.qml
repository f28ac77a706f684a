import QtQuick
import Cindra.Ui

// An on/off switch: `Toggle { checked: model.sound; onToggled: model.SetSound(checked) }`. See also ToggleRow.
Pressable {
    id: root

    property real position: checked ? 1 : 0

    implicitWidth: 52
    checkable: true
    dip: 1

    Behavior on position {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    background: Item {
        RoundedRect {
            anchors.centerIn: parent
            width: 52
            height: 32
            radius: height / 2
            color: Qt.tint(Theme.lineStrong, Qt.alpha(Theme.primary, root.position))

            RoundedRect {
                x: 3 + root.position * (parent.width - width - 6)
                y: 3
                width: 26
                height: 26
                radius: height / 2
                color: Theme.paperRaised

                Icon { anchors.centerIn: parent; name: "check"; color: Theme.primary; size: 16; opacity: root.position }
            }
        }
    }
}
