"""What lies under the cards: the wells of empty piles, the shadow of a card and the rays of a win."""

from PIL import Image, ImageDraw, ImageFilter

import svg

from .card import HEIGHT, MIDDLE, RADIUS, WIDTH, centred, inset, lettering
from .shape import drawn

SHADOW_MARGIN = 30
WIN_LINES_SIZE = 600


def _well(*mark):
    # Dark enough to sink into a pale table, and with a rim and a mark bright enough to stand out of a busy one.
    return [
        inset(2).fill("#000000", fill_opacity=0.3),
        inset(4).edge("#ffffff", 6, stroke_opacity=0.6),
        inset(1).edge("#000000", 2, stroke_opacity=0.35),
        [shape.fill("#ffffff", fill_opacity=0.6) for shape in mark],
    ]


def _letter(text):
    return centred(lettering(text, "Lato-Bold", 112, WIDTH), MIDDLE, (HEIGHT - 112) / 2)


def _recycle_arrow():
    def at(radius, degrees):
        return "{} {}".format(*svg.polar(radius, degrees))

    tail, head = 88, 18
    return drawn(
        f"M{at(66, tail)}A66 66 0 1 1 {at(66, head)}L{at(85, head)}L{at(66, head + 40)}L{at(29, head)}L{at(48, head)}"
        f"A48 48 0 1 0 {at(48, tail)}A9 9 0 0 1 {at(66, tail)}"
    ).at(MIDDLE, HEIGHT / 2)


def wells():
    return {
        "empty": _well(),
        "ace": _well(_letter("A")),
        "king": _well(_letter("K")),
        "recycle": _well(_recycle_arrow()),
    }


def shadow():
    size = WIDTH + 2 * SHADOW_MARGIN, HEIGHT + 2 * SHADOW_MARGIN
    opacity = Image.new("L", size)
    card = SHADOW_MARGIN, SHADOW_MARGIN, SHADOW_MARGIN + WIDTH - 1, SHADOW_MARGIN + HEIGHT - 1
    ImageDraw.Draw(opacity).rounded_rectangle(card, RADIUS, fill=130)
    picture = Image.new("RGBA", size)
    picture.putalpha(opacity.filter(ImageFilter.GaussianBlur(SHADOW_MARGIN / 3)))
    return picture


def win_lines():
    radius, rays = WIN_LINES_SIZE / 2, 16
    gold = "#ffd766"

    def ray(degrees):
        tips = [svg.polar(radius, degrees + side * 90 / rays, radius, radius) for side in (-1, 1)]
        return svg.polygon([(radius, radius), *tips], "url(#ray)")

    stops = (0.12, gold, 0), (0.5, gold, 0.42), (0.98, gold, 0)
    return [svg.defs(svg.radial_gradient("ray", radius, radius, radius, *stops)), [ray(360 * i / rays) for i in range(rays)]]
