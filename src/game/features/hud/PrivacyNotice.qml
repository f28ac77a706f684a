import QtQuick
import Cindra.Ui
import Cindra.Widgets
import Cindra.Hud

NoticeCard {
    id: root

    required property SolitaireUiController ui

    objectName: "privacyNotice"
    shown: ui.privacyNoticeShown
    iconName: "privacy"
    button { objectName: "ok"; width: 72; text: qsTr("OK"); onClicked: root.ui.PrivacyPolicyClosed() }

    CaptionText { width: parent.width; text: qsTr("By playing, you agree to our") }
    LinkText {
        objectName: "link"
        opener: root.ui.privacyLinkOpener
        text: `<a href="${encodeURI(root.ui.privacyPolicyUrl)}">${qsTr("Privacy Policy")}</a>`
        font.weight: Font.Bold
    }
}
