#!/usr/bin/env python3
"""Balancing nuts: two pillars of soda cans, a ruler across them, a ceramic
magnet on the ruler and one under it, and a chain of hex nuts that hangs from
the lower magnet and is then stood on the rim of a glass.

Each piece is drawn about its own anchor (the centre of its image) in SVG
units, y growing downwards, and each image is that drawing in a canvas centred
on the anchor, so a piece lands exactly where the scene puts it: the cans'
canvases reach a little above their pitch so that a can's base covers the lid
of the can below it, the ruler lies on the top lids, the magnets sit on and
under the ruler, and the four nuts and the chain that replaces them line up
nut for nut. The shelf items are the same drawings, smaller (the nuts and the
magnet larger, to be easy to pick up).

usage: balancing_nuts.py OUT_DIR
"""

import math
import sys

from detail_card import detail_card
from svgkit import (GRAPE, LINE, NAVY, SQUEEZE_COMPENSATION, SUNFLOWER, TOMATO, defs, f2, linear, outline,
                    svg, write)

# Where the scene puts the pieces (design units, y up).
CAN_LOW_Y, CAN_HIGH_Y = 393.48, 553.18
CAN_X = (279.51, 715.63)
RULER = (498.71, 640)
MAGNET_TOP, MAGNET_UNDER = (491.57, 655.97), (492.54, 630.03)
GLASS = (497.41, 328)
NUT_X = 494
NUT_Y = (599.06, 564.69, 530.64, 497.73)
CHAIN = (494.49, 548.64)
CHAIN_ON_GLASS_Y = 480          # where the chain comes to rest, standing on the rim

# A can, from the front point of its lid down to the front of its base: the
# pitch of the stacked cans, so the upper can stands on the lower one's lid.
CAN_H = CAN_HIGH_Y - CAN_LOW_Y
CAN_R = 50                      # body half-width (drawn wide: the scene is squeezed)
LID_R, LID_RY = 38, 7
CAN_W, CAN_CANVAS_H = 110, 2 * (CAN_H / 2 + 2 * LID_RY + 2)

# The ruler lies on the top lids: its front edge, then its top face going back.
RULER_LEN, RULER_EDGE, RULER_FACE = 640, 5, 12
RULER_BOTTOM = CAN_HIGH_Y + CAN_H / 2 - 2       # design y of its lower front edge

# A block magnet: front face and a strip of its top.
MAGNET_W, MAGNET_FACE, MAGNET_TOP_FACE = 110, 24, 8

# A hex nut seen face on, flats top and bottom.
NUT_FLATS = 36
NUT_HALF_W = NUT_FLATS / math.sqrt(3) * SQUEEZE_COMPENSATION

# The glass: its rim, so that the chain's lowest nut stands on it, and its foot
# on the table.
GLASS_RIM_Y = CHAIN_ON_GLASS_Y + (NUT_Y[3] - CHAIN[1]) - NUT_FLATS / 2 + 2   # design y of the rim's middle
GLASS_FOOT_Y = 304
GLASS_TOP_R, GLASS_FOOT_R, GLASS_RIM_RY = 61, 50, 6
GLASS_CANVAS = (136, 2 * (GLASS_RIM_Y + GLASS_RIM_RY + 3 - GLASS[1]))

DEFS = defs("glass", "water", extra=(
    linear("can-red", [(0, "#ff9d8f"), (0.3, TOMATO), (0.75, "#e0483a"), (1, "#b8302a")], x2=1, y2=0)
    + linear("can-metal", [(0, "#ffffff"), (0.35, "#d5dbe6"), (0.8, "#9aa5b8"), (1, "#7d889c")], x2=1, y2=0)
    + linear("lid", [(0, "#eef2f8"), (1, "#b6bfce")])
    + linear("steel", [(0, "#f4f7fb"), (0.45, "#c9d1de"), (1, "#8f9bb0")], x2=1, y2=1)
    + linear("ruler-face", [(0, "#ffe680"), (1, SUNFLOWER)])
    + linear("ruler-edge", [(0, "#e0b12a"), (1, "#c9961c")])
    + linear("magnet-red", [(0, "#ff8a7c"), (1, "#d8352a")])
    + linear("magnet-grey", [(0, "#c9d1de"), (1, "#7d889c")])
))


def sy(y):
    """SVG y of design y on a full-screen canvas."""
    return 768 - y


# ---- the pieces, each about its own anchor ---------------------------------

def can():
    """A soda can whose lid's front point is CAN_H/2 above the anchor and the
    front of its base CAN_H/2 below."""
    top, base = -CAN_H / 2, CAN_H / 2
    neck, heel = top + 24, base - 16
    body = (f"M {-LID_R},{f2(top - LID_RY)} C {-LID_R},{f2(top + 6)} {-CAN_R},{f2(neck - 10)} {-CAN_R},{f2(neck)} "
            f"L {-CAN_R},{f2(heel)} C {-CAN_R},{f2(heel + 8)} -42,{f2(base - LID_RY)} -40,{f2(base - LID_RY)} "
            f"A 40,{LID_RY} 0 0 0 40,{f2(base - LID_RY)} C 42,{f2(base - LID_RY)} {CAN_R},{f2(heel + 8)} "
            f"{CAN_R},{f2(heel)} L {CAN_R},{f2(neck)} C {CAN_R},{f2(neck - 10)} {LID_R},{f2(top + 6)} "
            f"{LID_R},{f2(top - LID_RY)} A {LID_R},{LID_RY} 0 0 0 {-LID_R},{f2(top - LID_RY)} Z")
    wave = (f"M {-CAN_R},{f2(top + 62)} C -20,{f2(top + 40)} 10,{f2(top + 92)} {CAN_R},{f2(top + 58)} "
            f"L {CAN_R},{f2(top + 76)} C 10,{f2(top + 110)} -20,{f2(top + 58)} {-CAN_R},{f2(top + 82)} Z")
    bubbles = "".join(f'<circle cx="{x}" cy="{f2(top + y)}" r="{r}" fill="#ffffff" fill-opacity="0.75"/>'
                      for x, y, r in ((-26, 104, 4), (-14, 118, 3), (20, 110, 3.5), (30, 124, 2.5), (4, 126, 2)))
    tab = (f'<path d="M -10,{f2(top - LID_RY - 3)} L 12,{f2(top - LID_RY - 3)} Q 16,{f2(top - LID_RY)} 12,'
           f'{f2(top - LID_RY + 3)} L -10,{f2(top - LID_RY + 3)} Z" fill="#c9d1de" {outline(1.5)}/>'
           f'<ellipse cx="8" cy="{f2(top - LID_RY)}" rx="3" ry="1.6" fill="{NAVY}"/>')
    return (
        f'<clipPath id="can-in"><path d="{body}"/></clipPath>'
        f'<path d="{body}" fill="url(#can-red)"/>'
        '<g clip-path="url(#can-in)">'
        f'<rect x="-60" y="{f2(top - 20)}" width="120" height="{f2(neck - top + 18)}" fill="url(#can-metal)"/>'
        f'<rect x="-60" y="{f2(heel - 2)}" width="120" height="30" fill="url(#can-metal)"/>'
        f'<path d="M -60,{f2(neck - 2)} L 60,{f2(neck - 2)} M -60,{f2(heel - 2)} L 60,{f2(heel - 2)}" '
        f'stroke="{NAVY}" stroke-width="2" stroke-opacity="0.5"/>'
        f'<path d="{wave}" fill="#ffffff"/>'
        + bubbles
        + f'<path d="M -36,{f2(neck + 8)} L -36,{f2(heel - 10)}" stroke="#ffffff" stroke-width="7" '
        'stroke-linecap="round" stroke-opacity="0.55"/>'
        '</g>'
        f'<path d="{body}" fill="none" {LINE}/>'
        f'<ellipse cx="0" cy="{f2(top - LID_RY)}" rx="{LID_R}" ry="{LID_RY}" fill="url(#lid)" {outline(2.5)}/>'
        f'<ellipse cx="0" cy="{f2(top - LID_RY)}" rx="{LID_R - 7}" ry="{LID_RY - 2.5}" fill="none" '
        f'stroke="{NAVY}" stroke-width="1.5" stroke-opacity="0.45"/>'
        + tab
    )


def ruler(length, face, edge, numbers):
    """A yellow ruler: its top face with centimetre ticks, and its front edge
    below; the anchor is its middle."""
    h = face + edge
    top, x0 = -h / 2, -length / 2
    cm = (length - 24) / 30
    ticks = " ".join(
        f"M {f2(x0 + 12 + i * cm)},{f2(top)} L {f2(x0 + 12 + i * cm)},{f2(top + face * (0.55 if i % 5 == 0 else 0.3))}"
        for i in range(31))
    labels = ""
    if numbers:
        labels = "".join(
            f'<text x="{f2(x0 + 12 + i * cm)}" y="{f2(top + face - 3)}" text-anchor="middle" font-family="Comic Neue" '
            f'font-weight="bold" font-size="{f2(face * 0.36)}" fill="{NAVY}">{i}</text>'
            for i in range(0, 31, 5))
    return (
        f'<rect x="{f2(x0)}" y="{f2(top + face)}" width="{length}" height="{edge}" rx="2" fill="url(#ruler-edge)" '
        f'{outline(2.5)}/>'
        f'<rect x="{f2(x0)}" y="{f2(top)}" width="{length}" height="{face}" rx="3" fill="url(#ruler-face)" '
        f'{outline(2.5)}/>'
        f'<path d="{ticks}" stroke="{NAVY}" stroke-width="1.6" stroke-linecap="round"/>'
        + labels
        + f'<path d="M {f2(x0 + 8)},{f2(top + 2.5)} L {f2(-x0 - 8)},{f2(top + 2.5)}" stroke="#ffffff" '
        'stroke-width="1.5" stroke-opacity="0.8" stroke-linecap="round"/>'
    )


def magnet():
    """A ceramic block magnet magnetised through its thickness: the red north
    pole on top and the grey south pole underneath, lettered. Two of them, one
    on the ruler and one under it, hold each other through the wood."""
    w, h = MAGNET_W, MAGNET_FACE + MAGNET_TOP_FACE
    top, x0 = -h / 2, -w / 2
    face_top = top + MAGNET_TOP_FACE
    half = MAGNET_FACE / 2
    letters = "".join(
        f'<text x="{x}" y="{f2(face_top + y + half * 0.8)}" text-anchor="middle" font-family="Comic Neue" '
        f'font-weight="bold" font-size="{f2(half * 0.95)}" fill="#ffffff">{c}</text>'
        for x, y, c in ((-w / 4, 0, "N"), (w / 4, 0, "N"), (-w / 4, half, "S"), (w / 4, half, "S")))
    speckles = "".join(f'<circle cx="{x}" cy="{f2(face_top + y)}" r="1" fill="{NAVY}" fill-opacity="0.3"/>'
                       for x, y in ((-44, 5), (-36, 16), (-8, 6), (10, 18), (38, 4), (46, 15), (24, 9), (-20, 20)))
    return (
        f'<path d="M {f2(x0 + 5)},{f2(top)} L {f2(-x0 - 5)},{f2(top)} L {f2(-x0)},{f2(face_top)} '
        f'L {f2(x0)},{f2(face_top)} Z" fill="#ffb3aa" {outline(2.5)}/>'
        f'<path d="M {f2(x0 + 8)},{f2(top + 2.5)} L {f2(-x0 - 30)},{f2(top + 2.5)}" stroke="#ffffff" '
        'stroke-width="2" stroke-linecap="round" stroke-opacity="0.8"/>'
        f'<rect x="{f2(x0)}" y="{f2(face_top)}" width="{w}" height="{f2(half)}" fill="url(#magnet-red)"/>'
        f'<rect x="{f2(x0)}" y="{f2(face_top + half)}" width="{w}" height="{f2(half)}" fill="url(#magnet-grey)"/>'
        + speckles
        + f'<path d="M {f2(x0)},{f2(face_top + half)} L {f2(-x0)},{f2(face_top + half)}" stroke="{NAVY}" '
        'stroke-width="2"/>'
        f'<rect x="{f2(x0)}" y="{f2(face_top)}" width="{w}" height="{MAGNET_FACE}" rx="3" fill="none" {LINE}/>'
        + letters
    )


def nut():
    """A hex nut, face on, with its threaded hole; the anchor is its centre."""
    a, b = NUT_HALF_W, NUT_FLATS / 2
    pts = [(a, 0), (a / 2, b), (-a / 2, b), (-a, 0), (-a / 2, -b), (a / 2, -b)]
    d = "M " + " L ".join(f"{f2(x)},{f2(y)}" for x, y in pts) + " Z"
    hole_rx, hole_ry = b * 0.5 * SQUEEZE_COMPENSATION, b * 0.5
    return (
        f'<path d="{d}" fill="url(#steel)" {LINE}/>'
        f'<ellipse rx="{f2(b * 0.86 * SQUEEZE_COMPENSATION)}" ry="{f2(b * 0.86)}" fill="none" stroke="#ffffff" '
        'stroke-width="2" stroke-opacity="0.7"/>'
        f'<ellipse rx="{f2(hole_rx)}" ry="{f2(hole_ry)}" fill="#5a6478" {outline(2.5)}/>'
        f'<path d="M {f2(-hole_rx * 0.7)},{f2(-hole_ry * 0.2)} Q 0,{f2(hole_ry * 0.35)} {f2(hole_rx * 0.7)},'
        f'{f2(-hole_ry * 0.2)} M {f2(-hole_rx * 0.6)},{f2(hole_ry * 0.35)} Q 0,{f2(hole_ry * 0.85)} '
        f'{f2(hole_rx * 0.6)},{f2(hole_ry * 0.35)}" fill="none" stroke="#9aa5b8" stroke-width="1.5"/>'
        f'<path d="M {f2(-a * 0.7)},{f2(-b * 0.45)} L {f2(-a * 0.35)},{f2(-b * 0.8)}" stroke="#ffffff" '
        'stroke-width="3" stroke-linecap="round"/>'
    )


def chain():
    """The four nuts as they hang together, about the chain's anchor."""
    return "".join(f'<g transform="translate({f2(NUT_X - CHAIN[0])},{f2(CHAIN[1] - y)})">{nut()}</g>'
                   for y in reversed(NUT_Y))


def glass():
    """A short tumbler with a little water; its rim's middle at GLASS_RIM_Y."""
    rim = GLASS[1] - GLASS_RIM_Y
    foot = GLASS[1] - GLASS_FOOT_Y
    d = (f"M {-GLASS_TOP_R},{f2(rim)} L {GLASS_TOP_R},{f2(rim)} L {GLASS_FOOT_R},{f2(foot - 8)} "
         f"Q {GLASS_FOOT_R},{f2(foot)} {GLASS_FOOT_R - 8},{f2(foot)} L {-GLASS_FOOT_R + 8},{f2(foot)} "
         f"Q {-GLASS_FOOT_R},{f2(foot)} {-GLASS_FOOT_R},{f2(foot - 8)} Z")
    level = rim + (foot - rim) * 0.5
    water_r = GLASS_TOP_R - (GLASS_TOP_R - GLASS_FOOT_R) * 0.5 - 2
    return (
        f'<clipPath id="glass-in"><path d="{d}"/></clipPath>'
        f'<path d="{d}" fill="url(#glass)"/>'
        '<g clip-path="url(#glass-in)">'
        f'<rect x="-70" y="{f2(level)}" width="140" height="{f2(foot - level + 2)}" fill="url(#water)"/>'
        f'<ellipse cx="0" cy="{f2(level)}" rx="{f2(water_r)}" ry="5" fill="#c8f1ff" stroke="#ffffff" '
        'stroke-width="1.5"/>'
        f'<rect x="-70" y="{f2(foot - 9)}" width="140" height="12" fill="#ffffff" fill-opacity="0.35"/>'
        '</g>'
        f'<path d="M {-GLASS_TOP_R + 14},{f2(rim + 14)} L {-GLASS_FOOT_R + 10},{f2(foot - 16)}" stroke="#ffffff" '
        'stroke-width="7" stroke-linecap="round" stroke-opacity="0.85"/>'
        f'<path d="M {GLASS_TOP_R - 16},{f2(rim + 16)} L {GLASS_TOP_R - 20},{f2(rim + 34)}" stroke="#ffffff" '
        'stroke-width="4" stroke-linecap="round" stroke-opacity="0.7"/>'
        f'<path d="{d}" fill="none" {LINE}/>'
        f'<ellipse cx="0" cy="{f2(rim)}" rx="{GLASS_TOP_R}" ry="{GLASS_RIM_RY}" fill="#ffffff" fill-opacity="0.45" '
        f'{outline(2.5)}/>'
    )


# ---- images -----------------------------------------------------------------

def image(out, name, w, h, body, scale=1.0, dy=0.0):
    """A w x h image of a piece's drawing, scaled about its anchor and moved
    down by dy (the shelf items stand on the bottom of their canvas)."""
    g = f'<g transform="translate({f2(w / 2)},{f2(h / 2 + dy)}) scale({scale})">{body}</g>'
    write(out, name, svg(round(w), round(h), DEFS + g))


def at(x, y, body, angle=0.0):
    """A piece put at a design position on a full-screen drawing."""
    turn = f" rotate({angle})" if angle else ""
    return f'<g transform="translate({f2(x)},{f2(sy(y))}){turn}">{body}</g>'


def rig(chain_y, angle=0.0):
    """The whole experiment as the scene shows it, with the chain at chain_y."""
    return (
        at(*GLASS, glass())
        + "".join(at(x, y, can()) for x in CAN_X for y in (CAN_LOW_Y, CAN_HIGH_Y))
        + at(*MAGNET_UNDER, magnet())
        + at(*RULER, ruler(RULER_LEN, RULER_FACE, RULER_EDGE, False))
        + at(*MAGNET_TOP, magnet())
        + at(CHAIN[0], chain_y, chain(), angle)
    )


def detail_screen(out):
    """The card: the chain of nuts standing on the glass's rim under the magnets."""
    pull = (f'<g fill="none" stroke="{GRAPE}" stroke-width="4" stroke-linecap="round" stroke-dasharray="3 10">'
            f'<path d="M {CHAIN[0] - 50},{f2(sy(612))} Q {CHAIN[0] - 60},{f2(sy(580))} {CHAIN[0] - 34},{f2(sy(552))}"/>'
            f'<path d="M {CHAIN[0] + 52},{f2(sy(612))} Q {CHAIN[0] + 62},{f2(sy(580))} {CHAIN[0] + 36},{f2(sy(552))}"/>'
            f'<path d="M {CHAIN[0]},{f2(sy(612))} L {CHAIN[0]},{f2(sy(556))}"/></g>')
    wobble = (f'<g fill="none" stroke="{NAVY}" stroke-width="3.5" stroke-linecap="round">'
              f'<path d="M {CHAIN[0] - 40},{f2(sy(500))} q -9,10 0,20 M {CHAIN[0] - 50},{f2(sy(490))} q -14,20 0,40 '
              f'M {CHAIN[0] + 40},{f2(sy(500))} q 9,10 0,20 M {CHAIN[0] + 50},{f2(sy(490))} q 14,20 0,40"/></g>')
    picture = (f'{DEFS}<g transform="translate(512,336) scale(0.9,1.1) translate(-498,{f2(-sy(640))})">'
               + rig(CHAIN_ON_GLASS_Y, -2) + pull + wobble + '</g>')
    detail_card(out, 6, "Balancing Nuts", picture)


def main(out):
    image(out, "coke_can_use.svg", CAN_W, CAN_CANVAS_H, can())
    image(out, "scale_use.svg", RULER_LEN + 8, RULER_FACE + RULER_EDGE + 6, ruler(RULER_LEN, RULER_FACE, RULER_EDGE, False))
    image(out, "ceramic_magnet_use.svg", MAGNET_W + 8, MAGNET_FACE + MAGNET_TOP_FACE + 5, magnet())
    image(out, "glass_use.svg", *GLASS_CANVAS, glass())
    image(out, "hex_use.svg", 2 * NUT_HALF_W + 6, NUT_FLATS + 6, nut())
    chain_h = 2 * (max(y - CHAIN[1] for y in NUT_Y) + NUT_FLATS / 2 + 3)
    image(out, "hex_use_all.svg", 2 * NUT_HALF_W + 6, chain_h, chain())
    # Shelf items, standing on the bottom of their canvas.
    can_s = 0.68
    image(out, "coke_can_panel.svg", 76, 140, can(), can_s, 70 - 2 - can_s * (CAN_H / 2))
    image(out, "scale_panel.svg", 316, 44, ruler(300, 30, 8, True))
    image(out, "ceramic_magnet_panel.svg", 162, 52, magnet(), 1.4)
    image(out, "hex_panel.svg", 86, 66, nut(), 1.55)
    glass_s = 0.92
    image(out, "glass_panel.svg", 128, 150, glass(), glass_s, 75 - 3 - glass_s * (GLASS[1] - GLASS_FOOT_Y))
    detail_screen(out)


if __name__ == "__main__":
    main(sys.argv[1])
