"""A small SVG writer for the art generators.

Elements are plain strings, so a drawing is built by calling these functions and nesting the results. A keyword
argument becomes an attribute (`stroke_width=2` is `stroke-width="2"`); None leaves it out.

Qt Svg draws neither clip paths, patterns, masks nor filters, and applies a group's opacity to each child separately.
"""

import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"


def number(value, digits=2):
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _flatten(children):
    if isinstance(children, str):
        return children
    return "".join(_flatten(child) for child in children if child)


def element(tag, *children, **attributes):
    """Children are elements or nested iterables of elements."""
    written = "".join(
        f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    body = _flatten(children)
    return f"<{tag}{written}>\n{body}</{tag}>\n" if body else f"<{tag}{written}/>\n"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def path(d, fill=None, **attributes):
    return element("path", d=d, fill=fill, **attributes)


def stroke(d, colour, width, **attributes):
    """An unfilled path with round ends and corners."""
    style = {"stroke_linecap": "round", "stroke_linejoin": "round"} | attributes
    return path(d, "none", stroke=colour, stroke_width=width, **style)


def rect(x, y, width, height, fill=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def circle(x, y, radius, fill=None, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill=None, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def polygon(points, fill=None, **attributes):
    return path(outline(points), fill, **attributes)


def use(name, **attributes):
    """Draws the element whose id is `name` again."""
    return element("use", **{"xlink:href": f"#{name}"}, **attributes)


def defs(*children):
    return element("defs", *children)


def outline(points, closed=True, digits=2):
    """Path data of straight lines through the points."""
    return "M" + " ".join(f"{number(x, digits)} {number(y, digits)}" for x, y in points) + ("Z" if closed else "")


def polar(radius, degrees, x=0.0, y=0.0):
    """The point at `radius` from (x, y); 0 degrees is up, and angles run clockwise."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, outer, inner, tips=5):
    """The corners of a star with one tip pointing up."""
    return [polar(inner if i % 2 else outer, 180 * i / tips, x, y) for i in range(2 * tips)]


def place(x, y, *children, scale=1, rotate=0, flip=False, **attributes):
    """Children drawn around the origin, moved to (x, y). `flip` mirrors them left to right."""
    steps = [f"translate({number(x)} {number(y)})"]
    if rotate:
        steps.append(f"rotate({number(rotate)})")
    if scale != 1 or flip:
        steps.append(f"scale({number(-scale if flip else scale, 4)} {number(scale, 4)})")
    return group(*children, transform=" ".join(steps), **attributes)


def _stops(stops):
    return [
        element("stop", offset=at, stop_color=colour, stop_opacity=(rest or [None])[0]) for at, colour, *rest in stops
    ]


def linear_gradient(name, x1, y1, x2, y2, *stops):
    """Stops are (offset, colour) or (offset, colour, opacity). Paint with `url(#name)`."""
    return element("linearGradient", _stops(stops), id=name, x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits="userSpaceOnUse")


def radial_gradient(name, x, y, radius, *stops):
    return element("radialGradient", _stops(stops), id=name, cx=x, cy=y, r=radius, gradientUnits="userSpaceOnUse")


def mix(first, second, share):
    """The "#rrggbb" colour that lies `share` of the way from `first` to `second`."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def document(width, height, *children):
    namespaces = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}
    return element("svg", *children, **namespaces, width=width, height=height, viewBox=f"0 0 {width} {height}")


def write(file, width, height, *children):
    file = Path(file)
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(document(width, height, *children))
