import QtQuick
import Cindra.CoreExamples
import Cindra.SocialExample
import Cindra.Ui

PageFrame {
    id: root

    required property SocialExample model

    component Pair: Grid { width: parent.width; columns: 2; spacing: Theme.spaceSmall }
    component Action: SecondaryButton { width: (parent.width - parent.spacing) / 2; height: Theme.touchTarget; textSize: Theme.captionSize }
    component Field: InputField { width: (parent.width - parent.spacing) / 2; height: Theme.touchTarget }

    shown: true
    closable: false
    title: qsTr("Social")

    ScrollArea {
        id: output
        width: parent.width
        height: 160
        sidePadding: Theme.space
        endPadding: Theme.space

        ExampleLines { lines: root.model.lines; hint: qsTr("Begin with Init. What happens appears here and in the log.") }
    }
    ScrollArea {
        anchors { left: parent.left; right: parent.right; top: output.bottom; bottom: parent.bottom }
        sidePadding: Theme.space
        endPadding: Theme.spaceSmall
        spacing: Theme.spaceLarge

        Pair {
            Action { objectName: "init"; text: qsTr("Init"); onClicked: root.model.Init() }
            Action { objectName: "checkInited"; text: qsTr("Check inited"); onClicked: root.model.CheckInited() }
            Field { id: loginPermissions; text: "public_profile, email"; placeholderText: qsTr("Permissions") }
            Action { objectName: "login"; text: qsTr("Log in"); onClicked: root.model.Login(loginPermissions.text) }
            Field { id: morePermissions; text: "user_friends"; placeholderText: qsTr("Permissions") }
            Action { objectName: "requestPermissions"; text: qsTr("Request permissions"); onClicked: root.model.RequestPermissions(morePermissions.text) }
            Action { objectName: "checkLoggedIn"; text: qsTr("Logged in?"); onClicked: root.model.CheckLoggedIn() }
            Action { objectName: "checkLoggedInStrict"; text: qsTr("Ask the network"); onClicked: root.model.CheckLoggedInStrict() }
            Action { objectName: "dumpAccessToken"; text: qsTr("Access token"); onClicked: root.model.DumpAccessToken() }
            Action { objectName: "getPermissions"; text: qsTr("Permissions"); onClicked: root.model.GetPermissions() }
            Action { objectName: "activate"; text: qsTr("Activate"); onClicked: root.model.SendActivateEvent() }
            Action { objectName: "logout"; text: qsTr("Log out"); onClicked: root.model.Logout() }
        }
        Pair {
            Action { objectName: "getUserInfo"; text: qsTr("My profile"); onClicked: root.model.GetUserInfo() }
            Action { objectName: "getFriendsList"; text: qsTr("Friends"); onClicked: root.model.GetFriendsList() }
            Field { id: usersIds; text: "2, 3"; placeholderText: qsTr("User ids") }
            Action { objectName: "getUsersInfo"; text: qsTr("Their profiles"); onClicked: root.model.GetUsersInfo(usersIds.text) }
        }
        Pair {
            Field { id: requestTitle; text: qsTr("Solitaire"); placeholderText: qsTr("Title") }
            Field { id: message; text: qsTr("Come and play!"); placeholderText: qsTr("Message") }
            Field { id: recipients; text: "2, 3"; placeholderText: qsTr("User ids") }
            Action { objectName: "sendRequest"; text: qsTr("Send request"); onClicked: root.model.SendRequest(requestTitle.text, message.text, recipients.text) }
            Action { objectName: "sendInvite"; text: qsTr("Send invite"); onClicked: root.model.SendInvite(requestTitle.text, message.text) }
            Action { objectName: "getAppLink"; text: qsTr("App link"); onClicked: root.model.GetAppLink() }
        }
        Pair {
            Field { id: link; text: "https://a.example/"; placeholderText: qsTr("Link") }
            Action { objectName: "shareLink"; text: qsTr("Share link"); onClicked: root.model.ShareLink(link.text) }
            Action { objectName: "checkShareImage"; text: qsTr("Shares images?"); onClicked: root.model.CheckShareImage() }
            Action { objectName: "shareScreenshot"; text: qsTr("Share screenshot"); onClicked: root.model.ShareScreenshot() }
        }
        Pair {
            Field { id: country; text: "1"; placeholderText: qsTr("Country code") }
            Field { id: stateCode; text: "1000"; placeholderText: qsTr("State code") }
            Field { id: options; text: "LDU"; placeholderText: qsTr("Options") }
            Action { objectName: "setOptions"; text: qsTr("Set data options"); onClicked: root.model.SetDataProcessingOptions(options.text, country.text, stateCode.text) }
        }
    }
}
