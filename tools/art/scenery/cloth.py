"""Felts, weaves and needlework."""

import numpy as np

from .canvas import (TAU, X, Y, Canvas, Pen, arc, curve, grid, mirrored, place, ramp, rgb, smoothstep, star, stroke,
                     wrap)

HEART = mirrored(np.vstack([curve((0, -.45), (.25, -1.15), (1.15, -.9), (.9, -.1)), curve((.9, -.1), (.75, .3), (.2, .6), (0, .95))]))
DIAMOND = mirrored(np.vstack([curve((0, -1), (.3, -.45), (.75, 0)), curve((.75, 0), (.3, .45), (0, 1))]))
STEM = mirrored(curve((0, 0), (.05, .8), (.35, 1)))
SUITS = [[HEART], [HEART * (.95, -.85) - (0, .15), STEM], [DIAMOND],
         [arc(0, -.52, .42), arc(-.47, .18, .42), arc(.47, .18, .42), arc(0, 0, .25), STEM]]


def _felt(middle, body, edge):
    canvas = Canvas(ramp(np.hypot((X - 540) / 700, (Y - 820) / 1050), (0, middle), (0.55, body), (1.4, edge)))
    return canvas.shade(0.022 * canvas.noise(1.6) + 0.012 * canvas.noise(4) + 0.005 * canvas.noise(40, octaves=2))


def _twill():
    return 0.05 * np.sin((X + Y) * TAU / 10)


def green_felt():
    return _felt("#1f8450", "#177043", "#0a4229")


def suited_felt():
    pen = Pen()
    for x, y, column, row in grid(170, 130, stagger=True):
        for piece in SUITS[(2 * column + row % 2) % 4]:
            pen.fill(place(piece, x, y, 38))
    suits = pen.mask()
    return _felt("#962a3c", "#7d1f30", "#470f1c").shade(-0.2 * suits).emboss(suits, -0.6)


def club_felt():
    pen = Pen()
    for radius, width in ((360, 5), (344, 2), (236, 2)):
        pen.outline(arc(540, 1120, radius, steps=200), width)
    for index in range(16):
        angle = index * TAU / 16
        for piece in SUITS[index % 4]:
            pen.fill(place(piece + (0, -11), 540, 1120, 26.4, angle))
    pen.outline(place(star(8, 0.5), 540, 1120, 210), 3)
    for index in range(8):
        pen.fill(place([(0, 0), (0, -1), (.191, -.462)], 540, 1120, 210, index * TAU / 8))
    return _felt("#2468b4", "#1b5498", "#0c2a58").paint(pen, "#cfe4ff", 0.24)


def linen():
    canvas = Canvas("#3e6b80", seed=1)
    threads = canvas.noise(70, 2.6) + canvas.noise(2.6, 70)
    slubs = smoothstep(1.8, 3, canvas.noise(60, 4)) + smoothstep(1.8, 3, canvas.noise(4, 60))
    return canvas.shade(0.045 * threads + 0.16 * slubs).vignette(0.45)


def tartan():
    half = [("#1b5a3e", 62), ("#0f1c1c", 14), ("#1b5a3e", 14), ("#0f1c1c", 36), ("#1d3a70", 48), ("#a3303a", 8),
            ("#1d3a70", 24), ("#c9a94e", 4)]
    threads = np.array([rgb(colour) for colour, count in half + half[::-1] for _ in range(count)])
    warp, weft = (threads[offset.astype(int) % len(threads)] for offset in (X - 540, Y - 900))
    canvas = Canvas(warp, seed=2).paint(0.5 + 7 * _twill(), weft)
    return canvas.shade(0.025 * canvas.noise(3)).vignette()


def argyle():
    u, v = (X - 540) / 250 + (Y - 900) / 400 + 0.5, (X - 540) / 250 - (Y - 900) / 400 + 0.5
    colours = np.array([rgb(colour) for colour in ("#7c3f68", "#4a2848", "#4a2848", "#38405e")])
    canvas = Canvas(colours[(np.floor(u) % 2 * 2 + np.floor(v) % 2).astype(int)], seed=3)
    rakers = np.maximum(stroke(wrap(u + 0.5, 1) * 212, 4), stroke(wrap(v + 0.5, 1) * 212, 4))
    canvas.paint(rakers * (Y % 20 < 13), "#e8c9b0", 0.6)
    return canvas.shade(0.05 * np.sin((Y + 1.2 * np.abs(wrap(X, 12))) * TAU / 9) + 0.02 * canvas.noise(3)).vignette()


def knit():
    column = np.floor(X / 36 + 0.5)
    across = np.abs(X / 36 - column) * 2
    along = Y / 28 + 0.95 * across
    row = np.floor(along)
    zigzag = (row + np.abs(wrap(column - 15, 6))) % 16
    canvas = Canvas("#a04a22", seed=4)
    canvas.paint(zigzag < 2, "#62291a").paint(zigzag == 3, "#c5862f").paint(zigzag == 14, "#c5862f")
    canvas.paint((row % 16 == 7) & ((column - 15) % 6 == 0), "#dcb588")
    plump = np.sqrt(np.abs(np.sin(np.pi * across) * np.sin(np.pi * (along - row))))
    return canvas.shade(0.48 * (plump - 0.85) + 0.03 * canvas.noise(2, 5)).vignette().dim_top(0.3)


def cross_stitch():
    pens = Pen(), Pen()
    for x, y, column, row in grid(15, 15):
        near, far = sorted((abs(wrap(column, 24)), abs(wrap(row, 24))))
        in_star = 1 <= near <= 3 and near < far <= near + 4
        in_frame = near + far in (12, 14) or near + far in (22, 24) or far == 0
        if in_star or in_frame:
            pens[not in_star].line([(x - 5, y - 5), (x + 5, y + 5)], 4.5).line([(x + 5, y - 5), (x - 5, y + 5)], 4.5)
    canvas = Canvas("#963626", seed=5)
    canvas.shade(0.025 * (canvas.noise(40, 2.6) + canvas.noise(2.6, 40)))
    return canvas.lay(pens[0], "#dfa878", 2).lay(pens[1], "#541a18", 2, 0.2).vignette().dim_top(0.35)


def buttoned_leather():
    u, v = (X - 540) / 250 + (Y - 900) / 330, (X - 540) / 250 - (Y - 900) / 330
    cushion = np.abs(np.sin(np.pi * u) * np.sin(np.pi * v)) ** 0.6
    down, across = np.gradient(cushion)
    canvas = Canvas("#41464f", seed=6)
    canvas.shade(0.42 * (cushion - 0.7) + 0.3 * np.tanh(60 * down + 25 * across) + 0.03 * canvas.noise(3.5))
    buttons = Pen()
    for x, y, _, _ in grid(250, 165, stagger=True):
        canvas.glow(x, y, 42, "#101216", 0.7)
        buttons.dot(x, y, 15)
    return canvas.lay(buttons, "#464b55", 3).emboss(buttons, 2.2, 4).vignette()
