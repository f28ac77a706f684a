"""The woodland court: a lion, a cat and a fox in the clothes of the court figures."""

from . import courts
from .courts import Layer, solid
from .shape import disc, drawn, pair, petal, symmetric


def _eyes(x, y):
    almond = drawn("M-9 3C-7 -8 6 -9 10 -3C8 6 -2 8 -9 3")
    return [
        Layer(almond.at(x, y).paired(), "ink"),
        Layer(disc(x - 2, y - 2.5, 2.2) + disc(-x - 2, y - 2.5, 2.2), "light"),
    ]


def _snout(y, width):
    return [
        Layer(symmetric(f"M0 {y}C{width * 1.6} {y - 1} {width} {y + width * 0.8} 0 {y + width * 1.2}"), "ink"),
        Layer(
            pair(f"M0 {y + width}V{y + width + 5}Q{width} {y + width + 13} {width * 1.9} {y + width + 4}"), "ink", 2.2
        ),
    ]


def _lion(suit):
    return [
        *courts.kings_robe(suit),
        solid(petal(56, 50).at(0, -26).around(14).at(0, 116), "hair_shade"),
        Layer(petal(46, 36).at(0, -24).around(14, 180 / 14).at(0, 116), "hair"),
        solid(disc(47, 78, 13).paired(), "skin"),
        Layer(disc(47, 79, 7).paired(), "skin_shade"),
        solid(symmetric("M0 62L36 64C52 90 48 122 34 142C26 158 14 166 0 166"), "skin"),
        Layer(symmetric("M0 88L7 90L14 122L0 122"), "skin_shade"),
        Layer(disc(13, 138, 16, 13).paired(), "light"),
        Layer(disc(0, 152, 13, 12), "light"),
        *_eyes(21, 101),
        Layer(pair("M11 89Q22 83 33 89"), "hair_shade", 3.5),
        *_snout(121, 11),
        *courts.kings_crown(suit),
    ]


def _cat(suit):
    return [
        *courts.queens_collar(),
        *courts.queens_gown(suit),
        solid(pair("M20 72C30 56 44 44 58 40C64 60 60 84 52 100"), "skin"),
        Layer(pair("M34 72C40 62 46 56 53 53C55 64 54 76 50 86"), "blush"),
        solid(symmetric("M0 64C32 64 52 82 55 108L62 122L54 124C44 148 20 155 0 155"), "skin"),
        Layer(symmetric("M0 100C6 116 30 122 32 138C26 150 12 154 0 154"), "light"),
        Layer((petal(22, 7).at(0, 94) + petal(16, 6).at(12, 88, rotate=10).paired()), "skin_shade"),
        *_eyes(23, 108),
        Layer(pair("M31 104L39 99"), "ink", 2.4),
        *_snout(123, 6),
        Layer(pair("M26 131L58 130M26 137L54 144"), "ink", 1.4),
        *courts.moved(courts.queens_crown(suit), 0, 22, 0.82),
    ]


def _fox(suit):
    return [
        *courts.jacks_doublet(suit),
        solid(pair("M18 72C28 48 44 30 60 24C68 50 62 82 50 100"), "skin"),
        Layer(pair("M34 72C40 56 48 46 55 41C58 56 55 74 49 86"), "brow"),
        solid(symmetric("M0 62C32 62 50 80 54 102L70 122C48 140 22 146 10 162Q5 166 0 166"), "light"),
        Layer(symmetric("M0 62C32 62 50 80 54 102L64 115C38 106 16 118 9 150L0 150"), "skin"),
        *_eyes(23, 104),
        Layer(disc(0, 150, 9, 7), "ink"),
        *courts.moved(courts.jacks_cap(suit), 2, 22, 0.74),
    ]


COATS = {"k": ("#eebb66", "#b8642a"), "q": ("#b9b4b8", "#6d6670"), "j": ("#e5772e", "#8a4420")}


def figure(rank, suit):
    return {"k": _lion, "q": _cat, "j": _fox}[rank](suit) + courts.regalia(rank, suit)
