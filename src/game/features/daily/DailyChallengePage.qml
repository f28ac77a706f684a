import QtQuick
import Cindra.Ui
import Cindra.Menus
import Cindra.Daily
import Cindra.Widgets

Item {
    id: root

    required property DailyChallengeController model
    required property MenuController menus
    required property MenuPanel panel
    readonly property DailyChallengeCalendar calendar: model.calendar

    anchors.fill: parent

    PageFrame {
        id: page
        objectName: "calendar"
        property SafeAreaManager headerPush: SafeAreaManager { transforms: [page.header] }

        // Its header row leaves room for a camera in the middle, so a cut-out pushes it down only partly.
        headerInset: 0
        shown: root.panel.shown
        title: qsTr("Daily challenge")
        onCloseRequested: root.menus.HideDailyChallenge()

        actions: [
            IconButton {
                objectName: "trophies"
                iconName: "trophy"
                color: Theme.gold
                fill: Qt.alpha(Theme.chalk, 0.14)
                onClicked: root.model.OnTrophyPopupOpen()
            },
            // The explanation opens by itself only the first time.
            IconButton {
                objectName: "explain"
                iconName: "info"
                color: Theme.chalk
                fill: Qt.alpha(Theme.chalk, 0.14)
                onClicked: root.model.infoPopup.OnClick()
            }
        ]

        ScrollArea {
            id: scroll
            anchors { top: parent.top; bottom: play.top; left: parent.left; right: parent.right }
            sidePadding: Theme.space
            endPadding: Theme.spaceSmall
            spacing: Theme.spaceSmall

            Item {
                width: parent.width
                height: Theme.rowHeight

                MonthArrow {
                    objectName: "previousMonth"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.hasPreviousMonth
                    text: root.calendar.previousMonthName
                    onClicked: root.model.OnPrevMonthClick()
                }
                Column {
                    anchors.centerIn: parent

                    HeadlineText { objectName: "month"; anchors.horizontalCenter: parent.horizontalCenter; text: root.calendar.currentMonthName }
                    CaptionText { objectName: "year"; anchors.horizontalCenter: parent.horizontalCenter; text: root.model.yearText }
                }
                MonthArrow {
                    objectName: "nextMonth"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    forward: true
                    visible: root.model.hasNextMonth
                    text: root.calendar.nextMonthName
                    onClicked: root.model.OnNextMonthClick()
                }
            }
            Panel {
                verticalPadding: Theme.spaceSmall

                CrownTrack {
                    id: track
                    width: parent.width
                    progress: root.model.progress
                    monthName: root.calendar.currentMonthName
                }
            }
            Row {
                Repeater {
                    model: [qsTr("Sun"), qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"), qsTr("Sat")]

                    CaptionText {
                        required property string modelData
                        width: days.cellWidth
                        text: modelData
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
            // A sideways swipe over the days leads to the neighbouring month, as the arrows do.
            SideSwipeController {
                id: swipe
                objectName: "monthSwipe"
                width: parent.width
                height: days.height
                locked: root.model.infoPopup.open || root.model.trophyMenu.open
                onLeftSwipe: if (root.model.hasNextMonth) root.model.OnNextMonthClick()
                onRightSwipe: if (root.model.hasPreviousMonth) root.model.OnPrevMonthClick()

                Grid {
                    id: days

                    readonly property real cellWidth: parent.width / columns
                    readonly property int weeks: Math.max(5, Math.ceil(cells.count / columns))
                    readonly property real room: scroll.height - swipe.y - 2 * scroll.endPadding

                    columns: 7

                    Repeater {
                        id: cells
                        model: root.calendar.cells

                        DayCell {
                            required property DailyChallengeCalendarCell modelData
                            cell: modelData
                            activeWon: root.model.selectedDayWon
                            width: days.cellWidth
                            height: Math.max(Theme.touchTarget, Math.floor(Math.min(width * 1.25, days.room / days.weeks)))
                        }
                    }
                }
            }
        }
        PrimaryButton {
            id: play
            objectName: "play"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.space }
            iconName: root.model.selectedDayWon ? "restart" : "play"
            text: (root.model.selectedDayWon ? qsTr("Replay %1") : qsTr("Play %1")).arg(root.model.selectedDayText)
            onClicked: root.model.Play()
        }
    }
    TrophyPage { model: root.model }
    PopupFrame {
        objectName: "dailyInfo"
        shown: root.model.infoPopup.open
        picture: "art/illustrations/calendar.svg"
        headline: qsTr("A deal for every day")
        body: qsTr("Win today's deal, or catch up on a day you missed. Win 10 days of a month for the bronze crown, 20 for silver and all of them for gold.")
        onCloseRequested: root.model.infoPopup.OnClick()

        buttons: PrimaryButton { objectName: "ok"; width: parent.width; text: qsTr("Got it"); onClicked: root.model.infoPopup.OnClick() }
    }
    Connections {
        target: root.model
        function onMonthRendered() { track.count() }
    }
}
