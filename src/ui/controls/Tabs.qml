import QtQuick
import Cindra.Ui

// A choice of two to four, with a sliding marker. The tabs are named "<objectName>0", "<objectName>1" and so on.
//     Tabs { objectName: "tab"; labels: [qsTr("Backs"), qsTr("Faces")]; currentIndex: model.tab; onSelected: index => model.Select(index) }
RoundedRect {
    id: root

    property var labels: []
    property var iconNames: []
    property int currentIndex: 0
    property real position: currentIndex
    readonly property real tabWidth: (width - 8) / Math.max(1, labels.length)

    signal selected(int index)

    width: parent.width
    implicitHeight: Theme.touchTarget
    radius: Theme.radius
    color: Theme.paperSunk

    Behavior on position {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    RoundedRect {
        x: 4 + root.position * root.tabWidth
        y: 4
        width: root.tabWidth
        height: parent.height - 8
        radius: Theme.radius - 4
        color: Theme.primary
    }
    Repeater {
        model: root.labels

        LabelButton {
            required property int index
            required property string modelData

            objectName: root.objectName + index
            x: 4 + index * root.tabWidth
            width: root.tabWidth
            height: root.height
            horizontalPadding: 4
            text: modelData
            iconName: root.iconNames[index] ?? ""
            textColor: Math.round(root.position) === index ? Theme.chalk : Theme.inkSoft
            onClicked: root.selected(index)
        }
    }
}
