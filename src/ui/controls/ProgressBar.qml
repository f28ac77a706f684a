import QtQuick
import Cindra.Ui

// A share from 0 to 1, with an optional text on it: `ProgressBar { value: 5 / 7; text: "5/7" }`. It follows `value` at
// once; add `Behavior on value` to let it glide. Over the table, set `color: Theme.glass; textColor: Theme.chalk`.
RoundedRect {
    id: root

    property real value: 0
    property string text
    property color fill: Theme.gold
    property color textColor: Theme.ink

    implicitWidth: 200
    implicitHeight: text === "" ? 12 : 24
    radius: height / 2
    color: Theme.line

    // The text changes colour where the fill ends, so that it reads on both.
    component Label: CaptionText {
        width: root.width
        height: root.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.weight: Font.Black
        text: root.text
    }

    Label { color: root.textColor }
    RoundedRect {
        visible: root.value > 0
        width: Math.max(height, Math.min(1, root.value) * parent.width)
        height: parent.height
        radius: parent.radius
        clip: root.text !== ""
        color: root.fill
        topColor: Qt.lighter(root.fill, 1.25)

        Label { color: root.fill.hslLightness > 0.55 ? Theme.ink : Theme.chalk }
    }
}
