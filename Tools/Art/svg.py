"""Writes the part of SVG that the game can draw: shapes, groups and gradients in user space."""

import re

INK = "#1b1530"
WHITE = "#ffffff"
BLEED = 8


def element(tag, *children, **attributes):
    """One element as text. Underscores in attribute names become hyphens, and numbers keep two decimals."""
    listed = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    listed = re.sub(r"-?\d+\.\d+(e-\d+)?", lambda number: f"{round(float(number[0]), 2) + 0:g}", listed)
    if not children:
        return f"<{tag}{listed}/>"
    return "\n".join([f"<{tag}{listed}>", *children, f"</{tag}>"])


def path(data, fill, **style):
    return element("path", d=data, fill=fill, **style)


def line(data, colour, width, **style):
    return path(data, "none", stroke_linecap="round", **outlined(colour, width), **style)


def rect(x, y, width, height, fill, **style):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def outlined(colour, width):
    """The attributes of a round-cornered outline."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round"}


def group(*children, **style):
    return element("g", *children, **style)


def place(x, y, *children, scale=1, angle=0):
    """Moves a drawing's origin to a point. The angle is in degrees, clockwise."""
    return group(*children, transform=f"translate({x} {y}) rotate({angle}) scale({scale})")


def polygon(points):
    """Path data for a closed outline with straight sides."""
    return "M" + "L".join(f"{x} {y}" for x, y in points) + "Z"


def rounded(points):
    """Path data for a closed curve that touches the middle of each side of a polygon."""
    middles = [((x + next_x) / 2, (y + next_y) / 2) for (x, y), (next_x, next_y) in sides(points)]
    curves = "".join(f"Q{x} {y} {end_x} {end_y}" for (x, y), (end_x, end_y) in zip(points, middles))
    return f"M{middles[-1][0]} {middles[-1][1]}{curves}Z"


def sides(points):
    """Each corner of a polygon, paired with the next."""
    return list(zip(points, [*points[1:], points[0]]))


def mix(colour, other, amount):
    """The colour that lies a fraction of the way from one to another."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(start + (end - start) * amount) for start, end in channels).hex()


class Picture:
    """A drawing built from back to front."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._gradients = []
        self._shapes = []

    def add(self, *shapes):
        self._shapes += shapes

    def flood(self, fill):
        """Covers the picture and a margin, since a size rounded to whole pixels can reach past its edge."""
        self.add(rect(-BLEED, -BLEED, self.width + 2 * BLEED, self.height + 2 * BLEED, fill))

    def vertical(self, top, bottom, *stops):
        """A gradient fill. Each stop is (offset, colour) or (offset, colour, opacity)."""
        name = f"g{len(self._gradients)}"
        children = [element("stop", **dict(zip(("offset", "stop_color", "stop_opacity"), stop))) for stop in stops]
        span = {"gradientUnits": "userSpaceOnUse", "x1": 0, "y1": top, "x2": 0, "y2": bottom}
        self._gradients.append(element("linearGradient", *children, id=name, **span))
        return f"url(#{name})"

    def text(self):
        definitions = [element("defs", *self._gradients)] if self._gradients else []
        frame = {"width": self.width, "height": self.height, "viewBox": f"0 0 {self.width} {self.height}"}
        return element("svg", *definitions, *self._shapes, xmlns="http://www.w3.org/2000/svg", **frame)
