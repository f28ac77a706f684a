import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Tutorial

// Floats above the button bar and its notices, and lets every touch through to the cards.
Reveal {
    id: root

    required property TutorialHintsPanel model

    objectName: "tutorialHint"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    anchors.bottomMargin: Display.safeBottom + Display.bannerHeight + 168
    width: row.width + 2 * Theme.space
    height: Theme.rowHeight
    shown: model.shown
    opacity: reveal

    RoundedRect { anchors.fill: parent; radius: height / 2; color: Theme.feltDeep; borderColor: Theme.gold; borderWidth: 2 }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spaceSmall

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "hint"; color: Theme.gold }
        TitleText { objectName: "text"; text: root.model.styledText; textFormat: Text.StyledText; color: Theme.chalk }
    }
    NumberAnimation { id: pop; target: root; property: "scale"; from: 0.85; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    Connections {
        target: root.model
        function onHintShown() { pop.restart() }
    }
}
