"""Heaps of the game's coin, each on a 128 pixel square around the origin."""

GOLD = """<linearGradient id="rim" gradientUnits="userSpaceOnUse" x1="-34" y1="-54" x2="34" y2="54">
  <stop offset="0" stop-color="#FFE27A"/><stop offset="1" stop-color="#F2A81E"/>
</linearGradient>"""


def coin(x, y, radius):
    """A coin that faces the viewer."""
    sign = 'd="M16-13A20 20 0 1 0 16 13M1-30V30" fill="none" stroke-width="10" stroke-linecap="round"'
    return f"""<g transform="translate({x} {y}) scale({radius / 58:.3f})">
  <circle cy="6" r="59" fill="#D58814"/><circle r="58" fill="url(#rim)"/><circle r="45" fill="#F5B630"/>
  <path transform="translate(0 4)" {sign} stroke="#CE8410"/><path {sign} stroke="#FFF6D2"/>
</g>"""


def stack(x, bottom, count):
    """Coins that lie on each other."""
    parts = []
    for level in range(count):
        place = f"translate({x + (1.5 if level % 2 else -1)} {bottom - level * 10})"
        parts.append(f"""<g transform="{place}">
  <path d="M-22-8V0A22 9 0 0 0 22 0V-8Z" fill="#E59A19" stroke="#C97D10" stroke-width="1.2"/>
  <ellipse cy="-8" rx="22" ry="9" fill="#FFDC68"/><ellipse cy="-8" rx="15" ry="5.5" fill="#F5B630"/>
</g>""")
    return "\n".join(parts)


def sparkle(x, y, radius, color="#FFD24A"):
    return (
        f'<path transform="translate({x} {y}) scale({radius / 10})" fill="{color}" '
        'd="M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10"/>'
    )


SACK = """<path d="M-15-28L-26-50Q-14-56-6-49Q2-58 10-49Q18-55 26-50L15-28Z" fill="#687792"/>
<path d="M-15-30C-38-14-50 10-47 30Q-44 52-18 52H18Q44 52 47 30C50 10 38-14 15-30Z" fill="#566385"/>
<path d="M15-30C38-14 50 10 47 30Q44 52 18 52H-10C30 46 40 10 15-30Z" fill="#434E6C"/>
<rect x="-20" y="-34" width="40" height="9" rx="4.5" fill="#F2A81E"/>"""

CHEST_LID = """<path d="M-50 0L-44-42Q-43-52-32-52H32Q43-52 44-42L50 0Z" fill="#566385"/>
<path d="M-42 0L-37-40Q-37-44-32-44H32Q37-44 37-40L42 0Z" fill="#323A54"/>"""

CHEST_BOX = """<path d="M-54 6H54V46Q54 54 46 54H-46Q-54 54-54 46Z" fill="#566385"/>
<path d="M-54 40H54V46Q54 54 46 54H-46Q-54 54-54 46Z" fill="#434E6C"/>
<path d="M-42 6H-31V54H-42ZM31 6H42V54H31Z" fill="#F2A81E"/>
<rect x="-57" y="2" width="114" height="11" rx="5" fill="#FFD75E"/>
<rect x="-11" y="8" width="22" height="26" rx="6" fill="#FFD75E"/>
<path d="M0 19V26" stroke="#434E6C" stroke-width="6" stroke-linecap="round"/>"""


def picture(*parts):
    return "\n".join([GOLD, *parts])


def two_coins():
    return picture(coin(-20, -16, 41), coin(20, 14, 42))


def packs():
    treasure = [coin(x, y, 16) for x, y in [(-12, -22), (14, -20), (-34, -4), (34, -3), (-11, -2), (12, 0)]]
    return [
        picture(stack(-14, 22, 2), coin(16, 6, 26)),
        picture(stack(-18, 30, 5), coin(18, 13, 27)),
        picture(stack(4, 16, 6), stack(-30, 36, 4), coin(24, 21, 26)),
        picture(stack(-14, 18, 7), stack(32, 26, 6), stack(-37, 42, 4), coin(8, 27, 26), sparkle(36, -50, 9)),
        picture(SACK, coin(-2, 12, 23), stack(38, 48, 2), sparkle(46, -30, 10), sparkle(-48, -20, 7)),
        picture(CHEST_LID, *treasure, CHEST_BOX, sparkle(54, -48, 9), sparkle(-55, -30, 8)),
    ]
