import QtQuick
import Cindra.Ui

// A row of a menu: an icon, a label, an optional `detail` line, and a chevron. Children stand before the chevron.
//     SettingRow { objectName: "faq"; iconName: "help"; text: qsTr("FAQ"); onClicked: model.OpenFaq(); Badge { text: "2" } }
Pressable {
    id: root

    property string detail
    property color tone: Theme.primary
    property bool chevron: true
    default property alias trailing: extras.data

    width: parent.width
    implicitHeight: Math.max(Theme.rowHeight, labels.height + Theme.space)
    dip: 1

    background: RoundedRect {
        x: -Theme.spaceSmall
        width: root.width + 2 * Theme.spaceSmall
        radius: Theme.radius
        color: Qt.alpha(root.tone, root.down ? 0.1 : 0)
    }
    contentItem: Item {
        RoundedRect {
            id: tile
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName !== ""
            width: 40
            height: 40
            radius: 12
            color: Qt.alpha(root.tone, 0.12)

            Icon { anchors.centerIn: parent; name: root.iconName; color: root.tone }
        }
        Column {
            id: labels
            x: tile.visible ? tile.width + Theme.space : 0
            width: extras.x - x - Theme.spaceSmall
            anchors.verticalCenter: parent.verticalCenter

            BodyText { width: parent.width; text: root.text; font.weight: Font.DemiBold }
            CaptionText { width: parent.width; visible: text !== ""; text: root.detail }
        }
        Row {
            id: extras
            anchors { right: arrow.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spaceSmall
        }
        Icon {
            id: arrow
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: root.chevron
            name: "chevron_right"
            color: Theme.lineStrong
            size: root.chevron ? 20 : 0
        }
    }
}
