#!/usr/bin/env python3
"""The item shelf along the bottom of every experiment (design y 88..300).

Three full-screen canvases, mostly transparent:
  common_panel_back_ani_1/2  the whole shelf; its row of bulbs blinks in turn
                             and the back board glows in the second frame,
  common_panel_up            only the front lip and the end posts, drawn over
                             the items standing on the shelf.

usage: panel.py OUT_DIR
"""

import sys

from svgkit import LINE, SUNFLOWER, outline, defs, linear, radial, svg, write

# SVG rows (y down) of the shelf's parts.
RAIL_TOP, RAIL_BOTTOM = 478, 498
BOARD_BOTTOM = 600      # back board meets the shelf floor (design y 168)
FLOOR_FRONT = 642       # front edge of the floor (design y 126)
LIP_BOTTOM = 680        # bottom of the front lip (design y 88)
LEFT, RIGHT = 6, 1018

DEFS = defs("wood", "shelf", extra=(
    linear("floor", [(0, "#c58b55"), (1, "#efc48f")])
    + linear("lip", [(0, "#a06a40"), (1, "#6b4225")])
    + radial("bulb-glow", [(0, SUNFLOWER, 0.75), (1, SUNFLOWER, 0)])
    + radial("board-glow", [(0, "#fff2b0", 0.38), (1, "#fff2b0", 0)], r=0.6)
))

BULBS = list(range(54, 1000, 58))


def back(frame):
    planks = " ".join(f"M {x},{RAIL_BOTTOM} L {x},{BOARD_BOTTOM}" for x in range(70, 1000, 110))
    lit = [x for i, x in enumerate(BULBS) if i % 2 == frame % 2]
    dark = [x for x in BULBS if x not in lit]
    mid = (RAIL_TOP + RAIL_BOTTOM) / 2
    glow = "".join(f'<circle cx="{x}" cy="{mid}" r="20" fill="url(#bulb-glow)"/>' for x in lit)
    bulbs = "".join(f'<circle cx="{x}" cy="{mid}" r="6.5" fill="{SUNFLOWER}" {outline(2)}/>'
                    for x in lit)
    bulbs += "".join(f'<circle cx="{x}" cy="{mid}" r="6.5" fill="#b9a27a" {outline(2)}/>' for x in dark)
    shine = "".join(f'<circle cx="{x - 2}" cy="{mid - 2}" r="2" fill="#ffffff"/>' for x in lit)
    board_glow = (f'<ellipse cx="512" cy="{(RAIL_BOTTOM + BOARD_BOTTOM) / 2}" rx="520" ry="80" fill="url(#board-glow)"/>'
                  if frame == 2 else "")
    return (
        '<g id="back-board">'
        f'<rect x="{LEFT}" y="{RAIL_BOTTOM - 2}" width="{RIGHT - LEFT}" height="{BOARD_BOTTOM - RAIL_BOTTOM + 2}" '
        f'fill="url(#shelf)" {LINE}/>'
        f'<path d="{planks}" stroke="#5e3a20" stroke-width="2.5" stroke-opacity="0.6"/>'
        f'{board_glow}</g>'
        '<g id="floor">'
        f'<path d="M {LEFT + 14},{BOARD_BOTTOM} L {RIGHT - 14},{BOARD_BOTTOM} L {RIGHT},{FLOOR_FRONT} '
        f'L {LEFT},{FLOOR_FRONT} Z" fill="url(#floor)" {LINE}/>'
        f'<path d="M 120,{BOARD_BOTTOM + 22} L 300,{BOARD_BOTTOM + 22} M 700,{BOARD_BOTTOM + 16} L 900,{BOARD_BOTTOM + 16}" '
        'stroke="#c48a52" stroke-width="2" stroke-linecap="round"/>'
        '</g>'
        '<g id="rail">'
        f'<rect x="{LEFT - 2}" y="{RAIL_TOP}" width="{RIGHT - LEFT + 4}" height="{RAIL_BOTTOM - RAIL_TOP}" rx="8" '
        f'fill="url(#wood)" {LINE}/>'
        f'{glow}{bulbs}{shine}</g>'
    )


def front():
    """The lip and the end posts; the same in every frame and in the front image."""
    screws = "".join(f'<circle cx="{x}" cy="{(FLOOR_FRONT + LIP_BOTTOM) / 2}" r="5" fill="{SUNFLOWER}" {outline(2)}/>'
                     for x in (70, 954))
    posts = "".join(
        f'<rect x="{x}" y="{RAIL_TOP - 10}" width="26" height="{LIP_BOTTOM - RAIL_TOP + 10}" rx="8" '
        f'fill="url(#shelf)" {LINE}/>'
        f'<path d="M {x + 8},{RAIL_TOP} L {x + 8},{LIP_BOTTOM - 12}" stroke="#ffffff" stroke-width="3" '
        'stroke-opacity="0.35" stroke-linecap="round"/>'
        for x in (LEFT - 8, RIGHT - 18))
    return (
        '<g id="front-lip">'
        f'<rect x="{LEFT}" y="{FLOOR_FRONT}" width="{RIGHT - LEFT}" height="{LIP_BOTTOM - FLOOR_FRONT}" rx="6" '
        f'fill="url(#lip)" {LINE}/>'
        f'<path d="M {LEFT + 6},{FLOOR_FRONT + 5} L {RIGHT - 6},{FLOOR_FRONT + 5}" stroke="{SUNFLOWER}" '
        'stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M 160,{FLOOR_FRONT + 24} L 420,{FLOOR_FRONT + 24} M 600,{FLOOR_FRONT + 28} L 880,{FLOOR_FRONT + 28}" '
        'stroke="#5e3a20" stroke-width="2" stroke-linecap="round" stroke-opacity="0.7"/>'
        f'{screws}</g><g id="posts">{posts}</g>'
    )


def main(out):
    for frame in (1, 2):
        write(out, f"common_panel_back_ani_{frame}.svg", svg(1024, 768, DEFS + back(frame) + front()))
    write(out, "common_panel_up.svg", svg(1024, 768, DEFS + front()))


if __name__ == "__main__":
    main(sys.argv[1])
