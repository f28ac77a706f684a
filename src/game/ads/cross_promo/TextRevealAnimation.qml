import QtQuick
import Cindra.Ui

// A caption that `animate()` shows letter by letter, evenly over `duration`.
CaptionText {
    id: root

    property string fullText
    property int duration: 500
    property real progress: 0
    readonly property real fullWidth: Math.ceil(metrics.advanceWidth)

    function animate() {
        visible = true
        reveal.restart()
    }

    text: fullText.substring(0, Math.floor(fullText.length * progress))
    onVisibleChanged: if (!visible) reveal.stop()

    TextMetrics { id: metrics; font: root.font; text: root.fullText }
    NumberAnimation { id: reveal; target: root; property: "progress"; from: 0; to: 1; duration: Math.max(0, root.duration) }
}
