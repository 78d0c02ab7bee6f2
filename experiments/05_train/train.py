#!/usr/bin/env python3
"""Electric train: a long spring of bare copper wire lying on the table, a
battery, and two round magnets that fix to its ends; the battery with its
magnets (the train) runs through the spring on its own.

Everything is drawn in the scene's design coordinates (SVG y = 768 - design
y), and each image is a window of that drawing centred on its own place in
the scene, so the spring's back and front halves meet, and the magnets fit
the battery's ends exactly where the train shows them. The coil is the
level-select card's coil; the shelf items are the same drawings, smaller.

usage: train.py OUT_DIR
"""

import sys

from detail_card import detail_card
from svgkit import (DESIGN_HEIGHT, LINE, NAVY, SUNFLOWER, TOMATO, defs, f2, linear, outline, scene_window,
                    svg, write)
from thumbnails import BLUE, COPPER, EXTRA_DEFS, arrow, bolt, helix

# ---- places in the scene (design coordinates) -------------------------------------
SPRING = (512, 554.15)
BATTERY = (620, 359.44)
LEFT_CAP = (504.54, 357.01)
MAGNET_1 = (175, 359.44)
MAGNET_2 = (300, 359.44)

SPRING_START, SPRING_END = 150, 890     # the coil's ends; the train enters at x 882
COIL_RY, COIL_RX, PITCH = 52, 15, 30
CELL_HALF, CELL_R = 100, 25             # the battery: 200 long, 50 thick
MAGNET_W, MAGNET_R = 30, 36             # a magnet seen edge on: 30 thick, 72 across
MAGNET_OFFSET = 115                     # from the battery's middle to each magnet's middle


def sy(y):
    """SVG y of a design y."""
    return DESIGN_HEIGHT - y


# ---- the spring ------------------------------------------------------------------------

def wire(d, width=4.5, colour=COPPER):
    return (f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="{width + 3.5}" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def spring_back(x0=SPRING_START, x1=SPRING_END, cy=sy(SPRING[1]), pitch=PITCH):
    back, _ = helix(x0, x1, cy, COIL_RX, COIL_RY, pitch)
    return (f'<ellipse cx="{f2((x0 + x1) / 2)}" cy="{f2(cy + COIL_RY + 4)}" rx="{f2((x1 - x0) / 2 + 10)}" ry="8" '
            f'fill="{NAVY}" fill-opacity="0.15"/>' + wire(back, colour="#a8602a"))


def spring_front(x0=SPRING_START, x1=SPRING_END, cy=sy(SPRING[1]), pitch=PITCH):
    _, front = helix(x0, x1, cy, COIL_RX, COIL_RY, pitch)
    # a thin bright line along the near loops
    return (wire(front)
            + f'<path d="{front}" fill="none" stroke="#ffd2a1" stroke-width="1.5" stroke-linecap="round" '
            'transform="translate(-1.5,-1)"/>')


# ---- the battery and the magnets ---------------------------------------------------------

def magnet(cx, cy):
    """A round magnet seen edge on: a short cylinder, its north face red and its south face blue."""
    x, w, r = cx - MAGNET_W / 2, MAGNET_W, MAGNET_R
    body = f'x="{f2(x)}" y="{f2(cy - r)}" width="{w}" height="{2 * r}" rx="8"'
    return (f'<clipPath id="magnet-{f2(cx)}"><rect {body}/></clipPath>'
            f'<g clip-path="url(#magnet-{f2(cx)})">'
            f'<rect x="{f2(x)}" y="{f2(cy - r)}" width="{w / 2}" height="{2 * r}" fill="url(#north)"/>'
            f'<rect x="{f2(cx)}" y="{f2(cy - r)}" width="{w / 2}" height="{2 * r}" fill="url(#south)"/></g>'
            f'<rect {body} fill="none" {LINE}/>'
            f'<path d="M {f2(x + 7)},{f2(cy - r + 10)} L {f2(x + 7)},{f2(cy - r + 30)}" stroke="#ffffff" '
            'stroke-width="4" stroke-linecap="round" stroke-opacity="0.85"/>')


def battery(cx, cy):
    """The battery lying down, its plus end to the right."""
    x0, x1, r = cx - CELL_HALF, cx + CELL_HALF, CELL_R
    band = x1 - 58
    return (f'<rect x="{f2(x0)}" y="{f2(cy - r)}" width="{2 * CELL_HALF}" height="{2 * r}" rx="6" fill="url(#cell)" '
            f'{LINE}/>'
            f'<rect x="{f2(band)}" y="{f2(cy - r)}" width="{f2(x1 - band)}" height="{2 * r}" rx="6" '
            f'fill="url(#cell-end)" {LINE}/>'
            f'<rect x="{f2(x1 - 2)}" y="{f2(cy - 9)}" width="6" height="18" rx="2" fill="url(#magnet)" {outline(2)}/>'
            f'<path d="M {f2(x0 + 10)},{f2(cy - r + 9)} L {f2(x1 - 10)},{f2(cy - r + 9)}" stroke="#ffffff" '
            'stroke-width="5" stroke-linecap="round" stroke-opacity="0.45"/>'
            f'<path d="M {f2(band + 18)},{f2(cy + 2)} L {f2(band + 40)},{f2(cy + 2)} M {f2(band + 29)},{f2(cy - 9)} '
            f'L {f2(band + 29)},{f2(cy + 13)}" stroke="{NAVY}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M {f2(x0 + 24)},{f2(cy + 2)} L {f2(x0 + 44)},{f2(cy + 2)}" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round"/>'
            + bolt(f2(cx - 20), f2(cy + 2), 1.0, 12))


def train(cx, cy):
    """The battery with a magnet on each end: one piece that runs on its own."""
    return magnet(cx - MAGNET_OFFSET, cy) + magnet(cx + MAGNET_OFFSET, cy) + battery(cx, cy)


def table_shadow(cx, cy, half):
    return (f'<ellipse cx="{f2(cx)}" cy="{f2(cy + MAGNET_R + 2)}" rx="{f2(half)}" ry="6" fill="{NAVY}" '
            'fill-opacity="0.16"/>')


# ---- composing --------------------------------------------------------------------------------

DEFS = defs(extra=(
    EXTRA_DEFS
    + linear("magnet", [(0, "#ffffff"), (0.45, "#d3dae6"), (1, "#8f9bb0")], x2=1, y2=0)
    + linear("north", [(0, "#ff9d8f"), (1, TOMATO)], x2=1, y2=0)
    + linear("south", [(0, "#7cc8ff"), (1, BLUE)], x2=1, y2=0)
    + linear("cell", [(0, "#5a6278"), (0.45, "#3a3f4f"), (1, "#242836")])
    + linear("cell-end", [(0, "#ffe680"), (0.5, SUNFLOWER), (1, "#e0a800")])
))


def window(out, name, centre, w, h, body):
    """An image showing the w x h window of the scene centred on a design point."""
    write(out, f"{name}.svg", scene_window(w, h, centre[0], centre[1], DEFS + body))


def shelf_item(out, name, w, h, body, scale):
    """A drawing made about the origin, scaled into the middle of its own canvas."""
    write(out, f"{name}.svg", svg(w, h, DEFS + f'<g transform="translate({w / 2},{h / 2}) scale({scale})">{body}</g>'))


def detail_screen(out):
    cy, x0, x1 = 470, 170, 860
    runner = (f'<g fill="none" stroke-linecap="round">'
              + "".join(f'<path d="M {x},{cy + dy} L {x + length},{cy + dy}" stroke="{NAVY}" stroke-width="9"/>'
                        f'<path d="M {x},{cy + dy} L {x + length},{cy + dy}" stroke="#ffffff" stroke-width="5"/>'
                        for x, dy, length in ((690, -30, 70), (720, 0, 90), (700, 30, 60)))
              + '</g>')
    picture = (DEFS
               + f'<g transform="translate(0,{cy}) scale(1,1.4) translate(0,{-cy})">'
               + spring_back(x0, x1, cy, 44) + runner + train(520, cy) + spring_front(x0, x1, cy, 44) + '</g>'
               + bolt(330, 330, 2.4, -12) + bolt(520, 300, 2.0, 8) + bolt(700, 330, 2.4, 16)
               + arrow(350, 640, -90, 2.4) + arrow(450, 640, -90, 2.4))
    detail_card(out, 5, "Electric Train", picture)


def main(out):
    window(out, "spring_back_part", SPRING, 800, 140, spring_back())
    window(out, "spring_up_part", SPRING, 800, 140, spring_front())
    bx, by = BATTERY[0], sy(BATTERY[1])
    window(out, "cell_battry_use", BATTERY, 290, 100, table_shadow(bx, by, CELL_HALF + 10) + battery(bx, by))
    window(out, "battry_and_magnet_use", BATTERY, 290, 100, train(bx, by))
    window(out, "magnet_use_cell", LEFT_CAP, 40, 84, magnet(LEFT_CAP[0], sy(LEFT_CAP[1])))
    for name, (x, y) in (("magnet_use_1", MAGNET_1), ("magnet_use_2", MAGNET_2)):
        window(out, name, (x, y), 60, 90, table_shadow(x, sy(y), 24) + magnet(x, sy(y)))
    # Shelf items: a shorter coil of the same wire, the battery, and the pair of magnets.
    shelf_item(out, "spring_panel", 280, 130, spring_back(-130, 130, 0) + spring_front(-130, 130, 0), 1.0)
    shelf_item(out, "cell_battry_panel", 220, 66, battery(0, 0), 1.0)
    shelf_item(out, "magnet_panel", 96, 96, table_shadow(0, 0, 40) + magnet(-19, 0) + magnet(19, 0), 1.1)
    detail_screen(out)


if __name__ == "__main__":
    main(sys.argv[1])
