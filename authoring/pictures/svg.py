"""Small helpers that write SVG, and the call that turns it into pixels."""

import functools
import io
import subprocess
import zlib
from xml.sax.saxutils import escape

from PIL import Image, ImageColor

INK = "#14131c"
BLURS = (1, 2, 4, 8, 16, 32)


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    pairs = zip(ImageColor.getrgb(first), ImageColor.getrgb(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def darker(colour, amount=0.3):
    return mix(colour, "#1a1024", amount)


def lighter(colour, amount=0.3):
    return mix(colour, "#fff6ea", amount)


def tag(name, content="", **attributes):
    written = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name} {written}>{content}</{name}>"


def shape(outline, fill, opacity=1, **extra):
    return tag("path", d=outline, fill=fill, opacity=opacity, **extra)


def line(outline, colour, width, opacity=1, **extra):
    return shape(
        outline, "none", opacity, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **extra
    )


def oval(x, y, rx, ry, fill, opacity=1, **extra):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, opacity=opacity, **extra)


def disc(x, y, radius, fill, opacity=1):
    return oval(x, y, radius, radius, fill, opacity)


def ring(x, y, radius, colour, width, opacity=1, **extra):
    return oval(x, y, radius, radius, "none", opacity, stroke=colour, stroke_width=width, **extra)


def rect(x, y, width, height, fill, radius=0, opacity=1, **extra):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, opacity=opacity, **extra)


def text(x, y, words, size, fill, weight=700, anchor="middle", family="Inter", **extra):
    return tag(
        "text",
        escape(words),
        x=x,
        y=y,
        font_size=size,
        fill=fill,
        font_weight=weight,
        text_anchor=anchor,
        font_family=family,
        **extra,
    )


def placed(content, x=0, y=0, scale=1, turn=0, flip=False):
    across = -scale if flip else scale
    return tag("g", content, transform=f"translate({x} {y}) rotate({turn}) scale({across} {scale})")


def mirrored(content):
    """The content together with its reflection in x = 0."""
    return content + placed(content, flip=True)


def soft(content, radius):
    """Blurs by one of BLURS."""
    return tag("g", content, filter=f"url(#blur{radius})")


def _unique(prefix, *parts):
    return f"{prefix}{zlib.crc32(repr(parts).encode())}"


def clipped(content, outline):
    name = _unique("clip", outline)
    return tag("clipPath", tag("path", d=outline), id=name) + tag("g", content, clip_path=f"url(#{name})")


def shaded(outline, *colours, across=False):
    """A shape filled with a gradient, from top to bottom or from left to right."""
    name = _unique("fade", colours, across)
    stops = "".join(tag("stop", offset=i / (len(colours) - 1), stop_color=c) for i, c in enumerate(colours))
    return tag("linearGradient", stops, id=name, x2=int(across), y2=int(not across)) + shape(outline, f"url(#{name})")


def rim_lit(content, colour, dx, dy=0, opacity=0.8):
    """Lights the edges of the content that face away from (dx, dy)."""
    name = _unique("rim", colour, dx, dy, opacity)
    steps = (
        tag("feOffset", dx=dx, dy=dy, result="moved", **{"in": "SourceAlpha"})
        + tag("feFlood", flood_color=colour, flood_opacity=opacity)
        + tag("feComposite", in2="moved", operator="out")
        + tag("feComposite", in2="SourceGraphic", operator="atop")
    )
    return tag("filter", steps, id=name, color_interpolation_filters="sRGB") + tag("g", content, filter=f"url(#{name})")


def silhouette(content, colour):
    name = _unique("flat", colour)
    steps = tag("feFlood", flood_color=colour) + tag("feComposite", in2="SourceAlpha", operator="in")
    return tag("filter", steps, id=name, color_interpolation_filters="sRGB") + tag("g", content, filter=f"url(#{name})")


def with_shadow(content, dx, dy, blur):
    return soft(tag("g", placed(silhouette(content, INK), dx, dy), opacity=0.45), blur) + content


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def smooth(points):
    """A closed curve through the points."""
    outline = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for i in range(len(points)):
        before, start, end, after = (points[(i + step) % len(points)] for step in (-1, 0, 1, 2))
        outline += (
            f"C{start[0] + (end[0] - before[0]) / 6:.1f} {start[1] + (end[1] - before[1]) / 6:.1f} "
            f"{end[0] - (after[0] - start[0]) / 6:.1f} {end[1] - (after[1] - start[1]) / 6:.1f} "
            f"{end[0]:.1f} {end[1]:.1f}"
        )
    return outline + "Z"


@functools.lru_cache(maxsize=64)
def render(content, view, pixels):
    """Rasterises the part `view` (x, y, width, height) of the content, `pixels` along its longer side."""
    scale = pixels / max(view[2:])
    blurs = "".join(
        tag(
            "filter",
            tag("feGaussianBlur", stdDeviation=radius),
            id=f"blur{radius}",
            x="-100%",
            y="-100%",
            width="300%",
            height="300%",
            color_interpolation_filters="sRGB",
        )
        for radius in BLURS
    )
    document = tag(
        "svg",
        tag("defs", blurs) + content,
        xmlns="http://www.w3.org/2000/svg",
        viewBox=" ".join(map(str, view)),
        preserveAspectRatio="none",
        width=round(view[2] * scale),
        height=round(view[3] * scale),
    )
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")
