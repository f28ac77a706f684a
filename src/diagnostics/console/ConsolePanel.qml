import QtQuick
import Cindra.DebugConsole
import Cindra.Ui

PageFrame {
    id: root

    required property DebugConsole model

    objectName: "debugConsole"
    shown: model.panelVisible
    title: qsTr("Debug console")
    onCloseRequested: model.SetPanelVisible(false)

    Tabs {
        id: tabs
        objectName: "tab"
        x: Theme.space
        y: Theme.space
        width: parent.width - 2 * x
        labels: [qsTr("Options"), qsTr("Log"), qsTr("System")]
        iconNames: ["wand", "document", "info"]
        onSelected: index => currentIndex = index
    }
    Item {
        anchors { fill: parent; topMargin: tabs.y + tabs.height + Theme.spaceSmall }

        OptionsPage { visible: tabs.currentIndex === 0; containers: root.model.containers }
        LogPage { visible: tabs.currentIndex === 1; model: root.model.log }
        SystemPage { visible: tabs.currentIndex === 2; sections: root.model.systemRows }
    }
}
