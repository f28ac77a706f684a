"""The printed field of a card back. Designs are drawn around its centre."""

import math

import svg

from ..card import HEIGHT, MIDDLE, PAPER, hairline, inset
from ..shape import disc, drawn, join, petal, polyline, star

GOLD, PALE_GOLD, CREAM = "#e2b34f", "#f7dd94", "#fff5df"
BORDER = 10


def panel(margin):
    return inset(margin).at(-MIDDLE, -HEIGHT / 2)


FIELD = panel(BORDER - 2)


def fill(shape, paint, **attributes):
    return shape.cropped(FIELD).fill(paint, **attributes)


def line(shape, paint, width, **attributes):
    return shape.cropped(FIELD, closed=False).line(paint, width, **attributes)


def tiled(shape, across, down, staggered=False):
    columns, rows = int(MIDDLE / across) + 1, int(HEIGHT / 2 / down) + 1
    return join(
        shape.at((column + staggered * (row % 2) / 2) * across, row * down)
        for row in range(-rows, rows + 1)
        for column in range(-columns - 1, columns + 1)
    )


def fourfold(shape):
    """The shape mirrored into all four quarters."""
    return shape.paired().around(2)


def rosette(radius, swing, lobes, phase=0, stretch=1):
    """A ring that swings in and out, as a rose engine cuts it."""
    angles = [360 * i / (lobes * 18) for i in range(lobes * 18 + 1)]
    ring = polyline(svg.polar(radius + swing * math.cos(math.radians(lobes * a + phase)), a) for a in angles)
    return ring.mapped(lambda x, y: (x, y * stretch))


def shaded(*colours):
    """The field, fading through the colours from top to bottom."""
    stops = [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]
    return [svg.defs(svg.linear_gradient("ground", 0, -165, 0, 165, *stops)), FIELD.fill("url(#ground)")]


def glowing(centre, rim):
    return [svg.defs(svg.radial_gradient("ground", 0, 0, 200, (0, centre), (1, rim))), FIELD.fill("url(#ground)")]


def bloom(x, y, radius, outer, inner, heart, petals=8):
    return [
        petal(radius, radius * 4.2 / petals).around(petals).at(x, y).fill(outer),
        petal(radius * 0.66, radius * 2.6 / petals).around(petals, 180 / petals).at(x, y).fill(inner),
        disc(x, y, radius * 0.2).fill(heart),
    ]


def framed(*design, border=PAPER):
    ring = panel(0) + panel(BORDER)
    return [svg.place(MIDDLE, HEIGHT / 2, design, ring.fill(border, fill_rule="evenodd")), hairline()]


def gilded(*design):
    """The frame of the premium backs: a gold edge, an inner rule and corner pieces."""
    foil = svg.linear_gradient(
        "foil",
        -125,
        -175,
        125,
        175,
        (0, "#fbe9ad"),
        (0.3, "#d9a53f"),
        (0.5, "#fae6a4"),
        (0.75, "#cf9832"),
        (1, "#f5d98a"),
    )
    corners = fourfold(drawn("M108 158H84Q86 136 108 134") + star(83, 133, 6, 2))
    return framed(svg.defs(foil), design, panel(17).edge(PALE_GOLD, 1.8), corners.fill(GOLD), border="url(#foil)")
