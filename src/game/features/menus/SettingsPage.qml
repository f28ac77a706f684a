import QtQuick
import Cindra.Ui
import Cindra.Widgets
import Cindra.Menus

MenuPage {
    id: root

    required property SettingsController model
    required property MenuController menus

    objectName: "settingsPage"
    title: qsTr("Settings")
    closesOnBack: false
    onCloseRequested: menus.HideMainMenu()

    BackButtonControl {
        objectName: "MainMenuBackButton"
        parent: root.closeButton
        uiButton: root.closeButton
        enabled: root.menus.mainMenuBackButton
    }

    Row {
        id: shortcuts

        readonly property int count: root.menus.themes.attached ? 3 : 2
        readonly property real tileWidth: (width - (count - 1) * spacing) / count

        width: parent.width
        spacing: Theme.spaceSmall

        MenuTile {
            objectName: "themes"
            width: shortcuts.tileWidth
            visible: root.menus.themes.attached
            iconName: "themes"
            text: qsTr("Themes")
            onClicked: root.menus.OpenThemesMenu(false)
        }
        MenuTile {
            objectName: "statistics"
            width: shortcuts.tileWidth
            iconName: "statistics"
            text: qsTr("Statistics")
            onClicked: root.menus.ShowStatMenu()
        }
        MenuTile {
            objectName: "howToPlay"
            width: shortcuts.tileWidth
            iconName: "help"
            text: qsTr("How to play")
            onClicked: root.menus.ShowHowToPlayMenu()
        }
    }
    MenuGroup {
        title: qsTr("Game")

        ToggleRow {
            objectName: "drawThree"
            text: qsTr("Draw 3 cards")
            iconName: "draw_three"
            checked: root.model.dealThree
            onToggled: root.model.dealThree = checked
        }
        ToggleRow {
            objectName: "leftHanded"
            text: qsTr("Left-handed")
            iconName: "hand"
            checked: root.model.leftHanded
            onToggled: root.model.leftHanded = checked
        }
        ToggleRow {
            objectName: "autoHint"
            text: qsTr("Automatic hints")
            iconName: "hint"
            checked: root.model.autoHint
            onToggled: root.model.autoHint = checked
        }
        ToggleRow {
            objectName: "streakWarning"
            text: qsTr("Win streak warning")
            iconName: "flame"
            checked: !root.model.winStreakWarning
            onToggled: root.model.winStreakWarning = !checked
        }
        ToggleRow {
            objectName: "showScore"
            text: qsTr("Show score")
            iconName: "star"
            checked: root.model.showScore
            onToggled: root.model.showScore = checked
        }
        ToggleRow {
            objectName: "showTurns"
            text: qsTr("Show time and moves")
            iconName: "clock"
            checked: root.model.showTurns
            onToggled: root.model.showTurns = checked
        }
        FeatureRows { model: root.menus.gameRows }
    }
    MenuGroup {
        title: qsTr("Sound")

        ToggleControl {
            objectName: "sounds"
            text: qsTr("Sounds")
            iconWhenOn: "sound"
            iconWhenOff: "sound_off"
            checked: root.model.sounds
            onToggled: root.model.sounds = checked
        }
        ToggleRow {
            objectName: "music"
            text: qsTr("Music")
            iconName: "music"
            checked: root.model.music
            onToggled: root.model.music = checked
        }
        ToggleRow {
            objectName: "vibration"
            text: qsTr("Vibration")
            iconName: "vibration"
            checked: root.model.vibration
            onToggled: root.model.vibration = checked
        }
    }
    MenuGroup {
        title: qsTr("Help")
        visible: root.menus.helpRows.length > 0

        FeatureRows { model: root.menus.helpRows }
    }
    MenuGroup {
        title: qsTr("Account and privacy")
        visible: root.menus.accountRows.length > 0

        FeatureRows { model: root.menus.accountRows }
    }
    CaptionText {
        objectName: "version"
        width: parent.width
        text: root.model.versionText
        horizontalAlignment: Text.AlignHCenter
    }
}
