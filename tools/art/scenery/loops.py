"""Animated backgrounds.

Each design paints what stands still once and returns `frame(phase)`. Everything that moves has a whole number of cycles
between phase 0 and phase 1, or fades out before it starts again, so the loop has no seam.
"""

import numpy as np

from .canvas import (TAU, X, Y, Canvas, Pen, arc, curve, halo, mirrored, petal, place, ramp, ribbon, rgb, smoothstep,
                     stroke, vertical)
from .nature import below, frond, moon, pines, reflect, skyline, stars, streaks


def _wave(phase, offset=0):
    return np.sin(TAU * (phase + offset))


def _life(phase, offset):
    """The age, from 0 to 1, of something born once a loop, and how visible it is."""
    age = (phase + offset) % 1
    return age, smoothstep(0, 0.2, age) * smoothstep(1, 0.8, age)


def _churn(canvas, *size):
    """Noise that changes smoothly and is itself again after one loop."""
    first, second = canvas.noise(*size), canvas.noise(*size)
    return lambda phase: first * float(_wave(phase)) + second * float(_wave(phase, 0.25))


def aurora():
    sky = Canvas(vertical((0, "#060c24"), (800, "#0c2244"), (1350, "#164a5c")), seed=51)
    stars(sky, 420, 1300)
    ridge = skyline(sky, 1270, 55, 260)
    land = Canvas(vertical((1130, "#6c9cb4"), (1480, "#14304c")))
    for level, colour in ((1370, "#27496a"), (1450, "#173252")):
        land.paint(below(skyline(sky, level, 30, 220)), colour)
    land.paint(pines(sky, skyline(sky, 1520, 22, 400, 2), 90, 130), "#0c2038")
    land.paint(pines(sky, skyline(sky, 1730, 22, 500, 2), 22, 290), "#050e1e")
    ground, rays, x = below(ridge), _churn(sky, 16, 4000, 2), X[:1]

    def frame(phase):
        canvas = Canvas(sky.pixels)
        shimmer = 1 + 0.13 * rays(phase)[:1]
        for hem, slope, colour, offset in ((700, 0.3, "#7a50d0", 0.4), (960, -0.28, "#30e8a0", 0)):
            edge = hem + slope * (x - 540) + 60 * _wave(phase, x / 800 + offset) + 20 * _wave(-phase, x / 310)
            rise = (edge - Y).astype(np.float32)
            curtain = smoothstep(-46, 22, rise) * np.exp(-np.abs(rise) / (200 * shimmer))
            canvas.light(curtain * shimmer * (0.68 + 0.2 * _wave(-phase, x / 600 + offset)), colour)
        return canvas.paint(ground, land.pixels)

    return frame


def reef():
    water = Canvas(vertical((0, "#0c6c94"), (800, "#0a5484"), (1800, "#082850")), seed=52)
    for level, colour in ((1500, "#0a3c68"), (1640, "#082c54")):
        water.paint(below(skyline(water, level, 44, 300, 3)), colour)

    def coral(x, y, angle, length, colour):
        spine = place(curve((0, 0), (0.5, water.random.uniform(-0.2, 0.2)), (1, 0)), x, y, length, angle)
        water.fill(ribbon(spine, 12 + length / 6, 12 + length / 8), colour).fill(arc(*spine[-1], 6 + length / 16), colour)
        if length > 42:
            for turn in (-0.5, 0.45):
                coral(*spine[-1], angle + turn, length * water.random.uniform(0.64, 0.8), colour)

    for x, length, colour in ((330, 105, "#b8566c"), (760, 125, "#c8784c"), (540, 92, "#7a5cac")):
        for lean in (-0.75, 0, 0.75):
            coral(x + 24 * lean, 1770, lean - TAU / 4, length * (0.85 - 0.3 * abs(lean)), colour)
    water.paint(below(skyline(water, 1745, 14, 200, 2)), "#051a38")
    bearing, fade = (X - 760) / (Y + 700), smoothstep(1500, 0, Y)
    bubbles = water.scatter(26, 700, 1700)
    fish = np.vstack([curve((1, 0), (0.3, -0.8), (-0.7, -0.06)), [(-1.15, -0.4), (-1, 0), (-1.15, 0.4)],
                      curve((-0.7, 0.06), (0.3, 0.8), (1, 0))])
    shoal = [(250 + 72 * index, 1040 + index * 0.618 % 1 * 380, index * 0.13) for index in range(9)]

    def frame(phase):
        canvas = Canvas(water.pixels)
        shafts = np.sin(bearing * 31 + float(_wave(phase))) + np.sin(bearing * 53 - float(TAU * phase))
        canvas.light(smoothstep(-0.6, 2, shafts) * fade, "#58b8c8", 0.22)
        for index, (x, y, offset) in enumerate(shoal):
            x, y, size = x + 34 * _wave(phase, offset), y + 10 * _wave(2 * phase, offset), 24 + 2.5 * index
            tilt = 0.08 * _wave(2 * phase, offset + 0.25)
            canvas.fill(place(fish, x, y, size, tilt), ramp(index, (0, "#3c8cb0"), (4, "#c8b058"), (8, "#f0983c")))
            canvas.fill(place(arc(0.6, -0.06, 0.07), x, y, size, tilt), "#08203c")
        along = np.linspace(0, 1, 40)
        for x, height in ((70, 640), (150, 480), (205, 360), (890, 420), (950, 660), (1030, 520)):
            spine = np.stack([x + 34 * along * _wave(phase, x / 300 - along * 1.3), 1810 - height * along], -1)
            canvas.fill(ribbon(spine, 40, 3), "#0e6c64" if height > 500 else "#14846c")
        for x, y, offset in bubbles:
            age, visible = _life(phase, offset)
            radius = 5 + x % 9
            canvas.spot(x + 9 * _wave(2 * age), y - 420 * age, 18, lambda dx, dy: stroke(np.hypot(dx, dy) - radius, 2),
                        "#c0ecf8", 0.55 * visible)
        return canvas

    return frame


def lanterns():
    night = Canvas(vertical((0, "#1c0e28"), (700, "#46183c"), (1150, "#98343c"), (1380, "#dc7440")), seed=53)
    stars(night, 110, 800)
    for level, colour in ((1290, "#6c2840"), (1375, "#38162e")):
        night.paint(below(skyline(night, level, 28, 280, 4)), colour)
    roof = mirrored(np.vstack([curve((0.2, -0.5), (0.5, -0.1), (1, -0.22)), [(0.8, 0), (0.5, 0.02), (0.5, 0.5)]]))
    for storey in range(4):
        y, size = 1350 - 56 * storey, 104 - 15 * storey
        night.fill(place(roof, 790, y, size), "#220c20").glow(790, y + 13, 7, "#ffc060")
    night.fill(ribbon([(790, 1170), (790, 1100)], 9, 2), "#220c20")
    paper = mirrored(np.vstack([curve((0, -1), (0.9, -1), (0.85, -0.3), (0.48, 0.9)), [(0, 0.98)]]))
    # Steps that never line up spread the lanterns evenly, where random places would clump.
    flock = (np.arange(44)[:, None] * (0.7549, 0.5698, 0.4142) % 1) * (900, 760, 1) + (90, 500, 0)
    ripples = _churn(night, 110, 6)

    def frame(phase):
        canvas = Canvas(night.pixels)
        for index, (x, y, offset) in enumerate(flock):
            age, visible = _life(phase, offset)
            size = 8 + 34 * (index / len(flock)) ** 3
            x, y = x + 8 * _wave(age), y - age * (50 + 3.5 * size)
            canvas.glow(x, y, size * 2, "#ff7c30", 0.3 * visible)
            canvas.fill(place(paper, x, y, size, 0.07 * _wave(age, 0.2)), "#ec8434", visible)
            canvas.glow(x, y + size * 0.45, size * 0.55, "#fff0b0", visible)
        reflect(canvas, 1440, "#200c28", ripples(phase))
        return canvas

    return frame


def fireflies():
    wood = Canvas(vertical((0, "#06201e"), (1000, "#1a5448"), (1800, "#082420")), seed=54)
    wood.light(halo(540, 1050, 330, 520), "#4c8858", 0.6)
    for layer, colour in enumerate(("#1c5446", "#103c34", "#07221e")):
        floor, pen = 1330 + 150 * layer, Pen()
        for x in (range(40, 1080, 125), (110, 300, 770, 960), (10, 190, 900, 1080))[layer]:
            x, width = x + wood.random.uniform(-25, 25), 20 + 26 * layer
            trunk = curve((x, floor + 60), (x + wood.random.uniform(-70, 70), 700), (x + wood.random.uniform(-50, 50), -20))
            pen.fill(ribbon(trunk, width * 1.25, width * 0.6))
            for fork, side in ((13, 1), (18, -1), (23, 1)):
                pen.fill(ribbon(place(curve((0, 0), (110 * side, -110), (150 * side, -340)), *trunk[fork]), width * 0.4, 2))
        for x, y, turn in wood.scatter(420, -20, 520 - 150 * layer):
            pen.fill(place(petal(0.55), x, y, 34 + 14 * layer, turn * TAU))
        wood.paint(np.maximum(pen.mask(), below(skyline(wood, floor, 18, 300, 2))), colour)
    for x, lean in ((130, 220), (150, 60), (330, -130), (350, 150), (760, -170), (790, 110), (960, -200), (980, -40)):
        frond(wood, curve((x, 1820), (x + lean * 0.1, 1500), (x + lean, 1470 + abs(lean) * 0.6)), 50, "#1c6444", 12, 0.26)
    swarm = wood.scatter(64, 560, 1700)

    def frame(phase):
        canvas = Canvas(wood.pixels)
        for index, (x, y, offset) in enumerate(swarm):
            x, y = x + 40 * _wave(phase, offset), y + 22 * _wave(phase * (1 + index % 2), offset * 3)
            bright, size = 0.55 + 0.45 * _wave(2 * phase, offset * 7), 3 + index % 4
            canvas.glow(x, y, size * 5, "#b4e048", 0.33 * bright).glow(x, y, size, "#fbffb8", bright)
        return canvas

    return frame


def lighthouse():
    night = Canvas(vertical((0, "#0a1430"), (800, "#1c3868"), (1260, "#4a6c9c")), seed=55)
    stars(night, 260, 1100)
    moon(night, 350, 820, 70)
    streaks(night, 980, 130, "#8ca4cc", 0.35)
    night.paint(below(1260), vertical((1260, "#1e3c68"), (1800, "#08142e")))
    shore = Canvas("#27385c")
    cliff = skyline(night, 1200, 9, 70, 3) + np.interp(X[0], (330, 470, 560, 620, 690, 730), (640, 430, 340, 170, 40, 0))
    for level, start, colour in ((1215, 800, "#16223e"), (1390, 900, "#0c152c"), (1560, 760, "#070d1e")):
        ledge = skyline(night, level, 12, 80, 3) + 620 * smoothstep(start, start - 330, X[0]) ** 1.3
        shore.paint(below(ledge), colour)
    outline = Pen()
    pieces = [([(44 - 4 * band, -band * 56), (40 - 4 * band, -band * 56 - 57)], ("#c8d0e0", "#a03c48")[band % 2]) for band in range(5)]
    pieces += [([(36, -280), (38, -292)], "#141c34"), ([(19, -292), (19, -326)], "#ffe9a8"), ([(28, -326), (0, -358)], "#141c34")]
    for side, colour in pieces:
        shape = place(mirrored(side), 800, 1215)
        shore.fill(shape, rgb(colour) * np.interp(X, (780, 840), (1, 0.6))[..., None])
        outline.fill(shape)
    land = np.maximum(outline.mask(), below(cliff))
    swell, sea = _churn(night, 64, 7, 2), below(1260)
    path = sea * np.exp(-((X - 350) / (60 + 0.25 * np.abs(Y - 1260))) ** 2)
    cone = np.exp(-((Y - 906) / (9 + 0.085 * np.abs(X - 800))) ** 2)

    def frame(phase):
        canvas = Canvas(night.pixels)
        waves = swell(2 * phase)
        canvas.light(smoothstep(0, 1.6, waves) * (0.85 * path + 0.06 * sea), "#dce4e8").paint(land, shore.pixels)
        reach = -_wave(phase, 0.25)
        along = (X[:1] - 800) * np.sign(reach) / (1 + 700 * abs(reach))
        canvas.light(cone * ((along > 0) * np.exp(-np.abs(along))).astype(np.float32), "#ffe8a0", 0.6)
        return canvas.glow(800, 906, 36, "#fff4c8", 0.6 + 0.35 * _wave(phase))

    return frame
