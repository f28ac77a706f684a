import QtQuick
import Cindra.DebugConsole
import Cindra.Ui

// Under the backdrop, which hides it, draws the console's kinds of item one at a time into the table's picture, at the
// sizes that the console has, so that the software rasterizer has made its shaders for drawing them into a picture
// before the console under a popup is first drawn as one. Each kind takes a frame of its own, in a moment when nothing
// else moves, so that its frame has room for the driver's work.
Item {
    id: root

    property int step: 0
    // The kind is made hidden, a little at a time, and shown once it is whole and the window is still.
    property bool shown: false
    property real lastFrame: 0
    property real shownAt: 0
    readonly property bool finished: step >= kinds.length

    z: -1
    anchors.fill: parent

    Connections {
        target: root.Window.window
        function onFrameSwapped() { root.lastFrame = Date.now() }
    }
    Timer {
        interval: 50
        repeat: true
        running: !root.finished
        onTriggered: {
            const now = Date.now()
            if (!root.shown && kind.status === Loader.Ready && now - root.lastFrame >= 150) {
                root.shown = true
                root.shownAt = now
            } else if (root.shown && now - root.shownAt >= 100) {
                root.shown = false
                ++root.step
            }
        }
    }
    Loader {
        id: kind
        width: root.width
        visible: root.shown
        asynchronous: true
        sourceComponent: root.step < root.kinds.length ? root.kinds[root.step] : null
    }

    readonly property list<Component> kinds: [
        Component {
            Rectangle {
                width: parent.width
                height: 90
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.feltDeep }
                    GradientStop { position: 1; color: Theme.felt }
                }
            }
        },
        Component { HeadlineText { text: qsTr("Debug console"); color: Theme.chalk } },
        Component {
            Column {
                BodyText { text: qsTr("Options"); font.weight: Font.DemiBold }
                CaptionText { text: qsTr("Log") }
            }
        },
        Component { IconButton { iconName: "close"; iconSize: 20; color: Theme.chalk; fill: Qt.alpha(Theme.chalk, 0.14) } },
        Component { RoundedRect { width: parent.width; height: 600; radius: Theme.spaceLarge; color: Theme.paper } },
        Component {
            Row {
                Icon { name: "wand"; size: 20; color: Theme.primary }
                CaptionText { text: qsTr("System"); font.weight: Font.DemiBold }
            }
        },
        Component { Tabs { labels: [qsTr("Options"), qsTr("Log"), qsTr("System")]; iconNames: ["wand", "document", "info"] } },
        Component {
            RoundedRect {
                width: 36
                height: 36
                radius: 18
                color: Theme.primarySoft

                Icon { anchors.centerIn: parent; name: "play"; size: 18; color: Theme.primary }
            }
        },
        Component { ToggleRow { width: parent.width; text: qsTr("Screenshot") } },
        Component {
            ScrollArea {
                width: parent.width
                height: 200
                sidePadding: Theme.space

                ConsoleSection {
                    title: qsTr("Options")

                    BodyText { text: qsTr("Log") }
                    Item { width: parent.width; height: 400 }
                }
            }
        },
        Component { Divider {} }
    ]
}
