"""Shapes that trophies, badges and illustrations share. Each is drawn around the origin or a given centre."""

from svg import circle, ellipse, group, mix, outline, path, place, polar, polygon, rect, star, stroke

from . import lettering
from .materials import GOLD, INK, PAPER, RUBY

# Each suit is about 20 units tall.
SUITS = {
    "heart": "M0 9.5C-3 5.5-10 1.5-10-4A5.2 5.2 0 0 1 0-5.5A5.2 5.2 0 0 1 10-4C10 1.5 3 5.5 0 9.5Z",
    "diamond": "M0-10.5Q3.3-4.5 8.3 0Q3.3 4.5 0 10.5Q-3.3 4.5-8.3 0Q-3.3-4.5 0-10.5Z",
    "spade": "M0-10.5C3-6 9.5-3 9.5 2A4.6 4.6 0 0 1 1.2 4.6Q1.5 8 3.6 10H-3.6Q-1.5 8-1.2 4.6"
             "A4.6 4.6 0 0 1-9.5 2C-9.5-3-3-6 0-10.5Z",
    "club": "M-3.2-2.2A4.7 4.7 0 1 1 3.2-2.2A4.7 4.7 0 1 1 1.2 4.4Q1.5 8 3.6 10H-3.6Q-1.5 8-1.2 4.4"
            "A4.7 4.7 0 1 1-3.2-2.2Z",
}


def mirrored(*children):
    return group(*children) + place(0, 0, *children, flip=True)


def edged(d, paint, edge, width=1.6):
    """A filled shape with a thin darker edge, which keeps it crisp on cream and on felt alike."""
    return path(d, paint, stroke=edge, stroke_width=width, stroke_linejoin="round")


def slab(x, y, width, height, radius, material, paint=None):
    return rect(x, y, width, height, paint or material.round, rx=radius, stroke=material.deep, stroke_width=1.4)


def ball(x, y, radius, material):
    return circle(x, y, radius, material.flat, stroke=material.deep, stroke_width=1.2) + circle(
        x - radius * 0.3, y - radius * 0.35, radius * 0.28, "#fff", opacity=0.8)


def shine(d, width=3, opacity=0.6):
    return stroke(d, "#fff", width, opacity=opacity)


def suit(name, x, y, size, paint):
    return place(x, y, path(SUITS[name], paint), scale=size / 20)


def embossed_suit(name, x, y, size, material):
    return suit(name, x, y + 1.3, size, material.light) + suit(name, x, y, size, mix(material.shade, material.deep, 0.5))


def sparkle(x, y, radius, colour="#fff", opacity=None):
    return place(x, y, path("M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z", colour, opacity=opacity),
                 scale=radius / 10)


def faceted_star(x, y, radius, material):
    corners = star(x, y, radius, radius * 0.5)
    facets = [polygon(((x, y), corners[i], corners[i + 1]), material.shade, opacity=0.55) for i in range(0, 10, 2)]
    edge = polygon(corners, material.deep, stroke=material.deep, stroke_width=min(3, radius / 4), stroke_linejoin="round")
    return edge + polygon(corners, mix(material.light, material.base, 0.6)) + group(facets)


def gem(x, y, radius, material, sides=6, stretch=1.0, setting=GOLD):
    """A cut stone seen from above, in a metal setting."""
    def corners(share):
        points = (polar(radius * share, 360 * i / sides) for i in range(sides))
        return [(x + px, y + py * stretch) for px, py in points]

    rim, table = corners(1), corners(0.55)
    facets = []
    for i in range(sides):
        j = (i + 1) % sides
        lit = -polar(1, 360 * (i + 0.5) / sides + 40)[1]
        tone = mix(material.base, material.light if lit > 0 else material.deep, abs(lit) * 0.85)
        facets.append(polygon((rim[i], rim[j], table[j], table[i]), tone))
    return group(edged(outline(corners(1.3)), setting.flat, setting.deep, 1.1), polygon(rim, material.base), facets,
                 polygon(table, mix(material.base, material.light, 0.3)))


def laurel(radius, start, end, material, leaves=6, size=1.0):
    """Two branches that rise around the origin from the angle `start` to `end`."""
    leaf = edged("M0 0C-5-4-4.5-11 0-15C4.5-11 5-4 0 0Z", material.flat, material.deep, 1.1)
    branch = []
    for i in reversed(range(leaves)):
        angle = start + (end - start) * i / (leaves - 1)
        turns = (-90,) if i == leaves - 1 else (-122, -52)
        branch += [place(*polar(radius, angle), leaf, rotate=angle + turn, scale=size) for turn in turns]
    return mirrored(branch)


def crown(metal, stone, points=5, velvet=None):
    """About 100 units wide, standing on y = 36."""
    if points == 3:
        tips, dips = [(-44, -18), (0, -32), (44, -18)], [(-19, 18), (19, 18)]
    else:
        tips, dips = [(-48, -12), (-26, -24), (0, -33), (26, -24), (48, -12)], [(-29, 16), (-11, 14), (11, 14), (29, 16)]
    rim = "".join(f"Q{dx} {dy} {tx} {ty}" for (dx, dy), (tx, ty) in zip(dips, tips[1:]))
    body = f"M-36 24L{tips[0][0]} {tips[0][1]}{rim}L36 24Z"
    band = "M-38 22Q0 14 38 22Q41 28 37 35Q0 28-37 35Q-41 28-38 22Z"
    studs = [ball(x, y, 2.7, stone or metal) for x, y in ((-27, 26.5), (-14, 25), (0, 24.5), (14, 25), (27, 26.5))]
    return group(
        ellipse(0, 34, 36, 6, metal.deep),
        velvet and edged("M-37 18C-48-30 48-30 37 18Z", velvet.round, velvet.deep),
        edged(body, metal.round, metal.deep),
        [ball(x, y - 2, 6 if x == 0 else 4.8, metal) for x, y in tips],
        edged(band, metal.round, metal.deep),
        studs,
        gem(0, 3, 6.5, stone, 4, 1.35, metal) if stone else embossed_suit("diamond", 0, 3, 17, metal),
    )


def card(x, y, rotate=0, face=None, scale=1.0, back=RUBY, rank="A"):
    """A 50 x 70 playing card: `face` is a suit; without one the card shows its back."""
    blank = rect(-25, -33, 50, 70, "#000", rx=6, opacity=0.13) + rect(-25, -35, 50, 70, PAPER.base, rx=6, stroke=PAPER.deep)
    if face:
        colour = "#d62f3f" if face in ("heart", "diamond") else INK
        print_ = lettering.text(rank, -16, -25, 9, colour, 4.2) + suit(face, 0, 4, 28, colour)
    else:
        dots = [suit("diamond", dx, dy, 6, back.light) for dx in (-11, 11) for dy in (-20, 20)]
        print_ = group(rect(-21, -31, 42, 62, back.flat, rx=3.5),
                       rect(-17.5, -27.5, 35, 55, "none", rx=2, stroke=back.light, stroke_width=1),
                       suit("diamond", 0, 0, 30, back.light), suit("diamond", 0, 0, 18, back.shade), dots)
    return place(x, y, blank, print_, rotate=rotate, scale=scale)
