import QtQuick
import Cindra.Ui
import Cindra.AdExamples

// Laid out in shares of the screen, on a dark ground of its own.
Item {
    id: root

    required property AdvertisingTester model

    component Action: Item {
        property alias text: button.text
        property alias name: button.objectName
        property size screen

        signal clicked()

        // A label longer than a fifth of the screen widens its button rather than shrinking out of reading.
        width: Math.max(screen.width * 0.2, label.implicitWidth + 2 * Theme.spaceSmall)
        height: screen.height * 0.15

        Pressable {
            id: button
            width: parent.width
            height: parent.screen.height * 0.1
            onClicked: parent.clicked()

            background: RoundedRect { radius: Theme.radiusSmall; color: Theme.primary }
            contentItem: BodyText {
                id: label
                text: button.text
                color: Theme.chalk
                font.pixelSize: button.parent.screen.width * 0.025
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    readonly property size screen: Qt.size(width, height)

    objectName: "adTester"
    anchors.fill: parent

    // Dims the screen beneath, which stays usable, so far that what the sheet cuts off beside it no longer reads.
    Rectangle { anchors.fill: parent; color: Theme.scrim }
    // A sheet from the top left corner, so that the screen's title lies under it whole rather than cut at its edge; the
    // screen's button that closes the overlay stays out at its side.
    RoundedRect {
        x: -radius
        y: -radius
        width: rows.x + rows.width + Theme.spaceSmall - x
        height: rows.y + rows.height + Theme.spaceSmall - y
        radius: Theme.radius
        color: Theme.feltDeep

        InputBlocker {}
    }
    Column {
        id: rows
        x: root.width * 0.05
        y: root.height * 0.05
        width: root.width * 0.7

        Repeater {
            model: root.model.labels

            BodyText {
                required property string modelData

                width: rows.width
                height: root.height * 0.075
                text: modelData
                color: Theme.chalk
                font.pixelSize: root.height * 0.1 * 0.33
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                wrapMode: Text.NoWrap
            }
        }
        Action { name: "preload"; text: "Preload current"; screen: root.screen; onClicked: root.model.PreloadCurrent() }
        Action { name: "play"; text: "Play current"; screen: root.screen; onClicked: root.model.PlayCurrent() }
        Action { name: "next"; text: "NextPlace"; screen: root.screen; onClicked: root.model.NextPlace() }
        Action { name: "debugger"; text: "MediationDebugger"; screen: root.screen; onClicked: root.model.ShowMediationDebugger() }
    }
}
