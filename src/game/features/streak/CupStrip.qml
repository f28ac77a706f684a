import QtQuick
import Cindra.Streak
import Cindra.Ui
import Cindra.Widgets

// Every cup of the ladder in a row.
Flickable {
    id: root

    property alias items: cups.model

    function centre(index, glides) {
        row.forceLayout()
        glide.stop()
        const x = UiExtensions.NormalizeHorizontalScrollToCenter(root, cups.itemAt(index)) * (contentWidth - width)
        if (glides) {
            glide.to = x
            glide.start()
        } else {
            contentX = x
        }
    }

    // An odd number of whole cups fills the width, so a centred cup has as many whole neighbours on each side,
    // and no cup is cut at an edge.
    readonly property int fits: Math.max(1, Math.floor(width / 60))
    readonly property int slots: fits % 2 === 0 ? fits - 1 : fits
    readonly property real slotWidth: width / slots

    objectName: "cupStrip"
    height: 96
    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    NumberAnimation { id: glide; target: root; property: "contentX"; duration: Theme.slow; easing.type: Easing.OutCubic }
    Row {
        id: row

        Repeater {
            id: cups

            Item {
                id: item

                required property RewardItemUI modelData

                objectName: "cup" + modelData.wins
                width: root.slotWidth
                height: root.height

                RoundedRect {
                    id: tile
                    anchors.centerIn: parent
                    // Room for the larger, raised cup beside its neighbours.
                    width: Math.min(60, root.slotWidth - Theme.spaceSmall)
                    height: width * 1.3
                    radius: Theme.radius
                    scale: item.modelData.enlarged ? 1.1 : 0.9
                    color: item.modelData.highlighted ? Theme.goldSoft : Theme.paperSunk
                    borderColor: item.modelData.enlarged ? Theme.gold : "transparent"
                    borderWidth: 2

                    Behavior on scale { NumberAnimation { duration: Theme.quick } }

                    Picture { id: cup; x: 6; y: 6; width: tile.width - 12; height: width; path: item.modelData.image }
                    BodyText { anchors.horizontalCenter: parent.horizontalCenter; y: cup.y + cup.height; text: item.modelData.wins; font.weight: Font.Black }
                    Badge {
                        objectName: "collected"
                        anchors { right: parent.right; rightMargin: -2 }
                        y: -2
                        width: height
                        visible: item.modelData.collected
                        color: Theme.primary
                        iconName: "check"
                    }
                }
            }
        }
    }
}
