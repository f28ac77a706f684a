import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Themes

// A corner of the table in the picked styles, with the button that unlocks them.
Item {
    id: root

    required property ThemePreviewManager model
    readonly property real cardWidth: Math.round(Math.min(width / 5, (height - 72) / 1.4))

    signal unlockRequested(Item button)

    component Card: Picture {
        width: root.cardWidth
        height: width * 1.4

        Picture {
            z: -1
            anchors { centerIn: parent; verticalCenterOffset: 2 }
            width: parent.width * 1.24
            height: parent.height + parent.width * 0.24
            path: "art/table/card_shadow.png"
        }
    }

    Picture {
        objectName: "previewBackground"
        anchors.fill: parent
        source: root.model.background
        fillMode: Image.PreserveAspectCrop
    }
    LoopingVideo { anchors.fill: parent; video: root.model.video }
    RoundCorners { cornerRadius: Theme.radius }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((root.height - height - (root.model.locked ? unlock.height + Theme.spaceSmall : 0)) / 2)
        spacing: Theme.spaceLarge

        Behavior on y {
            enabled: root.enabled
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
        }

        Card { objectName: "previewBack"; source: root.model.cardBack }
        Row {
            spacing: -Math.round(root.cardWidth * 0.3)

            Repeater {
                model: root.model.cardFaces

                Card {
                    required property url modelData

                    source: modelData
                }
            }
        }
    }
    PrimaryButton {
        id: unlock
        objectName: "unlock"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spaceSmall }
        height: Theme.touchTarget
        visible: root.model.locked
        iconName: "video"
        text: qsTr("Unlock for 7 days")
        onClicked: root.unlockRequested(unlock)
    }
}
