import QtQuick
import Cindra.Ui

// A league's name, which comes from the server, over the word "LEAGUE". For a dark ground.
Column {
    id: root

    property string name
    property real room
    property int size: Theme.titleSize
    property color color: Theme.chalk

    TitleText {
        objectName: "leagueName"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.room)
        text: root.name
        color: root.color
        font.pixelSize: root.size
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    CaptionText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("LEAGUE")
        color: Theme.chalkSoft
        font.letterSpacing: 1.5
    }
}
