import QtQuick
import Cindra.Ui
import Cindra.Widgets

Item {
    id: root

    required property LoadingBar bar

    objectName: "preloader"
    anchors.fill: parent

    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -root.height / 10 }
        width: 320
        height: 248
        path: "art/logo.svg"
    }

    LoadingBarView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.75
        bar: root.bar
    }
}
