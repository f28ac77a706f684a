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
    onHidden: model.ReleasePanel()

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
    // Only the chosen tab's page is built.
    Loader {
        anchors { fill: parent; topMargin: tabs.y + tabs.height + Theme.spaceSmall }
        sourceComponent: [optionsPage, logPage, systemPage][tabs.currentIndex]
    }
    Component { id: optionsPage; OptionsPage { containers: root.model.containers } }
    Component { id: logPage; LogPage { model: root.model.log } }
    Component { id: systemPage; SystemPage { sections: root.model.systemRows } }
}
