import QtQuick
import Cindra.Engine
import Cindra.Ui
import Cindra.Views

// Everything here is a function of the model's time, in seconds. The wheel turns away from the foundations' side.
Item {
    id: root

    required property CardAnimController model
    readonly property real time: model.time
    readonly property real hand: model.leftHanded ? -1 : 1
    readonly property point centre: Qt.point(width / 2, model.area.y + model.area.height * 0.55)
    readonly property real radius: Math.min(width, model.area.height) * 0.5 - model.cardSize.height * 0.5 - Theme.space
    readonly property real presence: Math.min(phase(0.1, 0.5), 1 - phase(model.duration - 0.55, 0.5))

    // The cards are made a few a frame rather than all in the first: each is there, on its foundation, well before it
    // leaves it, and those that wait under it are hidden by it. The first comes alone, as its frame may make the
    // shaders that draw a turned card.
    function makeCards() {
        const cards = model.cards
        const wanted = made.count === 0 ? 1 : Math.min(cards.length, Math.max(made.count + 4, wheel.leavingBy(time + 0.25) + 4))
        while (made.count < wanted)
            made.append({ face: cards[made.count].face })
    }

    // From 0 to 1 over `length` seconds from `start`. The cards' wheel keeps its own copy of it.
    function phase(start, length) {
        return Math.max(0, Math.min(1, (time - start) / length))
    }

    function overshoot(share) {
        return 1 + 2.7 * Math.pow(share - 1, 3) + 1.7 * Math.pow(share - 1, 2)
    }

    // The celebration's frames since its start. The first makes only the celebration's frame, the fall's first makes
    // the first pieces of paper, which start above the top edge, and the cards come from the frame after, so that each
    // kind's first drawing, for which the driver may have to make its shaders, has a frame of its own. Until then a
    // card lies hidden under itself, on its foundation.
    property int frames: 0

    objectName: "winAnimation"
    anchors.fill: parent
    Component.onCompleted: confetti.burst()
    onTimeChanged: if (++frames >= 2 && made.count < model.cards.length) makeCards()

    InputBlocker {}
    BackHandler {}
    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.7 * root.presence }

    Picture {
        objectName: "winLines"
        x: root.centre.x - width / 2
        y: root.centre.y - height / 2
        width: root.radius * 4.4
        height: width
        path: "art/table/win_lines.svg"
        // It shows only after a while, and a large picture would hold up the first frame.
        asynchronous: true
        rotation: -root.hand * root.time * 9
        opacity: Math.min(root.phase(0.4, 0.8), root.presence)
    }

    WinWheel {
        id: wheel
        objectName: "winWheel"
        model: root.model
        centre: root.centre
        radius: root.radius
        reachOnLeaving: root.height * 0.6

        Repeater {
            model: ListModel { id: made }

            WinCard { show: root }
        }
    }

    Confetti { id: confetti; objectName: "winConfetti"; anchors.fill: parent; count: 120; duration: root.model.duration * 1000 }

    Column {
        id: score
        x: root.centre.x - width / 2
        y: root.centre.y - height / 2
        scale: root.overshoot(root.phase(0.9, 0.5)) * root.radius / 150
        opacity: root.presence
        // Its glyphs are drawn into their cache when it first shows, not in the celebration's first frame: a text under
        // a hidden item would still lay its glyphs, so each text is hidden itself.
        readonly property bool shows: scale > 0

        HeadlineText { anchors.horizontalCenter: parent.horizontalCenter; visible: score.shows; text: qsTr("You won!"); color: Theme.chalk }
        HeadlineText {
            objectName: "iq"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: score.shows
            text: root.model.iqText
            color: Theme.gold
            font.pixelSize: Theme.headlineSize * 2.75
            scale: 1 + 0.2 * Math.sin(Math.PI * root.phase(4, 0.3))
        }
        BodyText { anchors.horizontalCenter: parent.horizontalCenter; visible: score.shows; text: qsTr("Your IQ score"); color: Theme.goldSoft; font.weight: Font.Bold }
    }
}
