"""Pictures of what a player can win. Each is drawn around the origin and fills about 110 units."""

from svg import circle, defs, group, mix, path, place, polar, polygon, radial_gradient, rect, stroke

from . import lettering
from .materials import AMETHYST, EMERALD, GOLD, INK, PAPER, RUBY, SAPPHIRE, SILVER, TOPAZ, write
from .ornaments import card, edged, faceted_star, mirrored, shine, slab


def hint():
    beams = [stroke("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(41, a, 0, -8), *polar(49, a, 0, -8)), GOLD.base, 5)
             for a in (-105, -70, -35, 0, 35, 70, 105)]
    return group(
        beams,
        slab(-7, 46, 14, 10, 5, SILVER, SILVER.shade),
        edged("M-14 32C-14 18-32 12-32-8A32 32 0 0 1 32-8C32 12 14 18 14 32Z", GOLD.flat, GOLD.deep),
        stroke("M-5 31V14L-11 2Q-5 7 0 0Q5 7 11 2L5 14V31", mix(GOLD.shade, GOLD.deep, 0.4), 2.6),
        shine("M-22-8A22 22 0 0 1-6-29", 5, 0.85),
        slab(-14, 41, 28, 9, 4.5, SILVER),
        slab(-16, 32, 32, 9, 4.5, SILVER),
    )


def token(x, y, radius, material, *glyph):
    """A round badge with a white glyph, which is drawn on a 24-unit grid."""
    return group(circle(x, y + 1.5, radius + 3, "#000", opacity=0.13), circle(x, y, radius + 3, "#fff"),
                 circle(x, y, radius, material.flat), place(x - radius * 0.66, y - radius * 0.66, glyph, scale=radius * 0.055))


def shuffle():
    arrows = "M2 7h3c6 0 6 10 12 10h4M2 17h3c6 0 6-10 12-10h4M18.5 3.5L22 7l-3.5 3.5M18.5 13.5L22 17l-3.5 3.5"
    return group(card(-20, -10, -16, back=SAPPHIRE, scale=1.1), card(17, -12, 13, "heart", 1.1),
                 token(0, 27, 26, EMERALD, stroke(arrows, "#fff", 2.6)))


def no_ads():
    return group(circle(0, 0, 50, PAPER.flat), lettering.text("AD", -1, 0, 29, INK, 4.4, 7),
                 stroke("M-31-31L31 31", RUBY.base, 7),
                 circle(0, 0, 48, "none", stroke=RUBY.deep, stroke_width=14), circle(0, 0, 48, "none", stroke=RUBY.base, stroke_width=11),
                 shine("M-45-17A48 48 0 0 1-17-45", 3, 0.55))


def gift(paper=RUBY):
    loop = edged("M0-24C6-52 38-54 32-34C29-25 12-23 0-24Z", GOLD.flat, GOLD.deep) + path("M7-27C13-40 25-42 23-35C21-30 14-28 7-27Z", GOLD.deep, opacity=0.5)
    return group(mirrored(loop), slab(-39, -6, 78, 56, 6, paper), rect(-38.3, -4, 76.6, 8, paper.deep, opacity=0.35),
                 slab(-9, -6, 18, 56, 0, GOLD), slab(-46, -24, 92, 22, 5, paper), slab(-11, -24, 22, 22, 0, GOLD),
                 slab(-9, -34, 18, 13, 6, GOLD), shine("M-38-17H-24", 3))


def flame():
    return group(
        edged("M0 54C-25 54-41 37-41 15C-41 0-34-13-25-22C-24-14-20-9-16-7C-18-27-9-45 8-55C7-31 41-19 41 15C41 37 25 54 0 54Z", RUBY.flat, RUBY.deep),
        path("M0 51C-19 51-31 39-31 23C-31 15-28 9-25 5C-21 11-15 12-9 10C-12-6-7-20 2-29C5-11 31-3 31 23C31 39 19 51 0 51Z", TOPAZ.flat),
        path("M0 50C-11 50-17 43-17 35C-17 23-3 20 2 6C7 18 17 24 17 35C17 43 11 50 0 50Z", GOLD.flat),
    )


def video():
    return group(slab(-52, -38, 104, 76, 18, AMETHYST, AMETHYST.flat), shine("M-42-14V-18Q-42-28-32-28H-24", 3.5, 0.5),
                 path("M-11-17L19 0L-11 17Z", "#fff", stroke="#fff", stroke_width=7, stroke_linejoin="round"))


def rays():
    """The light behind a prize."""
    beams = [polygon([(0, 0), polar(64, a - 6), polar(64, a + 6)], "url(#beam)") for a in range(0, 360, 24)]
    return group(defs(radial_gradient("beam", 0, 0, 63, (0, "#ffe9a0", 0.42), (0.45, "#ffe9a0", 0.13), (1, "#ffe9a0", 0)),
                      radial_gradient("halo", 0, 0, 40, (0, "#ffe9a0", 0.45), (0.5, "#ffe9a0", 0.12), (1, "#ffe9a0", 0))),
                 beams, circle(0, 0, 40, "url(#halo)"))


REWARDS = {"hint": hint(), "shuffle": shuffle(), "no_ads": no_ads(), "gift": gift(), "flame": flame(), "video": video(),
           "star": faceted_star(0, 5, 57, GOLD), "rays": rays()}


def write_all():
    for name, drawing in REWARDS.items():
        write(f"rewards/{name}", 128, 128, place(64, 64, drawing))
