import QtQuick
import Cindra.Ui
import Cindra.Views

// A flash and a spray of stars, as a card lands on a foundation.
Item {
    id: root

    required property HomeController model
    property real time: 0
    readonly property int stars: 10

    objectName: "sparkle"
    z: 101
    anchors.fill: parent
    visible: burst.running

    RoundedRect {
        anchors.fill: parent
        radius: width * 0.08
        color: Qt.alpha(Theme.goldSoft, 0.4)
        borderColor: Theme.gold
        borderWidth: 3
        scale: 1 + 0.22 * root.time
        opacity: 1 - root.time
    }
    Repeater {
        model: root.visible ? root.stars : 0

        Icon {
            required property int index
            readonly property real heading: (index + 0.3) / root.stars * 2 * Math.PI
            readonly property real reach: 0.35 + root.time * (index % 2 ? 0.3 : 0.48)

            x: root.width * (0.5 + Math.cos(heading) * reach * 1.1) - size / 2
            y: root.height * (0.5 + Math.sin(heading) * reach * 0.95) - size / 2
            name: "star_filled"
            size: root.width * (index % 2 ? 0.22 : 0.32)
            angle: index * 25
            color: index % 2 ? Theme.chalk : Theme.gold
            scale: Math.min(1, 4 * root.time, 5 * (1 - root.time))
        }
    }
    NumberAnimation { id: burst; target: root; property: "time"; from: 0; to: 1; duration: 620; easing.type: Easing.OutQuad }
    Connections {
        target: root.model

        function onHomePut() { burst.restart() }
    }
}
