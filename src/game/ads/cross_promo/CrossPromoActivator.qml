import QtQuick
import Cindra.Ui

// A tab that slides open when it is created, and then spells out its caption.
Pressable {
    id: root

    property int duration: 400

    width: caption.fullWidth + 2 * Theme.space
    height: 24
    dip: 1

    // Its lower corners lie under the creative.
    RoundedRect { id: underlay; height: root.height + radius; radius: Theme.radiusSmall; color: Theme.gold }
    TextRevealAnimation {
        id: caption
        x: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        fullText: qsTr("Play more games")
        color: Theme.ink
        font.bold: true
    }

    SequentialAnimation {
        running: true

        PauseAnimation { duration: 100 }
        ParallelAnimation {
            NumberAnimation { target: underlay; property: "width"; to: root.width; duration: root.duration; easing.type: Easing.OutQuad }
            SequentialAnimation {
                PauseAnimation { duration: 200 }
                ScriptAction { script: caption.animate() }
            }
        }
    }
}
