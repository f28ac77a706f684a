"""Outlines that can be moved, mirrored and cropped before they are written, since Qt Svg has no clip paths."""

import math

from fontTools.pens.basePen import BasePen
from fontTools.svgLib.path import parse_path

import svg

CURVE_STEPS = 10


class ContourPen(BasePen):
    """Collects contours: lists of steps, each one point (the start, or a line) or three (a cubic curve)."""

    def __init__(self, glyphs=None):
        super().__init__(glyphs)
        self.contours = []

    def _moveTo(self, point):
        self.contours.append([[point]])

    def _lineTo(self, point):
        self.contours[-1].append([point])

    def _curveToOne(self, *points):
        self.contours[-1].append(list(points))


class Shape:
    def __init__(self, contours):
        self.contours = [contour for contour in contours if len(contour) > 1]

    def __add__(self, other):
        return Shape(self.contours + other.contours)

    def mapped(self, move):
        return Shape([[move(*point) for point in step] for step in contour] for contour in self.contours)

    def at(self, x, y, scale=1, rotate=0, stretch=1):
        """Widened by `stretch`, scaled and turned clockwise about the origin, then moved to (x, y)."""
        cos, sin = scale * math.cos(math.radians(rotate)), scale * math.sin(math.radians(rotate))
        return self.mapped(lambda u, v: (x + u * stretch * cos - v * sin, y + u * stretch * sin + v * cos))

    def mirrored(self):
        return self.at(0, 0, stretch=-1)

    def paired(self):
        return self + self.mirrored()

    def around(self, count, start=0):
        """Copies turned evenly about the origin."""
        return join(self.at(0, 0, rotate=start + 360 * i / count) for i in range(count))

    def bounds(self):
        xs, ys = zip(*(point for contour in self.contours for point in _flatten(contour)))
        return min(xs), min(ys), max(xs), max(ys)

    def cropped(self, window, closed=True):
        """What lies inside the convex, clockwise shape `window`."""
        corners = _flatten(window.contours[0])
        edges = [(a, b) for a, b in zip(corners, corners[1:] + corners[:1]) if math.dist(a, b) > 1e-6]
        kept = []
        for contour in self.contours:
            points = _flatten(contour)
            cutting = [edge for edge in edges if any(_depth(edge, point) < 0 for point in points)]
            if not cutting:
                kept.append(contour)
                continue
            runs = [points]
            for edge in cutting:
                runs = [piece for run in runs for piece in _cut(run, edge, closed)]
            kept += [[[point] for point in run] for run in runs]
        return Shape(kept)

    def data(self, closed=True):
        def written(step, command):
            return command + " ".join(svg.number(value, 1) for point in step for value in point)

        return "".join(
            written(start, "M") + "".join(written(step, "LC"[len(step) > 1]) for step in steps) + "Z" * closed
            for start, *steps in self.contours
        )

    def fill(self, paint, **attributes):
        return svg.path(self.data(), paint, **attributes) if self.contours else ""

    def line(self, paint, width, **attributes):
        return svg.stroke(self.data(closed=False), paint, width, **attributes) if self.contours else ""

    def edge(self, paint, width, fill="none", **attributes):
        return self.fill(fill, stroke=paint, stroke_width=width, stroke_linejoin="round", **attributes)


def _flatten(contour):
    points = [contour[0][0]]
    for step in contour[1:]:
        if len(step) == 1:
            points += step
            continue
        controls = [points[-1], *step]
        for t in (i / CURVE_STEPS for i in range(1, CURVE_STEPS + 1)):
            weights = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3
            points.append(tuple(sum(w * point[axis] for w, point in zip(weights, controls)) for axis in (0, 1)))
    return points


def _depth(edge, point):
    (ax, ay), (bx, by) = edge
    return (bx - ax) * (point[1] - ay) - (by - ay) * (point[0] - ax)


def _cut(points, edge, closed):
    """The runs of points on the inner side of an edge. A closed outline stays one run, joined along the edge."""
    runs = [[]]
    for a, b in zip(points, points[1:] + (points[:1] if closed else points[-1:])):
        depth_a, depth_b = _depth(edge, a), _depth(edge, b)
        if depth_a >= 0:
            runs[-1].append(a)
        if (depth_a >= 0) != (depth_b >= 0):
            t = depth_a / (depth_a - depth_b)
            runs[-1].append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            if depth_a >= 0 and not closed:
                runs.append([])
    return [run for run in runs if run]


def join(shapes):
    return Shape(contour for shape in shapes for contour in shape.contours)


def drawn(data):
    pen = ContourPen()
    parse_path(data, pen)
    return Shape(pen.contours)


def pair(data):
    return drawn(data).paired()


def symmetric(data):
    """A whole outline from its right half, which starts and ends on the vertical axis."""
    half = drawn(data)
    right, left = half.contours[0], half.mirrored().contours[0]
    way_back = [step[-2::-1] + before[-1:] for before, step in zip(left, left[1:])]
    return Shape([right + way_back[::-1]])


def polyline(points):
    return Shape([[[point] for point in points]])


_UNIT_CIRCLE = symmetric("M0 -1C.5523 -1 1 -.5523 1 0C1 .5523 .5523 1 0 1")


def disc(x, y, radius, height_radius=None):
    return _UNIT_CIRCLE.mapped(lambda u, v: (x + u * radius, y + v * (height_radius or radius)))


def box(x, y, width, height, radius=0):
    right, bottom = x + width, y + height
    if not radius:
        return polyline([(x, y), (right, y), (right, bottom), (x, bottom)])
    turn = f"A{radius} {radius} 0 0 1"
    return drawn(
        f"M{x + radius} {y}H{right - radius}{turn} {right} {y + radius}V{bottom - radius}{turn} {right - radius} {bottom}"
        f"H{x + radius}{turn} {x} {bottom - radius}V{y + radius}{turn} {x + radius} {y}"
    )


def star(x, y, outer, inner, tips=4):
    return polyline(svg.star(x, y, outer, inner, tips))


def petal(length, width):
    """A pointed leaf that grows upwards from the origin."""
    return symmetric(f"M0 {-length}C{width * 0.55} {-length * 0.75} {width * 0.8} {-length * 0.3} 0 0")
