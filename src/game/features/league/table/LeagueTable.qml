import QtQuick
import QtQuick.Templates as T
import Cindra.League
import Cindra.Ui

// A league's heading and its rows, on a dark card.
RoundedRect {
    id: root

    required property LeaderboardWindow league
    property real rowHeight: 44
    property real headingHeight: 56
    readonly property real offsetFromTop: 4
    /// The height of the card without its rows.
    readonly property real chrome: heading.height + offsetFromTop + Theme.spaceSmall

    /// The whole rows that the card has room for; the list is as tall as they are.
    readonly property int rowsInView: Math.max(1, Math.floor((height - chrome) / rowHeight))

    // Always by whole rows, also while the player's row climbs: the rows in view then lie as they do at the top of the
    // list, the first one `offsetFromTop` below the edge and none sliced by the edges.
    function recentre() {
        const middle = offsetFromTop / 2 + (league.centre - 0.5) * rowHeight
        const top = Math.round((middle - list.height / 2) / rowHeight) * rowHeight
        list.contentY = Math.max(0, Math.min(top, list.contentHeight - list.height))
    }

    radius: Theme.radius
    color: Theme.feltDeep
    Component.onCompleted: recentre()

    Connections { target: root.league; function onCentred() { root.recentre() } }

    Row {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.headingHeight
        spacing: Theme.spaceSmall

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: root.league.leagueImage }
        LeagueTitle { anchors.verticalCenter: parent.verticalCenter; name: root.league.leagueName; room: root.width - 80 }
    }
    Flickable {
        id: list
        objectName: "standings"
        anchors { top: heading.bottom; left: parent.left; right: parent.right }
        height: root.rowsInView * root.rowHeight + root.offsetFromTop
        contentHeight: root.league.rows.length * root.rowHeight + root.offsetFromTop
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        onHeightChanged: root.recentre()
        // A flick comes to rest on a whole row.
        onMovementEnded: {
            const row = Math.round(contentY / root.rowHeight) * root.rowHeight
            settle.to = Math.max(0, Math.min(row, contentHeight - height))
            settle.restart()
        }

        NumberAnimation { id: settle; target: list; property: "contentY"; duration: Theme.quick; easing.type: Easing.OutCubic }

        T.ScrollIndicator.vertical: ScrollMark {}

        Repeater {
            model: root.league.rows

            LeagueRow {
                required property LeaderboardItem modelData
                // Where in the list's view it lies.
                readonly property real topInView: y - list.contentY

                item: modelData
                // A row that slides past an edge leaves the view rather than showing sliced; the player's own row
                // stays. Under the finger the list scrolls as any list does.
                opacity: item.isMe || list.moving || (topInView > -1 && topInView + height < list.height + 1) ? 1 : 0
                x: (list.width - width) / 2
                y: root.offsetFromTop + (item.place - 1) * root.rowHeight
                z: item.isMe ? 1 : 0
                height: root.rowHeight - 2
                // A raised row is a fifth larger, and must still fit the card.
                scale: 1 + 0.2 * item.lift
                width: (list.width - 2 * Theme.spaceSmall * (1 - item.lift)) / scale
            }
        }
    }
}
