"""A small raster painter: a picture is RGB floats, and every shape is a mask of coverage from 0 to 1."""

import numpy as np
from PIL import Image, ImageDraw

# 3:5 lies between the tallest phone and the tablet. The phone sees x from 135 to 945, the tablet y from 180 to 1620.
WIDTH, HEIGHT = 1080, 1800
TAU = 2 * np.pi
Y, X = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32)


def rgb(colour):
    """'#rrggbb' as three floats; anything else is already a colour or a picture."""
    if isinstance(colour, str):
        return np.array(list(bytes.fromhex(colour[1:])), np.float32) / 255
    return colour


def ramp(values, *stops):
    """Maps values to colours through (value, colour) stops."""
    places = [place for place, _ in stops]
    channels = np.array([rgb(colour) for _, colour in stops]).T
    return np.stack([np.interp(values, places, channel) for channel in channels], -1).astype(np.float32)


def vertical(*stops):
    """A top-to-bottom gradient through (y, colour) stops."""
    return np.broadcast_to(ramp(Y[:, :1], *stops), (HEIGHT, WIDTH, 3))


def smoothstep(start, end, values):
    t = np.clip((values - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def stroke(distance, width):
    """The line of the given width along the zeros of a distance field."""
    return np.clip(width / 2 + 0.5 - np.abs(distance), 0, 1)


def wrap(values, period):
    """The signed distance to the nearest multiple of the period."""
    return (values + period / 2) % period - period / 2


def disc(x, y, radius):
    return np.clip(radius + 0.5 - np.hypot(X - x, Y - y), 0, 1)


def halo(x, y, radius, height=None):
    return np.exp(-((X - x) / radius) ** 2 - ((Y - y) / (height or radius)) ** 2)


def blur(mask, radius):
    """A Gaussian blur, with the edges continued outwards."""
    margin = int(3 * radius) + 1
    padded = np.pad(mask, margin, mode="edge")
    down, across = np.fft.fftfreq(padded.shape[0])[:, None], np.fft.rfftfreq(padded.shape[1])
    response = np.exp(-2 * (np.pi * radius) ** 2 * (down ** 2 + across ** 2))
    return np.fft.irfft2(np.fft.rfft2(padded) * response, padded.shape)[margin:-margin, margin:-margin].astype(np.float32)


def shifted(mask, right, down):
    margin = max(abs(right), abs(down))
    padded = np.pad(mask, margin, mode="edge")
    return padded[margin - down:margin - down + HEIGHT, margin - right:margin - right + WIDTH]


def arc(x, y, radius, start=0, end=TAU, height=None, steps=48):
    """Points along a circle or, given a height, an ellipse."""
    angles = np.linspace(start, end, steps)
    return np.stack([x + radius * np.cos(angles), y + (height or radius) * np.sin(angles)], -1)


def curve(*controls, steps=32):
    """Points along the Bezier curve of the control points."""
    t = np.linspace(0, 1, steps)[:, None]
    points = [np.array(control, float) for control in controls]
    while len(points) > 1:
        points = [a * (1 - t) + b * t for a, b in zip(points, points[1:])]
    return points[0]


def place(shape, x, y, size=1, angle=0):
    """A shape drawn round the origin, scaled, turned and moved."""
    cos, sin = np.cos(angle), np.sin(angle)
    return np.asarray(shape, float) @ np.array([[cos, sin], [-sin, cos]]) * size + (x, y)


def petal(width, swell=0.45):
    """A pointed leaf from the origin to (1, 0), widest near `swell`."""
    side = curve((0, 0), (swell, width), (1, 0), steps=14)
    return np.vstack([side, side[::-1] * (1, -1)])


def star(points, inner):
    angles = np.arange(2 * points) * np.pi / points
    return np.stack([np.sin(angles), -np.cos(angles)], -1) * np.tile([1, inner], points)[:, None]


def ribbon(spine, start_width, end_width):
    """The outline of a stroke along `spine` that tapers from one width to the other."""
    spine = np.asarray(spine, float)
    tangent = np.gradient(spine, axis=0)
    normal = tangent[:, ::-1] * (1, -1) / np.linalg.norm(tangent, axis=1, keepdims=True)
    offset = normal * np.linspace(start_width, end_width, len(spine))[:, None] / 2
    return np.vstack([spine + offset, (spine - offset)[::-1]])


def mirrored(half):
    """A shape completed by its reflection in x = 0."""
    half = np.asarray(half, float)
    return np.vstack([half, half[::-1] * (-1, 1)])


def grid(across, down, stagger=False):
    """(x, y, column, row) of a repeat that is centred on the picture and runs past its edges."""
    columns, rows = int(WIDTH / across / 2) + 2, int(HEIGHT / down / 2) + 2
    for row in range(-rows, rows + 1):
        for column in range(-columns, columns + 1):
            yield WIDTH / 2 + (column + stagger * (row % 2) / 2) * across, HEIGHT / 2 + row * down, column, row


class Pen:
    """Draws an anti-aliased mask. An `ink` of 0 erases."""

    SCALE = 3

    def __init__(self, width=WIDTH, height=HEIGHT):
        self._image = Image.new("L", (width * self.SCALE, height * self.SCALE))
        self._draw = ImageDraw.Draw(self._image)

    def _scaled(self, points):
        return [tuple(point) for point in (np.asarray(points, float) * self.SCALE).tolist()]

    def fill(self, points, ink=1):
        self._draw.polygon(self._scaled(points), fill=int(255 * ink))
        return self

    def line(self, points, width, ink=1):
        self._draw.line(self._scaled(points), fill=int(255 * ink), width=round(width * self.SCALE), joint="curve")
        return self

    def outline(self, points, width, ink=1):
        return self.line(np.vstack([points, points[:2]]), width, ink)

    def dot(self, x, y, radius, ink=1):
        self._draw.ellipse(self._scaled([(x - radius, y - radius), (x + radius, y + radius)]), fill=int(255 * ink))
        return self

    def box(self, left, top, right, bottom, ink=1):
        return self.fill([(left, top), (right, top), (right, bottom), (left, bottom)], ink)

    def mask(self):
        return np.asarray(self._image.reduce(self.SCALE), np.float32) / 255


class Canvas:
    def __init__(self, ground, seed=0):
        self.pixels = np.array(np.broadcast_to(rgb(ground), (HEIGHT, WIDTH, 3)), np.float32)
        self.random = np.random.RandomState(seed)

    def noise(self, width, height=None, octaves=1):
        """Smooth noise of unit deviation whose largest features have about the given size."""
        height = height or width
        total = np.zeros((HEIGHT, WIDTH), np.float32)
        for octave in range(octaves):
            columns, rows = (WIDTH / width * 2 ** octave, HEIGHT / height * 2 ** octave)
            cells = self.random.standard_normal((int(rows) + 3, int(columns) + 3)).astype(np.float32)
            layer = Image.fromarray(cells).resize((WIDTH, HEIGHT), Image.BICUBIC, (1, 1, 1 + columns, 1 + rows))
            total += np.asarray(layer) / 2 ** octave
        return (total - total.mean()) / total.std()

    def scatter(self, count, top=0, bottom=HEIGHT):
        """(x, y, a number from 0 to 1) for each of `count` random places."""
        return self.random.uniform((0, top, 0), (WIDTH, bottom, 1), (count, 3))

    def paint(self, shape, colour, opacity=1):
        self.pixels += (rgb(colour) - self.pixels) * (_mask(shape) * opacity)[..., None]
        return self

    def light(self, shape, colour, strength=1):
        self.pixels += (1 - self.pixels) * rgb(colour) * (_mask(shape) * strength)[..., None]
        return self

    def spot(self, x, y, reach, shape, colour, opacity=1):
        """Paints `shape(dx, dy)` near one place only, which is fast enough for every frame of a loop."""
        area = _area(x - reach, y - reach, x + reach, y + reach)
        self._paint_area(area, shape(X[area] - x, Y[area] - y) * opacity, colour)
        return self

    def glow(self, x, y, radius, colour, opacity=1):
        return self.spot(x, y, 2.6 * radius, lambda dx, dy: np.exp(-(dx ** 2 + dy ** 2) / radius ** 2), colour, opacity)

    def fill(self, points, colour, opacity=1):
        """Paints one polygon, touching only the pixels round it."""
        points = np.asarray(points, float)
        area = _area(*points.min(0), *points.max(0))
        height, width = X[area].shape
        if width and height:
            pen = Pen(width, height).fill(points - (area[1].start, area[0].start))
            self._paint_area(area, pen.mask() * opacity, colour)
        return self

    def _paint_area(self, area, mask, colour):
        colour = rgb(colour)
        self.pixels[area] += ((colour[area] if colour.ndim == 3 else colour) - self.pixels[area]) * mask[..., None]

    def shade(self, change):
        """Brightens where `change` is positive and darkens where it is negative."""
        self.pixels *= (1 + change)[..., None]
        return self

    def lay(self, shape, colour, lift=6, shadow=0.35):
        """Paints a shape that floats a little above the picture."""
        mask = _mask(shape)
        return self.shade(-shadow * blur(shifted(mask, 0, lift), lift)).paint(mask, colour)

    def emboss(self, shape, depth, softness=1.5):
        """Raises a shape under a light from the top left; a negative depth presses it in."""
        down, across = np.gradient(blur(_mask(shape), softness))
        return self.shade((down + 0.6 * across) * softness * depth)

    def vignette(self, strength=0.35):
        return self.shade(-strength * smoothstep(0.2, 1.45, np.hypot((X - 540) / 660, (Y - 860) / 1000)))

    def dim_top(self, strength=0.45):
        """Quietens a busy pattern where the score stands."""
        return self.shade(-strength * smoothstep(760, 160, Y))

    def image(self):
        return Image.fromarray((np.clip(self.pixels, 0, 1) * 255 + 0.5).astype(np.uint8))


def _mask(shape):
    return shape.mask() if isinstance(shape, Pen) else shape


def _area(left, top, right, bottom):
    return (slice(max(int(top), 0), max(int(bottom) + 2, 0)), slice(max(int(left), 0), max(int(right) + 2, 0)))
