#!/usr/bin/env python3
"""Flammable gas: a bucket of soap water, a methane bottle with its hose and
valve, gas bubbles foaming up, and a grown-up's long lighter whose calm flame
burns the bubbles away.

Everything is drawn in the scene's own frame: SVG x is the design x and SVG y
is 768 minus the design y, so each piece is drawn where it stands in the game.
Each image is the window of that drawing centred on the sprite's position, so
the layered parts (the bucket's back, water and front; the bottle, its valve
and its hose) line up by themselves. Child sprites (the bubbles on the water,
the flame on the lighter) are windows centred where their parent puts them.
The shelf items are the same drawings, smaller. The lighter is drawn in its
own 200 x 120 frame, since the burning money experiment uses it too.

usage: flammable_gas.py OUT_DIR
"""

import sys

from detail_card import detail_card
from svgkit import (DESIGN_HEIGHT, FACE, GRAPE, LEAF, LINE, NAVY, SUNFLOWER, TOMATO, defs, f2, linear, outline,
                    radial, scene_window, shelf_copy, svg, write)
from thumbnails import hose, puffs

# ---- where the sprites stand (design coordinates) --------------------------------
BUCKET = (352, 440)
PIPE_END = (337.41, 509)
BOTTLE = (580, 500)
LIGHTER_AT = (517.41, 509)     # the lighter once it is beside the bucket
BUCKET_SIZE = (240, 280)       # the bucket's back, water and front
BOTTLE_SIZE = (560, 420)       # the bottle, its valve and its hose
PIPE_END_SIZE = (120, 110)
BUBBLES_IN_WATER = (103.11, 189.69)   # the bubbles' place in the water image
BUBBLES_SIZE = (240, 420)
FLAME_SIZE = (280, 300)

# The lighter's own frame: the tip of its barrel is at the left edge, 95 up
# from the bottom, where the flames of both fire experiments are placed from.
LIGHTER_SIZE = (200, 120)
LIGHTER_TIP_Y = 95
FLAME_ON_LIGHTER = (-80, 95)


def svg_y(design_y):
    return DESIGN_HEIGHT - design_y


def window(out, name, centre, size, body, extra_defs):
    """Writes NAME.svg: the size-wide window of the scene drawing centred on design point centre."""
    write(out, f"{name}.svg", scene_window(*size, *centre, extra_defs + body))


def child_centre(parent, parent_size, offset):
    """Design position of a child sprite placed at offset in its parent's image."""
    return (parent[0] - parent_size[0] / 2 + offset[0], parent[1] - parent_size[1] / 2 + offset[1])


DEFS = defs("water", extra=(
    linear("bucket", [(0, "#a6dcff"), (0.35, "#7cc8ff"), (1, "#3f8fd8")], x2=1, y2=0)
    + linear("bucket-inside", [(0, "#2f78c0"), (1, "#5aa8ec")], x2=1, y2=0)
    + linear("soap-water", [(0, "#bfe9ff", 0.95), (1, "#7fd0f7", 0.95)])
    + linear("cylinder", [(0, "#ff9d7a"), (0.3, "#ff7a5b"), (0.75, TOMATO), (1, "#d8463a")], x2=1, y2=0)
    + linear("steel", [(0, "#ffffff"), (0.45, "#c9d1de"), (1, "#8f9bb0")], x2=1, y2=1)
    + linear("lighter-body", [(0, "#c2a6ff"), (0.5, GRAPE), (1, "#7a4fe0")], x2=0, y2=1)
    + linear("tube", [(0, "#ffffff", 0.9), (1, "#cfe9f7", 0.9)], x2=1, y2=0)
    + radial("flame-outer", [(0, SUNFLOWER), (0.55, "#ffb23f"), (1, "#ff8a1f")], cy=0.75, r=0.7)
    + radial("soap-bubble", [(0, "#ffffff", 0.35), (0.7, "#e8f7ff", 0.5), (1, "#c9ecff", 0.8)],
             fx=0.35, fy=0.3)
))


# ---- the bucket of soap water ---------------------------------------------------
RIM_Y = svg_y(530)            # the rim's ellipse, seen a little from above
RIM_RX, RIM_RY = 110, 16
BASE_Y = svg_y(312)           # stands on the table here
BASE_RX = 84
SURFACE_Y = svg_y(522)        # the soap water's top
BX = BUCKET[0]


def bucket_wall():
    """The bucket's outline from the left end of the rim down and round to the right end."""
    return (f"M {BX - RIM_RX},{RIM_Y} L {BX - BASE_RX},{BASE_Y - 8} "
            f"Q {BX - BASE_RX},{BASE_Y + 2} {BX - BASE_RX + 14},{BASE_Y + 4} "
            f"Q {BX},{BASE_Y + 12} {BX + BASE_RX - 14},{BASE_Y + 4} "
            f"Q {BX + BASE_RX},{BASE_Y + 2} {BX + BASE_RX},{BASE_Y - 8} L {BX + RIM_RX},{RIM_Y}")


def bucket_back():
    """The inside of the bucket seen over the rim, and the back half of the rim."""
    return (
        f'<ellipse cx="{BX}" cy="{RIM_Y}" rx="{RIM_RX}" ry="{RIM_RY}" fill="url(#bucket-inside)"/>'
        f'<path d="M {BX - RIM_RX},{RIM_Y} A {RIM_RX},{RIM_RY} 0 0 1 {BX + RIM_RX},{RIM_Y}" fill="none" '
        f'stroke="#a6dcff" stroke-width="7"/>'
        f'<path d="M {BX - RIM_RX},{RIM_Y} A {RIM_RX},{RIM_RY} 0 0 1 {BX + RIM_RX},{RIM_Y}" fill="none" {LINE}/>'
    )


def soap_water():
    """The soap water's surface with a few suds; the rest of it hides behind the front."""
    rx = RIM_RX - 7
    suds = "".join(
        f'<circle cx="{BX + dx}" cy="{SURFACE_Y + dy}" r="{r}" fill="#ffffff" fill-opacity="0.85" '
        f'{outline(1.5)}/>'
        for dx, dy, r in ((-70, -3, 6), (-58, -7, 4), (-30, -9, 5), (8, -10, 4), (40, -8, 6), (62, -4, 4),
                          (78, -1, 5)))
    return (
        f'<clipPath id="in-bucket"><path d="{bucket_wall()} A {RIM_RX},{RIM_RY} 0 0 0 {BX - RIM_RX},{RIM_Y} Z"/>'
        '</clipPath>'
        f'<g clip-path="url(#in-bucket)">'
        f'<rect x="{BX - RIM_RX}" y="{SURFACE_Y}" width="{2 * RIM_RX}" height="{BASE_Y - SURFACE_Y + 12}" '
        'fill="url(#water)"/></g>'
        f'<ellipse cx="{BX}" cy="{SURFACE_Y}" rx="{rx}" ry="{RIM_RY - 3}" fill="url(#soap-water)" '
        'stroke="#ffffff" stroke-width="2" stroke-opacity="0.8"/>'
        + suds
    )


def bucket_front():
    """The front wall with its shine, band and handle, and the front half of the rim."""
    wall = f"{bucket_wall()} A {RIM_RX},{RIM_RY} 0 0 1 {BX - RIM_RX},{RIM_Y} Z"
    band_y = RIM_Y + 58
    return (
        f'<path d="{wall}" fill="url(#bucket)" {LINE}/>'
        f'<path d="M {BX - 101},{band_y} Q {BX},{band_y + 18} {BX + 101},{band_y}" fill="none" '
        f'stroke="{NAVY}" stroke-width="2" stroke-opacity="0.35"/>'
        f'<path d="M {BX - 90},{RIM_Y + 34} L {BX - 74},{BASE_Y - 20}" stroke="#ffffff" stroke-width="9" '
        'stroke-linecap="round" stroke-opacity="0.6"/>'
        f'<path d="M {BX - 66},{RIM_Y + 40} L {BX - 56},{RIM_Y + 110}" stroke="#ffffff" stroke-width="4" '
        'stroke-linecap="round" stroke-opacity="0.45"/>'
        f'<path d="M {BX - RIM_RX},{RIM_Y} A {RIM_RX},{RIM_RY} 0 0 0 {BX + RIM_RX},{RIM_Y}" fill="none" '
        f'stroke="#d6efff" stroke-width="8"/>'
        f'<path d="M {BX - RIM_RX},{RIM_Y} A {RIM_RX},{RIM_RY} 0 0 0 {BX + RIM_RX},{RIM_Y}" fill="none" {LINE}/>'
        # the handle, folded down over the front
        f'<path d="M {BX - 100},{RIM_Y + 14} Q {BX},{RIM_Y + 118} {BX + 100},{RIM_Y + 14}" fill="none" '
        f'stroke="{NAVY}" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M {BX - 100},{RIM_Y + 14} Q {BX},{RIM_Y + 118} {BX + 100},{RIM_Y + 14}" fill="none" '
        f'stroke="{SUNFLOWER}" stroke-width="4.5" stroke-linecap="round"/>'
        + "".join(f'<circle cx="{BX + s * 100}" cy="{RIM_Y + 14}" r="7" fill="{SUNFLOWER}" {outline(2.5)}/>'
                  for s in (-1, 1))
    )


def soap_suds_over_rim():
    """A little heap of suds for the shelf bucket, saying "soap" before there is any gas."""
    return puffs([(BX - 40, RIM_Y - 4, 13), (BX - 16, RIM_Y - 12, 16), (BX + 14, RIM_Y - 10, 15),
                  (BX + 40, RIM_Y - 3, 12)], "#ffffff", 3)


# ---- the tube hooked into the bucket and the hose from the bottle ------------------
TUBE_X = PIPE_END[0]
TUBE_TOP = svg_y(558)         # where the tube bends over towards the hose
TUBE_END_X = 394              # the tube's outer end, where the hose is pushed on
TUBE_BOTTOM = svg_y(454)
BARB = (693.91, svg_y(587.55))     # the bottle's hose outlet
HOSE_SAG = (552.86, svg_y(540))


def tube():
    """A clear plastic tube dipping into the water, bent over at the top."""
    d = (f"M {f2(TUBE_X)},{TUBE_BOTTOM} L {f2(TUBE_X)},{TUBE_TOP + 14} "
         f"Q {f2(TUBE_X)},{TUBE_TOP} {f2(TUBE_X + 16)},{TUBE_TOP} L {TUBE_END_X},{TUBE_TOP}")
    return (f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#e4f4ff" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" '
            'transform="translate(-1.5,-1.5)"/>')


def hose_coiled():
    """The bottle's green hose hanging from the outlet and coiled on the table beside it."""
    bx, by = BARB
    d = (f"M {f2(bx)},{f2(by)} C {f2(bx - 30)},{f2(by + 60)} {f2(bx - 40)},{f2(by + 140)} {f2(bx - 30)},{f2(by + 210)} "
         f"C {f2(bx - 24)},{f2(by + 250)} {f2(bx + 20)},{f2(by + 262)} {f2(bx + 14)},{f2(by + 236)} "
         f"C {f2(bx + 8)},{f2(by + 214)} {f2(bx - 62)},{f2(by + 222)} {f2(bx - 70)},{f2(by + 248)} "
         f"C {f2(bx - 76)},{f2(by + 270)} {f2(bx - 30)},{f2(by + 276)} {f2(bx - 8)},{f2(by + 268)}")
    end = by + 268
    return (hose(d, LEAF, 9)
            + f'<rect x="{f2(bx - 10)}" y="{f2(end - 7)}" width="16" height="14" rx="4" fill="{SUNFLOWER}" '
            f'{outline(2.5)}/>')


def hose_connected():
    """The hose laid from the outlet, sagging a little, onto the tube in the bucket."""
    (bx, by), (sx, sy) = BARB, HOSE_SAG
    d = (f"M {f2(bx)},{f2(by)} Q {f2(bx - 54)},{f2(sy + 8)} {f2(sx)},{f2(sy)} "
         f"Q {f2(sx - 83)},{f2(sy - 8)} {TUBE_END_X + 6},{TUBE_TOP}")
    return (tube() + hose(d, LEAF, 9)
            + f'<rect x="{TUBE_END_X - 4}" y="{TUBE_TOP - 8}" width="18" height="16" rx="4" fill="{SUNFLOWER}" '
            f'{outline(2.5)}/>')


# ---- the methane bottle --------------------------------------------------------
AXIS = 782                    # the bottle's middle
BODY_R = 58
FOOT_Y = svg_y(372)
SHOULDER_Y = svg_y(588)
DOME_TOP = svg_y(622)
VALVE = (783.73, svg_y(664.56))    # the valve's lever, where the player taps


def cylinder():
    """The gas bottle: a rounded cylinder on a foot ring, a label, the valve block and regulator."""
    top_r = 18
    body = (f"M {AXIS - BODY_R},{FOOT_Y - 10} L {AXIS - BODY_R},{SHOULDER_Y} "
            f"C {AXIS - BODY_R},{DOME_TOP - 4} {AXIS - top_r - 8},{DOME_TOP} {AXIS - top_r},{DOME_TOP} "
            f"L {AXIS + top_r},{DOME_TOP} C {AXIS + top_r + 8},{DOME_TOP} {AXIS + BODY_R},{DOME_TOP - 4} "
            f"{AXIS + BODY_R},{SHOULDER_Y} L {AXIS + BODY_R},{FOOT_Y - 10} "
            f"Q {AXIS + BODY_R},{FOOT_Y} {AXIS + BODY_R - 10},{FOOT_Y} L {AXIS - BODY_R + 10},{FOOT_Y} "
            f"Q {AXIS - BODY_R},{FOOT_Y} {AXIS - BODY_R},{FOOT_Y - 10} Z")
    label_top = SHOULDER_Y + 70
    (bx, by), (vx, vy) = BARB, VALVE
    return (
        f'<ellipse cx="{AXIS}" cy="{FOOT_Y + 4}" rx="{BODY_R + 10}" ry="8" fill="{NAVY}" fill-opacity="0.18"/>'
        f'<path d="{body}" fill="url(#cylinder)" {LINE}/>'
        f'<rect x="{AXIS - BODY_R - 4}" y="{FOOT_Y - 24}" width="{2 * BODY_R + 8}" height="22" rx="6" '
        f'fill="#8f9bb0" {LINE}/>'
        f'<path d="M {AXIS - 40},{SHOULDER_Y + 6} L {AXIS - 40},{FOOT_Y - 40}" stroke="#ffffff" stroke-width="9" '
        'stroke-linecap="round" stroke-opacity="0.5"/>'
        f'<path d="M {AXIS - 46},{SHOULDER_Y - 8} Q {AXIS - 30},{DOME_TOP + 4} {AXIS - 8},{DOME_TOP + 2}" '
        'fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.6"/>'
        # the label: the gas's formula and a little cloud of gas rising
        f'<rect x="{AXIS - BODY_R + 8}" y="{label_top}" width="{2 * BODY_R - 16}" height="74" rx="10" '
        f'fill="#fff6e0" {outline(2.5)}/>'
        f'<text x="{AXIS - 33}" y="{label_top + 42}" font-family="{FACE}" font-weight="bold" font-size="34" '
        f'fill="{NAVY}">CH<tspan font-size="22" dy="8">4</tspan></text>'
        f'<path d="M {AXIS - 30},{label_top + 58} Q {AXIS - 15},{label_top + 50} {AXIS},{label_top + 58} '
        f'Q {AXIS + 15},{label_top + 66} {AXIS + 30},{label_top + 58}" fill="none" stroke="{LEAF}" '
        'stroke-width="4" stroke-linecap="round"/>'
        # the collar, the valve block and the stem of the lever
        f'<rect x="{AXIS - 17}" y="{DOME_TOP - 14}" width="34" height="16" rx="4" fill="url(#steel)" {LINE}/>'
        f'<rect x="{AXIS - 22}" y="{DOME_TOP - 36}" width="44" height="24" rx="6" fill="url(#steel)" {LINE}/>'
        f'<rect x="{f2(vx - 5)}" y="{f2(vy + 2)}" width="10" height="{f2(DOME_TOP - 36 - vy - 1)}" '
        f'fill="#8f9bb0" {outline(2.5)}/>'
        # the regulator with its gauge, and the outlet pointing down towards the table
        f'<path d="M {AXIS - 22},{DOME_TOP - 24} L {AXIS - 46},{DOME_TOP - 24}" stroke="{NAVY}" '
        'stroke-width="13" stroke-linecap="round"/>'
        f'<path d="M {AXIS - 22},{DOME_TOP - 24} L {AXIS - 46},{DOME_TOP - 24}" stroke="#c9d1de" '
        'stroke-width="8" stroke-linecap="round"/>'
        f'<path d="M {AXIS - 58},{DOME_TOP - 18} L {f2(bx + 4)},{f2(by - 6)}" stroke="{NAVY}" stroke-width="13" '
        'stroke-linecap="round"/>'
        f'<path d="M {AXIS - 58},{DOME_TOP - 18} L {f2(bx + 4)},{f2(by - 6)}" stroke="#c9d1de" stroke-width="8" '
        'stroke-linecap="round"/>'
        f'<circle cx="{AXIS - 60}" cy="{DOME_TOP - 28}" r="17" fill="#ffffff" {LINE}/>'
        f'<path d="M {AXIS - 60},{DOME_TOP - 28} L {AXIS - 52},{DOME_TOP - 37}" stroke="{TOMATO}" stroke-width="3" '
        'stroke-linecap="round"/>'
        f'<circle cx="{AXIS - 60}" cy="{DOME_TOP - 28}" r="3" fill="{NAVY}"/>'
        f'<path d="M {f2(bx - 6)},{f2(by + 6)} L {f2(bx + 8)},{f2(by - 8)}" stroke="{NAVY}" stroke-width="15" '
        'stroke-linecap="round"/>'
        f'<path d="M {f2(bx - 6)},{f2(by + 6)} L {f2(bx + 8)},{f2(by - 8)}" stroke="{SUNFLOWER}" stroke-width="10" '
        'stroke-linecap="round"/>'
    )


def valve(opened):
    """The valve's lever: lying flat and red while closed, turned up and green while the gas flows."""
    vx, vy = VALVE
    if opened:
        lever = (f'<g transform="translate({f2(vx)},{f2(vy)}) rotate(-60)">'
                 f'<rect x="-6" y="-8" width="54" height="16" rx="8" fill="{LEAF}" {LINE}/>'
                 '<path d="M 4,-3 L 38,-3" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
                 'stroke-opacity="0.7"/></g>'
                 f'<path d="M {f2(vx + 30)},{f2(vy + 6)} A 30,30 0 0 0 {f2(vx + 22)},{f2(vy - 20)}" fill="none" '
                 f'stroke="{NAVY}" stroke-width="3" stroke-linecap="round"/>'
                 f'<path d="M {f2(vx + 16)},{f2(vy - 22)} L {f2(vx + 23)},{f2(vy - 21)} L {f2(vx + 25)},{f2(vy - 14)}" '
                 f'fill="none" stroke="{NAVY}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
    else:
        lever = (f'<g transform="translate({f2(vx)},{f2(vy)})">'
                 f'<rect x="-6" y="-8" width="54" height="16" rx="8" fill="{TOMATO}" {LINE}/>'
                 '<path d="M 4,-3 L 38,-3" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
                 'stroke-opacity="0.7"/></g>')
    return lever + f'<circle cx="{f2(vx)}" cy="{f2(vy)}" r="8" fill="url(#steel)" {outline(2.5)}/>'


# ---- the gas bubbles foaming up out of the water -------------------------------------
BUBBLES_AT = child_centre(BUCKET, BUCKET_SIZE, BUBBLES_IN_WATER)


def soap_bubble(x, y, r):
    return (f'<circle cx="{f2(x)}" cy="{f2(y)}" r="{f2(r)}" fill="url(#soap-bubble)" {outline(2)}/>'
            f'<path d="M {f2(x - r * 0.6)},{f2(y - r * 0.15)} A {f2(r * 0.65)},{f2(r * 0.65)} 0 0 1 '
            f'{f2(x - r * 0.1)},{f2(y - r * 0.62)}" fill="none" stroke="#ffffff" stroke-width="{f2(max(2, r / 5))}" '
            'stroke-linecap="round"/>'
            f'<path d="M {f2(x + r * 0.25)},{f2(y + r * 0.7)} A {f2(r * 0.75)},{f2(r * 0.75)} 0 0 0 '
            f'{f2(x + r * 0.72)},{f2(y + r * 0.2)}" fill="none" stroke="#ffb0e6" stroke-width="2" '
            'stroke-linecap="round" stroke-opacity="0.8"/>')


def foam_heap(half_width, height, size):
    """(dx, dy above the water, radius) of the bubbles of a dome of foam, bottom row first.

    Rows of bubbles, each narrower than the one below, nudged a little by a
    fixed pattern so that the heap looks piled up rather than stacked."""
    heap, dy, row = [], 4.0, 0
    while dy < height:
        r = size * (1 - 0.45 * dy / height)
        half = half_width * (1 - (dy / height) ** 2) ** 0.5
        count = max(1, int(2 * half / (1.7 * r)))
        step = 2 * half / count
        for i in range(count):
            nudge = ((i * 37 + row * 17) % 7 - 3) / 3
            heap.append((-half + step * (i + 0.5) + nudge * r * 0.3, dy + nudge * r * 0.25,
                         r * (0.85 + 0.1 * ((i + row) % 3))))
        dy += 1.45 * r
        row += 1
    return heap


# The heap grows from a few bubbles round the tube to a dome rising out of the
# bucket, with a few bubbles already floating up from it.
BUBBLE_FRAMES = [
    foam_heap(30, 30, 10),
    foam_heap(70, 80, 14) + [(-40, 96, 7), (30, 104, 6)],
    foam_heap(90, 130, 17) + [(-56, 146, 8), (34, 156, 9), (-6, 172, 6), (60, 128, 6)],
]


def bubbles(frame):
    cx, base = BUBBLES_AT[0], SURFACE_Y
    # the higher bubbles first, so that the ones in front of them overlap them
    return "".join(soap_bubble(cx + dx, base - dy, r) for dx, dy, r in reversed(BUBBLE_FRAMES[frame]))


# ---- the grown-up's long lighter ---------------------------------------------------------

def lighter():
    """A grown-up's long stick lighter in its own frame (SVG y down): the thin barrel to the left,
    the straight handle with its push button to the right."""
    tip_y = LIGHTER_SIZE[1] - LIGHTER_TIP_Y
    return (
        f'<rect x="2" y="{tip_y - 6}" width="112" height="12" rx="5" fill="url(#steel)" {outline(2.5)}/>'
        f'<rect x="2" y="{tip_y - 7}" width="12" height="14" rx="4" fill="#8f9bb0" {outline(2.5)}/>'
        f'<path d="M 18,{tip_y - 2} L 104,{tip_y - 2}" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>'
        f'<path d="M 100,{tip_y - 12} Q 100,{tip_y - 16} 106,{tip_y - 16} L 188,{tip_y - 20} '
        f'Q 198,{tip_y - 20} 198,{tip_y - 10} L 198,{tip_y + 14} Q 198,{tip_y + 24} 188,{tip_y + 24} '
        f'L 106,{tip_y + 18} Q 100,{tip_y + 18} 100,{tip_y + 14} Z" fill="url(#lighter-body)" {LINE}/>'
        f'<path d="M 110,{tip_y - 9} L 186,{tip_y - 12}" stroke="#ffffff" stroke-width="4" stroke-linecap="round" '
        'stroke-opacity="0.6"/>'
        f'<rect x="136" y="{tip_y - 23}" width="28" height="8" rx="4" fill="{SUNFLOWER}" {outline(2.5)}/>'
        f'<circle cx="186" cy="{tip_y + 6}" r="5" fill="none" {outline(2.5)}/>'
    )


def lighter_at(design_pos):
    """The lighter drawn into the scene with its frame centred on design_pos."""
    x = design_pos[0] - LIGHTER_SIZE[0] / 2
    y = svg_y(design_pos[1]) - LIGHTER_SIZE[1] / 2
    return f'<g transform="translate({f2(x)},{f2(y)})">{lighter()}</g>'


def lighter_tip(design_pos):
    """SVG point of the barrel's tip of the lighter centred on design_pos."""
    return (design_pos[0] - LIGHTER_SIZE[0] / 2,
            svg_y(design_pos[1] - LIGHTER_SIZE[1] / 2 + LIGHTER_TIP_Y))


# ---- calm flames -------------------------------------------------------------------
FLAME_PATH = ("M 0,0 C -16,0 -22,-12 -16,-24 C -12,-31 -5,-33 -2,-40 C 4,-34 12,-30 16,-22 "
              "C 21,-12 16,0 0,0 Z")


# The colours of a flame: its outer gradient, its middle, its core and its edge.
WARM_FIRE = ("flame-outer", SUNFLOWER, "#fffbe8", NAVY)


def calm_flame(x, y, height, lean=0.0, colours=WARM_FIRE, width=1.2):
    """A round-bottomed flame standing on SVG point (x, y), height tall, leaning lean degrees,
    width times as wide as its shape (wider for the squeezed scene)."""
    outer, middle, core, edge = colours
    s = height / 40
    return (f'<g transform="translate({f2(x)},{f2(y)}) rotate({f2(lean)}) scale({f2(s * width)},{f2(s)})">'
            f'<path d="{FLAME_PATH}" fill="url(#{outer})" stroke="{edge}" stroke-width="{f2(2.2 / s)}" '
            'stroke-linejoin="round"/>'
            f'<path d="{FLAME_PATH}" transform="translate(0,-2) scale(0.55)" fill="{middle}"/>'
            f'<path d="{FLAME_PATH}" transform="translate(0,-1) scale(0.25)" fill="{core}"/></g>')


def smoke_puff(x, y, r):
    return puffs([(x - r * 0.6, y, r * 0.7), (x, y - r * 0.4, r), (x + r * 0.6, y, r * 0.65)], "#e4e9f1", 2.5)


FLAME_AT = child_centre(LIGHTER_AT, LIGHTER_SIZE, FLAME_ON_LIGHTER)


def burning(frame):
    """The gas in the bubbles catching from the lighter's tip and burning away, frame 0 to 6."""
    tx, ty = lighter_tip(LIGHTER_AT)
    cx, top = BUBBLES_AT[0], SURFACE_Y
    tip = calm_flame(tx - 6, ty + 4, 26, -70)
    # (dx from the bubbles' middle, height above the water, flame height, lean) per frame
    flames = [
        [(62, 22, 30, -30)],
        [(48, 28, 44, -20), (66, 14, 32, -30), (24, 40, 36, -10)],
        [(-46, 24, 50, 10), (-16, 36, 66, 4), (14, 40, 72, -4), (42, 32, 60, -12), (64, 18, 42, -24)],
        [(-50, 28, 70, 8), (-20, 44, 96, 4), (10, 48, 104, -2), (38, 40, 88, -8), (62, 24, 60, -16)],
        [(-36, 56, 76, 6), (-6, 72, 92, 0), (24, 66, 80, -6), (50, 46, 56, -12)],
        [(-24, 92, 50, 8), (4, 104, 60, 0), (30, 94, 42, -8)],
        [(-12, 100, 26, 4), (14, 108, 22, -4)],
    ][frame]
    body = "".join(calm_flame(cx + dx, top - dy, h, lean) for dx, dy, h, lean in flames)
    if frame == 6:
        body += smoke_puff(cx - 22, top - 138, 13) + smoke_puff(cx + 24, top - 148, 10)
    return body + (tip if frame < 6 else "")


# ---- the detail screen -----------------------------------------------------------

def detail_picture():
    """The bucket with its foam burning calmly over it and the lighter beside it, big in the card."""
    scene = (bucket_back() + soap_water() + tube() + bubbles(2) + bucket_front()
             + burning(2) + lighter_at(LIGHTER_AT))
    return (f'<defs>{DEFS.removeprefix("<defs>").removesuffix("</defs>")}</defs>'
            f'<g transform="translate(512,450) scale(1.35) translate(-426,-285)">{scene}</g>')


def main(out):
    bucket_parts = {"bucket_back": bucket_back(), "bkt_water": soap_water(), "5_bucket_up": bucket_front()}
    for name, body in bucket_parts.items():
        window(out, name, BUCKET, BUCKET_SIZE, body, DEFS)
    window(out, "water_up_use_pipe", PIPE_END, PIPE_END_SIZE, tube(), DEFS)
    bottle_parts = {"methane_gas_bottle": cylinder(), "methane_gas_bottle_off": valve(False),
                    "methane_gas_bottle_on": valve(True), "5_pipe_1": hose_coiled(),
                    "5_pipe_use": hose_connected()}
    for name, body in bottle_parts.items():
        window(out, name, BOTTLE, BOTTLE_SIZE, body, DEFS)
    for frame in range(3):
        window(out, f"bubble_{frame + 1}", BUBBLES_AT, BUBBLES_SIZE, bubbles(frame), DEFS)
    for frame in range(7):
        window(out, f"5_fire_ani_{frame + 1}", FLAME_AT, FLAME_SIZE, burning(frame), DEFS)
    write(out, "lighter.svg", svg(*LIGHTER_SIZE, DEFS + lighter()))

    # Shelf items: the same drawings, smaller, standing on the shelf.
    whole_bucket = bucket_back() + soap_water() + soap_suds_over_rim() + bucket_front()
    write(out, "soap_bucket_panel.svg", shelf_copy(124, 136, DEFS + whole_bucket, 0.5, (BX, BASE_Y + 9)))
    whole_bottle = hose_coiled() + cylinder() + valve(False)
    write(out, "methane_gas_bottle_panel.svg", shelf_copy(112, 170, DEFS + whole_bottle, 0.43, (AXIS - 49, 462)))
    write(out, "lighter_panel.svg", shelf_copy(164, 64, DEFS + lighter(), 0.8, (LIGHTER_SIZE[0] / 2, 50)))
    detail_card(out, 8, "Flammable Gas", detail_picture())


if __name__ == "__main__":
    main(sys.argv[1])
