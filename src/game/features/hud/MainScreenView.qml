import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Table
import Cindra.Menus
import Cindra.Hud
import Cindra.Widgets

Item {
    id: root

    required property MainScreen model
    required property SolitaireUiController ui
    required property SolitaireLogic logic
    required property GameTimeController timer
    required property AutocompleteHandler autocomplete
    required property GameMenu gameMenu
    required property MenuController menus
    required property SettingsController settings

    objectName: "hud"
    anchors.fill: parent

    SafeArea {
        ScoreRow { ui: root.ui; timer: root.timer; settings: root.settings }
    }
    ButtonBar {
        id: bar
        y: parent.height - height - Display.safeBottom - Display.bannerHeight
        ui: root.ui
        logic: root.logic
        leftHand: root.model.leftHand
        onSettingsRequested: root.menus.ShowMainMenu()
        onPlayRequested: root.gameMenu.Open()
    }
    Column {
        anchors { bottom: bar.top; bottomMargin: Theme.spaceSmall; horizontalCenter: parent.horizontalCenter }
        width: bar.width
        spacing: Theme.spaceSmall

        FinishButton {
            shown: root.ui.autoWinShown && !root.model.locked
            onClicked: root.autocomplete.AutoComplete()
        }
        NoMovesNotice {
            shown: root.ui.noHintShown && !root.model.locked
            onNewGameRequested: root.logic.GiveUp()
        }
        PrivacyNotice { ui: root.ui }
    }
    InputBlocker { visible: root.model.locked }
}
