import QtQuick
import Cindra.Sdk.Permissions
import Cindra.Ui

PopupFrame {
    id: root

    required property LocalPermissions model

    objectName: "permissionDialog"
    buttons: [
        SecondaryButton { objectName: "allow"; width: parent.width; text: qsTr("Allow"); onClicked: root.model.Answer(true) },
        SecondaryButton { objectName: "deny"; width: parent.width; text: qsTr("Don't allow"); onClicked: root.model.Answer(false) }
    ]
    onCloseRequested: model.Answer(false)

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "bell"; size: 32; color: Theme.primary }
    TitleText {
        width: parent.width
        text: qsTr("Allow Cindra Solitaire to send you notifications?")
        horizontalAlignment: Text.AlignHCenter
    }
}
