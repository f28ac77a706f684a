import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Views

Item {
    id: root

    required property GameBackgroundView model

    objectName: "background"
    anchors.fill: parent

    Picture { anchors.fill: parent; source: root.model.picture; fillMode: Image.PreserveAspectCrop }
    LoopingVideo { anchors.fill: parent; video: root.model.video }
}
