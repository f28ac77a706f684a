"""Repeats and engravings: art deco, guilloche, lattices and damask."""

import numpy as np

from .canvas import (TAU, X, Y, Canvas, Pen, arc, blur, curve, grid, halo, mirrored, petal, place, ramp, ribbon, rgb,
                     star)


def _gold():
    """Foil that catches the light in slanting bands, and is duller at the top, where the score stands."""
    foil = ramp(np.sin((X + 0.7 * Y) / 210), (-1, "#9a7430"), (0.4, "#cba552"), (1, "#efd68c"))
    return foil * np.interp(Y, (150, 800), (0.72, 1))[..., None].astype(np.float32)


def _polar(x, y, radii, angles):
    return np.stack([x + radii * np.cos(angles), y + radii * np.sin(angles)], -1)


def deco_fans():
    lines, leaves = Pen(), Pen()
    for x, y, _, _ in grid(270, 135, stagger=True):
        lines.dot(x, y, 135, 0)
        leaves.dot(x, y, 135, 0)
        tips = arc(x, y, 120, np.pi, TAU, steps=13)
        for index, tip in enumerate(tips):
            lines.line([(x, y + 135), tip], 1.7, 0.8)
            if index % 2:
                leaves.fill([(x, y + 135), tips[index - 1], tip])
        lines.outline(arc(x, y, 134, steps=90), 4).outline(arc(x, y, 120, steps=90), 1.7)
        lines.dot(x, y - 70, 17, 0).fill(place(star(2, 0.55), x, y - 70, 14))
    return Canvas("#12151c").paint(leaves, "#232a36").paint(lines, _gold(), 0.85).vignette(0.4)


def guilloche():
    angles = np.linspace(0, TAU, 900)
    pens = Pen(), Pen()
    bands = [(70, 50, 6, 5), (200, 68, 12, 7), (335, 48, 24, 5), (510, 108, 18, 10), (700, 62, 36, 6),
             (900, 118, 24, 10), (1150, 112, 36, 9)]
    for index, (radius, swing, lobes, strands) in enumerate(bands):
        scallop = 1 + 0.03 * np.cos(12 * angles)
        for phase in np.arange(strands) * TAU / strands:
            pens[index % 2].line(_polar(540, 1080, (radius + swing * np.sin(lobes * angles + phase)) * scallop, angles), 2.4)
        pens[0].line(_polar(540, 1080, (radius + swing + 9) * scallop, angles), 3.4)
    canvas = Canvas("#1c1348").light(halo(540, 1080, 620), "#38208a", 0.7)
    return canvas.paint(pens[0], _gold(), 0.95).paint(pens[1], "#a89cf8", 0.55).vignette(0.4)


def ocean_scales():
    canvas = Canvas("#16305c", seed=21)
    for x, y, _, _ in grid(216, 58, stagger=True):
        pale = canvas.random.uniform() < 0.14
        for ring in range(8):
            colour = ("#6f9cc4" if pale else "#3d6698") if ring % 2 == 0 else ("#27518a" if pale else "#172f5c")
            canvas.fill(arc(x, y, 108 - ring // 2 * 25 - ring % 2 * 6, steps=80), colour)
    return canvas.vignette(0.4)


def quatrefoil():
    lobe = arc(0.5, 0, 0.5, -TAU / 4, TAU / 4)
    foil = np.vstack([place(lobe, 0, 0, 1, quarter * TAU / 4) for quarter in range(4)])
    trellis, buds = Pen(), Pen()
    for x, y, _, _ in grid(200, 200):
        trellis.outline(place(foil, x, y, 100), 9)
        for quarter in range(4):
            buds.fill(place(petal(0.55) + (0.2, 0), x, y, 30, quarter * TAU / 4))
        buds.dot(x + 100, y + 100, 8)
    canvas = Canvas("#553786", seed=22)
    return canvas.paint(buds, "#8468b8").lay(trellis, "#8d74bd", 4).shade(0.012 * canvas.noise(2.5)).vignette(0.45)


def tumbling_blocks():
    canvas = Canvas("#1b4a52", seed=23)
    face = [(0, 0), (-0.866, -0.5), (0, -1), (0.866, -0.5)]
    for x, y, _, _ in grid(156, 135, stagger=True):
        tone = canvas.random.uniform(0.92, 1.08)
        for side, colour in enumerate(("#2f8585", "#124048", "#1e6168")):
            canvas.fill(place(face, x, y, 90.5, side * TAU / 3), rgb(colour) * tone)
            canvas.fill(place(np.subtract(face, (0, -0.5)) * 0.55 + (0, -0.5), x, y, 90, side * TAU / 3), "#04202a", 0.13)
    return canvas.vignette(0.45)


def star_tiles():
    canvas = Canvas("#0c5a66", seed=24)
    straps = Pen()
    for x, y, _, _ in grid(270, 270):
        outline = place(star(8, 0.765), x, y, 135)
        canvas.fill(outline, "#15246a")
        straps.outline(outline, 6).outline(place(star(8, 0.765), x, y, 117), 2)
        for index in range(8):
            kite = place([(0.28, 0), (0.68, 0.22), (1, 0), (0.68, -0.22)], x, y, 100, index * TAU / 8)
            canvas.fill(kite, "#1f8d96" if index % 2 else "#3556b4")
            straps.outline(kite, 2)
        straps.fill(place(star(8, 0.5), x, y, 24, TAU / 16))
        for index in range(4):
            leaf = place(petal(0.42, 0.6) + (0.12, 0), x + 135, y + 135, 82, index * TAU / 4)
            canvas.fill(leaf, "#8c2f3e")
            straps.outline(leaf, 2)
        straps.dot(x + 135, y + 135, 7)
    return canvas.shade(0.04 * canvas.noise(30, octaves=2)).lay(straps, _gold(), 2, 0.5).vignette(0.5).dim_top()


def _palmette():
    """The right half of the damask's flower: a bud, a spray of leaves and two scrolls."""
    shapes = [place(petal(0.42, 0.35), 0, 0, 150, -TAU / 4), place(petal(0.4), 0, 78, 105, TAU / 4), arc(0, -172, 9),
              place(star(2, 0.6), 0, 40, 24)]
    for angle, size in ((-1.12, 118), (-0.66, 104), (-0.2, 78)):
        bent = petal(0.3, 0.6)
        bent[:, 1] += 0.22 * bent[:, 0] ** 2
        shapes.append(place(bent + (0.16, 0), 2, 14, size, angle))
    turns = np.linspace(0, 1, 50)
    scroll = _polar(72, 72, 46 * (1 - 0.8 * turns), -2.9 + 8.5 * turns)
    shapes += [ribbon(scroll, 13, 4), arc(*scroll[-1], 8), place(petal(0.36), 14, 96, 66, 0.95)]
    return shapes


def damask():
    flowers, frame = Pen(), Pen()
    heights = np.linspace(-280, 280, 90)
    ogee = np.stack([90 + 84 * np.cos(heights * TAU / 560), heights], -1)
    for x, y, _, _ in grid(360, 280, stagger=True):
        for side in (1, -1):
            for shape in _palmette():
                flowers.fill(place(shape * (side, 1), x, y))
            frame.line(place(ogee * (side, 1), x, y), 2.5)
    canvas = Canvas(ramp(np.sin((X - 0.4 * Y) / 260), (-1, "#420a14"), (1, "#68121e")), seed=25)
    canvas.shade(0.02 * canvas.noise(2.5, 50)).paint(frame, _gold(), 0.6)
    return canvas.paint(flowers, _gold(), 0.62).emboss(flowers, 0.8).vignette(0.45).dim_top(0.25)


def star_chart():
    canvas = Canvas("#05070f", seed=26)
    canvas.light(halo(540, 1120, 560), "#141c3c", 0.8).light(np.clip(canvas.noise(400, octaves=4), 0, 3), "#101c40", 0.3)
    for x, y, size in canvas.scatter(420):
        canvas.glow(x, y, 1 + 1.6 * size ** 3, "#dfe8ff", 0.7)
    pen = Pen()
    for radius, width in ((150, 2), (250, 1.4), (350, 2), (372, 4), (440, 2), (690, 1.2), (960, 1.2)):
        pen.outline(arc(540, 1120, radius, steps=240), width)
    for degree in range(0, 360, 3):
        pen.line(place([(350, 0), (372 if degree % 30 else 440, 0)], 540, 1120, 1, np.radians(degree)), 1.7)
    for month, (x, y) in enumerate(arc(540, 1120, 406, TAU / 24, TAU * 23 / 24, steps=12)):
        pen.dot(x, y, 18).dot(x + 36 * (month / 11 - 0.5) * 1.2, y, 14, 0).outline(arc(x, y, 18), 1.5)
    for ray in range(24):
        pen.fill(place([(74, -7), (138 - 26 * (ray % 2), 0), (74, 7)], 540, 1120, 1, ray * TAU / 24))
    pen.dot(540, 1120, 64).dot(558, 1108, 52, 0).outline(arc(540, 1120, 64), 2)
    for angle, radius in ((0.8, 250), (3.6, 250), (5.3, 150)):
        pen.dot(*_polar(540, 1120, radius, angle), 11)
    for x, y in ((190, 400), (640, 300), (380, 560), (760, 600), (170, 1610), (660, 1680), (300, 130)):
        stars = np.cumsum(canvas.random.uniform((25, -60), (70, 60), (5, 2)), 0) + (x - 40, y)
        pen.line(stars, 1.5, 0.7)
        for point in stars:
            pen.fill(place(star(4, 0.3), *point, canvas.random.uniform(8, 15)))
    return canvas.light(blur(pen.mask(), 9), "#b08830", 0.7).paint(pen, _gold()).vignette(0.3)


def folk_flowers():
    canvas = Canvas("#1e2530")
    tulip = mirrored(np.vstack([curve((0, 0), (46, 0), (30, -40), (44, -68)), [(16, -48), (0, -78)]]))
    for x, y, _, row in grid(300, 240, stagger=True):
        canvas.fill(ribbon([(x, y + 130), (x, y)], 6, 5), "#3f7a5c")
        for side in (1, -1):
            shoot = place(curve((0, 110), (70, 90), (84, 20)) * (side, 1), x, y)
            canvas.fill(ribbon(shoot, 5, 3), "#3f7a5c")
            for height, size in ((130, 66), (76, 56)):
                canvas.fill(place(petal(0.45), x, y + height, size, -TAU / 4 + side * height / 88), "#3f7a5c")
            for dx, dy in ((0, -8), (-14, 10), (14, 10)):
                canvas.fill(arc(shoot[-1][0] + dx, shoot[-1][1] + dy, 9), "#5f8cb8" if row % 2 else "#c9705c")
        if row % 2:
            canvas.fill(place(tulip, x, y + 14, 1.15), "#b8443e").fill(place(petal(0.5), x, y + 4, 56, -TAU / 4), "#dc9462")
        else:
            for index in range(10):
                canvas.fill(place(petal(0.45, 0.8), x, y - 30, 58, index * TAU / 10), "#c8963e")
            canvas.fill(arc(x, y - 30, 21), "#1e2530").fill(arc(x, y - 30, 15), "#b8443e")
    return canvas.vignette(0.45).dim_top()
