import QtQuick
import Cindra.Ui
import Cindra.AdExamples

// A format's lamp and its list of placements, which drops down in place. Children are its buttons.
Column {
    id: root

    required property AdvertisingExampleFormat format
    property bool open: false
    default property alias buttons: row.data

    width: parent.width

    Item {
        width: parent.width
        height: Theme.touchTarget

        RoundedRect {
            objectName: "lamp"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 10
            color: root.format.loaded ? "#00ff00" : "#ffffff"
            borderColor: Theme.lineStrong
            borderWidth: 1.5
        }
        QuietButton {
            objectName: "dropdown"
            x: Theme.space
            height: parent.height
            iconName: root.open ? "chevron_up" : "chevron_down"
            text: root.format.options[root.format.selected] ?? ""
            onClicked: root.open = !root.open
        }
    }
    Repeater {
        model: root.format.options

        QuietButton {
            required property string modelData
            required property int index

            x: 3 * Theme.space
            visible: root.open
            text: modelData
            onClicked: {
                root.format.selected = index
                root.open = false
            }
        }
    }
    Row { id: row; spacing: Theme.spaceSmall }
}
