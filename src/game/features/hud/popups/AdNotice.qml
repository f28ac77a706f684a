import QtQuick
import Cindra.Ui
import Cindra.Widgets

// Lies at `center`, as far as the screen allows.
ShortMessage {
    required property point center

    message: qsTr("No video right now. Try again later.")
    iconName: "video"
    x: Math.max(Theme.spaceSmall, Math.min(center.x - width / 2, parent.width - width - Theme.spaceSmall))
    y: Math.max(Theme.spaceSmall, center.y - height / 2) + (1 - reveal) * Theme.spaceSmall
}
