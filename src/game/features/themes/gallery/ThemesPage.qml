import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Widgets
import Cindra.Menus
import Cindra.Themes

PageFrame {
    id: root

    required property ThemePreviewManager model
    required property MenuPanel panel
    required property MenuController menus
    required property SettingsController settings
    readonly property int tab: settings.customizationTab
    property SafeAreaManager headerPush: SafeAreaManager { transforms: [root.header] }

    // Its header row leaves room for a camera in the middle, so a cut-out pushes it down only partly.
    headerInset: 0
    objectName: "themesPage"
    title: qsTr("Themes")
    shown: panel.shown
    onCloseRequested: menus.CloseThemesMenu()
    onHidden: model.Disable()

    // Beside the title rather than among the header's controls, where it would read as one.
    titleMark: PersonalizationLineController {
        width: 32
        height: Theme.touchTarget
        currentId: root.tab
        paksData: [
            Component { Sample { source: root.model.background } },
            Component { Sample { source: root.model.cardBack } },
            Component { Sample { source: root.model.cardFaces[root.model.cardFaces.length - 1] } }
        ]
    }

    // The open tab's pick as a small matted print, so that a plain table colour still reads as a picture.
    component Sample: RoundedRect {
        id: sample

        property alias source: shot.source
        // The holder scales the sample down, so the picture is decoded at the size it is shown.
        readonly property real shownScale: parent ? parent.scale : 1

        width: 60
        height: 84
        radius: 8
        color: Theme.chalk

        Shadow { depth: 8 }
        Image {
            id: shot
            anchors { fill: parent; margins: 5 }
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            sourceSize: Qt.size(Math.round(width * sample.shownScale * Display.pixelRatio),
                                Math.round(height * sample.shownScale * Display.pixelRatio))
        }
    }

    ThemePreview {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: tabs.top; margins: Theme.space }
        model: root.model
        onUnlockRequested: button => root.model.UnlockTheme(root.mapFromItem(button, button.width / 2, button.height / 2))
    }
    Tabs {
        id: tabs
        objectName: "themeTab"
        anchors { bottom: gallery.top; bottomMargin: Theme.spaceSmall }
        x: Theme.space
        width: parent.width - 2 * x
        labels: [qsTr("Tables"), qsTr("Backs"), qsTr("Faces")]
        iconNames: ["background", "card_back", "card_face"]
        currentIndex: root.tab
        onSelected: index => root.settings.OnChangeCustomizationPopup(index)
    }
    Item {
        id: gallery

        readonly property real leastRoomAbove: 280

        anchors.bottom: parent.bottom
        x: Theme.spaceSmall
        width: parent.width - 2 * x
        // Nine tiles cover a view of two rows, however it is scrolled; a little less shows that there is more.
        height: Math.min(width / 3 * 1.36 * 1.9, parent.height - leastRoomAbove)

        Repeater {
            model: root.model.tabs

            GalleryTab {
                required property int index
                required property CustomizationPopup modelData

                anchors.fill: parent
                visible: index === root.tab
                tab: modelData
            }
        }
    }
}
