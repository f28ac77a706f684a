import QtQuick
import Cindra.Ui

// Says that something is on its way. It turns only while it is visible, as a whole: its picture is drawn once, not at
// every angle.
Icon {
    id: root

    name: "spinner"
    color: Theme.primary
    size: 32

    NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: root.visible }
}
