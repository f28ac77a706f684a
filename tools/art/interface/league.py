"""The badges of the leagues and the medals of the first three places."""

from svg import circle, group, mix, outline, path, place, star, stroke

from . import lettering
from .materials import BRONZE, DIAMOND, EMERALD, FELT, GOLD, RUBY, SAPPHIRE, SILVER, STONE, TOPAZ, WOOD, AMETHYST, write
from .ornaments import crown, edged, faceted_star, gem, laurel, mirrored, suit

SHIELD = "M0-44Q17-34 36-34V4C36 26 18 39 0 47C-18 39-36 26-36 4V-34Q-17-34 0-44Z"
SHIELD_LEFT = "M0-44V47C-18 39-36 26-36 4V-34Q-17-34 0-44Z"


def shield(rim, field, *charge):
    inner = edged(SHIELD, field.flat, rim.deep) + path(SHIELD_LEFT, "#fff", opacity=0.13)
    return group(edged(SHIELD, rim.flat, rim.deep), place(0, 0, inner, scale=0.8), charge)


def raised_suit(name, field, colour):
    return suit(name, 0, 2, 36, field.deep) + suit(name, 0, 0, 36, colour)


def ribbon(material):
    tail = edged("M24 26H55L48 35L55 44H24Z", material.shade, material.deep, 1.3)
    return mirrored(tail) + edged("M-40 19Q0 29 40 19V37Q0 47-40 37Z", material.round, material.deep, 1.3)


def stars(count, material):
    offsets = [(i - (count - 1) / 2) * 19 for i in range(count)]
    return [faceted_star(x, 33.5 - abs(x) / 12, 6.5, material) for x in offsets]


def wings(metal, count):
    feather = edged("M0 0C6-14 22-19 36-17C32-3 16 4 0 0Z", metal.flat, metal.deep, 1.2)
    return mirrored([place(25, 16 - 10 * i, feather, rotate=26 - 15 * i, scale=0.74 + 0.08 * i) for i in range(count)])


def ranked(rim, field, charge, band, rank):
    return shield(rim, field, place(0, -5, charge, scale=0.9)) + ribbon(band) + group(stars(rank, GOLD))


BADGES = {
    "default": shield(STONE, STONE, raised_suit("spade", STONE, "#fff")),
    "intern": shield(WOOD, FELT, raised_suit("club", FELT, "#fff6dc")),
    "novice": shield(SILVER, TOPAZ, raised_suit("diamond", TOPAZ, "#fff6dc")),
    "bronze": ranked(BRONZE, BRONZE, raised_suit("club", BRONZE, BRONZE.light), FELT, 1),
    "silver": ranked(SILVER, SAPPHIRE, raised_suit("heart", SAPPHIRE, "#fff"), SAPPHIRE, 2),
    "gold": ranked(GOLD, GOLD, raised_suit("spade", GOLD, "#fffbe6"), RUBY, 3),
    "emerald": laurel(44, 158, 72, GOLD, 6, 0.95) + shield(GOLD, FELT, gem(0, 0, 15, EMERALD, 6, 1.1)),
    "ruby": wings(GOLD, 3) + shield(GOLD, RUBY, gem(0, 0, 16, RUBY, 8)),
    "diamond": place(0, 10, wings(SILVER, 4), shield(SILVER, AMETHYST, gem(0, 1, 16, DIAMOND, 4, 1.2, SILVER)),
                     place(0, -52, crown(GOLD, DIAMOND), scale=0.5), scale=0.92),
}


def medal(place_number, metal, band):
    """A rosette, whose figure is still large at the size of a table row."""
    tail = edged("M2 20L26 10L42 52L27 49L19 61Z", band.flat, band.deep)
    figure = str(place_number)
    nudge = -2 if place_number == 1 else 0
    return group(
        mirrored(tail),
        edged(outline(star(0, -8, 49, 44, 18)), metal.flat, metal.deep, 2),
        circle(0, -8, 36, mix(metal.base, metal.light, 0.35), stroke=metal.shade, stroke_width=3),
        stroke("M-27-18A29 29 0 0 1-10-35", "#fff", 3, opacity=0.7),
        lettering.text(figure, nudge, -8, 36, mix(metal.deep, "#000000", 0.3), 4.8),
    )


def write_all():
    for name, drawing in BADGES.items():
        write(f"league/{name}", 128, 128, place(64, 62, drawing, scale=1.06))
    for number, (metal, band) in enumerate(((GOLD, RUBY), (SILVER, SAPPHIRE), (BRONZE, EMERALD)), start=1):
        write(f"league/medal_{number}", 128, 128, place(64, 62, medal(number, metal, band)))
