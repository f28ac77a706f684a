"""Wood, stone and paper."""

import numpy as np

from .canvas import TAU, X, Y, Canvas, Pen, arc, blur, grid, halo, place, ramp, smoothstep, stroke, wrap


def _distance_to_level(field, step):
    """Pixels to the nearest contour of the field."""
    return wrap(field, step) / (np.hypot(*np.gradient(field)) + 1e-6)


def walnut():
    canvas = Canvas("#000000", seed=11)
    plank = (X // 216).astype(int)
    tone, drift, joint = canvas.random.uniform(0, 1, (3, 6))[:, plank]
    figure = np.take_along_axis(canvas.noise(150, 900, 2), ((X + 700 * drift) % 1080).astype(int), 1)
    rings = (X / 30 + 2.2 * figure + 0.06 * canvas.noise(5, 60)) % 1
    grain = 0.3 * tone + 0.3 * smoothstep(0, 0.8, rings) * smoothstep(1, 0.8, rings) + 0.07 * canvas.noise(2.5, 110)
    canvas = Canvas(ramp(grain, (-0.3, "#3a2012"), (0.3, "#67402a"), (0.9, "#8b5d3a")))
    gaps = np.maximum(stroke(wrap(X, 216), 4), stroke(Y - 200 - 1400 * joint, 3))
    return canvas.paint(gaps, "#1c0e07", 0.85).emboss(gaps, -1).vignette(0.42)


def parquet():
    canvas = Canvas("#000000", seed=12)
    strip = np.floor((X - 540) / 180).astype(int)
    along = Y + np.abs(wrap(X - 540, 360)) * 0.8
    board = (along // 84).astype(int)
    tone = canvas.random.uniform(0, 1, (8, 30))[strip, board]
    fibres = canvas.noise(160, 4, 2)[((along + 411 * strip) % 1800).astype(int), X.astype(int)]
    canvas = Canvas(ramp(0.65 * tone + 0.1 * fibres + 0.2 * (strip % 2), (-0.2, "#6c4620"), (1.1, "#aa7a40")))
    gaps = np.maximum(stroke(wrap(X - 540, 180), 2.5), stroke(wrap(along, 84), 3))
    return canvas.paint(gaps, "#3a220d", 0.7).emboss(gaps, -0.6).vignette(0.42)


def gilded_marble():
    canvas = Canvas("#000000", seed=18)
    flow = (X * 0.8 + Y) / 420 + 0.5 * canvas.noise(620, octaves=6)
    bands = 0.5 * np.sin(flow * 3.1) + 0.22 * np.sin(flow * 11) + 0.12 * np.sin(flow * 37) + 0.1 * canvas.noise(90, octaves=4)
    thickness = np.clip(3.5 + 3 * canvas.noise(200, octaves=2), 0, None)
    gold = ramp(canvas.noise(120, octaves=5), (-2, "#94702a"), (0, "#cfa84e"), (2, "#f6e3a0"))
    canvas = Canvas(ramp(bands, (-1, "#03211e"), (0, "#0a4c42"), (0.6, "#14725f"), (1.1, "#3f9c84")))
    canvas.paint(stroke(_distance_to_level(flow + 0.1, 0.37), 1.2), "#9fdcc6", 0.22)
    veins = stroke(_distance_to_level(flow, 1.01), thickness)
    return canvas.paint(veins, gold).emboss(veins, 0.7).vignette(0.3)


def contours():
    canvas = Canvas("#000000", seed=14)
    height = blur(canvas.noise(520, octaves=2), 22)
    terrace = np.floor(height / 0.22 + 1) * 0.22
    canvas = Canvas(ramp(terrace, (-2.2, "#25362c"), (0, "#475a38"), (2.4, "#7c7c48")))
    canvas.paint(stroke(_distance_to_level(height, 0.22), 2), "#d5d9a4", 0.3)
    return canvas.paint(stroke(_distance_to_level(height, 1.1), 4.5), "#e6e4b0", 0.4).vignette()


def terrazzo():
    canvas = Canvas("#56525a", seed=15)
    colours = ["#a8705c", "#38363f", "#8d8a88", "#5f827e", "#b09468", "#6f6b76"]
    for spacing, size in ((31, 5), (67, 13), (165, 42)):
        for x, y, _, _ in grid(spacing, spacing, stagger=True):
            corners = arc(0, 0, 1, height=0.75, steps=7)[:-1] + canvas.random.uniform(-0.3, 0.3, (6, 2))
            dx, dy, scale, turn = canvas.random.uniform(-0.3, 0.3, 4)
            chip = place(corners, x + dx * spacing, y + dy * spacing, size * (1 + 1.5 * scale), turn * 10)
            canvas.fill(place(chip - chip.mean(0), *chip.mean(0), 1.2), "#56525a")
            canvas.fill(chip, colours[canvas.random.randint(len(colours))])
    return canvas.shade(0.018 * canvas.noise(3)).vignette().dim_top(0.3)


def cut_paper():
    canvas = Canvas("#30205a", seed=16)
    for layer in range(10):
        edge = (layer * 185 + 130 - 0.3 * (X - 540) + 62 * np.sin(X / 190 + layer * 0.8)
                + 26 * np.sin(X / 105 - layer * 1.5))
        colour = ramp(layer, (0, "#452668"), (3, "#8c2f74"), (6, "#cb4c62"), (9, "#e8924e"))
        canvas.shade(-0.4 * smoothstep(-46, 6, Y - edge) ** 2).paint(np.clip(Y - edge, 0, 1), colour)
        canvas.light(stroke(Y - edge - 2, 2), "#ffffff", 0.18)
    return canvas.shade(0.012 * canvas.noise(2.5)).vignette(0.2)


def honeycomb():
    canvas = Canvas("#4a2a08", seed=17)
    cells = Pen()
    for x, y, _, _ in grid(132, 114.3, stagger=True):
        cell = place(arc(0, 0, 1, steps=7), x, y, 70, TAU / 12)
        canvas.fill(cell, ramp(canvas.random.uniform(), (0, "#84500c"), (0.8, "#a86e12"), (1, "#c08a1e")))
        canvas.glow(x + 10, y + 20, 34, "#e0a52c", 0.25)
        cells.fill(cell)
    return canvas.emboss(cells, 0.8, 4).shade(0.15 * halo(540, 1100, 600) - 0.08).vignette(0.45)
