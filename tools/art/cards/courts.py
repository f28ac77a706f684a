"""The court figures.

A figure is a list of layers from back to front, facing the player: x runs from -125 to 125 and y from 0 at the tip of
the crown to 260 below the chest. A layer names a role ("robe", "gold", ...), and each pack gives the roles its colours.
"""

from typing import NamedTuple

import svg

from .card import pip
from .shape import Shape, box, disc, drawn, join, pair, petal, star, symmetric


class Layer(NamedTuple):
    shape: Shape
    role: str
    width: float = 0  # above 0 the shape is a line
    outlined: bool = False


def solid(shape, role):
    """A main form, which packs with line work draw a contour around."""
    return Layer(shape, role, outlined=True)


def moved(layers, x, y, scale=1, rotate=0):
    return [layer._replace(shape=layer.shape.at(x, y, scale, rotate), width=layer.width * scale) for layer in layers]


def painted(layers, palette, window, contour=None):
    """The layers cropped to `window`. `contour` is the (colour, width) of the line work, if there is any."""
    elements = []
    for shape, role, width, outlined in layers:
        shape = shape.cropped(window, closed=not width)
        if width:
            elements.append(shape.line(palette[role], width))
        elif outlined and contour:
            elements.append(shape.edge(*contour, fill=palette[role]))
        else:
            elements.append(shape.fill(palette[role]))
    return elements


def palette(robe, trim, gold, skin, hair, ink="#23222e", light="#fffaf0", **overrides):
    return {
        "robe": robe,
        "robe_shade": svg.mix(robe, ink, 0.28),
        "trim": trim,
        "gold": gold,
        "gold_shade": svg.mix(gold, "#7a3c08", 0.32),
        "skin": skin,
        "skin_shade": svg.mix(skin, "#9c4a2c", 0.26),
        "blush": svg.mix(skin, "#e2483f", 0.28),
        "lip": "#bf2a37",
        "hair": hair,
        "hair_shade": svg.mix(hair, ink, 0.25),
        "brow": svg.mix(hair, ink, 0.55),
        "ink": ink,
        "light": light,
        "fur": svg.mix(light, gold, 0.16),
        "steel": "#a9b7c9",
        "steel_shade": "#76869e",
        "leaf": "#3f8a5c",
    } | overrides


# What the figures hold. Each stands on the vertical axis and reaches down past the chest.


def _shaft(top):
    return solid(box(-4, top, 8, 280 - top), "gold_shade")


def sword():
    return [
        solid(symmetric("M0 44L10 64L9 192L0 192"), "steel"),
        Layer(drawn("M0 46L9 64L8 192H0"), "steel_shade"),
        _shaft(196),
        solid(box(-22, 188, 44, 10, 4) + disc(22, 193, 7) + disc(-22, 193, 7), "gold"),
    ]


def sceptre(suit):
    return [
        _shaft(110),
        solid(disc(0, 128, 10, 5) + disc(0, 190, 9, 5) + star(0, 72, 13, 4.5), "gold"),
        solid(disc(0, 102, 21), "gold"),
        Layer(pip(suit, 0, 102, 25), "robe"),
    ]


def halberd():
    return [
        _shaft(70),
        solid(drawn("M4 97C10 97 14 91 16 83C26 98 26 120 16 135C14 126 10 119 4 119"), "steel"),
        solid(drawn("M-4 99L-21 108L-4 117"), "steel_shade"),
        solid(petal(46, 17).at(0, 88), "steel"),
        solid(box(-7, 83, 14, 8, 3) + box(-7, 124, 14, 8, 3), "gold"),
    ]


def pennant(suit):
    return [
        solid(drawn("M-17 92H23V156L3 144L-17 156"), "robe"),
        Layer(pip(suit, 3, 118, 25), "light"),
        solid(box(-21, 86, 46, 7, 3) + petal(32, 14).at(3, 87), "gold"),
    ]


def flower(suit):
    stem = [
        Layer(drawn("M0 150C-4 180 3 210 0 262"), "leaf", 5),
        solid(petal(34, 17).at(0, 204, rotate=38) + petal(30, 15).at(-1, 196, rotate=-44), "leaf"),
    ]
    if suit in "hc":
        bloom = [
            solid(disc(0, -13, 12).around(5), "robe"),
            Layer(disc(0, -8, 7).around(5, 36), "light"),
            solid(disc(0, 0, 6.5), "gold"),
        ]
    else:
        bloom = [
            solid(petal(46, 26).at(0, 20), "light"),
            solid(pair("M0 22C22 22 26 -2 22 -20C6 -14 -6 4 0 22"), "robe"),
        ]
    return stem + moved(bloom, 0, 142)


def held(item):
    hand = [
        solid(box(-14, 212, 28, 28, 11), "skin"),
        Layer(drawn("M-12 221H2M-12 230H2"), "skin_shade", 2),
    ]
    return moved(item + hand, 88, 0)


# Clothes

SHOULDERS = symmetric("M0 150L38 150C84 156 112 176 118 262L0 262")


def kings_robe(suit):
    spots = join(petal(13, 8).at(x, y) for x, y in [(56, 178), (80, 180), (62, 202), (46, 222), (43, 250)])
    return [
        solid(SHOULDERS, "robe"),
        Layer(pair("M84 205C88 225 88 245 87 262H74C79 240 82 222 84 205"), "robe_shade"),
        solid(box(-36, 160, 72, 102), "trim"),
        solid(pair("M30 142C60 142 90 154 103 178C78 192 62 214 57 262H30C34 220 32 180 30 142"), "fur"),
        Layer(spots.paired(), "ink"),
        Layer(pair("M31 190C26 200 18 207 8 210"), "gold", 5),
        solid(disc(0, 224, 21), "gold"),
        Layer(pip(suit, 0, 224, 25), "robe"),
    ]


def queens_collar():
    ribs = join(drawn("M0 -30V-84").at(0, 178, rotate=angle) for angle in (50, 64, 78))
    return [
        solid(symmetric("M0 120L54 104Q70 100 74 116Q88 118 86 134Q98 141 91 155Q98 166 86 178L0 190"), "gold"),
        Layer(ribs.paired(), "light", 3),
    ]


def queens_gown(suit):
    pearls = join(disc(*svg.polar(27, angle, 0, 156), 3.8) for angle in range(124, 240, 16))
    return [
        solid(symmetric("M0 166L44 166C78 166 104 182 108 214C110 230 110 246 112 262L0 262"), "robe"),
        Layer(pair("M66 196C70 220 66 244 64 262H52C58 240 64 220 66 196"), "robe_shade"),
        solid(symmetric("M0 190L42 190L24 262L0 262"), "trim"),
        Layer(pair("M42 196L25 262"), "gold", 5),
        solid(symmetric("M0 135L15 135C14 160 20 165 46 169C44 192 22 204 0 206"), "skin"),
        Layer(symmetric("M0 140L15 140L16 155C10 162 5 164 0 164"), "skin_shade"),
        Layer(pair("M48 169C46 193 22 205 0 208"), "gold", 7),
        Layer(pearls, "light"),
        Layer(pip(suit, 0, 233, 29), "gold"),
    ]


def jacks_doublet(suit):
    slashes = join(petal(58, 13).at(x, 252, rotate=turn) for x, turn in [(78, -5), (100, -13)])
    return [
        solid(symmetric("M0 160L36 160C84 164 110 180 114 262L0 262"), "trim"),
        Layer(slashes.paired(), "gold"),
        solid(symmetric("M0 160L36 160L68 167C58 196 58 230 60 262L0 262"), "robe"),
        Layer(drawn("M0 170L36 161L67 168C58 196 58 230 59 262H0"), "robe_shade"),
        Layer(pair("M68 169C58 196 58 230 60 262"), "gold", 5),
        solid(box(-17, 135, 34, 42, 8), "skin_shade"),
        solid(pair("M0 176L19 153L46 164L28 196"), "light"),
        Layer(pip(suit, 0, 224, 40), "gold"),
    ]


# Headwear


def kings_crown(suit):
    if suit in "hs":
        points = [
            solid(symmetric("M0 22C24 22 42 32 44 60L0 60"), "robe"),
            solid(symmetric("M0 10L14 42L29 20L37 44L57 24L46 64L0 64"), "gold"),
            solid(disc(0, 8, 6.5) + (disc(29, 18, 5.5) + disc(57, 22, 5.5)).paired(), "gold"),
        ]
    else:
        points = [
            solid(symmetric("M0 17C26 10 58 16 52 42L45 60L0 60"), "robe"),
            solid(
                symmetric("M0 0L11 15L6 27C8 46 22 48 25 36L22 28L31 18L37 30L34 38C38 48 50 42 58 28L46 64L0 64"),
                "gold",
            ),
        ]
    return points + [
        solid(symmetric("M0 53C18 53 34 55 49 58L47 74C32 70 16 69 0 69"), "gold_shade"),
        Layer(star(0, 61, 9, 6), "light"),
        Layer((disc(19, 62, 3.6) + disc(37, 64.5, 3.6)).paired(), "light"),
    ]


def queens_crown(suit):
    if suit in "hs":
        points = symmetric(
            "M0 8C6 24 10 34 15 36C20 34 24 28 26 20C28 32 30 38 34 41C40 40 44 36 49 32L38 62Q0 50 0 53"
        )
        pearls = disc(0, 11, 6) + (disc(26, 22, 5) + disc(48, 33, 5)).paired()
    else:
        points = symmetric(
            "M0 6C12 16 14 24 13 30C18 23 26 20 33 21C35 28 34 35 32 39C38 36 45 36 50 38L38 62Q0 50 0 53"
        )
        pearls = disc(0, 6, 5) + (disc(33, 21, 4) + disc(50, 38, 4)).paired()
    return [
        solid(points, "gold"),
        Layer(drawn("M-38 60Q0 44 38 60"), "gold_shade", 6),
        solid(pearls, "robe"),
        Layer(star(0, 36, 10, 6), "robe"),
    ]


def jacks_cap(suit):
    feather = [
        solid(drawn("M-22 58C-30 24 -58 4 -100 14C-92 18 -88 22 -86 26L-94 30C-76 52 -50 48 -32 66"), "gold"),
        Layer(drawn("M-28 58C-42 36 -60 24 -84 19"), "gold_shade", 2.5),
    ]
    if suit in "hs":
        cap = [
            solid(drawn("M-46 70C-66 48 -36 22 8 21C48 20 80 42 70 60C66 68 54 72 44 72"), "robe"),
            Layer(drawn("M10 60C34 56 56 52 69 44C76 60 62 71 44 71"), "robe_shade"),
        ]
    else:
        cap = [
            solid(drawn("M-45 70C-44 40 -24 16 8 14C30 22 44 44 46 70"), "robe"),
            Layer(drawn("M8 15C30 22 43 44 45 70H20C22 48 18 30 8 15"), "robe_shade"),
        ]
    band = solid(drawn("M-49 62C-20 52 20 52 49 62L48 77C20 68 -20 68 -48 77"), "trim")
    return cap + feather + [band, solid(disc(-29, 64, 9), "gold"), Layer(disc(-29, 64, 4), "robe")]


# Heads


def _eyes(y, lashes=False):
    white = drawn("M-9.5 1C-6 -7 6 -7 9.5 1C5 6 -5 6 -9.5 1")
    lid = drawn("M-9.5 1C-6 -7 6 -7 9.5 0" + ("L13 -3" if lashes else ""))
    return [
        Layer(white.at(18, y).paired(), "light"),
        Layer(disc(17, y - 0.4, 4.9) + disc(-19, y - 0.4, 4.9), "ink"),
        Layer(disc(15.6, y - 1.6, 1.3) + disc(-20.4, y - 1.6, 1.3), "light"),
        Layer(lid.at(18, y).paired(), "ink", 2.6 if lashes else 2),
    ]


def _nose(top, bottom, width):
    return Layer(
        drawn(f"M1 {top}L{width} {bottom - 3}Q{width - 2} {bottom + 1} {-width + 1} {bottom}Q1 {bottom - 4} 1 {top}"),
        "skin_shade",
    )


_BEARDS = {
    "h": "M0 124C14 116 32 124 42 100C50 114 50 128 46 138C50 152 42 164 32 166C30 180 16 186 10 183Q6 191 0 191",
    "d": "M0 124C14 116 32 124 42 100C50 134 38 160 22 168Q10 176 0 192",
    "c": "M0 124C14 116 32 124 42 100C54 140 42 174 18 192Q6 188 0 178",
    "s": "M0 124C14 116 32 124 42 100C54 138 36 178 0 200",
}


def kings_head(suit):
    return [
        solid(symmetric("M0 58L44 58C58 72 56 96 58 112C72 120 70 146 52 148L0 148"), "hair_shade"),
        solid(symmetric("M0 60L41 60L42 110C42 135 22 152 0 152"), "skin"),
        Layer(disc(28, 110, 8, 6).paired(), "blush"),
        solid(symmetric(_BEARDS[suit]), "hair"),
        Layer(pair("M12 152Q13 164 8 174M28 144Q28 154 23 162"), "hair_shade", 2.4),
        Layer(symmetric("M0 126L13 132C10 139 5 141 0 141"), "skin"),
        Layer(drawn("M-8 133Q0 137 8 133"), "lip", 2.6),
        solid(pair("M0 119C10 112 19 117 26 122C31 126 37 125 41 119C41 140 14 139 0 128"), "hair_shade"),
        _nose(92, 117, 8),
        *_eyes(95),
        Layer(pair("M9 84Q20 78 31 84"), "brow", 4.5),
    ]


def queens_hair(suit):
    if suit in "hc":
        return [
            solid(symmetric("M0 42C40 42 58 66 56 100C56 120 70 130 66 150C64 166 52 176 36 178L0 178"), "hair_shade")
        ]
    return [
        solid(symmetric("M0 42C40 42 56 66 54 100L40 140L0 140"), "hair_shade"),
        solid(disc(48, 112, 19, 23).paired(), "hair"),
        Layer(pair("M44 94L65 114M42 110L58 128M60 98L42 116M65 112L46 131"), "gold", 2),
    ]


def queens_head():
    return [
        solid(symmetric("M0 58L38 62L39 104C39 130 18 153 0 153"), "skin"),
        solid(pair("M0 48C34 46 52 70 46 112C38 92 12 92 0 66"), "hair"),
        Layer(pair("M10 62C18 76 34 78 42 92"), "hair_shade", 2),
        Layer(disc(24, 121, 8, 6).paired(), "blush"),
        _nose(106, 123, 5),
        *_eyes(105, lashes=True),
        Layer(pair("M9 94Q17 89 26 92"), "brow", 2.2),
        Layer(symmetric("M0 132C3 128 7 131 11.5 133C8 139 4 141 0 141"), "lip"),
        solid(petal(15, 11).at(38, 143).paired(), "gold"),
    ]


def jacks_head(suit):
    bob = "M0 58L46 62C58 82 56 104 58 118C68 124 64 144 48 143L0 143"
    crop = "M0 58L46 62C58 70 60 84 54 92C58 102 52 112 44 116L0 116"
    moustache = [Layer(pair("M1 125C8 121 14 128 23 123C19 133 7 131 1 128"), "brow")] if suit in "sd" else []
    return [
        solid(symmetric(bob if suit in "hs" else crop), "hair_shade"),
        solid(disc(41, 109, 7, 10).paired(), "skin_shade"),
        solid(symmetric("M0 62L40 62L40 112C40 136 18 156 0 156"), "skin"),
        solid(drawn("M-44 72Q0 60 44 72L42 102C36 94 32 86 30 79C14 88 -6 86 -16 79C-24 86 -34 86 -41 102"), "hair"),
        Layer(disc(26, 121, 7.5, 5.5).paired(), "blush"),
        _nose(103, 122, 6),
        *_eyes(104),
        Layer(pair("M9 93Q18 89 27 93"), "brow", 3),
        Layer(drawn("M-11 134Q0 142 11 134"), "lip", 3),
        *moustache,
    ]


def regalia(rank, suit):
    if rank == "k":
        return held(sword() if suit in "hs" else sceptre(suit))
    if rank == "q":
        return held(flower(suit))
    return held(halberd() if suit in "ds" else [_shaft(90)] + pennant(suit))


def portrait(rank, suit):
    """The figure with empty hands."""
    if rank == "k":
        return kings_robe(suit) + kings_head(suit) + kings_crown(suit)
    if rank == "q":
        return queens_collar() + queens_hair(suit) + queens_gown(suit) + queens_head() + queens_crown(suit)
    return jacks_doublet(suit) + jacks_head(suit) + jacks_cap(suit)


def figure(rank, suit):
    return portrait(rank, suit) + regalia(rank, suit)
