import QtQuick
import Cindra.Ui
import Cindra.Table
import Cindra.Menus
import Cindra.Hud

PopupFrame {
    id: root

    required property GameMenu model
    required property MenuPanel panel
    required property SolitaireLogic logic
    required property MenuController menus

    objectName: "gameMenu"
    shown: panel.shown
    headline: qsTr("Play")
    spacing: Theme.spaceSmall
    onCloseRequested: model.ResumeByButton()
    onTappedBeside: model.ResumeByTouch()

    SettingRow {
        objectName: "newGame"
        iconName: "new_game"
        text: qsTr("New game")
        detail: qsTr("A fresh deal")
        onClicked: root.logic.NewGameStart()
    }
    SettingRow {
        objectName: "restart"
        iconName: "restart"
        text: qsTr("Restart")
        detail: qsTr("The same cards again")
        onClicked: root.logic.RestartGame()
    }
    SettingRow {
        objectName: "winnable"
        iconName: "wand"
        text: qsTr("Winnable deal")
        detail: qsTr("There is always a way out")
        onClicked: root.logic.TryWinnableDeck()
    }
    SettingRow {
        objectName: "dailyChallenge"
        visible: root.menus.dailyChallenge.attached
        iconName: "calendar"
        tone: Theme.goldInk
        text: qsTr("Daily challenge")
        detail: qsTr("A crown for every day")
        onClicked: root.model.OpenDailyChallenge()
    }
    SettingRow {
        objectName: "themes"
        visible: root.menus.themes.attached
        iconName: "themes"
        text: qsTr("Themes")
        detail: qsTr("Tables, backs and faces")
        onClicked: root.model.OpenThemes()
    }

    buttons: PrimaryButton {
        objectName: "resume"
        width: parent.width
        text: qsTr("Resume")
        iconName: "play"
        onClicked: root.model.ResumeByButton()
    }
}
