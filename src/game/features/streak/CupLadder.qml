import QtQuick
import Cindra.Ui

// One step of the ladder: the cup that was reached, the way to the next one, and that cup.
Item {
    id: root

    property alias doneImage: done.path
    property alias nextImage: next.path
    property alias nextWins: wins.text
    property alias progress: bar.value
    property alias progressText: bar.text
    readonly property alias doneCup: done
    readonly property alias nextCup: next

    height: 64

    Picture { id: done; objectName: "doneCup"; width: height; height: parent.height }
    Column {
        anchors { left: done.right; right: next.left; margins: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
        spacing: 6

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Picture { path: "art/rewards/flame.svg"; width: 20; height: 20 }
            BodyText { text: qsTr("Win streak"); font.weight: Font.Black }
        }
        ProgressBar { id: bar; objectName: "progress"; width: parent.width }
    }
    Picture {
        id: next
        objectName: "nextCup"
        anchors.right: parent.right
        width: height
        height: parent.height

        Badge { id: wins; anchors { right: parent.right; bottom: parent.bottom } visible: text !== ""; color: Theme.primary }
    }
}
