import QtQuick
import Cindra.Ui
import Cindra.Widgets

// The preloader's bar, with its percentage underneath.
Column {
    id: root

    required property LoadingBar bar

    width: 240
    spacing: Theme.spaceSmall

    ProgressBar { objectName: "loadingBar"; width: parent.width; value: root.bar.fill; color: Theme.glass }
    BodyText {
        objectName: "loadingText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.bar.text
        color: Theme.chalkSoft
        font.weight: Font.Bold
    }
}
