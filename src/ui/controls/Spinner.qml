import QtQuick
import Cindra.Ui

// Says that something is on its way. It turns only while it is visible.
Icon {
    id: root

    name: "spinner"
    color: Theme.primary
    size: 32

    NumberAnimation on angle { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: root.visible }
}
