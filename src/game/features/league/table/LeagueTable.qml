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

    // The rows in view then lie as they do at the top of the list: the first one `offsetFromTop` below the edge, and none
    // peeping in below the last one.
    function recentre() {
        const middle = offsetFromTop / 2 + (league.centre - 0.5) * rowHeight
        list.contentY = Math.max(0, Math.min(middle - list.height / 2, list.contentHeight - list.height))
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
        anchors { fill: parent; topMargin: heading.height; bottomMargin: Theme.spaceSmall }
        contentHeight: root.league.rows.length * root.rowHeight + root.offsetFromTop
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        onHeightChanged: root.recentre()

        T.ScrollIndicator.vertical: ScrollMark {}

        Repeater {
            model: root.league.rows

            LeagueRow {
                required property LeaderboardItem modelData

                item: modelData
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
