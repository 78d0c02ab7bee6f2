#!/usr/bin/env python3
"""The round buttons of the settings column at the right edge of an experiment.

Each is a glossy coloured disc with a white icon. They live in the squeezed
scene, so the whole button is drawn 1.2 times wider and looks round in the game.

usage: buttons.py OUT_DIR
"""

import math
import sys

from svgkit import (GRAPE, LEAF, LINE, NAVY, SQUEEZE_COMPENSATION, SUNFLOWER, TOMATO, linear, outline,
                    svg, write)

W, H = 104, 90
R = 38  # disc radius before the squeeze compensation

ICON = f'fill="#ffffff" {outline(2.5)}'


def gear():
    teeth, r_out, r_in = 8, 23, 17
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        r = r_out if i % 4 in (1, 2) else r_in
        pts.append(f"{r * math.cos(a):.2f},{r * math.sin(a):.2f}")
    hole = "M 0,-7 A 7,7 0 1 0 0,7 A 7,7 0 1 0 0,-7 Z"
    return f'<path d="M {" L ".join(pts)} Z {hole}" fill-rule="evenodd" {ICON}/>'


def grid():
    cells = "".join(f'<rect x="{x - 7}" y="{y - 7}" width="14" height="14" rx="3.5"/>'
                    for y in (-17, 0, 17) for x in (-17, 0, 17))
    return f'<g {ICON}>{cells}</g>'


SPEAKER = "M -22,-8 L -12,-8 L 2,-20 L 2,20 L -12,8 L -22,8 Z"


def volume_on():
    waves = ('<path d="M 10,-9 Q 16,0 10,9 M 16,-17 Q 28,0 16,17" fill="none" stroke="#ffffff" '
             'stroke-width="5" stroke-linecap="round"/>')
    under = ('<path d="M 10,-9 Q 16,0 10,9 M 16,-17 Q 28,0 16,17" fill="none" stroke="{n}" '
             'stroke-width="9" stroke-linecap="round"/>').format(n=NAVY)
    return f'<g transform="translate(-2,0)"><path d="{SPEAKER}" {ICON}/>{under}{waves}</g>'


def volume_off():
    cross = "M 10,-10 L 26,10 M 26,-10 L 10,10"
    return (f'<g transform="translate(-4,0)"><path d="{SPEAKER}" {ICON}/>'
            f'<path d="{cross}" stroke="{NAVY}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="{cross}" stroke="{TOMATO}" stroke-width="5" stroke-linecap="round"/></g>')


def reload():
    # clockwise from the lower right round to the upper right, head at the end
    arc = "M 9,15.59 A 18,18 0 1 1 9,-15.59"
    head = "M 11.9,-26.6 L 0.9,-7.6 L 21.1,-8.6 Z"
    return (f'<path d="{arc}" fill="none" stroke="{NAVY}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="{arc}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="{head}" {ICON}/>')


def share():
    lines = "M -12,0 L 12,-14 M -12,0 L 12,14"
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="8"/>' for x, y in ((-12, 0), (12, -14), (12, 14)))
    return (f'<path d="{lines}" stroke="{NAVY}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="{lines}" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'
            f'<g {ICON}>{dots}</g>')


# name: (icon, light colour, base colour)
BUTTONS = {
    "settings_button": (gear, "#c2a6ff", GRAPE),
    "menu_button": (grid, "#a3e79b", LEAF),
    "volume_on_button": (volume_on, "#c4e9ff", "#3fa9e8"),
    "volume_off_button": (volume_off, "#d5dbe6", "#8592a8"),
    "reload_button": (reload, "#ffe58a", "#f5b700"),
    "share_button": (share, "#ffb3aa", TOMATO),
}


def button(icon, light, base):
    face = linear("face", [(0, light), (1, base)])
    return (
        f'<defs>{face}</defs>'
        f'<g transform="translate({W / 2},{H / 2 - 2}) scale({SQUEEZE_COMPENSATION},1)">'
        f'<circle id="shadow" cy="4" r="{R}" fill="{NAVY}" fill-opacity="0.3"/>'
        f'<circle id="disc" r="{R}" fill="url(#face)" {LINE}/>'
        f'<circle id="rim" r="{R - 5}" fill="none" stroke="#ffffff" stroke-width="2" stroke-opacity="0.6"/>'
        f'<path id="shine" d="M -26,-14 A 28,28 0 0 1 -8,-28" fill="none" stroke="#ffffff" stroke-width="5" '
        'stroke-linecap="round" stroke-opacity="0.85"/>'
        f'<g id="icon">{icon()}</g>'
        '</g>'
    )


def main(out):
    for name, (icon, light, base) in BUTTONS.items():
        write(out, f"{name}.svg", svg(W, H, button(icon, light, base)))


if __name__ == "__main__":
    main(sys.argv[1])
