import QtQuick
import Cindra.Ui
import Cindra.AdExamples

PageFrame {
    id: root

    required property AdvertisingBaseExample model

    shown: true
    closable: false
    title: qsTr("Advertising")

    ScrollArea {
        anchors.fill: parent
        sidePadding: Theme.space
        endPadding: Theme.space
        spacing: Theme.spaceSmall

        Row {
            spacing: Theme.space

            Repeater {
                model: root.model.networks

                AdvertisingExampleNetworkItem {
                    required property string modelData

                    networkId: modelData
                    onToggled: active => root.model.SetNetworkActive(networkId, active)
                }
            }
            Column {
                CaptionText { text: qsTr("debug units") }
                Toggle { objectName: "debug"; checked: root.model.debug; onToggled: root.model.debug = checked }
            }
            IconButton { objectName: "tester"; anchors.bottom: parent.bottom; iconName: "bug"; onClicked: root.model.ToggleTester() }
        }
        PrimaryButton { objectName: "init"; width: parent.width; text: qsTr("Init"); onClicked: root.model.Init() }
        FormatPanel {
            objectName: "banner"
            format: root.model.banner

            SecondaryButton { objectName: "show"; text: qsTr("Show"); onClicked: root.model.ShowBanner() }
            SecondaryButton { objectName: "hide"; text: qsTr("Hide"); onClicked: root.model.HideBanner() }
            SecondaryButton { objectName: "destroy"; text: qsTr("Destroy"); onClicked: root.model.DestroyBanner() }
        }
        FormatPanel {
            objectName: "interstitial"
            format: root.model.interstitial

            SecondaryButton { objectName: "load"; text: qsTr("Load"); onClicked: root.model.LoadInterstitial() }
            SecondaryButton { objectName: "show"; text: qsTr("Show"); onClicked: root.model.ShowInterstitial() }
        }
        FormatPanel {
            objectName: "rewarded"
            format: root.model.rewarded

            SecondaryButton { objectName: "load"; text: qsTr("Load"); onClicked: root.model.LoadRewarded() }
            SecondaryButton { objectName: "show"; text: qsTr("Show"); onClicked: root.model.ShowRewarded() }
        }
        CaptionText { width: parent.width; text: root.model.lines.join("\n") }
    }
}
