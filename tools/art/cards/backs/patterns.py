"""Backs that are a repeating or engraved pattern."""

import random

import svg

from ..card import SUITS, pip
from ..shape import box, disc, drawn, join, pair, petal, polyline, star
from .canvas import CREAM, FIELD, GOLD, PALE_GOLD, bloom, fill, fourfold, glowing, line, panel, rosette, shaded, tiled


def _woven(radius, swing, lobes, strands, stretch=1):
    return join(rosette(radius, swing, lobes, 360 * i / strands, stretch) for i in range(strands))


def signature():
    """An engraved net under a medallion of the four suits."""
    deep = "#8a1226"
    net = tiled(disc(0, 0, 17), 24, 24).cropped(panel(24), closed=False)
    curl = drawn("M0 84C16 90 30 76 46 80C60 85 56 104 44 102C37 100 38 92 44 92")
    palmette = join(petal(46 - abs(turn) * 0.17, 14).at(0, 88, rotate=180 + turn) for turn in (-60, -30, 0, 30, 60))
    cartouche = drawn("M0 -146C20 -122 62 -132 66 -92C68 -66 92 -50 92 0C92 50 68 66 66 92C62 132 20 122 0 146")
    outline = cartouche.paired()
    return [
        glowing("#cf2a3c", "#a3172c"),
        net.line("#f5a9a0", 1.5, stroke_opacity=0.75),
        panel(22).edge(CREAM, 2.6),
        fourfold(drawn("M103 153H70A33 33 0 0 1 103 120")).edge(CREAM, 2.4, deep),
        fourfold(star(90, 140, 9, 3)).fill(PALE_GOLD),
        box(-2, -144, 4, 288).fill(deep),
        outline.fill(deep),
        outline.line(PALE_GOLD, 3.2),
        fourfold(curl).line(GOLD, 2.6),
        palmette.around(2).edge(deep, 1.5, PALE_GOLD),
        disc(0, 87, 5).around(2).fill(CREAM),
        _woven(66, 11, 8, 4).line(PALE_GOLD, 1.4),
        disc(0, 0, 54).edge(GOLD, 4, CREAM),
        join(pip(suit, *svg.polar(29, 90 * i), 34, 90 * i) for i, suit in enumerate("shcd")).fill("#b01a30"),
        star(0, 0, 15, 4.5).at(0, 0, rotate=45).fill(GOLD),
    ]


def guilloche(centre, rim, thread, lobes):
    rings = [_woven(radius, 13, lobes * 2, 3, 1.3) for radius in (104, 134)]
    return [
        glowing(centre, rim),
        [line(ring, thread, 1.2, stroke_opacity=0.55) for ring in rings],
        _woven(66, 17, lobes, 5, 1.3).line(thread, 1.5),
        rosette(42, 3, lobes * 2, stretch=1.3).edge(thread, 2.5, rim),
        star(0, 0, 27, 9).at(0, 0, rotate=45).fill(svg.mix(thread, rim, 0.4)),
        star(0, 0, 44, 10).at(0, 0, stretch=0.78).fill(thread),
    ]


def lattice(ground, thread):
    """Quatrefoils under a compass rose."""
    foil = drawn("M-9.5 -9.5A9.5 9.5 0 0 1 9.5 -9.5").around(4)
    needle = drawn("M0 -56L10 -10L0 0")
    return [
        FIELD.fill(ground),
        line(tiled(foil, 38, 38), thread, 2.2),
        fill(tiled(star(0, 0, 6, 2), 38, 38), CREAM),
        disc(0, 0, 66).edge(CREAM, 4, ground),
        disc(0, 0, 44).edge(thread, 2),
        star(0, 0, 40, 11).at(0, 0, rotate=45).fill(thread),
        needle.around(4).fill(CREAM),
        needle.mirrored().around(4).fill(GOLD),
    ]


def trellis(ground, deep):
    ogee = pair("M0 -40C0 -20 28 -20 28 0C28 20 0 20 0 40")
    bud = petal(26, 12).at(0, 13) + petal(19, 9).at(0, 15, rotate=48).paired()
    return [
        FIELD.fill(ground),
        fill(tiled(ogee.at(28, 40), 56, 80), deep),
        line(tiled(ogee, 56, 80), CREAM, 3),
        fill(tiled(bud, 56, 80), CREAM),
        fill(tiled(disc(0, -6, 4.5).around(4).at(28, 40), 56, 80), PALE_GOLD),
    ]


def _scales(width, draw):
    """Rows of overlapping scales from the top down. `draw` gets the row's number and a function that repeats a shape."""
    rows = []
    for row in range(int(350 / (width / 2)) + 3):
        xs = [(column + row % 2 / 2) * width for column in range(-4, 4)]
        y = -175 + row * width / 2
        rows.append(draw(row, lambda shape: join(shape.at(x, y) for x in xs)))
    return rows


def waves(deep, light):
    def draw(row, repeat):
        colour = svg.mix(light, deep, row / 17)
        arcs = join(drawn(f"M{-r} 0A{r} {r} 0 0 1 {r} 0") for r in (23, 16, 9))
        return [fill(repeat(disc(0, 0, 23) + box(-23, 0, 46, 24)), colour), line(repeat(arcs), "#e4f6f3", 2.2)]

    return [FIELD.fill(light), _scales(46, draw)]


def deco_fans(ground):
    def draw(row, repeat):
        ribs = join(polyline([(0, 32), svg.polar(32, angle)]) for angle in range(-60, 61, 30))
        shell = drawn("M-32 0A32 32 0 0 1 32 0V32H-32")
        return [
            fill(repeat(shell), svg.mix(ground, GOLD, 0.14 * (row % 2))),
            line(repeat(ribs), GOLD, 1.3),
            line(repeat(drawn("M-32 0A32 32 0 0 1 32 0")), PALE_GOLD, 2.8),
        ]

    return [FIELD.fill(ground), _scales(64, draw)]


def deco_rays(centre, rim):
    steps = drawn("M0 -128L18 -100V-78L40 -62V-38L70 0L40 38V62L18 78V100L0 128")
    return [
        glowing(centre, rim),
        fill(drawn("M0 0L-9 -230H9").around(36), GOLD, fill_opacity=0.6),
        box(-2, -124, 4, 248).fill(rim),
        steps.paired().fill(rim),
        (steps + steps.at(0, 0, 0.8)).paired().line(PALE_GOLD, 2.6),
        star(0, 0, 62, 34).at(0, 0, stretch=0.6).fill(GOLD),
        drawn("M0 -62L14.4 -24L0 0").around(2).fill(CREAM),
        drawn("M37 0L14.4 24L0 0").around(2).fill(CREAM),
        star(0, 0, 17, 11).edge(rim, 2, centre),
    ]


def tartan(ground, band, stripe, thread):
    def crossing(offset, width):
        upright = join(box(x + offset - width / 2, -175, width, 350) for x in range(-184, 185, 92))
        level = join(box(-125, y + offset - width / 2, 250, width) for y in range(-184, 185, 92))
        return upright, level

    setts = [(46, 42, band, 0.55), (46, 5, thread, 0.7), (-11, 4, stripe, 0.65), (11, 4, stripe, 0.65)]
    twill = join(polyline([(x - 175, 175), (x + 175, -175)]) for x in range(-300, 300, 7))
    return [
        FIELD.fill(ground),
        [
            fill(bars, colour, fill_opacity=opacity)
            for at, width, colour, opacity in setts
            for bars in crossing(at, width)
        ],
        line(twill, "#000000", 1.4, stroke_opacity=0.12),
    ]


def argyle(ground, first, second):
    lozenge = drawn("M0 -41L28.5 0L0 41L-28.5 0")
    seams = join(polyline([(x - 142.5, -205), (x + 142.5, 205)]).at(28.5, 0) for x in range(-285, 286, 57)).paired()
    return [
        FIELD.fill(ground),
        fill(tiled(lozenge, 114, 82, staggered=True), first),
        fill(tiled(lozenge.at(57, 0), 114, 82, staggered=True), second),
        line(seams, CREAM, 1.8, stroke_dasharray="5,5"),
    ]


def gingham(colour):
    cherries = disc(-15, 16, 15) + disc(17, 20, 15)
    return [
        FIELD.fill("#e9f2fb"),
        fill(tiled(box(-9, -175, 18, 350), 36, 1000), colour, fill_opacity=0.6),
        fill(tiled(box(-125, -9, 250, 18), 1000, 36), colour, fill_opacity=0.6),
        rosette(63, 3, 18).edge(colour, 3, CREAM),
        drawn("M-15 6Q-10 -20 6 -34Q16 -14 17 8").line("#5c7a34", 3.5),
        (petal(32, 17).at(6, -33, rotate=105) + petal(30, 15).at(5, -33, rotate=-95)).fill("#4d9a4f"),
        cherries.fill("#cc2238"),
        (disc(-20, 11, 3.5) + disc(12, 15, 3.5)).fill("#ffb9b0"),
    ]


def parquet():
    chance = random.Random(5)
    planks = []
    for column in range(-3, 3):
        for row in range(-8, 8):
            slope = 1 if column % 2 else -1

            def laid(shape):
                return shape.mapped(lambda u, v: (column * 40 + u, row * 26 + v + slope * (u - 20) * 0.8))

            tone = svg.mix("#c98f52", "#7d4824", chance.random() * 0.6 + 0.3 * (column % 2))
            planks.append(laid(box(0, 0, 40, 26)).cropped(FIELD).edge("#553016", 1.2, tone))
            grain = join(drawn(f"M2 {y}Q20 {y + chance.uniform(-3, 3)} 38 {y}") for y in (7, 13, 20))
            planks.append(line(laid(grain), "#553016", 0.8, stroke_opacity=0.3))
    point = drawn("M0 -46L9 -21L0 0")
    inlay = [
        disc(0, 0, 54).edge("#f0d5a0", 4, "#41230f"),
        point.around(8).fill("#f3dcab"),
        point.mirrored().around(8).fill("#bd7f42"),
    ]
    return [planks, inlay]


def tiles(ground, first, second, strap, size):
    eight = star(0, 0, size / 2, size * 0.383, 8)
    return [
        FIELD.fill(ground),
        tiled(eight, size, size).cropped(FIELD).edge(strap, 2.8, first),
        fill(tiled(petal(size * 0.33, size * 0.15).around(8), size, size), second),
        fill(tiled(disc(0, 0, size * 0.07) + star(size / 2, size / 2, size * 0.13, size * 0.05), size, size), strap),
    ]


def honeycomb():
    cell = polyline(svg.polar(19, 60 * i) for i in range(6))
    dark = "#3d2610"
    body = disc(0, 12, 15, 26)
    wing = petal(50, 26).at(6, -10, rotate=80) + petal(36, 19).at(6, -6, rotate=122)
    return [
        shaded("#f7bd35", "#dd8612"),
        tiled(cell, 33, 28.5, staggered=True).cropped(FIELD).edge("#fff0b8", 2.4),
        cell.at(0, 0, 4).edge("#fff0b8", 4, dark),
        wing.paired().edge(GOLD, 1.5, CREAM),
        (body + disc(0, -14, 12) + disc(0, -30, 8.5)).fill("#f7bd35"),
        join(box(-20, y, 40, 5.5) for y in (-2, 9, 20)).cropped(body).fill(dark),
        pair("M3 -36Q6 -48 15 -48").line("#f7bd35", 2.2),
    ]


def linen(ground):
    chance = random.Random(15)
    threads = [polyline([(x, -175), (x, 175)]) for x in range(-120, 121, 4)]
    threads += [polyline([(-125, y), (125, y)]) for y in range(-168, 169, 4)]
    leaves = join(petal(46 - 3 * i, 19 - i).at(0, 74 - 27 * i, rotate=56 - 3 * i) for i in range(6)).paired()
    return [
        FIELD.fill(ground),
        [line(thread, "#ffffff", 1.3, stroke_opacity=chance.uniform(0.03, 0.2)) for thread in threads],
        panel(26).edge(CREAM, 3, stroke_dasharray="9,7"),
        drawn("M0 108V-70").line(CREAM, 3.5),
        (leaves + petal(38, 16).at(0, -70)).fill(CREAM),
    ]


def rose_window():
    lead = "#1a1526"
    chance = random.Random(16)
    quarry = drawn("M0 -22L15 0L0 22L-15 0")
    quarries = [
        fill(quarry.at(column * 30 + row % 2 * 15, row * 22, 0.88), svg.mix("#1d2f8a", "#6a3bb0", chance.random()))
        for row in range(-8, 9)
        for column in range(-4, 5)
    ]
    panes = [
        (disc(0, -86, 12).around(12, 15), "#35b6c9"),
        (petal(78, 36).at(0, -22).around(12), "#d8304c"),
        (petal(44, 17).at(0, -32).around(12), "#ffc545"),
        (petal(42, 24).around(6), "#2f7fe0"),
        (disc(0, 0, 11), "#fff0b0"),
    ]
    lights = petal(24, 15).around(4).at(0, 131).around(2)
    return [
        FIELD.fill(lead),
        quarries,
        disc(0, 0, 102).edge(GOLD, 3, "#17604f"),
        [shape.edge(lead, 3, colour) for shape, colour in panes],
        lights.edge(lead, 3, "#ffc545"),
    ]


def suits_damask(ground, thread):
    """The four suits in turn, as a quiet ground for an emblem."""
    marks = join(tiled(pip(suit, 30 * i, 0, 17), 120, 64) for i, suit in enumerate(SUITS))
    return [glowing(thread, ground), fill(marks + marks.at(45, 32), GOLD, fill_opacity=0.3)]


def folk(ground, stem, outer, inner, heart):
    """Painted flowers that grow from the centre towards both ends."""
    stems = drawn("M0 40V100M0 52C20 70 62 52 66 96M34 22C60 30 84 22 84 0M0 96C20 104 34 122 40 142")
    leaves = join(
        petal(length, length * 0.45).at(x, y, rotate=turn)
        for x, y, length, turn in [
            (2, 74, 32, 122),
            (42, 64, 30, 52),
            (60, 76, 32, 75),
            (60, 25, 30, 125),
            (24, 112, 22, 95),
        ]
    )
    tulip = pair("M0 100C24 102 26 128 22 146C6 140 -6 120 0 100")
    berries = join(disc(x, y, 5) for x, y in [(42, 146), (54, 143), (98, 62), (98, 92), (94, 30)])
    return [
        FIELD.fill(ground),
        fourfold(stems).line(stem, 3),
        fourfold(leaves).fill(stem),
        petal(50, 24).at(0, 102, rotate=180).around(2).fill(inner),
        tulip.around(2).fill(outer),
        fourfold(berries).fill(inner),
        [bloom(x, y, 25, inner, outer, heart, 6) for x in (-70, 70) for y in (-112, 112)],
        [bloom(x, 0, 19, outer, inner, heart, 6) for x in (-84, 84)],
        bloom(0, 0, 52, outer, inner, heart, 10),
    ]
