import QtQuick
import QtQuick.Templates as T
import Cindra.Ui

// A tap unfolds a long entry.
Item {
    property alias model: root.model

    // The renderer rounds a clip to whole units, and the page is not always a whole number of them wide: the log
    // reaches up to a unit past the page's right edge, where the screen's own clip ends it, so that its rows reach the
    // last pixel column.
    ListView {
        id: root

        objectName: "log"
        width: Math.ceil(parent.width)
        height: parent.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollIndicator.vertical: ScrollMark {}

        delegate: Pressable {
            id: row

            required property string time
            required property string message
            required property string stackTrace
            required property bool isError
            required property bool isWarning

            width: root.width
            height: lines.height + Theme.space
            checkable: true
            dip: 1

            background: Rectangle {
                color: row.isError ? Qt.alpha(Theme.danger, 0.08) : row.isWarning ? Theme.goldSoft : "transparent"

                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
            }

            CaptionText { x: Theme.space; y: Theme.spaceSmall; text: row.time }
            CaptionText {
                id: lines
                x: 84
                y: Theme.spaceSmall
                width: parent.width - x - Theme.space
                text: row.stackTrace ? row.message + "\n" + row.stackTrace : row.message
                color: row.isError ? Theme.danger : row.isWarning ? Theme.goldInk : Theme.ink
                maximumLineCount: row.checked ? 200 : 3
                elide: Text.ElideRight
            }
        }
    }
}
