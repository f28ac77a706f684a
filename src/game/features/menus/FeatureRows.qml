import QtQuick
import Cindra.Ui

// The rows that features have added to a section: `model` is a list of MenuButtons.
Repeater {
    SettingRow {
        id: row

        required property var modelData

        objectName: modelData.name
        width: parent?.width ?? 0
        visible: modelData.visible
        enabled: modelData.interactable
        iconName: modelData.icon
        text: modelData.text
        detail: modelData.detail
        onClicked: modelData.Click()

        Badge { objectName: "badge"; visible: text !== ""; text: row.modelData.badge; color: Theme.danger }
    }
}
