import QtQuick
import Cindra.Ui

// The lines that an example has written, or a hint while there are none.
Column {
    id: root

    property var lines: []
    property alias hint: hintText.text

    width: parent.width
    spacing: Theme.spaceSmall

    CaptionText { id: hintText; width: parent.width; visible: root.lines.length === 0 }
    Repeater {
        model: root.lines
        BodyText {
            required property string modelData
            width: root.width
            text: modelData
        }
    }
}
