#!/usr/bin/env python3
"""Solubility: three glasses of water, and a spoon of sugar, of salt and of
sand on three plates. Sugar and salt dissolve; the sand stays on the bottom.

The placed glass is drawn in layers that share one canvas (200 x 210, its
centre where the glass stands, design y 400): the glass back, the water, and
the glass front, which the spoon and the substance are drawn behind. The
front carries a faint tint of the water's front face and the near edge of the
surface, so whatever is behind it looks under water. Each layer is a window
of one drawing whose origin is the glass centre, y growing downwards; the
substance's window is centred 75 below it, where the game puts it.

The spoon is drawn lying flat, bowl to the left; its canvas centre sits
between the bowl and the handle, so that the game's pour (tilting it 60 and
70 degrees anticlockwise, 30 to the right of the glass centre) dips the bowl
into the water while the handle leans out over the rim.

usage: solubility.py OUT_DIR
"""

import math
import sys

from detail_card import detail_card
from svgkit import (LEAF, LINE, NAVY, SKY, SUNFLOWER, defs, f2, linear, outline, svg, write)
from thumbnails import tumbler

# The glass, in its own frame (origin at its centre, y down).
TOP, BOTTOM = -80, 95          # rim and foot (design y 480 and 305: on the table)
HALF_TOP, HALF_BOTTOM = 80, 64
LEVEL = -52                    # the water's surface
RIM_RY = 7
GLASS_W, GLASS_H = 180, 200
SUBSTANCE_Y = 75               # the substance's place below the glass centre
SUBSTANCE_W, SUBSTANCE_H = 160, 100

# The spoon, in its own frame (origin at the canvas centre).
BOWL_X, BOWL_RX, BOWL_RY = -44, 34, 16
HANDLE_END = 128
SPOON_W, SPOON_H = 270, 70

GLASS_PATH = tumbler(0, TOP, HALF_TOP, HALF_BOTTOM, BOTTOM)

# sugar, salt, sand: (name, heap colour, grain colour, plate rim colour)
SETS = [
    ("sugar", "#fbfdff", "#ffffff", SUNFLOWER),
    ("salt", "#e9f1f8", "#d4e2ee", SKY),
    ("sand", "#e8c178", "#a8773f", LEAF),
]

DEFS = defs("glass", "water", extra=(
    f'<clipPath id="inside"><path d="{GLASS_PATH}"/></clipPath>'
    + linear("silver", [(0, "#ffffff"), (0.5, "#c9d1de"), (1, "#8f9bb0")], x2=0, y2=1)
    + linear("porcelain", [(0, "#ffffff"), (1, "#dfe7f1")])
))


def half_width(y):
    """Inner half-width of the glass at height y of its frame."""
    return HALF_TOP + (HALF_BOTTOM - HALF_TOP) * (y - TOP) / (BOTTOM - TOP)


# ---- the glass, layer by layer --------------------------------------------------

def rim_arc(near):
    """The near (front) or far (back) half of the rim's ellipse."""
    sweep = 0 if near else 1
    return (f'<path d="M {-HALF_TOP},{TOP} A {HALF_TOP},{RIM_RY} 0 0 {sweep} {HALF_TOP},{TOP}" '
            f'fill="none" {outline(2.5)}/>')


def glass_back():
    return (f'<path d="{GLASS_PATH}" fill="url(#glass)"/>'
            f'<ellipse cx="0" cy="{BOTTOM - 10}" rx="{HALF_BOTTOM - 8}" ry="6" fill="#ffffff" fill-opacity="0.35"/>'
            + rim_arc(False))


def glass_water():
    w = half_width(LEVEL) - 1
    return (f'<g clip-path="url(#inside)">'
            f'<rect x="{-HALF_TOP}" y="{LEVEL}" width="{2 * HALF_TOP}" height="{BOTTOM - LEVEL + 4}" '
            'fill="url(#water)"/>'
            f'<ellipse cx="0" cy="{LEVEL}" rx="{f2(w)}" ry="6" fill="#c8f1ff" fill-opacity="0.9"/></g>')


def glass_front():
    w = half_width(LEVEL) - 1
    return (f'<g clip-path="url(#inside)">'
            f'<rect x="{-HALF_TOP}" y="{LEVEL}" width="{2 * HALF_TOP}" height="{BOTTOM - LEVEL + 4}" '
            'fill="#4fc3f7" fill-opacity="0.16"/></g>'
            f'<path d="M {f2(-w)},{LEVEL} A {f2(w)},6 0 0 0 {f2(w)},{LEVEL}" fill="none" stroke="#ffffff" '
            'stroke-width="2.5" stroke-opacity="0.9"/>'
            f'<path d="M {-HALF_TOP + 16},{TOP + 20} L {-HALF_BOTTOM + 13},{BOTTOM - 20}" stroke="#ffffff" '
            'stroke-width="8" stroke-linecap="round" stroke-opacity="0.75"/>'
            f'<path d="M {HALF_TOP - 18},{TOP + 28} L {HALF_TOP - 21},{TOP + 60}" stroke="#ffffff" '
            'stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>'
            f'<path d="{GLASS_PATH}" fill="none" {LINE}/>'
            + rim_arc(True))


def whole_glass():
    return glass_back() + glass_water() + glass_front()


# ---- what the spoons carry -------------------------------------------------------

def grain(kind, x, y, r, colour, edge=1.0):
    """One grain: round for sugar and sand, a little cube for salt."""
    if kind == "salt":
        return (f'<rect x="{f2(x - r)}" y="{f2(y - r)}" width="{f2(2 * r)}" height="{f2(2 * r)}" rx="0.8" '
                f'transform="rotate({(x * 37 + y * 11) % 90:.0f} {f2(x)} {f2(y)})" fill="{colour}" '
                f'stroke="{NAVY}" stroke-width="{edge}"/>')
    return f'<circle cx="{f2(x)}" cy="{f2(y)}" r="{f2(r)}" fill="{colour}" stroke="{NAVY}" stroke-width="{edge}"/>'


def scatter(n, x0, x1, y0, y1, seed):
    """n repeatable points spread over a box."""
    pts = []
    for i in range(n):
        a = (math.sin(seed * 12.9898 + i * 78.233) * 43758.5453) % 1
        b = (math.sin(seed * 39.3468 + i * 11.135) * 24634.6345) % 1
        pts.append((x0 + (x1 - x0) * a, y0 + (y1 - y0) * b))
    return pts


def heap(index, cx, base, half, height):
    """A little mound of the set's substance with grains showing on it."""
    kind, colour, grain_colour, _ = SETS[index]
    d = (f"M {f2(cx - half)},{f2(base)} Q {f2(cx - half * 0.6)},{f2(base - height)} {f2(cx)},{f2(base - height)} "
         f"Q {f2(cx + half * 0.6)},{f2(base - height)} {f2(cx + half)},{f2(base)} Z")
    grains = "".join(grain(kind, x, y, 1.6, grain_colour, 0.8)
                     for x, y in scatter(7, cx - half * 0.6, cx + half * 0.6, base - height * 0.6, base - 2, index))
    shine = ("" if kind == "sand" else
             f'<path d="M {f2(cx - half * 0.45)},{f2(base - height * 0.55)} Q {f2(cx - half * 0.2)},'
             f'{f2(base - height * 0.95)} {f2(cx + half * 0.1)},{f2(base - height * 0.9)}" fill="none" '
             'stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')
    return f'<path d="{d}" fill="{colour}" {outline(2)}/>' + grains + shine


def sparkle(x, y, s):
    return (f'<path d="M 0,-6 L 1.6,-1.6 L 6,0 L 1.6,1.6 L 0,6 L -1.6,1.6 L -6,0 L -1.6,-1.6 Z" '
            f'transform="translate({f2(x)},{f2(y)}) scale({s})" fill="#ffffff"/>')


def substance(index):
    """What the spoon tipped into the glass, in the glass's frame.

    Sugar and salt: a last little heap and grains swirling up through the
    water as they dissolve (the game fades them away). Sand: a heap on the
    bottom and a few grains still sinking; it stays."""
    kind, colour, grain_colour, _ = SETS[index]
    parts = []
    if kind == "sand":
        parts.append(f'<path d="M {-HALF_BOTTOM - 4},{BOTTOM + 2} L {-HALF_BOTTOM - 4},{BOTTOM - 10} '
                     f'Q -34,{BOTTOM - 34} 0,{BOTTOM - 36} Q 34,{BOTTOM - 34} {HALF_BOTTOM + 4},{BOTTOM - 10} '
                     f'L {HALF_BOTTOM + 4},{BOTTOM + 2} Z" fill="{colour}" {outline(2.5)}/>')
        parts += [grain(kind, x, y, 2.2, grain_colour, 0.8)
                  for x, y in scatter(16, -58, 58, BOTTOM - 24, BOTTOM - 6, 5)]
        parts += [grain(kind, x, y, 2.6, colour, 1.0) for x, y in scatter(6, -40, 40, 30, BOTTOM - 44, 9)]
    else:
        swirl = " ".join(
            f"M {f2(x - 16)},{f2(y)} q 8,-10 16,-2 q 8,8 16,-2" for x, y in ((-30, 40), (18, 58), (-18, 76)))
        parts.append(f'<path d="{swirl}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
                     'stroke-opacity="0.85"/>')
        parts.append(heap(index, 0, BOTTOM - 3, 34, 16))
        parts += [grain(kind, x, y, 2.3, grain_colour, 0.9)
                  for x, y in scatter(22, -52, 52, 30, BOTTOM - 18, 3 + index)]
        parts += [sparkle(x, y, 1.1) for x, y in ((-44, 52), (40, 36), (30, 78), (-8, 30))]
    return f'<g clip-path="url(#inside)">{"".join(parts)}</g>'


# ---- spoon and plate --------------------------------------------------------------

def spoon(index=None):
    """The spoon lying flat, bowl to the left, loaded with set index's substance
    (None: empty and wet after the pour)."""
    handle = (f"M {BOWL_X + BOWL_RX - 6},-4 C 10,-4 70,-8 {HANDLE_END - 8},-8 "
              f"A 8,8 0 0 1 {HANDLE_END - 8},8 C 70,7 10,4 {BOWL_X + BOWL_RX - 6},4 Z")
    body = (f'<path d="{handle}" fill="url(#silver)" {outline(2.5)}/>'
            f'<path d="M 0,-2 L {HANDLE_END - 14},-3" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>'
            f'<ellipse cx="{BOWL_X}" cy="0" rx="{BOWL_RX}" ry="{BOWL_RY}" fill="url(#silver)" {outline(2.5)}/>'
            f'<ellipse cx="{BOWL_X + 2}" cy="-2" rx="{BOWL_RX - 7}" ry="{BOWL_RY - 6}" fill="#b7c2d3"/>')
    if index is None:
        wet = "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="2" fill="#bfe8ff" stroke="#ffffff" stroke-width="1"/>'
                      for x, y in ((BOWL_X - 8, -2), (BOWL_X + 9, 0)))
        return body + wet + (f'<path d="M {BOWL_X - 18},-6 Q {BOWL_X - 8},-11 {BOWL_X + 4},-10" fill="none" '
                             'stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')
    # the bowl's near lip in front of the heap's foot, so the load sits in the bowl
    lip = (f"M {BOWL_X - BOWL_RX},0 A {BOWL_RX},{BOWL_RY} 0 0 0 {BOWL_X + BOWL_RX},0 "
           f"A {BOWL_RX},{BOWL_RY * 0.4:g} 0 0 1 {BOWL_X - BOWL_RX},0 Z")
    return body + heap(index, BOWL_X, 3, BOWL_RX - 2, 22) + f'<path d="{lip}" fill="url(#silver)" {outline(2.5)}/>'



def plate(index):
    """A saucer seen from a little above, with a heap of the set's substance
    behind where the spoon's handle lies."""
    _, _, _, rim = SETS[index]
    return (f'<ellipse cx="0" cy="18" rx="64" ry="16" fill="#cfd9e6" {LINE}/>'
            f'<ellipse cx="0" cy="4" rx="108" ry="30" fill="url(#porcelain)" {LINE}/>'
            f'<ellipse cx="0" cy="2" rx="90" ry="22" fill="none" stroke="{rim}" stroke-width="7"/>'
            f'<ellipse cx="0" cy="2" rx="80" ry="18" fill="#eef3f9"/>'
            + heap(index, 44, -4, 34, 22))


# ---- images ------------------------------------------------------------------------

def window(name, cx, cy, w, h, body, out):
    """An image showing the w x h window of the drawing centred on (cx, cy)."""
    write(out, name, svg(w, h, DEFS + body, view_box=(cx - w / 2, cy - h / 2, w, h)))


def scaled(name, w, h, body, scale, out):
    """The drawing round its origin, made smaller, on a w x h canvas (the shelf items)."""
    write(out, name, svg(w, h, DEFS + f'<g transform="translate({w / 2},{h / 2}) scale({scale})">{body}</g>'))


def detail_screen(out):
    """Three glasses on the card: sugar and salt gone into the water, the sand left on the bottom."""
    parts = []
    for i, x in enumerate((280, 512, 744)):
        if i == 2:
            inside = substance(i)
        else:
            inside = "".join(f'<path d="M 0,-9 L 2.4,-2.4 L 9,0 L 2.4,2.4 L 0,9 L -2.4,2.4 L -9,0 L -2.4,-2.4 Z" '
                             f'transform="translate({dx},{dy})" fill="{SUNFLOWER}" {outline(1.5)}/>'
                             for dx, dy in ((-40, 0), (36, 40)))
        if x != 512:
            parts.append(f'<ellipse cx="{x}" cy="722" rx="110" ry="16" fill="{NAVY}" fill-opacity="0.18"/>')
        parts.append(f'<g transform="translate({x},593) scale(1.25,1.25)">'
                     + glass_back() + glass_water() + inside + glass_front() + '</g>')
        parts.append(f'<g transform="translate({x + 24},404) rotate(-30) scale(1.2)">{spoon(i)}</g>')
    detail_card(out, 11, "Solubility", DEFS + "".join(parts))


def main(out):
    window("6_glass_back.svg", 0, 0, GLASS_W, GLASS_H, glass_back(), out)
    window("6_water_back.svg", 0, 0, GLASS_W, GLASS_H, glass_water(), out)
    window("6_glass_up.svg", 0, 0, GLASS_W, GLASS_H, glass_front(), out)
    scaled("6_glass_panel.svg", 112, 124, whole_glass(), 0.62, out)
    for i in range(len(SETS)):
        window(f"{i}_ingridance.svg", 0, SUBSTANCE_Y, SUBSTANCE_W, SUBSTANCE_H, substance(i), out)
        window(f"{i}_spoonMove.svg", 0, 0, SPOON_W, SPOON_H, spoon(i), out)
        scaled(f"{i}_spoonPnl.svg", 230, 60, spoon(i), 0.85, out)
        window(f"{i}_plate.svg", 0, 0, 230, 84, plate(i), out)
    window("spoon_empty.svg", 0, 0, SPOON_W, SPOON_H, spoon(), out)
    detail_screen(out)


if __name__ == "__main__":
    main(sys.argv[1])
