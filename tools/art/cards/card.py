"""What every card shares: its size and outline, the suits and the lettering."""

from functools import cache
from pathlib import Path

from fontTools.ttLib import TTFont

import svg

from .shape import ContourPen, Shape, box, join, petal, symmetric

WIDTH, HEIGHT, RADIUS = 250, 350, 20
MIDDLE = WIDTH / 2
PAPER = "#fffdf7"

SUITS = "hdcs"
RANKS = ["a", *map(str, range(2, 11)), "j", "q", "k"]
COURTS = ("j", "q", "k")

# Each suit is 100 high and centred on the origin.
_SUIT_SHAPES = {
    "h": symmetric("M0 -26C4 -40 14 -47 26 -47C41 -47 51 -35 51 -20C51 7 18 24 0 50"),
    "d": symmetric("M0 -52C12 -33 26 -15 42 0C26 15 12 33 0 52"),
    "c": symmetric(
        "M0 -50C14 -50 23 -40 23 -28C23 -21 20 -15 15 -10C32 -19 51 -8 51 11C51 25 41 34 29 34C19 34 10 29 5 20"
        "C6 34 10 43 19 50L0 50"
    ),
    "s": symmetric("M0 -52C15 -28 47 -14 47 11C47 24 38 33 26 33C17 33 9 28 5 21C6 34 10 43 19 50L0 50"),
}

_FONTS = Path("/usr/share/fonts")


def is_red(suit):
    return suit in "hd"


def pip(suit, x, y, size, rotate=0):
    return _SUIT_SHAPES[suit].at(x, y, size / 100, rotate)


def laurel(radius, pairs, step=17):
    """Two branches that rise around the origin."""
    angles = [168 - step * i for i in range(pairs)]
    leaf = petal(25, 11)
    leaves = join(
        leaf.at(*svg.polar(radius, angle), rotate=angle - 90 + lean) for angle in angles for lean in (-36, 26)
    )
    return leaves.paired()


def inset(margin):
    return box(margin, margin, WIDTH - 2 * margin, HEIGHT - 2 * margin, max(RADIUS - margin, 6))


def hairline(colour="#8d8a80"):
    return inset(0.9).edge(colour, 1.8)


@cache
def _font(name):
    file = min(_FONTS.rglob(f"{name}.?tf"), default=None)
    if not file:
        raise SystemExit(f"The font {name} is not installed under {_FONTS}.")
    return TTFont(file)


@cache
def _glyph(font_name, character):
    font = _font(font_name)
    glyphs = font.getGlyphSet()
    name = font.getBestCmap()[ord(character)]
    pen = ContourPen(glyphs)
    # Old-style figures dip below the line, so take the lining ones where a font has both.
    glyphs[f"{name}.lf" if f"{name}.lf" in glyphs else name].draw(pen)
    return Shape(pen.contours)


def lettering(text, font, height, max_width):
    """Capitals of the given height with their top left corner at the origin, narrowed if they would be too wide."""
    scale = height / _glyph(font, "K").bounds()[3]
    letters, x = [], 0
    for character in text.upper():
        letter = _glyph(font, character).mapped(lambda u, v: (u * scale, height - v * scale))
        left, _, right, bottom = letter.bounds()
        # A long tail would be hidden by the card above, so such a letter is shortened.
        squeeze = min(1, 1.12 * height / bottom)
        narrow = 0.8 if character == "1" else 1
        letters.append(letter.mapped(lambda u, v: (x + (u - left) * narrow, v * squeeze)))
        x += (right - left) * narrow + height * 0.08
    word = join(letters)
    return word.at(0, 0, stretch=min(1, max_width / word.bounds()[2]))


def centred(shape, x, top):
    left, _, right, _ = shape.bounds()
    return shape.at(x - (left + right) / 2, top)
