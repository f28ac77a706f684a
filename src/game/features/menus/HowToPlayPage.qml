import QtQuick
import Cindra.Ui
import Cindra.Menus

MenuPage {
    id: root

    required property MenuController model

    objectName: "howToPlayPage"
    title: qsTr("How to play")
    onCloseRequested: model.HideHowToPlayMenu()

    RuleCard {
        title: qsTr("The goal")
        text: qsTr("Move every card to the four foundations. Build each suit up from Ace to King.")
        cards: ["faces/0/ha", "faces/0/h2", "faces/0/h3"]
        step: Qt.point(26, 0)
    }
    RuleCard {
        title: qsTr("The columns")
        text: qsTr("Build down, red on black and black on red. Tap a card, or drag it with all that lies on it.")
        cards: ["faces/0/s9", "faces/0/d8", "faces/0/c7"]
        step: Qt.point(0, 19)
    }
    RuleCard {
        title: qsTr("Empty columns")
        text: qsTr("Only a King can start an empty column.")
        cards: ["table/well_king", "faces/0/sk"]
        step: Qt.point(52, 0)
    }
    RuleCard {
        title: qsTr("The stock")
        text: qsTr("Tap the stock for new cards. When it runs out, tap again to turn it over.")
        cards: ["faces/0/dq", "backs/back_0"]
        step: Qt.point(52, 0)
    }
    MenuGroup {
        objectName: "scoreRules"
        title: qsTr("Scoring")

        Repeater {
            model: root.model.scoreText.split("\n").map(line => line.split("\t"))

            Item {
                id: rule

                required property var modelData
                readonly property int points: Number(modelData[1] ?? 0)

                width: parent?.width ?? 0
                height: 40

                BodyText { anchors.verticalCenter: parent.verticalCenter; text: rule.modelData[0] }
                TitleText {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: (rule.points > 0 ? "+" : "") + rule.points
                    color: rule.points > 0 ? Theme.primary : rule.points < 0 ? Theme.danger : Theme.inkSoft
                }
            }
        }
        CaptionText {
            width: parent.width
            topPadding: Theme.spaceSmall
            bottomPadding: Theme.spaceSmall
            text: qsTr("Cards sent to the foundations one after another earn more each time.")
        }
    }
}
