"""The reward wheel, one of its sectors and the button in its hub; all around the wheel's centre."""

import math

from coins import sparkle

SECTOR_INNER = 122
SECTOR_OUTER = 216
# Half the gap between two sectors, their rounding stroke included.
SECTOR_INSET = 9
BULBS = 24


def body():
    bulbs = []
    for index in range(BULBS):
        angle = 2 * math.pi * index / BULBS
        color = "#FFD75E" if index % 2 else "#FFFFFF"
        bulbs.append(f'<circle cx="{235 * math.cos(angle):.1f}" cy="{235 * math.sin(angle):.1f}" r="4.5" fill="{color}"/>')
    sparkles = [
        sparkle(-250, -170, 18),
        sparkle(-278, -122, 9, "#C3CAE0"),
        sparkle(236, -196, 11, "#C3CAE0"),
        sparkle(262, 150, 16),
        sparkle(228, 200, 9, "#C3CAE0"),
        sparkle(-244, 178, 10),
    ]
    rim = """<linearGradient id="rim" gradientUnits="userSpaceOnUse" x1="0" y1="-246" x2="0" y2="246">
  <stop offset="0" stop-color="#63719A"/><stop offset="1" stop-color="#3E4968"/>
</linearGradient>
<circle cy="4" r="246" fill="#485372" opacity="0.18"/>
<circle r="246" fill="url(#rim)"/>
<circle r="224" fill="#353E5A"/>
<circle r="112" fill="#FFD75E"/>
<circle r="107" fill="#FFFFFF"/>"""
    return "\n".join([rim, *bulbs, *sparkles])


def corner(radius):
    angle = math.radians(30) - math.asin(SECTOR_INSET / radius)
    return round(radius * math.cos(angle), 1), round(radius * math.sin(angle), 1)


def sector(inner_color, outer_color):
    inner, outer = SECTOR_INNER + 2, SECTOR_OUTER - 3
    (inner_x, inner_y), (outer_x, outer_y) = corner(inner), corner(outer)
    outline = (
        f"M{inner_x} {-inner_y}L{outer_x} {-outer_y}A{outer} {outer} 0 0 1 {outer_x} {outer_y}"
        f"L{inner_x} {inner_y}A{inner} {inner} 0 0 0 {inner_x} {-inner_y}Z"
    )
    return f"""<radialGradient id="face" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{SECTOR_OUTER}">
  <stop offset="0.5" stop-color="{inner_color}"/><stop offset="1" stop-color="{outer_color}"/>
</radialGradient>
<path d="{outline}" fill="url(#face)" stroke="url(#face)" stroke-width="12" stroke-linejoin="round"/>"""


def sectors():
    return [sector("#DDE2F0", "#F7F8FC"), sector("#FFF8D6", "#FFE07A")]


def spin_buttons():
    """In colour, and as an outline for the game to dim."""
    arrow = """<path d="M27 10A29 29 0 1 1 19-22" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>
<path d="M29-31L30-11L10-13ZM-6-10L11 0L-6 10Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>"""
    pill = 'x="-86" width="172" height="100" rx="50"'
    coloured = f"""<linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="-50" x2="0" y2="50">
  <stop offset="0" stop-color="#5FD38A"/><stop offset="1" stop-color="#2FA862"/>
</linearGradient>
<rect {pill} y="-44" fill="#22854C"/><rect {pill} y="-50" fill="url(#face)"/>
<path d="M-72-16A40 40 0 0 1-44-39" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.55"/>"""
    outline = f'<rect {pill} y="-50" fill="#FFFFFF" fill-opacity="0.3" stroke="#FFFFFF" stroke-width="5"/>'
    return [f"{coloured}\n{arrow}", f"{outline}\n{arrow}"]
