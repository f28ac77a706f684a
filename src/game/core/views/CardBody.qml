import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Views

// What a card looks like, and how it flips, shakes and lifts. Where it lies is the model's business.
Item {
    id: root

    required property Card model
    property real lift: model.lifted ? 1 : 0

    // Only the card takes the finger. Left out of the search for what lies under a press, its looks cost a tap nothing.
    enabled: false
    x: model.pixelShift.x
    y: model.pixelShift.y
    width: Math.round(model.width * Display.pixelRatio) / Display.pixelRatio
    height: Math.round(model.height * Display.pixelRatio) / Display.pixelRatio
    scale: 1 + 0.07 * lift + 0.06 * glow.pulse
    transform: [
        Scale { id: turn; origin.x: root.width / 2; origin.y: root.height / 2; yScale: 1 + 0.08 * (1 - xScale) },
        Translate { id: shake }
    ]

    Behavior on lift { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }

    Image {
        readonly property real spread: root.width * (0.07 + 0.11 * root.lift)

        anchors { fill: parent; margins: -spread }
        // A whole pile flies at once, and its shadows would add up to black.
        visible: !root.model.flying
        opacity: 0.6 + 0.15 * root.lift
        source: Assets.url("art/table/card_shadow.png")
        transform: Translate { y: root.width * (0.015 + 0.07 * root.lift) }
    }
    Picture { anchors.fill: parent; visible: !root.model.showsFace; source: root.model.shirt; fillMode: Image.Stretch }
    // A face is decoded when it first turns up, not for every card in the deck at once.
    Picture { anchors.fill: parent; visible: root.model.showsFace; source: root.model.showsFace ? root.model.face : ""; fillMode: Image.Stretch }
    HintGlow { id: glow; model: root.model }

    SequentialAnimation {
        id: flipping

        NumberAnimation { target: turn; property: "xScale"; to: 0; duration: 70; easing.type: Easing.InSine }
        ScriptAction { script: root.model.FlipCard() }
        NumberAnimation { target: turn; property: "xScale"; to: 1; duration: 110; easing.type: Easing.OutSine }
    }
    SequentialAnimation {
        id: shaking

        NumberAnimation { target: shake; property: "x"; to: -0.11 * root.width; duration: 45; easing.type: Easing.OutSine }
        NumberAnimation { target: shake; property: "x"; to: 0.09 * root.width; duration: 85; easing.type: Easing.InOutSine }
        NumberAnimation { target: shake; property: "x"; to: -0.05 * root.width; duration: 85; easing.type: Easing.InOutSine }
        NumberAnimation { target: shake; property: "x"; to: 0; duration: 70; easing.type: Easing.InOutSine }
    }
    Connections {
        target: root.model

        function onFlip() { flipping.restart() }
        function onNoMove() { shaking.restart() }
    }
}
