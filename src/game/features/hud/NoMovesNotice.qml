import QtQuick
import Cindra.Ui

NoticeCard {
    id: root

    signal newGameRequested()

    objectName: "noMoves"
    iconName: "warning"
    button { objectName: "newGame"; text: qsTr("New game"); onClicked: root.newGameRequested() }

    BodyText { width: parent.width; text: qsTr("No useful moves left"); font.weight: Font.Bold }
    CaptionText { width: parent.width; text: qsTr("Shuffle, undo or start afresh") }
}
