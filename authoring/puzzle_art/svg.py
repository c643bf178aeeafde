"""The few SVG shapes that the game's rasteriser understands. A drawing is a string, centred on (0, 0)."""

import math
import re
import zlib

_gradients = {}


def _text(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def _element(tag, body=None, **attributes):
    listed = "".join(f' {name.replace("_", "-")}="{_text(value)}"'
                     for name, value in attributes.items() if value is not None)
    return f"<{tag}{listed}/>\n" if body is None else f"<{tag}{listed}>\n{body}</{tag}>\n"


def _paint(fill=None, stroke=None, width=None, alpha=None):
    # The rasteriser does not multiply nested opacities, so shapes leave "opacity" to the groups.
    paint = {"fill": fill or "none", "fill_opacity": alpha if fill else None}
    if stroke:
        paint.update(stroke=stroke, stroke_width=width, stroke_opacity=alpha,
                     stroke_linecap="round", stroke_linejoin="round")
    return paint


def _gradient(tag, colors, **geometry):
    stops = ""
    for index, entry in enumerate(colors):
        color, alpha = entry if isinstance(entry, tuple) else (entry, None)
        stops += _element("stop", offset=index / (len(colors) - 1), stop_color=color, stop_opacity=alpha)
    name = f"g{zlib.crc32(repr((stops, geometry)).encode()):x}"
    _gradients[name] = _element(tag, stops, id=name, gradientUnits="userSpaceOnUse", **geometry)
    return f"url(#{name})"


def vertical(top, bottom, *colors):
    """A fill running from y = top to y = bottom; a colour may be a (colour, opacity) pair."""
    return _gradient("linearGradient", colors, x1=0, y1=top, x2=0, y2=bottom)


def radial(radius, *colors):
    return _gradient("radialGradient", colors, cx=0, cy=0, r=radius)


def circle(x, y, radius, fill=None, **paint):
    return _element("circle", cx=x, cy=y, r=radius, **_paint(fill, **paint))


def ellipse(x, y, rx, ry, fill=None, **paint):
    return _element("ellipse", cx=x, cy=y, rx=rx, ry=ry, **_paint(fill, **paint))


def box(x, y, w, h, corner, fill=None, **paint):
    """A rounded rectangle centred on (x, y)."""
    return _element("rect", x=x - w / 2, y=y - h / 2, width=w, height=h, rx=corner, **_paint(fill, **paint))


def path(data, fill=None, **paint):
    return _element("path", d=data, **_paint(fill, **paint))


def line(data, color, width, alpha=None):
    return path(data, stroke=color, width=width, alpha=alpha)


def through(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points, fill, rounding=0, alpha=None):
    """A polygon; rounding grows it by that much and softens its corners."""
    return path(through(points) + "Z", fill, stroke=fill if rounding else None, width=2 * rounding, alpha=alpha)


def polar(radius, degrees):
    """Degrees run clockwise from the right."""
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def star(corners, *radii, turn=-90):
    """The points of a regular polygon (one radius) or a star (two)."""
    count = corners * len(radii)
    return [polar(radii[i % len(radii)], turn + 360 * i / count) for i in range(count)]


def arc(radius, start, end, color, width, alpha=None):
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    data = f"M{x0:.1f} {y0:.1f} A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.1f} {y1:.1f}"
    return line(data, color, width, alpha)


def place(drawing, x=0, y=0, turn=0, scale=1, alpha=None):
    """Scales (by a number or an x, y pair), turns, moves and fades a drawing."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    if min(abs(sx), abs(sy)) < 0.02 or (alpha is not None and alpha < 0.01):
        return ""
    transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({sx:.3f} {sy:.3f})"
    return _element("g", drawing, transform=transform, opacity=alpha)


def around(drawing, copies, turn=0):
    return "".join(place(drawing, turn=turn + 360 * i / copies) for i in range(copies))


def mirrored(drawing):
    """The drawing together with its left-to-right mirror image."""
    return drawing + place(drawing, scale=(-1, 1))


def document(drawing, size):
    w, h = size
    used = "".join(_gradients[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", drawing))))
    body = (_element("defs", used) if used else "") + _element("g", drawing, transform=f"translate({w / 2:g} {h / 2:g})")
    return _element("svg", body, xmlns="http://www.w3.org/2000/svg", width=w, height=h, viewBox=f"0 0 {w} {h}")
