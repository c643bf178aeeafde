"""The pictures behind the level map's pages: a window in each group's own colour, sealed with its emblem."""

import colorsys

SIZE = (504, 423)

# A hue in degrees, and a line drawing within 20 pixels of the origin.
GROUPS = [
    (36, "M-5-15a5 5 0 0 1 10 0M-11-8L-6-14H6L11-8ZM-9-8L-7 13H7L9-8M-10 17H10M0-2C5 4 3 8 0 8S-5 4 0-2"),  # lantern
    (200, "M-6-14H-13V18H13V-14H6M-6-18H6V-10H-6ZM0-3V11M-7 4H7"),  # coroner's clipboard
    (335, "M-12-17H13V17H-12ZM-16-9H-9M-16 0H-9M-16 9H-9M2 7C-9-1-2-9 2-3C6-9 13-1 2 7"),  # diary
    (220, "M-11-16H11Q16-16 16-11V11Q16 16 11 16H-11Q-16 16-16 11V-11Q-16-16-11-16M-5 9V-9H2a5.5 5.5 0 0 1 0 11H-5"),
    (260, "M-7-18H7Q11-18 11-14V14Q11 18 7 18H-7Q-11 18-11 14V-14Q-11-18-7-18M-3-13H3M-3 12H3"),  # phone
    (14, "M-10-15H17V11Q17 15 13 15H-13Q-17 15-17 11V-5H-10M-10-15V11M-4-8H11M-4 0H11M-4 8H5"),  # newspaper
    (186, "M-14-13H14V7H-14ZM-19 13H19M-8-7L-4-3L-8 1M0 1H6"),  # computer
    (140, "M-18-1L0-17L18-1M-13-4V16H13V-4M-4 16V4H4V16"),  # house
    (168, "M-7-17H7M-5-17V-5L-15 12Q-17 17-11 17H11Q17 17 15 12L5-5V-17M-10 5H10"),  # flask
    (310, "M-15-14L-8-17L-2-8L-6-3Q-3 4 4 7L9 3L17 9L14 16Q-14 15-15-14"),  # receiver
    (240, "M-18-15H8V2H-6L-12 8V2H-18ZM13-6H18V11H13V17L7 11H-3V7"),  # forum
    (105, "M-17 9V-1L-12-4L-8-13H8L12-4L17-1V9ZM-12-4H12M-12 9V14M12 9V14M-11 3H-8M8 3H11"),  # car
    (48, "M-17-7L0-17L17-7ZM-12-2V10M-4-2V10M4-2V10M12-2V10M-17 15H17"),  # bank
    (280, "M-19 16Q0 2 19 16M-13-6L0-18L13-6M-9-9V10M9-9V10M-2-4H2V1H-2Z"),  # house on the hill
    (208, "M-19 14L-6-13L3 5L9-4L19 14ZM-11-3L-6 1L-2-4"),  # mountain pass
]

# The right half of the circuit that leads to the emblem, and the pads at its ends.
TRACES = "M36 158H92L104 146H150M38 170H196M36 182H120L130 192H168"
PADS = [(155, 146), (201, 170), (173, 192)]


def shade(hue, lightness, saturation=0.55):
    channels = colorsys.hls_to_rgb(hue / 360, lightness, saturation)
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in channels)


def window(hue):
    edge = shade(hue, 0.84)
    lights = "".join(f'<circle cx="{x}" cy="-189" r="5.5" fill="#FFFFFF"/>' for x in (-218, -199, -180))
    return f"""<linearGradient id="glass" gradientUnits="userSpaceOnUse" x1="0" y1="-170" x2="0" y2="206">
  <stop offset="0" stop-color="{shade(hue, 0.985)}"/><stop offset="1" stop-color="{shade(hue, 0.935)}"/>
</linearGradient>
<rect x="-246" y="-200" width="492" height="411" rx="26" fill="{shade(hue, 0.4)}" opacity="0.12"/>
<rect x="-246" y="-209" width="492" height="415" rx="24" fill="url(#glass)" stroke="{edge}" stroke-width="2"/>
<path d="M-246-170V-185A24 24 0 0 1-222-209H222A24 24 0 0 1 246-185V-170Z" fill="{edge}"/>
{lights}
<rect x="-120" y="-198" width="240" height="18" rx="9" fill="#FFFFFF" opacity="0.6"/>
<path d="M196-184V-186M204-184V-189M212-184V-192M220-184V-196" stroke="#FFFFFF" stroke-width="4.5" stroke-linecap="round"/>"""


def seal(hue, emblem):
    circuit = f'<path d="{TRACES}"/>' + "".join(f'<circle cx="{x}" cy="{y}" r="5"/>' for x, y in PADS)
    return f"""<g fill="none" stroke="{shade(hue, 0.8)}" stroke-width="2.5" stroke-linejoin="round">
  {circuit}
  <g transform="scale(-1 1)">{circuit}</g>
</g>
<circle cx="0" cy="168" r="32" fill="{shade(hue, 0.52, 0.45)}" stroke="#FFFFFF" stroke-width="3"/>
<path transform="translate(0 168)" d="{emblem}" fill="none" stroke="#FFFFFF" stroke-width="2.8" stroke-linecap="round" stroke-linejoin="round"/>"""


def frames():
    return [f"{window(hue)}\n{seal(hue, emblem)}" for hue, emblem in GROUPS]
