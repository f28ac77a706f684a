import QtQuick
import Cindra.Ui
import Cindra.Table
import Cindra.Menus
import Cindra.Hud

MenuPage {
    id: root

    required property StatisticsScreen model
    required property StatisticController figures
    required property MenuController menus
    readonly property var values: model.tab === 0 ? figures.drawOne : figures.drawThree

    component Highlight: RoundedRect {
        property string label
        property alias text: figure.text

        width: (parent.width - 2 * parent.spacing) / 3
        height: 80
        radius: Theme.radius
        color: Theme.primarySoft

        HeadlineText { id: figure; anchors.horizontalCenter: parent.horizontalCenter; y: 16; color: Theme.primary }
        CaptionText { anchors { horizontalCenter: parent.horizontalCenter; top: figure.bottom; topMargin: 4 } text: parent.label }
    }

    component Figure: Item {
        property string label
        property alias iconName: icon.name
        property alias text: figure.text

        width: parent.width
        height: 40

        Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; color: Theme.primary; size: 22 }
        BodyText { anchors.verticalCenter: parent.verticalCenter; x: 36; text: parent.label }
        TitleText { id: figure; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }

    objectName: "statisticsPage"
    title: qsTr("Statistics")
    onCloseRequested: menus.HideStatMenu()

    Tabs {
        objectName: "mode"
        labels: [qsTr("Draw 1"), qsTr("Draw 3")]
        iconNames: ["draw_one", "draw_three"]
        currentIndex: root.model.tab
        onSelected: index => root.model.tab = index
    }
    Row {
        width: parent.width
        spacing: Theme.spaceSmall

        Highlight { objectName: "gamesPlayed"; label: qsTr("Played"); text: root.values[0] }
        Highlight { objectName: "gamesWon"; label: qsTr("Won"); text: root.values[1] }
        Highlight { objectName: "winRate"; label: qsTr("Win rate"); text: root.values[2] }
    }
    MenuGroup {
        Figure { objectName: "bestTime"; iconName: "clock"; label: qsTr("Best time"); text: root.values[3] }
        Figure { label: qsTr("Average time"); text: root.values[4] }
        Divider {}
        Figure { iconName: "moves"; label: qsTr("Fewest moves"); text: root.values[5] }
        Figure { label: qsTr("Average moves"); text: root.values[6] }
        Divider {}
        Figure { objectName: "bestScore"; iconName: "star"; label: qsTr("Best score"); text: root.values[7] }
        Figure { label: qsTr("Average score"); text: root.values[8] }
        Divider {}
        Figure { iconName: "flame"; label: qsTr("Current streak"); text: root.values[9] }
        Figure { label: qsTr("Best streak"); text: root.values[10] }
    }
    QuietButton {
        objectName: "reset"
        width: parent.width
        text: qsTr("Reset statistics")
        iconName: "trash"
        textColor: Theme.danger
        onClicked: root.model.AskToReset()
    }
}
