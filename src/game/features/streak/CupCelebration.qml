import QtQuick
import Cindra.Ui

// A cup leaves one item, grows in the middle of the screen under its name, and lands on another item.
Item {
    id: root

    readonly property bool flying: flight.running
    property point home
    property real homeSize
    property point landing
    property real lift: 0

    signal landed()

    function play(name, image, from, to) {
        title.text = name
        cup.path = image
        home = mapFromItem(from, from.width / 2, from.height / 2)
        homeSize = from.width
        landing = mapFromItem(to, to.width / 2, to.height / 2)
        flight.restart()
        rays.turn()
        confetti.burst()
    }

    Item {
        id: stage

        readonly property point centre: Qt.point(width / 2, height * 0.36)

        objectName: "cupCelebration"
        anchors.fill: parent
        visible: root.flying

        Item {
            anchors.fill: parent
            opacity: root.lift

            Rectangle { anchors.fill: parent; color: Theme.scrim }
            // Decoded only while a cup flies: the bar that holds it is made at the start and kept, and a hidden picture
            // keeps its decoded pixels all that time.
            Rays { id: rays; x: stage.centre.x - width / 2; y: stage.centre.y - height / 2; width: root.flying ? 560 : 0 }
            HeadlineText {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: stage.centre.y + cup.height / 2 + Theme.space
                color: Theme.chalk
            }
        }
        Picture {
            id: cup
            x: root.home.x + (stage.centre.x - root.home.x) * root.lift - width / 2
            y: root.home.y + (stage.centre.y - root.home.y) * root.lift - height / 2
            width: 208
            height: width
            scale: (root.homeSize + (width - root.homeSize) * root.lift) / width
        }
    }
    Confetti { id: confetti; anchors.fill: parent; duration: 2400 }

    SequentialAnimation {
        id: flight

        NumberAnimation { target: root; property: "lift"; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1300 }
        ScriptAction { script: root.home = root.landing }
        NumberAnimation { target: root; property: "lift"; to: 0; duration: Theme.slow; easing.type: Easing.InOutCubic }
        ScriptAction { script: root.landed() }
    }
}
