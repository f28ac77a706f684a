import QtQuick
import Cindra.Ui
import Cindra.Views

PopupFrame {
    id: root

    required property ExitController model

    objectName: "exitPopup"
    shown: model.shown
    picture: "art/illustrations/goodbye.svg"
    headline: qsTr("Leave the game?")
    body: qsTr("A game you have started is saved, so you can pick it up next time.")
    onCloseRequested: model.Toggle()

    buttons: [
        PrimaryButton { objectName: "stay"; width: parent.width; text: qsTr("Keep playing"); onClicked: root.model.Toggle() },
        QuietButton { objectName: "exit"; width: parent.width; text: qsTr("Exit"); onClicked: root.model.Exit() }
    ]
}
