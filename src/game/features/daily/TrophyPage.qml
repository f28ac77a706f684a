import QtQuick
import Cindra.Ui
import Cindra.Widgets
import Cindra.Daily

PageFrame {
    id: root

    required property DailyChallengeController model
    property SafeAreaManager headerPush: SafeAreaManager { transforms: [root.header] }

    // Its header row leaves room for a camera in the middle, so a cut-out pushes it down only partly.
    headerInset: 0
    objectName: "trophyList"
    shown: model.trophyMenu.open
    title: qsTr("Trophies")
    onCloseRequested: model.CloseTrophy()

    ScrollArea {
        anchors.fill: parent
        sidePadding: Theme.space
        endPadding: Theme.space
        spacing: Theme.spaceSmall
        onVisibleChanged: contentY = 0

        Panel {
            color: Theme.goldSoft
            borderColor: Theme.gold
            spacing: Theme.spaceSmall

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: Math.max(1, Math.ceil(crowns.count / 2))
                spacing: 4

                Repeater {
                    id: crowns
                    model: root.model.monthCrowns

                    CrownPicture {
                        id: crown

                        required property CrownAnimator modelData

                        width: 44
                        visible: modelData.active
                        speed: modelData.speed
                        earned: modelData.trigger !== CrownAnimator.CrownOff

                        Connections {
                            target: crown.modelData
                            function onTriggered() { if (crown.modelData.trigger === CrownAnimator.CrownOn) crown.land() }
                        }
                    }
                }
            }
            CaptionText {
                width: parent.width
                text: qsTr("A gold crown for every month won in full")
                color: Theme.goldInk
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Repeater {
            model: root.model.trophies

            TrophyRow {
                required property var modelData
                width: parent.width
                item: modelData
                onClicked: root.model.OpenTrophyMonth(item.packIndex)
            }
        }
    }
}
