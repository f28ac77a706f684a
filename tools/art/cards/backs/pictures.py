"""Backs that show a scene or an emblem."""

import random

import svg

from .. import courts
from ..card import laurel
from ..shape import disc, drawn, join, pair, petal, star, symmetric
from .canvas import CREAM, FIELD, GOLD, PALE_GOLD, bloom, fill, fourfold, glowing, line, shaded, tiled
from .patterns import suits_damask


def _land(skyline, colour):
    return fill(drawn(f"{skyline}V175H-125"), colour)


def _firs(places):
    fir = symmetric("M0 -60L11 -38L6 -38L17 -20L10 -20L22 0L3 0L3 10L0 10")
    return join(fir.at(x, y, scale) for x, y, scale in places)


def _stars(seed, count, lowest=160):
    chance = random.Random(seed)
    places = [(chance.uniform(-104, 104), chance.uniform(-154, lowest), chance.random()) for _ in range(count)]
    return join(star(x, y, 9 * size, 2.4 * size) if size > 0.75 else disc(x, y, 1 + size) for x, y, size in places)


def _cloud(x, y, scale):
    return drawn("M-34 0A10 10 0 0 1 -26 -16A17 17 0 0 1 6 -22A13 13 0 0 1 26 -14A8 8 0 0 1 32 0").at(x, y, scale)


def mountains():
    return [
        shaded("#5f7fc4", "#f3b3a4", "#ffe6b3", "#ffe6b3"),
        disc(48, -72, 27).fill("#fff3d1"),
        _land("M-125 10L-84 -28L-66 -14L-20 -84L30 -14L62 -42L125 22", "#6f72ad"),
        drawn("M-20 -84L30 -14L50 50H-10L-26 -10L-12 -44").fill("#585c99"),
        drawn("M-20 -84L5 -49L-8 -55L-16 -42L-27 -56L-44 -48").fill(CREAM),
        _land("M-125 30Q-70 6 -20 44Q50 10 125 36", "#3d5487"),
        _land("M-125 68H125", "#86b4cf"),
        drawn("M-30 82H40M-6 96H56M-34 110H14").line("#e8f3f2", 3),
        _land("M-125 104Q-60 108 0 146Q60 122 125 118", "#1d3550"),
        fill(_firs([(-92, 112, 1.5), (-56, 128, 1.05), (92, 126, 1.3), (62, 134, 0.8)]), "#1d3550"),
    ]


def sailing():
    def swell(y, shift):
        return f"M{shift - 165} {y}" + "q20 14 40 0" * 8

    return [
        shaded("#3aa5dd", "#bfe9f5", "#e8f8fa"),
        join(_cloud(*place) for place in [(-62, -112, 1.1), (70, -70, 0.9), (-78, -10, 0.7)]).fill("#ffffff"),
        _land(swell(52, 0), "#3b9ccb"),
        drawn("M2 -104V62").line("#5a3a26", 4),
        drawn("M8 -92C50 -50 68 0 70 44H8").fill("#ffffff"),
        drawn("M-4 -72C-40 -36 -58 6 -64 44H-4").fill("#e84a3c"),
        drawn("M8 0H63L67 18H8M4 -106L30 -98L4 -92").fill("#e84a3c"),
        drawn("M-70 54H78C70 78 58 90 46 92H-44C-58 86 -66 72 -70 54").fill("#1d3557"),
        [
            _land(swell(y, shift), colour)
            for y, shift, colour in [(78, 20, "#2580b8"), (106, 0, "#1a68a3"), (134, 20, "#12508a")]
        ],
    ]


def dunes():
    cactus = drawn("M0 0V-84M0 -30H-14Q-22 -30 -22 -38V-58M0 -42H13Q21 -42 21 -50V-70")
    return [
        shaded("#8c2f66", "#f0704a", "#ffc86b", "#ffc86b"),
        disc(14, -14, 56).fill("#ffe9ad"),
        drawn("M-70 -104q8 -8 14 2q8 -9 15 -1M-34 -124q6 -6 11 2q6 -7 12 -1").line("#4a1c3d", 2.6),
        _land("M-125 26Q-60 -10 0 26Q60 48 125 8", "#e58a47"),
        _land("M-125 80Q-30 70 40 40Q80 58 125 62", "#c55c3a"),
        _land("M-125 84Q-40 90 20 116Q70 92 125 100", "#8f3839"),
        _land("M-125 132Q-30 116 125 150", "#4a1c3d"),
        cactus.at(-60, 134).line("#4a1c3d", 13),
    ]


def aurora():
    curtain = svg.linear_gradient(
        "curtain", 0, -150, 0, 30, (0, "#a05cf0", 0), (0.45, "#3ad6c5", 0.35), (1, "#8dffb0", 0.9)
    )
    folds = ["M-125 20C-60 50 -30 -50 30 -30S100 -40 125 -80", "M-125 -50C-70 -20 -40 -100 20 -84S90 -100 125 -130"]
    return [
        svg.defs(curtain),
        shaded("#0a1038", "#123a5c", "#1f7a7a"),
        [fill(drawn(f"{fold}V-175H-125"), "url(#curtain)") for fold in folds],
        _stars(27, 36, 30).fill(CREAM),
        _land("M-125 92L-70 44L-36 76L20 30L72 80L96 62L125 88", "#c9e6ee"),
        drawn("M-70 44L-36 76L-52 112L-74 80M20 30L72 80L44 116L12 72").fill("#79a9c4"),
        _land("M-125 112Q0 92 125 116", "#0b1c36"),
        fill(_firs([(-92, 116, 1.1), (-62, 112, 0.7), (70, 114, 0.8), (96, 118, 1.15)]), "#0b1c36"),
    ]


def moon():
    crescent = drawn("M22 -62A66 66 0 1 0 62 24A53 53 0 0 1 22 -62")
    return [
        glowing("#2c3f94", "#0c1240"),
        _stars(8, 70).fill(PALE_GOLD),
        disc(0, 0, 86).edge(GOLD, 1.6, "#1c2a73"),
        disc(0, -94, 2).around(40).fill(GOLD),
        crescent.fill(PALE_GOLD),
        star(32, -16, 20, 5).fill(CREAM),
        (crescent.at(-34, 128, 0.17) + crescent.mirrored().at(34, 128, 0.17) + disc(0, 128, 12)).around(2).fill(GOLD),
    ]


def sun():
    flame = drawn("M-9 -48C-16 -64 6 -70 -1 -92C16 -74 4 -62 10 -48")
    ink = "#8a3d12"
    return [
        glowing("#d9531e", "#7a1620"),
        line(drawn("M0 -100V-220").around(48), GOLD, 1.3, stroke_opacity=0.6),
        drawn("M-10 -46L0 -104L10 -46").around(10).fill(PALE_GOLD),
        flame.around(10, 18).fill("#f5ae2e"),
        disc(0, 0, 50).edge(ink, 2, "#ffd766"),
        disc(28, 12, 9, 7).paired().fill("#f7a04a"),
        pair("M10 -8Q20 1 30 -8M8 -19Q20 -26 32 -18").line(ink, 2.8),
        drawn("M2 -6L6 11H-2M-14 24Q0 35 14 24").line(ink, 2.8),
    ]


def peacock():
    def feathers(count, reach, spread):
        angles = [spread * (2 * i / (count - 1) - 1) for i in range(count)]
        rings = [
            (petal(92, 42).at(0, 62), "#0f8a6e", GOLD),
            (disc(0, 0, 12, 15), GOLD, GOLD),
            (disc(0, 2, 8.5, 10), "#27c3c9", "#27c3c9"),
            (disc(0, 4, 5), "#15237a", "#15237a"),
        ]
        return [
            join(shape.at(0, -reach).at(0, 84, rotate=angle) for angle in angles).cropped(FIELD).edge(edge, 1.3, colour)
            for shape, colour, edge in rings
        ]

    body = drawn(
        "M-4 6C10 0 18 14 14 32C10 54 34 72 32 108C30 140 12 150 0 152C-24 148 -34 126 -30 102C-26 72 -4 56 -6 30L-14 22"
    )
    return [
        glowing("#0d5a58", "#062a38"),
        [feathers(*row) for row in [(7, 202, 32), (8, 160, 46), (7, 118, 58), (7, 78, 84)]],
        body.edge(PALE_GOLD, 1.8, "#1c44b8"),
        drawn("M-11 17L-27 25L-10 27").fill(PALE_GOLD),
        disc(0, 17, 3).fill(CREAM),
        drawn("M3 5L-6 -12M4 5L5 -15M5 5L15 -11").line(PALE_GOLD, 2),
        join(
            drawn("M-6 0Q0 9 6 0").at(x, y)
            for x, y in [(-7, 98), (7, 98), (-14, 112), (0, 112), (14, 112), (-7, 126), (7, 126)]
        ).line("#5fd0e6", 2),
    ]


def koi():
    def fish(skin, patches, turn):
        def swimming(shape):
            """Bends a straight fish round the centre of the pond."""
            return shape.mapped(lambda x, y: svg.polar(62 + x, turn - y * 0.92)).mapped(lambda x, y: (x, y * 1.25))

        body = symmetric("M0 -66C10 -66 18 -54 19 -36C20 -22 18 -8 15 6C12 22 7 38 3 54L0 54")
        fins = (
            petal(32, 17).at(14, -34, rotate=128)
            + petal(18, 10).at(11, 10, rotate=140)
            + petal(42, 17).at(0, 48, rotate=158)
        )
        return [
            swimming(fins.paired()).fill(svg.mix(skin, "#7fc4d4", 0.3)),
            swimming(body).fill(skin),
            swimming(disc(0, -50, 8, 9) + disc(4, -20, 12, 14) + disc(-3, 12, 8, 12)).fill(patches),
            swimming(disc(11, -54, 2.4).paired()).fill("#10222e"),
        ]

    pad = drawn("M0 0L8 -27A28 28 0 1 1 -6 -27")
    return [
        glowing("#15708a", "#082c4a"),
        line(join(disc(0, 0, r, r * 1.25) for r in (14, 28, 98, 118, 140)), "#8fd6e0", 1.4, stroke_opacity=0.45),
        fish(CREAM, "#e8452c", 20),
        fish("#f79a2e", CREAM, 200),
        (pad.at(-70, -122, rotate=140) + pad.at(-26, -140, 0.55, 60)).around(2).fill("#3f9d62"),
        [bloom(side * 72, side * 122, 21, "#f7a8c0", "#fff0f3", GOLD) for side in (-1, 1)],
    ]


def butterfly():
    fore = drawn("M4 -6C16 -50 60 -84 94 -78C104 -56 88 -14 66 2C44 8 20 4 4 2")
    hind = drawn("M4 4C30 2 62 6 74 24C80 48 60 64 50 70C50 82 52 90 48 96C40 90 38 80 36 74C16 66 6 36 4 4")
    cells = [(66, 11, 40), (88, 15, 52), (74, 13, 68), (56, 11, 84), (56, 15, 118), (62, 15, 138), (56, 12, 157)]
    spots = join(disc(x, y, 3) for x, y in [(88, -68), (88, -52), (83, -37), (76, -23), (68, 34), (62, 52), (45, 72)])
    return [
        glowing("#8a3a9c", "#34124f"),
        fill(tiled(star(0, 0, 6, 2), 36, 30, staggered=True), GOLD, fill_opacity=0.45),
        (fore + hind).paired().edge(PALE_GOLD, 2.4, "#1a1238"),
        join(petal(length, width * 1.2).at(9, 0, rotate=turn) for length, width, turn in cells[:4])
        .paired()
        .fill("#3fd0e8"),
        join(petal(length, width * 1.2).at(9, 6, rotate=turn) for length, width, turn in cells[4:])
        .paired()
        .fill("#ff9f4a"),
        spots.paired().fill(CREAM),
        (disc(0, 14, 6, 34) + disc(0, -24, 7)).fill(PALE_GOLD),
        pair("M2 -28C6 -56 14 -74 26 -78").line(PALE_GOLD, 2.2),
        [bloom(0, y, 22, GOLD, CREAM, "#34124f") for y in (-126, 126)],
    ]


def crest():
    ground = "#3a0c24"
    palette = courts.palette("#c4203a", ground, GOLD, CREAM, CREAM)
    crown = courts.moved(courts.kings_crown("c"), 0, -50, 1.08)
    return [
        suits_damask(ground, "#7a1a42"),
        disc(0, 0, 96).edge(GOLD, 2, ground),
        laurel(74, 6, step=19).at(0, 2).fill(PALE_GOLD),
        courts.painted(crown, palette, FIELD),
        (petal(40, 18).at(0, 104, rotate=180) + petal(34, 14).at(4, 106, rotate=118).paired()).around(2).fill(GOLD),
    ]


def snowflake():
    arm = drawn("M0 0V-88") + pair("M0 -34L22 -52M0 -54L17 -69M0 -72L9 -81")
    flake = arm.around(6)
    return [
        glowing("#4f9be0", "#173f86"),
        _stars(12, 60).fill("#d8edff"),
        flake.line("#ffffff", 5.5),
        star(0, 0, 34, 18, 6).at(0, 0, rotate=30).edge("#ffffff", 4, "#3f86cf"),
        (fourfold(flake.at(66, 112, 0.22)) + flake.at(0, 130, 0.17).around(2)).line("#d8edff", 2),
    ]


def harvest():
    maple = symmetric("M0 -30L7 -16L13 -19L11 -4L21 -12L23 -6L31 -7L26 5L29 9L14 18L14 22L2 20L1.5 32L0 32")
    colours = ["#e8842a", "#c93c22", "#f2b93b"]
    ribs = [(0, 54, "#d9661c"), (0, 38, "#ee8426"), (0, 17, "#f9a23c")]
    return [
        glowing("#6e3418", "#38170c"),
        [
            fill(
                maple.at(column * 58 + row % 2 * 29, row * 54, 0.8, row * 70 + column * 110),
                colours[(column - row % 2) % 3],
            )
            for row in range(-3, 4)
            for column in range(-2, 3)
        ],
        disc(0, 0, 76).edge(GOLD, 3, "#38170c"),
        drawn("M0 -26Q-2 -42 10 -48").line("#7f9a3c", 8),
        [disc(x, 8, width, 40).edge("#a8480f", 1.6, colour) for x, width, colour in ribs],
    ]


def blossom():
    boughs = drawn(
        "M-110 126C-60 90 -40 40 -10 0S50 -80 84 -118M-44 54C-10 60 30 70 62 52M4 -18C-20 -44 -44 -70 -50 -108"
    )
    flowers = [
        (-74, 96, 22),
        (-34, 40, 27),
        (58, 54, 25),
        (14, 70, 17),
        (22, -42, 29),
        (-50, -106, 24),
        (-34, -60, 16),
        (76, -108, 21),
    ]
    falling = join(
        petal(14, 10).at(x, y, rotate=x * 3) for x, y in [(70, 112), (30, 132), (84, -20), (-84, -20), (6, -128)]
    )
    return [
        shaded("#57b3b8", "#2c7f96"),
        disc(10, -24, 82).fill("#ffffff", fill_opacity=0.22),
        line(boughs, "#4d2c2e", 6),
        falling.fill("#ffd3df"),
        [
            [
                disc(0, -0.56, 0.44).around(5, x).at(x, y, size).fill("#ffd3df"),
                petal(0.6, 0.3).around(5, x).at(x, y, size).fill("#f0799f"),
                disc(x, y, size * 0.14).fill(PALE_GOLD),
            ]
            for x, y, size in flowers
        ],
    ]
