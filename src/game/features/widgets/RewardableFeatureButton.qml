import QtQuick
import Cindra.Ui
import Cindra.Widgets

// The hint or the shuffle in the bottom bar. Its badge counts the uses left, and offers a video beside the 0 when there
// is none.
//     RewardableFeatureButton { objectName: "hint"; feature: model.hints; iconName: "hint"; label: qsTr("Hint") }
BarButton {
    required property RewardableFeatureView feature
    property string label

    visible: feature.visible
    text: feature.showTimer ? feature.timerText : label
    badge: feature.textValue
    badgeIcon: feature.showAds ? "video" : ""
    busy: feature.loading
}
