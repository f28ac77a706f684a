import QtQuick
import QtQuick.Templates as T

// The base of every button, and of anything else that can be tapped: it dips under the finger and fades when disabled.
//     Pressable { objectName: "day"; onClicked: model.Select(); contentItem: Picture { ... } }
T.AbstractButton {
    id: root

    property string iconName
    property real dip: 0.95

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: down ? dip : 1

    Behavior on scale {
        NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic }
    }
}
