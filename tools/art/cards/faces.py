"""The face packs. Each is a function from a rank and a suit to the elements of that card."""

import svg

from . import animals, courts
from .card import COURTS, HEIGHT, MIDDLE, PAPER, WIDTH, centred, hairline, inset, is_red, laurel, lettering, pip
from .shape import box, disc, drawn, join, petal, star

RED, BLACK, GOLD = "#d01f2e", "#1c1e29", "#f0b63c"

# Only the top strip of a covered card shows, and only its left side in a fan of three.
INDEX_TOP, INDEX_HEIGHT, INDEX_WIDTH = 12, 70, 89
BODY_MIDDLE = 216

_SKIN = {"h": "#fbd5b5", "d": "#eab88e", "c": "#c98d62", "s": "#f6cfb0"}
_HAIR = {
    "k": {"h": "#c9742e", "d": "#f1ede6", "c": "#5a433c", "s": "#d5d9e3"},
    "q": {"h": "#b5502a", "d": "#4a2c26", "c": "#3b3040", "s": "#8a5231"},
    "j": {"h": "#e0a648", "d": "#70402a", "c": "#3b3040", "s": "#8a5231"},
}

# The pips in the upper half and on the middle line, as (column, row) from -1 to 1. The lower half mirrors the upper.
_CORNERS = [(-1, -1), (1, -1)]
_FOUR_ROWS = _CORNERS + [(-1, -1 / 3), (1, -1 / 3)]
_SIDES = [(-1, 0), (1, 0)]
_PIP_LAYOUTS = {
    "2": ([(0, -0.9)], []),
    "3": ([(0, -1)], [(0, 0)]),
    "4": (_CORNERS, []),
    "5": (_CORNERS, [(0, 0)]),
    "6": (_CORNERS, _SIDES),
    "7": (_CORNERS, _SIDES + [(0, -0.5)]),
    "8": (_CORNERS + [(0, -0.5)], _SIDES),
    "9": (_FOUR_ROWS, [(0, 0)]),
    "10": (_FOUR_ROWS + [(0, -2 / 3)], []),
}


def _index(rank, suit, font, colour):
    return [
        lettering(rank, font, INDEX_HEIGHT, INDEX_WIDTH).at(14, INDEX_TOP).fill(colour),
        pip(suit, WIDTH - 50, INDEX_TOP + INDEX_HEIGHT / 2, INDEX_HEIGHT).fill(colour),
    ]


def _faceted(shape, left, right):
    return [shape.fill(left), shape.cropped(box(MIDDLE, 0, WIDTH, HEIGHT)).fill(right)]


def _pips(rank, suit):
    half, unpaired = _PIP_LAYOUTS[rank]
    places = half + unpaired + [(column, -row) for column, row in half]
    size = 52 if int(rank) > 8 else 68 if int(rank) < 6 else 58
    reach = 111 - size / 2
    return join(
        pip(suit, MIDDLE + column * 62, BODY_MIDDLE + row * reach, size, 180 * (row > 0)) for column, row in places
    )


def _in_colour(rank, suit, robe, trim, **overrides):
    return courts.palette(robe, trim, GOLD, _SKIN[suit], _HAIR[rank][suit], **overrides)


def standard(rank, suit):
    """One large suit, or a large figure that rises from the lower edge."""
    red = is_red(suit)
    shades = ("#dd2c38", "#c41a2a") if red else ("#303444", BLACK)
    if rank in COURTS:
        palette = _in_colour(rank, suit, *((RED, "#7d1a33") if red else ("#2c4a86", "#1d2440")))
        body = [
            disc(MIDDLE, BODY_MIDDLE, 110).fill("#fad9c8" if red else "#d3dff0"),
            courts.painted(courts.moved(courts.figure(rank, suit), MIDDLE, 90), palette, inset(1)),
        ]
    elif rank == "a":
        wreath = laurel(94, 8) + star(0, -96, 14, 4.5)
        body = [
            _faceted(pip(suit, MIDDLE, BODY_MIDDLE - 2, 124), *shades),
            wreath.at(MIDDLE, BODY_MIDDLE).fill("#dba73a"),
        ]
    else:
        body = _faceted(pip(suit, MIDDLE, BODY_MIDDLE, 172), *shades)
    return [inset(0).fill(PAPER), body, _index(rank, suit, "Lato-Heavy", RED if red else BLACK), hairline()]


def _double_ended(rank, suit):
    ink, blue = "#1f2550", "#2456a6"
    robe, trim = (RED, blue) if is_red(suit) else (blue, RED)
    palette = _in_colour(rank, suit, robe, trim, ink=ink)
    frame = box(14, 92, WIDTH - 28, 246, 8)
    upper_half = drawn("M14 92H236V239L14 191")
    figure = courts.painted(
        courts.moved(courts.figure(rank, suit), MIDDLE + 36, 95, 0.56), palette, upper_half, (ink, 1.3)
    )
    half = [figure, pip(suit, 52, 130, 48).fill(RED if is_red(suit) else BLACK)]
    sash = drawn("M14 186L236 234V244L14 196")
    studs = join(star(MIDDLE + x, 215 + x * 0.216, 3.8, 2) for x in range(-96, 97, 16))
    return [
        frame.fill("#fdf2d3"),
        half,
        svg.group(half, transform=f"rotate(180 {MIDDLE} 215)"),
        sash.edge(ink, 1.3, GOLD),
        studs.fill(robe),
        frame.edge(ink, 2),
    ]


def classic(rank, suit):
    """Counted pips, and framed figures that read from both ends."""
    colour = RED if is_red(suit) else BLACK
    if rank in COURTS:
        body = _double_ended(rank, suit)
    elif rank == "a":
        scroll = drawn("M0 92C20 72 52 100 72 84C86 72 74 56 63 62C56 67 62 76 68 72").paired().around(2)
        body = [
            pip(suit, MIDDLE, BODY_MIDDLE, 128).fill(colour),
            pip(suit, MIDDLE, BODY_MIDDLE - 2, 96).edge(PAPER, 2.5),
            scroll.at(MIDDLE, BODY_MIDDLE).line(colour, 3),
            star(0, 104, 9, 4).around(2).at(MIDDLE, BODY_MIDDLE).fill(colour),
        ]
    else:
        body = _pips(rank, suit).fill(colour)
    return [inset(0).fill(PAPER), body, _index(rank, suit, "RobotoSlab-Bold", colour), hairline()]


def four_colour(rank, suit):
    """A band in the suit's own colour. The red suits stay warm and the black ones cool, so runs still alternate."""
    colour = {"h": "#cf1f3a", "d": "#d35a00", "c": "#10707f", "s": "#252a4d"}[suit]
    tint = svg.mix(colour, "#ffffff", 0.84)
    medallion = disc(MIDDLE, 221, 108)
    if rank in COURTS:
        palette = _in_colour(rank, suit, colour, svg.mix(colour, "#ffffff", 0.35))
        figure = courts.moved(courts.portrait(rank, suit), MIDDLE, 116, 0.86)
        body = [medallion.fill(tint), courts.painted(figure, palette, medallion), medallion.edge(colour, 5)]
    else:
        count = 1 if rank == "a" else int(rank)
        beads = disc(0, -94, 11).around(count).at(MIDDLE, 221)
        body = [
            disc(MIDDLE, 221, 94).edge(svg.mix(colour, "#ffffff", 0.6), 4, tint),
            beads.edge("#ffffff", 4, colour),
            pip(suit, MIDDLE, 221, 112).fill(colour),
        ]
    band = inset(0).cropped(box(0, 0, WIDTH, 96))
    return [
        inset(0).fill("#ffffff"),
        band.fill(colour),
        body,
        _index(rank, suit, "LeagueSpartan-Bold", "#ffffff"),
        hairline("#dedbd2"),
    ]


def midnight(rank, suit):
    """Gold line work on a dark card, in an arch of rays."""
    night, gold = "#161b30", "#dcb45c"
    red = is_red(suit)
    colour = "#ff6f70" if red else "#eef1fa"
    arch = drawn("M18 196A107 100 0 0 1 232 196V334H18")
    rays = drawn("M0 -40V-180").around(36).at(MIDDLE, 222).cropped(arch, closed=False)
    body = [arch.fill("#3a1730" if red else "#1d2b52"), rays.line(gold, 1.3, stroke_opacity=0.5)]
    if rank in COURTS:
        robe = "#c2364a" if red else "#3f5fa8"
        palette = courts.palette(robe, night, gold, "#f3e2c0", "#b98f45", ink=night, leaf=gold, blush="#ecc9a4")
        body.append(
            courts.painted(courts.moved(courts.figure(rank, suit), MIDDLE, 108, 0.88), palette, arch, (night, 1.6))
        )
    else:
        halo = star(MIDDLE, 222, 100, 80, 16) if rank == "a" else disc(MIDDLE, 222, 82)
        body += [
            halo.edge(gold, 2.5, night),
            _faceted(pip(suit, MIDDLE, 222, 108), colour, svg.mix(colour, night, 0.2)),
        ]
    return [
        inset(0).fill(night),
        body,
        arch.edge(gold, 2.5),
        _index(rank, suit, "Lato-Bold", colour),
        inset(1.3).edge(gold, 2.6),
    ]


def large_print(rank, suit):
    """The rank again, as large as the card allows, in the plainest colours."""
    colour = "#d10a1e" if is_red(suit) else "#000000"
    if rank in COURTS:
        palette = _in_colour(rank, suit, colour if is_red(suit) else "#2b2b33", "#ffffff", ink="#000000")
        close_up = courts.moved(courts.portrait(rank, suit), MIDDLE, 92, 1.42)
        body = courts.painted(close_up, palette, inset(2), ("#000000", 3.4))
    else:
        body = centred(lettering(rank, "Lato-Black", 196, 214), MIDDLE, 120).fill(colour)
    return [inset(0).fill("#ffffff"), body, _index(rank, suit, "Lato-Black", colour), hairline("#55555c")]


def woodland(rank, suit):
    """Painted sprigs on parchment, and animals for a court."""
    red = is_red(suit)
    colour, parchment, leaf = "#b92b22" if red else "#23302c", "#faefd4", "#6c8f4e"
    if rank in COURTS:
        robe, trim = (colour, "#6e2420") if red else ("#2f5d50", colour)
        palette = courts.palette(robe, trim, "#e6ad3c", *animals.COATS[rank], ink="#2b211c", blush="#eba5a0")
        body = [
            drawn("M12 206A113 108 0 0 1 238 206V349H12").cropped(inset(1)).fill("#f0cfa0" if red else "#c8d6ac"),
            courts.painted(courts.moved(animals.figure(rank, suit), MIDDLE, 90), palette, inset(1)),
        ]
    else:
        sprig = (
            petal(40, 17).at(98, 110, rotate=-4)
            + petal(40, 17).at(98, 110, rotate=-86)
            + petal(30, 13).at(96, 108, rotate=-45)
        )
        berries = disc(100, 58, 5) + disc(46, 112, 5) + disc(102, 114, 6)
        flower = petal(38 if rank == "a" else 28, 14).around(8)
        y = BODY_MIDDLE + {"h": -8, "d": 0, "c": 0, "s": 2}[suit]
        body = [
            sprig.paired().around(2).at(MIDDLE, BODY_MIDDLE + 2).fill(leaf),
            berries.paired().around(2).at(MIDDLE, BODY_MIDDLE + 2).fill("#d9952f"),
            pip(suit, MIDDLE, BODY_MIDDLE, 164).fill(colour),
            flower.at(MIDDLE, y).fill(parchment),
            disc(MIDDLE, y, 7).fill("#d9952f"),
        ]
    return [inset(0).fill(parchment), body, _index(rank, suit, "Vollkorn-Bold", colour), hairline("#97825c")]


PACKS = [standard, classic, four_colour, midnight, large_print, woodland]


def icon(pack):
    """A gallery tile: the pack's king lying over one of its number cards, each the same way clear of two edges."""
    margin, scale = 14, 0.56
    return [svg.place(margin, margin, pack("7", "s"), scale=scale),
            svg.place(WIDTH * (1 - scale) - margin, HEIGHT * (1 - scale) - margin, pack("k", "h"), scale=scale)]
