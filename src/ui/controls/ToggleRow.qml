import QtQuick

// A setting row that is one large switch.
//     ToggleRow { objectName: "music"; iconName: "music"; text: qsTr("Music"); checked: model.music; onToggled: model.SetMusic(checked) }
SettingRow {
    id: root

    checkable: true
    chevron: false

    // Disabled, so that the row takes the tap.
    Toggle { checked: root.checked; enabled: false; opacity: 1 }
}
