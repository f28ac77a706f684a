import QtQuick
import Cindra.Ui
import Cindra.Widgets
import Cindra.Themes

// What the promotion and the expired popup share: the three previews side by side.
MessagePopup {
    id: root

    readonly property ThemeOfferPopup offer: model as ThemeOfferPopup

    Connections {
        target: root.firstButton

        function onPressed() {
            const button = root.firstButton;
            root.offer.SetButtonCenter(root.mapFromItem(button, button.width / 2, button.height / 2));
        }
    }
    Row {
        id: row
        width: parent.width
        topPadding: Theme.spaceSmall
        bottomPadding: Theme.spaceSmall
        spacing: Theme.space

        Repeater {
            model: root.offer.previews

            Picture {
                id: preview

                required property int index
                required property url modelData

                objectName: "preview" + index
                width: Math.floor((row.width - 2 * row.spacing) / 3)
                height: width * 1.4
                source: modelData
                fillMode: Image.PreserveAspectCrop

                RoundCorners { cornerRadius: preview.width * 0.08 }
                Badge {
                    objectName: "new"
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                    visible: root.offer.isNew[preview.index]
                    text: qsTr("NEW")
                }
            }
        }
    }
}
