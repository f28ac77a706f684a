"""The pictures at the head of popups: one object on a soft patch of colour, 240 x 150."""

from svg import circle, ellipse, group, mix, path, place, rect, stroke

from . import lettering, rewards, trophies
from .materials import AMETHYST, BRONZE, DIAMOND, EMERALD, FELT, GOLD, INK, PAPER, RUBY, SAPPHIRE, SILVER, TOPAZ, WOOD, write
from .ornaments import ball, card, crown, edged, faceted_star, mirrored, shine, slab, sparkle, suit
from .rewards import token

CREAM = "#fff9ec"
TICK = stroke("M4.5 12.5l5 5 10-10.5", "#fff", 3.6)


def stage(tint, *subject):
    patch = "M-86 14C-94-30-52-66-2-66C44-66 92-48 90 0C88 44 52 66 0 66C-46 66-80 52-86 14Z"
    accent = mix(tint.base, CREAM, 0.35)
    return place(120, 75, path(patch, mix(tint.base, CREAM, 0.62 if tint is DIAMOND else 0.84)),
                 sparkle(-92, -38, 8, GOLD.base), sparkle(98, 34, 7, GOLD.base), sparkle(84, -52, 5, accent),
                 circle(-100, 28, 3, accent), circle(-74, -58, 2, accent), circle(104, -14, 2.2, accent), subject)


def cards():
    return [card(-42, 4, -20, "club", 1.2), card(-2, -5, -2, "heart", 1.2), card(40, 4, 18, "spade", 1.2)]


def no_internet():
    cloud = "M-38 34A25 25 0 0 1-41-15A36 36 0 0 1 28-22A28 28 0 0 1 36 34Z"
    waves = "M-24-4A34 34 0 0 1 20-4M-14 8A19 19 0 0 1 10 8"
    return [place(0, 0, edged(cloud, "#fff", SILVER.shade), stroke(waves, SILVER.shade, 6), circle(-2, 20, 4.5, SILVER.shade), scale=1.08),
            token(46, 32, 17, RUBY, stroke("M6 6l12 12M18 6L6 18", "#fff", 3.6))]


def update():
    rocket = group(
        path("M-11 34C-14 50-4 58 0 72C4 58 14 50 11 34Z", TOPAZ.flat), path("M-6 34C-7 44-2 49 0 57C2 49 7 44 6 34Z", GOLD.light),
        mirrored(edged("M16 4C30 12 35 26 33 42L13 30Z", RUBY.flat, RUBY.deep)), slab(-12, 28, 24, 9, 3, SILVER),
        edged("M0-62C24-42 27-4 16 31H-16C-27-4-24-42 0-62Z", PAPER.round, SILVER.deep),
        edged("M0-62C8-55 14-46 17-36Q0-31-17-36C-14-46-8-55 0-62Z", RUBY.round, RUBY.deep),
        circle(0, -13, 12, GOLD.flat, stroke=GOLD.deep, stroke_width=1.2), ball(0, -13, 8, SAPPHIRE), suit("spade", 0, 14, 13, INK))
    puffs = [circle(x, y, r, "#fff") for x, y, r in ((-56, 36, 12), (-40, 42, 13), (-69, 42, 7), (44, 30, 10), (57, 33, 7), (33, 34, 6))]
    return [puffs, place(2, -4, rocket, rotate=36)]


def rate_us():
    return [card(0, -12, 6, "heart", 1.25),
            [faceted_star(x, y, r, GOLD) for x, y, r in ((-66, 18, 15), (66, 18, 15), (-37, 32, 18), (37, 32, 18), (0, 39, 23))]]


def calendar():
    days = [rect(-37 + 20 * (i % 4), -10 + 19 * (i // 4), 14, 13, EMERALD.base if i < 6 else PAPER.shade, rx=3.5) for i in range(12)]
    return [place(-8, 0, slab(-47, -44, 94, 96, 11, PAPER, "#fff"),
                  edged("M-47-19V-33Q-47-44-36-44H36Q47-44 47-33V-19Z", RUBY.flat, RUBY.deep, 1.4),
                  slab(-28, -53, 8, 20, 4, SILVER), slab(20, -53, 8, 20, 4, SILVER), days, rotate=-5),
            place(46, 30, crown(GOLD, RUBY, velvet=RUBY), scale=0.62, rotate=10)]


def privacy():
    shield = "M0-56Q22-43 46-43V2C46 30 24 48 0 58C-24 48-46 30-46 2V-43Q-22-43 0-56Z"
    return [edged(shield, SILVER.flat, SILVER.deep), place(0, 0, edged(shield, EMERALD.flat, EMERALD.deep), scale=0.84),
            stroke("M-11-4V-13A11 11 0 0 1 11-13V-4", "#fff", 5.5), slab(-19, -7, 38, 31, 6, GOLD, GOLD.flat),
            circle(0, 5, 4, GOLD.deep), stroke("M0 6V15", GOLD.deep, 3.6)]


def warning():
    sign = "M-9-46Q0-60 9-46L54 33Q61 48 44 48H-44Q-61 48-54 33Z"
    return [card(-42, -6, -20, back=SAPPHIRE), card(42, -6, 20, "diamond"), edged(sign, GOLD.flat, GOLD.deep),
            shine("M-4-36L-22-4", 3.5), path("M-6.5-14A6.5 6.5 0 0 1 6.5-14L4 15A4 4 0 0 1-4 15Z", INK), circle(0, 31, 6, INK)]


def goodbye():
    steam = [stroke(f"M{x} -24c-9-9 9-15 0-27", "#fff", 4.5) for x in (8, 24, 40)]
    return [card(-48, 4, -14, "heart", 1.1), steam, ellipse(24, 46, 52, 9, PAPER.flat, stroke=PAPER.deep, stroke_width=1.4),
            stroke("M56 0C82-6 78 30 48 29", FELT.deep, 9), stroke("M56 0C82-6 78 30 48 29", FELT.base, 6),
            edged("M-14-10H62C62 24 50 45 24 45C-2 45-14 24-14-10Z", FELT.round, FELT.deep),
            ellipse(24, -10, 38, 7, PAPER.base, stroke=FELT.deep, stroke_width=1.4), ellipse(24, -9, 32, 4.4, WOOD.base),
            suit("spade", 24, 19, 22, GOLD.base)]


def podium():
    steps = [slab(x - 23, top, 46, 58 - top, 4, metal, metal.flat) + lettering.text(figure, x, (top + 58) / 2, 14, metal.deep, 4.4)
             for x, top, metal, figure in ((-45, 22, SILVER, "2"), (45, 31, BRONZE, "3"), (0, 8, GOLD, "1"))]
    return [steps, place(-41, -65, trophies.CUPS["gold"], scale=0.64), faceted_star(-46, 5, 12, SILVER), faceted_star(46, 15, 11, BRONZE)]


def bell():
    body = "M-44 34C-32 22-31 12-31-8C-31-52 31-52 31-8C31 12 32 22 44 34Z"
    return [mirrored(stroke("M52-26Q62-10 58 8M64-36Q77-14 72 10", TOPAZ.base, 4, opacity=0.6)),
            place(0, -2, ball(0, 44, 11, TOPAZ), ball(0, -45, 7, GOLD), edged(body, GOLD.round, GOLD.deep), slab(-47, 31, 94, 10, 5, GOLD),
                  shine("M-20 6V-8Q-20-24-10-30", 4), rotate=10),
            token(30, -34, 12, RUBY, suit("heart", 12, 12.5, 17, "#fff"))]


def themes():
    brush = group(edged("M-4 4H4L3 60Q0 65-3 60Z", WOOD.round, WOOD.deep, 1.2), slab(-5.5, -8, 11, 14, 2, SILVER),
                  edged("M-5.5-8C-14-20-4-28 2-38C4-27 14-19 5.5-8Z", TOPAZ.flat, TOPAZ.deep, 1.2))
    return [card(-42, 4, -20, back=SAPPHIRE, scale=1.15), card(28, 2, 16, back=EMERALD, scale=1.15), card(-7, -4, -2, back=AMETHYST, scale=1.25),
            place(62, 2, brush, rotate=26)]


def support():
    return [edged("M-10-6H52Q66-6 66 8V28Q66 42 54 42V56L38 42H-10Q-24 42-24 28V8Q-24-6-10-6Z", "#fff", PAPER.deep),
            suit("heart", 38, 21, 22, RUBY.base),
            edged("M-50-50H14Q30-50 30-34V-6Q30 10 14 10H-30L-50 27V10Q-66 10-66-6V-34Q-66-50-50-50Z", EMERALD.flat, EMERALD.deep),
            [circle(x, -20, 6, "#fff") for x in (-39, -18, 3)]]


def finish():
    piles = [card(x, 0, 0, name, 0.78, rank="K") for x, name in ((-63, "spade"), (-21, "heart"), (21, "club"), (63, "diamond"))]
    return [place(0, -10, piles), token(0, 36, 19, EMERALD, TICK)]


ILLUSTRATIONS = {
    "bell": stage(GOLD, bell()),
    "calendar": stage(EMERALD, calendar()),
    "cards": stage(EMERALD, cards()),
    "finish": stage(EMERALD, finish()),
    "gift": stage(GOLD, place(0, 2, rewards.gift(), scale=1.05)),
    "goodbye": stage(TOPAZ, goodbye()),
    "hint": stage(DIAMOND, rewards.hint()),
    "no_internet": stage(DIAMOND, no_internet()),
    "podium": stage(EMERALD, podium()),
    "privacy": stage(EMERALD, privacy()),
    "rate_us": stage(RUBY, rate_us()),
    "shuffle": stage(DIAMOND, place(0, 0, rewards.shuffle(), scale=1.08)),
    "streak": stage(TOPAZ, card(-42, 8, -18, "spade"), card(42, 8, 18, "diamond"), rewards.flame()),
    "support": stage(DIAMOND, support()),
    "themes": stage(AMETHYST, themes()),
    "update": stage(DIAMOND, update()),
    "video": stage(AMETHYST, place(-10, -6, rewards.video(), rotate=-5), place(46, 28, rewards.gift(), scale=0.5, rotate=8)),
    "warning": stage(TOPAZ, warning()),
}


def write_all():
    for name, drawing in ILLUSTRATIONS.items():
        write(f"illustrations/{name}", 240, 150, drawing)
