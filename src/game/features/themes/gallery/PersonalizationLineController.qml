import QtQuick

// Makes a scaled-down sample of each template of a pack, and shows the one at `currentId`.
Item {
    id: root

    property list<Component> paksData
    property int currentId: 0
    property real itemScale: 0.47

    Repeater {
        model: root.paksData.length

        Loader {
            required property int index

            anchors.centerIn: parent
            scale: root.itemScale
            visible: index === root.currentId
            sourceComponent: root.paksData[index]
        }
    }
}
