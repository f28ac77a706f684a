"""The cups of the win streak and the crowns of the daily challenge."""

from svg import group, place, rect, stroke

from .materials import AMETHYST, BRONZE, EMERALD, GOLD, RUBY, SAPPHIRE, SILVER, STONE, TOPAZ, WOOD, write
from .ornaments import ball, crown, edged, embossed_suit, faceted_star, gem, laurel, mirrored, shine, slab, sparkle

# A cup is drawn around x = 0, with its rim at y = 0 and its plinth ending at y = 96.
BOWLS = {
    "round": "M-29 3H29C30 34 20 52 0 54C-20 52-30 34-29 3Z",
    "tulip": "M-30 3H30C23 12 27 22 27 31C27 46 14 54 0 54C-14 54-27 46-27 31C-27 22-23 12-30 3Z",
    "cut": "M-30 3H30L25 38L8 54H-8L-25 38Z",
}
HANDLES = {
    "ring": "M25 12C52 4 50 38 19 41",
    "scroll": "M25 14C28 0 48 0 46 16C44 30 30 32 21 42",
    "angled": "M26 11H44L39 31L20 41",
}


def cup(metal, emblem, bowl="round", handle="ring", enamel=None, plinth=WOOD):
    body = enamel or metal
    return group(
        mirrored(stroke(HANDLES[handle], metal.deep, 8), stroke(HANDLES[handle], metal.base, 5.2),
                 stroke(HANDLES[handle], metal.light, 1.4, opacity=0.8)),
        edged("M-6 52H6C4 64 7 71 17 75V79H-17V75C-7 71-4 64-6 52Z", metal.round, metal.deep, 1.4),
        edged(BOWLS[bowl], body.round, body.deep),
        shine("M-20 13C-20 20-20.5 27-18 35", 3, 0.55),
        slab(-10, 53, 20, 6, 3, metal),
        slab(-33, -2, 66, 8, 4, metal),
        slab(-24, 78, 48, 15, 2.5, plinth),
        slab(-28, 91, 56, 6, 2.5, plinth),
        rect(-12, 82, 24, 6, metal.flat, rx=1.5),
        emblem,
    )


def wreath(metal, leaves):
    return place(0, 40, laurel(44, 146, 146 - 13 * leaves, metal, leaves, 0.92))


def wings(metal):
    feathers = [place(22, 44, edged("M0 0C8-14 26-16 40-10C34 2 16 6 0 0Z", metal.flat, metal.deep, 1.2), rotate=turn, scale=size)
                for turn, size in ((42, 0.72), (18, 0.88), (-6, 0.98))]
    return mirrored(feathers)


def glints(*places):
    return [sparkle(x, y, radius, GOLD.base) + sparkle(x, y, radius * 0.5) for x, y, radius in places]


# Each step up the ladder adds an ornament, so that cups differ in outline as well as in colour.
CUPS = {
    "default": place(64, 18, cup(STONE, embossed_suit("spade", 0, 27, 22, STONE), plinth=STONE)),
    "bronze": place(64, 18, cup(BRONZE, embossed_suit("club", 0, 27, 23, BRONZE))),
    "silver": place(64, 18, cup(SILVER, embossed_suit("heart", 0, 28, 23, SILVER), "tulip", "scroll")),
    "gold": place(64, 18, cup(GOLD, faceted_star(0, 27, 14, GOLD), handle="scroll"), glints((-46, -6, 7), (46, 52, 6))),
    "emerald": place(64, 18, cup(GOLD, gem(0, 27, 10.5, EMERALD, 6, 1.1), "cut", "angled", EMERALD), glints((46, -5, 7), (-42, 54, 6))),
    "ruby": place(64, 18, wreath(GOLD, 3), cup(GOLD, gem(0, 28, 11, RUBY, 8), "tulip", "ring", RUBY), glints((-45, -6, 7))),
    "sapphire": place(64, 24, wreath(SILVER, 4), cup(SILVER, gem(0, 27, 11, SAPPHIRE, 4, 1.2, SILVER), "cut", "angled", SAPPHIRE),
                      edged("M-22-2Q0-20 22-2Z", SILVER.round, SILVER.deep), ball(0, -15, 5.5, SAPPHIRE)),
    "topaz": place(64, 27, wings(GOLD), cup(GOLD, gem(0, 28, 11, TOPAZ, 5), "tulip", "scroll", TOPAZ),
                   [faceted_star(x, y, radius, GOLD) for x, y, radius in ((-21, -10, 7), (21, -10, 7), (0, -14, 11))]),
    "royal": place(64, 34, place(0, 0, wreath(GOLD, 5), place(0, -14, crown(GOLD, RUBY, velvet=RUBY), scale=0.54),
                                 cup(GOLD, gem(0, 27, 11, AMETHYST, 8), "round", "scroll", AMETHYST, AMETHYST),
                                 glints((-48, -14, 8), (48, -18, 6)), scale=0.93)),
}

CROWNS = {
    "empty": crown(STONE, None, 3),
    "bronze": crown(BRONZE, None, 3),
    "silver": crown(SILVER, SAPPHIRE),
    "gold": crown(GOLD, RUBY, velvet=RUBY),
}


def write_all():
    for name, drawing in CUPS.items():
        write(f"trophies/cup_{name}", 128, 128, drawing)
    for name, drawing in CROWNS.items():
        write(f"trophies/crown_{name}", 128, 128, place(64, 66, drawing, scale=1.14))
