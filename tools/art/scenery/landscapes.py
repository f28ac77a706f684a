"""Flat landscapes. The sky is deep and quiet behind the cards, and the scene lies below them."""

import numpy as np

from .canvas import (TAU, WIDTH, X, Y, Canvas, Pen, arc, curve, disc, grid, halo, mirrored, petal, place, ramp, ribbon,
                     rgb, smoothstep, star, vertical)
from .nature import below, birds, cloud, frond, moon, pine, pines, reflect, skyline, stars, streaks, sun


def _cottage(canvas, x, y, size, wall, roof, window):
    def piece(points, colour):
        canvas.fill(place(points, x, y, size), colour)

    piece([(0.4, -1), (0.4, -1.75), (0.62, -1.75), (0.62, -1)], wall)
    piece([(-1, 0.1), (-1, -0.9), (1, -0.9), (1, 0.1)], wall)
    piece([(-1.2, -0.85), (-0.75, -1.55), (0.75, -1.55), (1.2, -0.85)], roof)
    for left, bottom in ((-0.72, -0.3), (-0.16, 0.1), (0.4, -0.3)):
        piece([(left, bottom), (left, -0.65), (left + 0.32, -0.65), (left + 0.32, bottom)], window)


def green_hills():
    canvas = Canvas(vertical((0, "#1f5c94"), (500, "#3a7fb0"), (900, "#86bcc8"), (1100, "#e2dcae")), seed=31)
    for x, y, size in ((250, 760, 90), (850, 620, 70), (640, 930, 50)):
        cloud(canvas, x, y, size, "#f4f8f4", 0.5)
    for layer, colour in enumerate(("#7fae9a", "#86b56c", "#62a052", "#468a46", "#2b6a3c")):
        edge = 1070 + layer * 135 + (34 + 9 * layer) * np.sin(X[0] / (170 + 30 * layer) + layer * 2.3)
        canvas.paint(below(edge), rgb(colour) * (1.06 - 0.24 * smoothstep(0, 240, Y - edge))[..., None])
        if layer == 2:
            _cottage(canvas, 720, edge[720] + 22, 44, "#f0e6cc", "#b0503a", "#5a4a40")
        for x in ((), (180, 225, 520, 930), (330, 625, 815), (170, 240, 960), (60, 850))[layer]:
            y, radius = edge[x] + 18, (8 + 8 * layer) * canvas.random.uniform(0.85, 1.3)
            canvas.fill(ribbon([(x, y), (x, y - radius * 1.5)], radius / 4, radius / 6), "#4a3e2c")
            canvas.fill(arc(x, y - radius * 1.7, radius, height=radius * 1.15), rgb(colour) * 0.66)
            canvas.fill(arc(x - radius * 0.2, y - radius * 1.9, radius * 0.7, height=radius * 0.82), rgb(colour) * 0.8)
    for x, y, size in canvas.scatter(70, 1690, 1800):
        canvas.fill(place(star(6, 0.6), x, y, 4 + 4 * size), "#f4e9a8", 0.8)
    return canvas.vignette(0.15)


def mountain_lake():
    canvas = Canvas(vertical((0, "#261c50"), (480, "#64336e"), (820, "#cc5c6a"), (1080, "#fbb070")), seed=32)
    stars(canvas, 90, 520)
    streaks(canvas, 720, 170, "#f79a86", 0.4)
    sun(canvas, 600, 985, 74, "#ffeab8", "#ff9a50")
    valley = 1 - 0.9 * np.exp(-((X[0] - 590) / 230) ** 2)
    for layer, colour in enumerate(("#b05a78", "#7c4070", "#4f2c60")):
        edge = skyline(canvas, 1070 + 70 * layer, 26, 170) - (210 - 45 * layer) * valley
        canvas.paint(below(edge), colour).paint(below(edge) * smoothstep(0, 330, Y - edge), "#ee8f78", 0.4)
    canvas.paint(pines(canvas, skyline(canvas, 1284, 4, 300), 130, 62), "#2c1c46")
    reflect(canvas, 1300, "#2a1e54", canvas.noise(130, 5))
    bank = 1800 - 170 * smoothstep(130, 540, np.abs(X[0] - 540))
    canvas.paint(below(bank + 10), "#150e28")
    for x, height in ((60, 620), (185, 480), (285, 290), (850, 330), (945, 540), (1050, 430)):
        canvas.fill(pine(x, bank[x] + 30, height), "#150e28")
    birds(canvas, ((380, 800, 20), (430, 770, 15), (345, 755, 12)), "#3a2050")
    return canvas


def dunes():
    canvas = Canvas(vertical((0, "#123f52"), (480, "#2c6c74"), (820, "#b09a72"), (1040, "#f2b866")), seed=33)
    sun(canvas, 330, 930, 56, "#fff0c4", "#f0a850")
    for layer, (peak, colour) in enumerate(((820, "#dc9c58"), (260, "#d48844"), (760, "#c67236"), (330, "#b05c2c"))):
        top = 980 + 165 * layer
        edge = top + 170 * (1 - np.exp(-(np.hypot(X[0] - peak, 22) - 22) / 380))
        depth = Y - top
        crest = peak + 100 * np.sin(depth / 75) * smoothstep(0, 110, depth) - 0.25 * depth
        canvas.paint(below(edge), colour).paint(below(edge) * np.clip(X - crest, 0, 1), "#5e2c30", 0.42)
        ripples = np.sin((Y + 0.25 * X) / (2 + layer) + 1.6 * canvas.noise(140, 70))
        canvas.shade(below(edge) * (0.008 * layer * ripples - 0.12 * smoothstep(0, 300, Y - edge)))
    return canvas.vignette(0.15)


def lavender():
    canvas = Canvas(vertical((0, "#3c4488"), (520, "#7468ac"), (880, "#d69cb4"), (1060, "#f8d0a8")), seed=34)
    streaks(canvas, 800, 150, "#fbd8cc", 0.35)
    canvas.paint(below(skyline(canvas, 1030, 24, 420, 3)), "#9a80b0").paint(below(1100), "#3c4a48")
    for x, height in ((650, 130), (685, 96), (875, 116), (250, 80), (280, 104)):
        canvas.fill(place(petal(0.26, 0.25), x, 1112, height, -TAU / 4), "#37484c")
    _cottage(canvas, 780, 1100, 46, "#e8cfae", "#a85a48", "#55485c")
    for depth in np.geomspace(5, 800, 64):
        for row in range(-16, 17):
            x = 540 + (row + 0.5) * (34 + depth * 0.46)
            radius = 11 + depth * 0.165
            if abs(x - 540) < 540 + radius:
                _lavender_bush(canvas, x, 1108 + depth + radius * 0.3, radius)
    return canvas.paint(below(1100) * smoothstep(1330, 1080, Y), "#dcaacb", 0.4).vignette(0.2)


def _lavender_bush(canvas, x, y, radius):
    canvas.fill(arc(x, y, radius, height=radius * 0.6, steps=16), "#47307c")
    for angle, reach in canvas.random.uniform((-2.9, 0.35), (-0.25, 1), (int(radius * 0.7), 2)):
        tip = x + radius * reach * np.cos(angle) * 0.9, y + radius * reach * np.sin(angle) * 0.7
        colour = ramp(-reach * np.sin(angle), (0, "#583a98"), (1, "#a684dc"))
        canvas.fill(place(petal(0.3), *tip, 4 + radius * 0.22, (angle - TAU / 4) / 2), colour)


def city():
    canvas = Canvas(vertical((0, "#0e1630"), (620, "#24346a"), (1050, "#7a5490"), (1330, "#ec8c70")), seed=35)
    stars(canvas, 120, 800)
    canvas.paint(disc(780, 720, 52) * (1 - disc(802, 704, 48)), "#f6ecc8")
    for colour, tallest, lit in (("#57467e", 430, 0), ("#2f2c5c", 340, 0.2), ("#161834", 210, 0.38)):
        towers, windows, left = Pen(), Pen(), -20
        while left < WIDTH:
            bays, top = canvas.random.randint(3, 7), 1420 - tallest * canvas.random.uniform(0.4, 1)
            right, middle = left + bays * 16 + 10, left + bays * 8 + 5
            towers.box(left, top, right, 1430).box(left + 14, top - 16, right - 14, top)
            if bays == 4:
                towers.fill([(middle - 9, top), (middle, top - 90), (middle + 9, top)])
            for y in np.arange(top + 14, 1400, 22):
                for bay in np.flatnonzero(canvas.random.uniform(size=bays) < lit):
                    windows.box(left + 9 + bay * 16, y, left + 17 + bay * 16, y + 11, canvas.random.uniform(0.4, 1))
            left = right + canvas.random.randint(0, 14)
        canvas.paint(towers, colour).paint(windows, "#ffd684")
    reflect(canvas, 1424, "#101838", canvas.noise(70, 4) * 1.6)
    return canvas


def balloons():
    canvas = Canvas(vertical((0, "#14607c"), (700, "#2c8ea0"), (1400, "#8cc6c0"), (1800, "#ecd2b0")), seed=36)
    for x, y, size, opacity in ((160, 640, 80, 0.16), (900, 1010, 100, 0.28), (200, 1480, 130, 0.4), (900, 1650, 170, 0.5),
                                (480, 1830, 210, 0.55), (30, 1800, 150, 0.5)):
        cloud(canvas, x, y, size, "#fff6ea", opacity)
    envelope = np.vstack([arc(0, 0, 1, -TAU / 4, 0.5), curve((0.878, 0.479), (0.68, 0.85), (0.35, 1.05), (0.22, 1.3))])
    for x, y, size, colours in ((790, 720, 56, ("#7a5aa8", "#ead8c8")), (270, 960, 84, ("#e6aa3c", "#2c5a84")),
                                (680, 1230, 150, ("#d4503e", "#f4dfbc")), (330, 1330, 36, ("#3c8a64", "#f4dfbc"))):
        for side in (1, -1):
            canvas.fill(ribbon(place([(0.2 * side, 1.28), (0.12 * side, 1.54)], x, y, size), 2, 2), "#4a3428")
        canvas.fill(place(mirrored([(0.15, 1.52), (0.12, 1.72)]), x, y, size), "#7c5230")
        for gore, width in enumerate((1, 0.86, 0.58, 0.2)):
            shading = (1 - 0.16 * np.clip((X - x + 0.5 * (Y - y)) / size, -0.4, 2))[..., None]
            canvas.fill(place(mirrored(envelope * (width, 1)), x, y, size), rgb(colours[gore % 2]) * shading)
    birds(canvas, ((470, 830, 16), (520, 805, 12)), "#14485c")
    return canvas.vignette(0.15)


def bamboo():
    canvas = Canvas(vertical((0, "#27522c"), (1000, "#5c8a44"), (1800, "#2c5630")), seed=37)
    canvas.light(halo(600, 950, 380, 700), "#8ca050", 0.45)
    for colour, opacity, width, places in (("#38683a", 0.4, 20, range(30, 1080, 105)), ("#2c5c30", 0.75, 34, (110, 330, 720, 990)),
                                           ("#1a4224", 1, 56, (20, 205, 880, 1060))):
        pen = Pen()
        for x in places:
            lean, joint = canvas.random.uniform(-0.04, 0.04), width * 3 + 130
            for y in np.arange(-canvas.random.uniform(0, joint), 1800, joint):
                node = mirrored([(0.58 * width, 3), (0.48 * width, 16), (0.48 * width, joint - 16), (0.58 * width, joint - 3)])
                pen.fill(place(node, x - lean * y, y, 1, lean))
                if canvas.random.uniform() < 0.5:
                    side = 1 if x < 540 else -1
                    twig = place(curve((0, 0), (side, -1), (2.2 * side, -0.9)), x - lean * y, y, width)
                    pen.line(twig, width / 14)
                    for angle in (0.45, 1.05, 1.7):
                        pen.fill(place(petal(0.2, 0.3), *twig[-1], width * 2.7, TAU / 4 - side * angle))
        mask = pen.mask()
        canvas.paint(mask, colour, opacity).emboss(mask, 0.5 * opacity, 5)
    return canvas.vignette(0.2)


def palms():
    canvas = Canvas("#07262a", seed=38)
    for colours, spacing in ((("#0c3a3a", "#0e4440"), 330), (("#145a4c", "#19665c", "#276c46"), 430)):
        for x, y, _, _ in grid(spacing, spacing, stagger=True):
            spine = place(curve((-230, 0), (0, -70), (230, 20)), x, y, 1, canvas.random.uniform(0, TAU))
            frond(canvas, spine + (5, 9), 150, "#051c20")
            frond(canvas, spine, 150, colours[canvas.random.randint(len(colours))])
    for x, y, size in ((220, 1380, 74), (850, 1060, 60), (760, 1590, 82), (190, 760, 52), (880, 460, 48)):
        for index in range(5):
            angle = index * TAU / 5 + x
            canvas.fill(place(petal(0.85, 0.9), x, y, size, angle), rgb("#d85c6c") * (0.86 + 0.035 * index))
        canvas.glow(x, y, size * 0.3, "#7c1c3c").fill(place(star(7, 0.45), x, y, size * 0.2), "#f4cc68")
    return canvas.vignette(0.35)


def winter():
    canvas = Canvas(vertical((0, "#14244e"), (700, "#2c5088"), (1250, "#7ca0c8")), seed=39)
    moon(canvas, 300, 830, 52)
    canvas.paint(pines(canvas, skyline(canvas, 1230, 26, 500, 2), 70, 110), "#486a9c")
    for layer, colour in enumerate(("#9ab6dc", "#b4cae8")):
        edge = 1360 + 190 * layer + 40 * np.sin(X[0] / 260 + 3.2 * layer + 2)
        canvas.paint(below(edge), rgb(colour) * (1 - 0.3 * smoothstep(0, 330, Y - edge))[..., None])
        if layer == 0:
            canvas.light(halo(640, 1400, 190, 60), "#ffb050", 0.6)
            _cottage(canvas, 640, 1375, 82, "#743430", "#e6eefa", "#ffd478")
        for x, height in (((400, 190), (840, 240), (930, 170)), ((90, 470), (225, 340), (990, 420)))[layer]:
            canvas.fill(pine(x, edge[x] + 24, height), "#dce8f8").fill(pine(x, edge[x] + 24 + height / 30, height), "#17404a")
    for x, y, size in canvas.scatter(380):
        canvas.glow(x, y, 1.8 + 4 * size ** 3, "#ffffff", 0.75)
    return canvas.vignette(0.15)


def harvest():
    canvas = Canvas(vertical((0, "#4a2014"), (1000, "#84401a"), (1800, "#542412")), seed=40)
    canvas.light(halo(540, 950, 420, 600), "#8c5010", 0.5)
    maple = mirrored([(0, -1), (.14, -.7), (.3, -.76), (.24, -.26), (.48, -.52), (.54, -.36), (.84, -.42), (.74, -.12),
                      (.88, -.02), (.44, .32), (.5, .5), (.03, .42), (.025, .92)])
    colours = ("#c8521e", "#dc8a28", "#a02c1c", "#c8a034", "#7c6c24")
    leaves = np.vstack([canvas.scatter(46), canvas.scatter(150, 1520, 1840)])
    for x, y, size in leaves:
        if y < 1400 and abs(x - 540) < 190:
            continue
        shape = maple if canvas.random.uniform() < 0.6 else place(petal(0.6), 0, 0.8, 1.7, -TAU / 4)
        angle, radius = canvas.random.uniform(0, TAU), 44 + 44 * size
        colour = rgb(colours[canvas.random.randint(len(colours))]) * np.interp(y, (200, 1000), (0.7, 1))
        canvas.fill(place(shape, x + 4, y + 8, radius, angle), "#200c04", 0.3).fill(place(shape, x, y, radius, angle), colour)
        for tip in ((0, -0.8), (0.22, -0.1), (-0.22, -0.1)):
            canvas.fill(ribbon(place([(0, 0.5), tip], x, y, radius, angle), 3, 1), colour * 0.7)
    return canvas.vignette(0.25)


def blossom():
    canvas = Canvas(vertical((0, "#54386c"), (800, "#96588a"), (1500, "#d8909c")), seed=41)
    sun(canvas, 560, 1130, 190, "#f4c8c0", "#602830")
    for level, colour in ((1500, "#a4668e"), (1630, "#744878")):
        canvas.paint(below(skyline(canvas, level, 40, 420, 3)), colour)
    twigs = []

    def grow(x, y, angle, length, width):
        bend = canvas.random.uniform(-0.25, 0.25)
        spine = place(curve((0, 0), (0.5, bend), (1, 0)), x, y, length, angle)
        canvas.fill(ribbon(spine, width, width * 0.66), "#38203a").fill(arc(*spine[-1], width * 0.33), "#38203a")
        if width < 14:
            twigs.extend(spine[[14, -1]])
        if width > 6:
            for turn in (-0.45, 0.4):
                grow(*spine[-1], angle + turn + bend, length * 0.72, width * 0.6)

    grow(-60, 1480, -0.2, 250, 34)
    grow(1140, 640, 3.1, 230, 30)
    grow(-40, 700, 0.1, 130, 16)
    grow(1120, 1400, 3.4, 140, 16)
    for x, y in twigs + canvas.random.uniform(-14, 14, (len(twigs), 2)):
        size, colour = canvas.random.uniform(17, 30), ramp(canvas.random.uniform(), (0, "#f0a0bc"), (1, "#fde2e8"))
        for index in range(5):
            canvas.fill(place(petal(0.8, 0.9), x, y, size, x + index * TAU / 5), colour)
        canvas.fill(place(star(5, 0.4), x, y, size * 0.32), "#c04870")
    for x, y, turn in canvas.scatter(46, 500):
        canvas.fill(place(petal(0.7, 0.8), x, y, 17, turn * TAU), "#fbd0dc", 0.7)
    return canvas
