import QtQuick
import QtQuick.Templates as T
import Cindra.Ui

// The slim mark at the edge of a list that has more to show: `ListView { T.ScrollIndicator.vertical: ScrollMark {} }`.
T.ScrollIndicator {
    id: root

    implicitWidth: 8
    implicitHeight: 8
    padding: 2
    verticalPadding: Theme.space
    visible: size < 1

    contentItem: RoundedRect {
        radius: 2
        color: Theme.lineStrong
        opacity: root.active ? 0.9 : 0.4
    }
}
