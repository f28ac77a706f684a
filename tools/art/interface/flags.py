"""Country flags, simplified for the size of a table row and all cut to one rounded 36 x 24 shape."""

import math

import svg

WIDTH, HEIGHT, CORNER = 36, 24, 3.5
WHITE = "#ffffff"

_CORNER_CENTRES = ((WIDTH - CORNER, CORNER), (WIDTH - CORNER, HEIGHT - CORNER), (CORNER, HEIGHT - CORNER), (CORNER, CORNER))
CLOTH = [svg.polar(CORNER, 90 * i + step, *centre) for i, centre in enumerate(_CORNER_CENTRES) for step in range(0, 91, 18)]


def clipped(points, window):
    """What lies of a polygon inside a convex, clockwise window. Qt Svg has no clip paths."""
    for (ax, ay), (bx, by) in zip(window, window[1:] + window[:1]):
        depths = [(bx - ax) * (y - ay) - (by - ay) * (x - ax) for x, y in points]
        kept = []
        for i, (x, y) in enumerate(points):
            (px, py), before, now = points[i - 1], depths[i - 1], depths[i]
            if (before < 0) != (now < 0):
                share = before / (before - now)
                kept.append((px + (x - px) * share, py + (y - py) * share))
            if now >= 0:
                kept.append((x, y))
        points = kept
    return points


def corners(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def patch(points, colour):
    return svg.polygon(clipped(points, CLOTH), colour)


def block(x, y, width, height, colour):
    return patch(corners(x, y, width, height), colour)


def field(colour):
    return svg.polygon(CLOTH, colour)


def rows(*colours):
    return [block(0, HEIGHT * i / len(colours), WIDTH, HEIGHT, colour) for i, colour in enumerate(colours)]


def columns(*colours):
    return [block(WIDTH * i / len(colours), 0, WIDTH, HEIGHT, colour) for i, colour in enumerate(colours)]


def cross(x, y, arm_x, arm_y, thickness, colour):
    half = thickness / 2
    return block(x - arm_x, y - half, 2 * arm_x, thickness, colour) + block(x - half, y - arm_y, thickness, 2 * arm_y, colour)


def nordic(ground, *crosses):
    return [field(ground)] + [cross(13, 12, WIDTH, HEIGHT, thickness, colour) for colour, thickness in crosses]


def star(x, y, radius, colour=WHITE, tips=5):
    return svg.polygon(svg.star(x, y, radius, radius * 0.42, tips), colour)


def union_flag(width, height):
    window = corners(0, 0, width, height)
    parts = [patch(window, "#1b3580")]
    for colour, share in ((WHITE, 0.11), ("#d3233a", 0.04)):
        rise = height * share / math.cos(math.atan2(height, width))
        for left, right in ((0, height), (height, 0)):
            band = [(0, left - rise), (width, right - rise), (width, right + rise), (0, left + rise)]
            parts.append(patch(clipped(band, window), colour))
    return parts + [cross(width / 2, height / 2, width / 2, height / 2, height * share, colour)
                    for colour, share in ((WHITE, 0.32), ("#d3233a", 0.19))]


def maple_leaf():
    half = [(0, -7.5), (1.4, -4.8), (3, -5.4), (2.3, -1), (4.2, -2.8), (4.7, -1.6), (6.8, -2), (6, 0.7), (7, 1.3),
            (3.3, 4.2), (3.7, 5.4), (0.4, 5), (0.4, 8)]
    return svg.place(18, 12, svg.polygon(half + [(-x, y) for x, y in reversed(half)], "#dd2530"))


FLAGS = {
    "default": [field("#6f8f9c"), svg.stroke("M18 5a7 7 0 0 0 0 14a7 7 0 0 0 0-14c-4 4-4 10 0 14c4-4 4-10 0-14M11 12h14", WHITE, 1.2)],
    "ar": [rows("#74b0e0", WHITE, "#74b0e0"), star(18, 12, 3.5, "#eeab1c", 12), svg.circle(18, 12, 1.8, "#eeab1c")],
    "at": rows("#dc2b3a", WHITE, "#dc2b3a"),
    "au": [field("#1b3580"), union_flag(18, 12), star(9, 18, 3.4, tips=7),
           [star(x, y, 1.8, tips=7) for x, y in ((27, 4.5), (22.5, 11), (31.5, 9.5), (27, 19.5))], star(29, 13.5, 1)],
    "be": columns("#222222", "#fbd828", "#e7333f"),
    "br": [field("#169b4a"), svg.polygon(((3.5, 12), (18, 2.7), (32.5, 12), (18, 21.3)), "#fddb1f"),
           svg.circle(18, 12, 5.7, "#1c3a8a"), svg.stroke("M12.9 10.5Q18.5 9.7 23.1 13.5", WHITE, 1.1)],
    "ca": [columns("#dd2530", WHITE, WHITE, "#dd2530"), maple_leaf()],
    "ch": [field("#dc2a26"), cross(18, 12, 7.5, 7.5, 4.6, WHITE)],
    "cz": [rows(WHITE, "#d7222a"), patch([(0, 0), (18, 12), (0, 24)], "#1a4a86")],
    "de": rows("#222222", "#dc1f26", "#fdcb17"),
    "dk": nordic("#cb1f37", (WHITE, 3.6)),
    "es": [rows("#c51f2a", "#fcc51b", "#fcc51b", "#c51f2a"), svg.path("M8.5 10h5v3.5a2.5 2.5 0 0 1-5 0ZM9 9.3l-.5-1.8h5L13 9.3Z", "#b8392b"),
           block(6.3, 9.5, 1, 6.5, "#b8392b"), block(14.7, 9.5, 1, 6.5, "#b8392b")],
    "fi": nordic(WHITE, ("#17428f", 6)),
    "fr": columns("#1b3f9a", WHITE, "#e5303d"),
    "gb": union_flag(WIDTH, HEIGHT),
    "gr": [rows(*(["#1a63b5", WHITE] * 5)[:9]), block(0, 0, 13.33, 13.33, "#1a63b5"), cross(6.67, 6.67, 6.67, 6.67, 2.67, WHITE)],
    "ie": columns("#1b9c63", WHITE, "#fb8a3c"),
    "in": [rows("#fb9a35", WHITE, "#1b8a26"), svg.circle(18, 12, 3.1, "none", stroke="#1b2a80", stroke_width=0.7),
           star(18, 12, 3, "#1b2a80", 12)],
    "it": columns("#13934d", WHITE, "#d02d39"),
    "jp": [field(WHITE), svg.circle(18, 12, 7, "#c5173a")],
    "nl": rows("#b6212e", WHITE, "#244a92"),
    "no": nordic("#c81c36", (WHITE, 6), ("#142a68", 3)),
    "pl": rows(WHITE, "#dc1e41"),
    "se": nordic("#146cad", ("#fdcb17", 4.4)),
    "tr": [field("#e01a26"), svg.circle(13.5, 12, 6, WHITE), svg.circle(15, 12, 4.8, "#e01a26"),
           svg.place(21, 12, star(0, 0, 3), rotate=-90)],
    "ua": rows("#1560bd", "#fdd51c"),
    "us": [rows(*(["#c02738", WHITE] * 7)[:13]), block(0, 0, 16, 12.92, "#2f3a78"),
           [star(2.6 + 2.7 * column, 2.1 + 2.2 * row, 1) for row in range(5) for column in range(row % 2, 5, 2)]],
}


def write_all():
    edge = svg.rect(0.25, 0.25, WIDTH - 0.5, HEIGHT - 0.5, "none", rx=CORNER - 0.25, stroke="#000", stroke_opacity=0.2, stroke_width=0.5)
    for code, drawing in FLAGS.items():
        svg.write(svg.ASSETS / f"art/flags/{code}.svg", WIDTH, HEIGHT, drawing, edge)
