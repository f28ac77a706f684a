import QtQuick
import Cindra.Engine
import Cindra.Result
import Cindra.Ui
import Cindra.Widgets

Reveal {
    id: root

    required property CongratsController model
    readonly property bool compact: model.block === CongratsController.Participation
    // The tablet is wide for its height: there the league's blocks stand closer, and all of them fit the page.
    readonly property bool dense: compact && figures.apart
    readonly property real columnWidth: Math.min(width - 2 * Theme.spaceLarge, 400)

    objectName: "resultScreen"
    anchors.fill: parent
    shown: model.shown
    opacity: reveal

    Component.onCompleted: {
        model.leagueSlot = leagueSlot
        model.crossPromoSlot = crossPromoSlot
    }

    Connections {
        target: root.model

        function onFiguresChanged() {
            rays.turn()
            hero.celebrate()
            score.countUp()
            confetti.burst()
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.felt }
            GradientStop { position: 1; color: Theme.feltDeep }
        }
    }
    // Behind the page rather than in it: a page that scrolls clips its content, and the light reaches the screen's edge.
    Rays {
        id: rays
        x: safeArea.x + (safeArea.width - width) / 2
        y: safeArea.y + page.y + page.endPadding + hero.y - page.contentY + hero.lightY - height / 2
        width: 560
    }
    InputBlocker {}
    BackHandler {}
    Cover { id: cover; active: root.shown && root.reveal === 1 }

    // The screen fills the display, and its content keeps clear of the cut-out.
    SafeArea {
        id: safeArea

        ScrollArea {
            id: page

            readonly property real roomTop: Theme.spaceSmall
            readonly property real room: next.y - Theme.space - roomTop

            // Where the content is taller than its room, the page ends under the last block that it holds whole: the
            // blocks below it are left out of sight, and none shows in part above Next game.
            readonly property real wholeHeight: {
                void [contentHeight, room, blocks.height]
                if (contentHeight <= room)
                    return contentHeight
                const bottom = Math.max(hero.mapToItem(contentItem, 0, hero.height).y,
                                        moreBelow.wholeBottom(blocks, room - endPadding))
                return Math.min(room, bottom + endPadding)
            }

            // With blocks left out, the page keeps to the top, and under it `moreBelow` says that it goes on.
            y: roomTop + (height < contentHeight ? 0 : (room - height) / 2)
            width: parent.width
            height: wholeHeight
            sidePadding: (width - root.columnWidth) / 2
            spacing: root.dense ? Theme.spaceSmall : Theme.space

            ResultHero {
                id: hero
                objectName: "hero"
                width: parent.width
                // The picture takes what the blocks leave over.
                room: page.room - blocks.height - page.spacing - 1
            }
            Column {
                id: blocks
                width: parent.width
                // The league's block is tall; closer blocks keep the page clear of the fold.
                spacing: root.compact ? Theme.spaceSmall : Theme.space

                // Time and moves lie on paper under the score, or on a card each at its sides where the screen has
                // the width, which leaves the height to the blocks below.
                Item {
                    id: figures

                    readonly property bool apart: root.width - 2 * Theme.spaceLarge >= width + 2 * Theme.touchTarget
                    readonly property real rowWidth: Math.min(root.width - 2 * Theme.spaceLarge, width + 4 * Theme.touchTarget)
                    readonly property real cardWidth: (rowWidth - width / 2) / 2 - 2 * Theme.space
                    readonly property real cardHeight: time.height + 2 * Theme.space

                    width: parent.width
                    height: !paper.visible ? score.height
                        : apart ? Math.max(score.height, cardHeight) : score.height + blocks.spacing + cardHeight
                    visible: root.model.block !== CongratsController.None

                    ResultScore {
                        id: score
                        y: paper.visible && figures.apart ? (parent.height - height) / 2 : 0
                        width: parent.width
                        figures: root.model.figures
                        compact: root.compact
                    }
                    Item {
                        id: paper

                        y: figures.apart ? (parent.height - height) / 2 : score.height + blocks.spacing
                        width: parent.width
                        height: figures.cardHeight
                        visible: !root.compact

                        Repeater {
                            model: figures.apart ? [time, moves] : [paper]

                            RoundedRect {
                                required property Item modelData

                                x: figures.apart ? modelData.x - Theme.space : 0
                                width: figures.apart ? figures.cardWidth + 2 * Theme.space : parent.width
                                height: parent.height
                                radius: Theme.radius
                                color: Theme.paper
                                borderColor: Theme.line
                            }
                        }
                        ResultFigure {
                            id: time
                            objectName: "time"
                            x: figures.apart ? (parent.width - figures.rowWidth) / 2 + Theme.space : Theme.space
                            y: Theme.space
                            width: figures.apart ? figures.cardWidth : parent.width / 2 - Theme.space
                            iconName: "clock"
                            label: qsTr("Time")
                            value: root.model.figures.time
                            best: root.model.figures.bestTime
                            isNew: root.model.figures.newTime

                            PlatformUIStabilizator {
                                anchors.right: parent.right
                                width: 2
                                visible: !figures.apart

                                Rectangle { anchors.fill: parent; color: Theme.paperSunk }
                            }
                        }
                        ResultFigure {
                            id: moves
                            objectName: "moves"
                            x: figures.apart ? parent.width - time.x - width : parent.width / 2
                            y: Theme.space
                            width: time.width
                            iconName: "moves"
                            label: qsTr("Moves")
                            value: root.model.figures.moves
                            best: root.model.figures.bestMoves
                            isNew: root.model.figures.newMoves
                        }
                    }
                }
                Column {
                    id: leagueSlot

                    // The height that the league's block may take: what the others leave of the page.
                    readonly property real room: page.room - hero.minHeight - page.spacing
                        - (figures.visible ? figures.height + blocks.spacing : 0)
                        - (daily.visible ? daily.height + blocks.spacing : 0)
                        - (crossPromoSlot.height > 0 ? crossPromoSlot.height + blocks.spacing : 0)

                    readonly property bool dense: root.dense

                    width: parent.width
                    spacing: parent.spacing
                }
                DailyChallengeCard {
                    id: daily
                    objectName: "dailyChallenge"
                    width: parent.width
                    visible: root.model.figures.hasChallenges
                    date: root.model.figures.challengesDate
                    progress: root.model.figures.challengesComplete
                    onClicked: root.model.ClickDailyChallenge()
                }
                Column { id: crossPromoSlot; width: parent.width }
            }
        }
        // Where the blocks go on below the fold, a mark under the page says so. Where the page has been scrolled to cut
        // a block, the cut block fades into the felt rather than showing its edge above Next game; a small one fades
        // whole, its tag with it.
        Rectangle {
            id: moreBelow

            // The lowest bottom, on the page, of the blocks that end above `limit`.
            function wholeBottom(column, limit) {
                let bottom = 0
                for (let i = 0; i < column.children.length; ++i) {
                    const child = column.children[i]
                    if (!child.visible || child.height <= 0)
                        continue
                    const top = child.mapToItem(page.contentItem, 0, 0).y
                    const slotted = child === leagueSlot || child === crossPromoSlot || child.parent === leagueSlot
                    if (slotted)
                        bottom = Math.max(bottom, wholeBottom(child, limit))
                    else if (top + child.height <= limit)
                        bottom = Math.max(bottom, top + child.height)
                }
                return bottom
            }
            // The block, or the part of a slot's block, that reaches over the fold.
            function cutIn(column) {
                for (let i = 0; i < column.children.length; ++i) {
                    const child = column.children[i]
                    const top = child.mapToItem(page, 0, 0).y
                    if (!child.visible || child.height <= 0 || top >= page.height || top + child.height <= page.height)
                        continue
                    const slotted = child === leagueSlot || child === crossPromoSlot || child.parent === leagueSlot
                    return (slotted ? cutIn(child) : null) ?? child
                }
                return null
            }

            readonly property real cutShown: {
                void [page.contentY, page.height, blocks.height]
                const cut = cutIn(blocks)
                return cut ? page.height - cut.mapToItem(page, 0, 0).y : 0
            }
            readonly property bool fades: cutShown > 0
            readonly property bool cutsSmallBlock: fades && cutShown <= 2 * Theme.rowHeight
            // How much of the felt lies over the cut block's top: the less of it shows, the less it stands out.
            readonly property real veiled: cutsSmallBlock ? Math.max(0.5, 1 - cutShown / (2 * Theme.rowHeight)) : 0
            readonly property real fraction: (safeArea.y + y + height) / root.height
            readonly property color felt: Qt.rgba(Theme.felt.r + (Theme.feltDeep.r - Theme.felt.r) * fraction,
                                                  Theme.felt.g + (Theme.feltDeep.g - Theme.felt.g) * fraction,
                                                  Theme.felt.b + (Theme.feltDeep.b - Theme.felt.b) * fraction, 1)

            objectName: "moreBelow"
            y: fades ? page.y + page.height - height : page.y + page.height
            width: parent.width
            height: !fades ? Math.max(0, next.y - page.y - page.height) : cutsSmallBlock ? cutShown : Theme.rowHeight
            visible: opacity > 0
            opacity: page.interactive && page.contentY < page.contentHeight - page.height - 1 ? 1 : 0
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(moreBelow.felt.r, moreBelow.felt.g, moreBelow.felt.b, moreBelow.fades ? moreBelow.veiled : 0) }
                GradientStop { position: 0.75; color: Qt.alpha(moreBelow.felt, moreBelow.fades ? 1 : 0) }
                GradientStop { position: 1; color: Qt.alpha(moreBelow.felt, moreBelow.fades ? 1 : 0) }
            }

            Icon {
                anchors.centerIn: parent
                visible: !moreBelow.fades
                name: "chevron_down"
                color: Theme.chalkSoft
                size: Math.min(24, parent.height)
            }

            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        }
        PrimaryButton {
            id: next
            objectName: "nextGame"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            anchors.bottomMargin: Display.safeBottom + Display.bannerHeight + Theme.spaceLarge
            width: root.columnWidth
            height: 64
            tone: Theme.gold
            iconName: "play"
            text: qsTr("Next game")
            enabled: root.model.newGameEnabled
            onClicked: root.model.ClickNewGame()

            RoundedRect {
                id: glow

                property real spread: 0
                // In steps of a third of a pixel on each side, so that the slow end of each wave takes fewer frames.
                readonly property real drawn: Math.round(spread * 36) / 36

                z: -2
                anchors.fill: parent
                visible: root.model.nextDeckGlows
                radius: Theme.radius
                color: Theme.gold
                opacity: 0.5 * (1 - drawn)
                transform: Scale {
                    origin { x: glow.width / 2; y: glow.height / 2 }
                    xScale: 1 + glow.drawn * Theme.spaceLarge / glow.width
                    yScale: 1 + glow.drawn * Theme.spaceLarge / glow.height
                }

                NumberAnimation on spread {
                    running: glow.visible
                    loops: Animation.Infinite
                    from: 0; to: 1; duration: 1600; easing.type: Easing.OutCubic
                }
            }
        }
    }
    Confetti { id: confetti; anchors.fill: parent }
    // The dimming of a popup at rest over the screen.
    Rectangle { anchors.fill: parent; color: cover.veil; visible: cover.veil.a > 0 }
}
