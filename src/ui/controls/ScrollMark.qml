import QtQuick
import QtQuick.Templates as T

// The slim mark at the edge of a list that has more to show: `ListView { T.ScrollIndicator.vertical: ScrollMark {} }`.
T.ScrollIndicator {
    id: root

    implicitWidth: 8
    implicitHeight: 8
    padding: 2
    visible: size < 1

    contentItem: Rectangle {
        radius: 2
        color: Theme.lineStrong
        opacity: root.active ? 0.9 : 0.4
    }
}
