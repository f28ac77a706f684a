import QtQuick
import Cindra.Ui

// A question that unfolds its answer.
Column {
    id: root

    property alias question: row.text
    property alias answer: body.text
    property bool open: false

    width: parent.width

    SettingRow {
        id: row
        objectName: "question"
        chevron: false
        onClicked: root.open = !root.open

        Icon { name: root.open ? "chevron_up" : "chevron_down"; size: 20; color: Theme.lineStrong }
    }
    Item {
        width: parent.width
        height: root.open ? body.height : 0
        visible: height > 0
        clip: true

        Behavior on height { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }

        BodyText {
            id: body
            objectName: "answer"
            width: parent.width
            bottomPadding: Theme.space
            color: Theme.inkSoft
            lineHeight: 1.15
        }
    }
}
