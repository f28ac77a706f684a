import QtQuick
import Cindra.App
import Cindra.Engine
import Cindra.Ui
import Cindra.Widgets

Item {
    id: root

    required property PreloaderScreen model
    required property LoadingBar bar
    readonly property bool failed: model.failure !== ""
    // Under a prompt the logo and the bar step back, rather than peep out around its card.
    property real presence: model.waiting ? 0 : 1

    Behavior on presence { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }

    objectName: "preloader"
    anchors.fill: parent

    Picture {
        id: logo
        anchors { centerIn: parent; verticalCenterOffset: -root.height * (root.failed ? 0.22 : 0.1) }
        width: 320
        height: 248
        path: "art/logo.svg"
        opacity: root.presence
        visible: opacity > 0

        Behavior on anchors.verticalCenterOffset {
            enabled: root.failed
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
        }
    }

    LoadingBarView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.75
        visible: !root.failed && opacity > 0
        opacity: root.presence
        bar: root.bar
    }

    CaptionText {
        objectName: "build"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Display.safeBottom + Theme.space }
        text: BuildNum.text
        color: Theme.chalkSoft
    }

    Panel {
        objectName: "startFailure"
        anchors { horizontalCenter: parent.horizontalCenter; top: logo.bottom; topMargin: Theme.spaceLarge }
        width: Theme.popupWidth
        padding: Theme.spaceLarge
        spacing: Theme.space
        radius: Theme.radiusLarge
        color: Theme.paper
        visible: root.failed

        TitleText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("The game could not start")
        }
        BodyText {
            objectName: "reason"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.inkSoft
            text: root.model.failure
        }
        PrimaryButton {
            objectName: "quit"
            width: parent.width
            text: qsTr("Close the game")
            onClicked: root.model.Quit()
        }
    }
}
