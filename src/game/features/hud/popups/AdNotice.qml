import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Widgets

// Lies at the height of `center`, across the middle of the button bar, which holds the button at `center`: the notice is
// wider than a button, and centred on one at the bar's side it would run past the bar's edge.
ShortMessage {
    required property point center

    message: qsTr("No video right now. Try again later.")
    iconName: "video"
    x: Math.round((parent.width - width) / 2)
    // Never nearer the bar than the notices over it stand.
    readonly property real lowest: parent.height - Display.safeBottom - Display.bannerHeight - Theme.barHeight
        - Theme.spaceSmall - height

    y: Math.max(Theme.spaceSmall, Math.min(center.y - height / 2, lowest)) + (1 - reveal) * Theme.spaceSmall
}
