import QtQuick
import Cindra.Sdk.SocialNetwork
import Cindra.Ui

PopupFrame {
    id: root

    required property LocalSocialNetwork model
    required property string permissions

    objectName: "socialLogin"
    headline: qsTr("Log in")
    body: qsTr("Cindra Solitaire asks for: %1.\nThis account is made up, and nothing leaves this device.").arg(permissions)
    buttons: PrimaryButton {
        objectName: "accept"
        width: parent.width
        iconName: "user"
        text: qsTr("Continue as Ada")
        onClicked: root.model.CloseLoginDialog(true)
    }
    onCloseRequested: model.CloseLoginDialog(false)
}
