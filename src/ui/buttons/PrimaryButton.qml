import QtQuick
import Cindra.Ui

// The one filled button of a screen. `tone` is green; use Theme.gold to collect a reward and Theme.danger to destroy.
//     PrimaryButton { objectName: "play"; text: qsTr("Play"); iconName: "play"; onClicked: model.Play() }
LabelButton {
    id: root

    property color tone: Theme.primary
    readonly property int lip: 4

    textColor: tone.hslLightness > 0.55 ? Theme.ink : Theme.chalk
    textSize: Theme.titleSize
    bottomPadding: lip

    background: RoundedRect {
        radius: Theme.radius
        color: Qt.darker(root.tone, 1.45)

        RoundedRect {
            width: parent.width
            height: parent.height - (root.down ? root.lip / 2 : root.lip)
            radius: parent.radius
            color: root.tone
            topColor: Qt.lighter(root.tone, root.down ? 1 : 1.2)
        }
    }
}
