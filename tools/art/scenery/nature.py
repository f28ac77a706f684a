"""Things that several landscapes share."""

import numpy as np

from .canvas import HEIGHT, X, Y, Pen, disc, halo, mirrored, petal, place, ribbon


def skyline(canvas, level, height, span, octaves=5):
    """The y of a ridge at every x."""
    return level + height * canvas.noise(span, 4000, octaves)[0]


def below(edge):
    return np.clip(Y - edge, 0, 1)


def stars(canvas, count, bottom):
    for x, y, size in canvas.scatter(count, 0, bottom):
        canvas.glow(x, y, 1.1 + 1.8 * size ** 4, "#f2f4ff", (0.4 + 0.6 * size) * (1 - y / bottom) ** 0.5)


def sun(canvas, x, y, radius, colour, glare):
    canvas.light(halo(x, y, radius * 5), glare, 0.45).light(halo(x, y, radius * 1.7), glare, 0.4)
    canvas.paint(disc(x, y, radius), colour)


def moon(canvas, x, y, radius):
    sun(canvas, x, y, radius, "#f3efd8", "#5f7cae")
    canvas.shade(-0.1 * disc(x, y, radius) * np.clip(canvas.noise(radius * 0.6, octaves=3), 0, 1))


def pine(x, y, height):
    side = [(0, -1)]
    for tier in range(1, 7):
        side += [(0.042 * tier + 0.015, -1 + 0.145 * tier), (0.022 * tier, -1.012 + 0.145 * tier)]
    return place(mirrored(side + [(0.02, -0.13), (0.02, 0.1)]), x, y, height)


def pines(canvas, edge, count, height):
    """A mask of the ground below `edge` with a wood on it."""
    pen = Pen()
    for x, _, size in canvas.scatter(count):
        pen.fill(pine(x, edge[int(x)] + 0.2 * height, height * (0.55 + 0.6 * size)))
    return np.maximum(pen.mask(), below(edge))


def cloud(canvas, x, y, size, colour, opacity):
    pen = Pen()
    for dx, radius in ((-1.15, 0.3), (-0.65, 0.5), (0, 0.72), (0.7, 0.48), (1.2, 0.28)):
        pen.dot(x + dx * size, y - radius * size, radius * size)
    canvas.paint(pen.box(x - 1.15 * size, y - 0.4 * size, x + 1.2 * size, y), colour, opacity)


def streaks(canvas, y, spread, colour, opacity):
    """Long thin clouds about one height."""
    canvas.paint(np.clip(canvas.noise(620, 60, 4) - 0.2, 0, 1.3) * np.exp(-((Y - y) / spread) ** 2), colour, opacity)


def reflect(canvas, shore, water, ripples):
    """Turns everything below `shore` into a lake that mirrors what lies above it."""
    depth = Y[shore:] - shore
    rows = np.clip(shore - depth * 1.15 + ripples[shore:] * (2 + depth / 45), 0, shore - 1).astype(int)
    canvas.pixels[shore:] = canvas.pixels[rows, X[shore:].astype(int)]
    canvas.paint(below(shore - 1) * np.interp(Y, (shore, HEIGHT), (0.25, 0.65)), water)


def frond(canvas, spine, length, colour, leaflets=16, width=0.2):
    """A fern or palm leaf along the curve `spine`."""
    canvas.fill(ribbon(spine, length / 16, 1.5), colour)
    for along in np.linspace(0.14, 0.97, leaflets):
        index = int(along * (len(spine) - 1))
        heading = np.arctan2(*(spine[index + 1] - spine[index])[::-1])
        for side in (1, -1):
            size = length * np.sin(0.6 + 2.25 * along)
            canvas.fill(place(petal(width), *spine[index], size, heading + side * (1.15 - 0.75 * along)), colour)


def birds(canvas, places, colour):
    wings = mirrored([(0, 0.1), (0.4, -0.22), (1, -0.18), (0.42, -0.42), (0, -0.12)])
    for x, y, size in places:
        canvas.fill(place(wings, x, y, size, 0.15), colour)
