import QtQuick
import Cindra.Ui
import Cindra.AdNetwork

BannerFrame {
    id: root

    required property LocalAdMediation model

    Pressable {
        objectName: "houseBanner"
        anchors.fill: parent
        dip: 0.99
        onClicked: root.model.ClickBanner()

        Row {
            anchors.centerIn: parent
            spacing: 12

            Picture { path: "art/app_icon.svg"; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter }
            Column {
                anchors.verticalCenter: parent.verticalCenter

                CaptionText { text: qsTr("Cindra Solitaire"); color: Theme.chalk; font.bold: true }
                CaptionText { text: qsTr("A new challenge every day"); color: Theme.chalkSoft }
            }
        }
        AdMark { anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter } }
    }
}
