"""The face packs. Each is a function from a rank and a suit to the elements of that card."""

import svg

from . import courts
from .card import COURTS, HEIGHT, MIDDLE, PAPER, WIDTH, hairline, inset, is_red, lettering, pip
from .shape import box, disc, drawn, join, petal, star

RED, BLACK, GOLD = "#d01f2e", "#1c1e29", "#f0b63c"

# Only the top strip of a covered card shows, and only its left side in a fan of three.
INDEX_TOP, INDEX_HEIGHT, INDEX_WIDTH = 13, 70, 90
BODY_MIDDLE = 216

_SKIN = {"h": "#fbd5b5", "d": "#eab88e", "c": "#c98d62", "s": "#f6cfb0"}
_HAIR = {
    "k": {"h": "#c9742e", "d": "#f1ede6", "c": "#4d3a36", "s": "#dfe2ea"},
    "q": {"h": "#b5502a", "d": "#5e382b", "c": "#3b3040", "s": "#e2b25c"},
    "j": {"h": "#e0a648", "d": "#70402a", "c": "#3b3040", "s": "#8a5231"},
}


def _index(rank, suit, font, colour):
    return [
        lettering(rank, font, INDEX_HEIGHT, INDEX_WIDTH).at(14, INDEX_TOP).fill(colour),
        pip(suit, WIDTH - 50, INDEX_TOP + INDEX_HEIGHT / 2, INDEX_HEIGHT).fill(colour),
    ]


def _right_half(x=MIDDLE):
    return box(x, 0, WIDTH, HEIGHT)


def _laurel(radius, leaves, first=168, step=17):
    """Two branches that rise around the origin."""
    angles = [first - step * i for i in range(leaves)]
    leaf = petal(24, 11)
    return join(
        leaf.at(*svg.polar(radius, angle), rotate=angle - 90 + lean) for angle in angles for lean in (-30, 34)
    ).paired()


def standard(rank, suit):
    """One large suit, or a large figure that rises from the lower edge."""
    red = is_red(suit)
    colour = RED if red else BLACK
    if rank in COURTS:
        robe, trim = (RED, "#7d1a33") if red else ("#2c4a86", "#1d2440")
        palette = courts.palette(robe, trim, GOLD, _SKIN[suit], _HAIR[rank][suit])
        figure = courts.moved(courts.figure(rank, suit), MIDDLE, 90)
        body = [disc(MIDDLE, 216, 108).fill("#fbe2d4" if red else "#dde6f2"), courts.painted(figure, palette, inset(1))]
    else:
        large = pip(suit, MIDDLE, BODY_MIDDLE - (4 if rank == "a" else 0), 128 if rank == "a" else 172)
        body = [large.fill("#dd2c38" if red else "#303444"), large.cropped(_right_half()).fill("#c41a2a" if red else BLACK)]
        if rank == "a":
            body.append((_laurel(96, 8) + star(0, -100, 13, 4.5)).at(MIDDLE, BODY_MIDDLE).fill("#dba73a"))
    return [inset(0).fill(PAPER), body, _index(rank, suit, "Lato-Heavy", colour), hairline()]


PACKS = [standard]


def icon(pack):
    """A gallery tile: the pack's king lying on two of its other cards."""
    fan = [("a", "s", 0, 0), ("7", "d", 32, 58), ("k", "h", 65, 116)]
    return [svg.place(x, y * 0.78, pack(rank, suit), scale=0.74) for rank, suit, x, y in fan]
