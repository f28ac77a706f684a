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
                width: 68
                height: root.height

                RoundedRect {
                    anchors.centerIn: parent
                    width: 60
                    height: 78
                    radius: Theme.radius
                    scale: item.modelData.enlarged ? 1.1 : 0.9
                    color: item.modelData.highlighted ? Theme.goldSoft : Theme.paperSunk
                    borderColor: item.modelData.enlarged ? Theme.gold : "transparent"
                    borderWidth: 2

                    Behavior on scale { NumberAnimation { duration: Theme.quick } }

                    Picture { x: 6; y: 6; width: 48; height: 48; path: item.modelData.image }
                    BodyText { anchors.horizontalCenter: parent.horizontalCenter; y: 54; text: item.modelData.wins; font.weight: Font.Black }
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
