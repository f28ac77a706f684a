import QtQuick
import Cindra.Ui
import Cindra.Daily

Pressable {
    id: root

    required property DailyChallengeCalendarCell cell
    /// The highlighted day is won: its cell takes the highlight's look, and keeps its crown.
    property bool activeWon
    readonly property bool active: cell.state === DailyChallengeCalendarCell.Active
    readonly property bool today: cell.state === DailyChallengeCalendarCell.Today
    readonly property bool won: cell.state === DailyChallengeCalendarCell.Completed
    readonly property bool crowned: won || active && activeWon
    readonly property bool blank: cell.state === DailyChallengeCalendarCell.Hidden
    readonly property bool begun: !blank && cell.state !== DailyChallengeCalendarCell.Inactive

    objectName: blank ? "blank" : "day" + cell.day
    text: blank ? "" : cell.day
    enabled: begun
    dip: 0.88
    onClicked: cell.Click()

    background: RoundedRect {
        x: 2
        y: 2
        width: root.width - 4
        height: root.height - 4
        visible: root.begun
        radius: 12
        color: root.active ? Theme.primary : root.won ? Theme.goldSoft : root.today ? Theme.primarySoft : Theme.paperRaised
        borderColor: root.active || root.today ? Theme.primary : root.won ? Theme.gold : Theme.line
        borderWidth: root.today ? 2 : 1
    }
    contentItem: Item {
        CrownPicture {
            id: crown
            objectName: "crown"
            anchors { centerIn: parent; verticalCenterOffset: -8 }
            width: root.crowned ? 26 : 0
            visible: root.crowned
        }
        BodyText {
            anchors { centerIn: parent; verticalCenterOffset: root.crowned ? 11 : 0 }
            text: root.text
            color: root.active ? Theme.chalk : root.won ? Theme.goldInk : root.today ? Theme.primary : Theme.ink
            font.pixelSize: root.crowned ? Theme.captionSize : Theme.bodySize
            font.weight: root.begun ? Font.Black : Font.Normal
        }
    }

    Connections {
        target: root.cell
        function onShowCrown() { crown.land() }
    }
}
