"""The app icon and the preloader's logo."""

from svg import defs, group, place, radial_gradient, rect, stroke

from . import lettering
from .materials import FELT, GOLD, RUBY, write
from .ornaments import card, crown, mirrored, sparkle, suit


def emblem():
    """Three fanned cards under a crown, about 130 units wide."""
    return group(card(-30, 12, -20, "heart", 1.05), card(30, 12, 20, "diamond", 1.05), card(0, 6, 0, "spade", 1.2),
                 place(0, -54, crown(GOLD, RUBY, velvet=RUBY), scale=0.5))


def app_icon():
    felt = radial_gradient("table", 256, 210, 360, (0, "#27a06c"), (0.6, FELT.base), (1, FELT.shade))
    return [defs(felt), rect(0, 0, 512, 512, "url(#table)", rx=112),
            rect(18, 18, 476, 476, "none", rx=96, stroke=GOLD.base, stroke_width=5, stroke_opacity=0.75),
            place(256, 290, emblem(), scale=3.1), sparkle(104, 122, 24, GOLD.light), sparkle(410, 138, 16, GOLD.light)]


def logo():
    name = [lettering.text("CINDRA", 200, 224 + drop, 52, colour, pen, 8.5)
            for drop, colour, pen in ((5, FELT.deep, 6.4), (2.5, GOLD.deep, 5.2), (0, GOLD.base, 5.2), (-1.5, GOLD.light, 1.3))]
    flourish = place(200, 286, mirrored(stroke("M126 0H160", GOLD.base, 1.6), suit("diamond", 116, 0, 11, GOLD.base)))
    return [place(200, 110, emblem(), scale=1.42), sparkle(92, 52, 11, GOLD.light), sparkle(306, 40, 8, GOLD.light), sparkle(328, 74, 5, GOLD.base),
            name, lettering.text("SOLITAIRE", 200, 286, 17, "#fff9ec", 3.2, 13), flourish]


def write_all():
    write("app_icon", 512, 512, app_icon())
    write("logo", 400, 310, logo())
