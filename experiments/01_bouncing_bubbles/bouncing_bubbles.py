#!/usr/bin/env python3
"""Bouncing bubbles: a dry-ice bubble machine.

A clear plastic bucket with a metal rim stands on the table; a drill makes a
hole in its side for a green hose; hot water from a jug and two pieces of dry
ice go in and the bucket fills with smoke; a lid closes it. The hose is dipped
in a bowl of soap water and lifted over a towel, where a bubble full of smoke
forms, and bursts into a puff when tapped.

Everything is drawn in one picture of the scene in design units (svg y =
768 - design y), and each image is the window of it round its sprite's place,
so the bucket's layers, the water, the dry ice, the smoke, the lid, the hose,
the fog at its end and the bubble on the towel line up in the game. The shelf
items are the same drawings, smaller where they need to be.

usage: bouncing_bubbles.py OUT_DIR
"""

import math
import sys

from detail_card import detail_card
from svgkit import (DESIGN_HEIGHT, GRAPE, LEAF, LINE, NAVY, SUNFLOWER, TOMATO, defs, f2, linear, outline, radial,
                    scene_window, shelf_copy, write)
from thumbnails import EXTRA_DEFS, hose, puffs, smoke_bubble


def sy(y):
    """svg y of a design y."""
    return DESIGN_HEIGHT - y


# ---- where things stand (design units) -------------------------------------------
BUCKET = (771.73, 467.25)          # the bucket's layers and the hot water
BUCKET_X = BUCKET[0]
BASE_Y, RIM_Y = 382, 572           # the bucket's foot and rim
BASE_R, RIM_R = 84, 104            # half-widths there (drawn wide: the scene is squeezed)
BASE_RY, RIM_RY = 12, 16
FLOOR_Y = BASE_Y + 8               # inside, where the dry ice lies
HOLE = (687.1, 485.74)             # drilled through the bucket's front, left
SMOKE = (771.73, 400)
DRY_ICE = ((730.22, 410), (801.88, 410))
CAP = (765.57, 581)
# The hose hangs from its right end at the hole: anchor (1, 0.9) at PIPE.
PIPE, PIPE_W, PIPE_H = (696.83, 490.27), 470, 106
PIPE_LEFT, PIPE_BOTTOM = PIPE[0] - PIPE_W, PIPE[1] - 0.9 * PIPE_H
FOG = (PIPE_LEFT + 260, PIPE_BOTTOM - 50)  # the fog is the hose's child at (260, -50)
BUBBLE = (493.52, 295.56)
BALL = (493.52, 349.56)            # the bubble itself, resting on the towel
BALL_RX, BALL_RY = 58, 48
TOWEL = (505, 305)                 # where the towel is laid
TOWEL_DRAWN = (505, 316)           # drawn a little up its canvas, clear of the table's edge
SOAP = (228.92, 406.94)
MOUTH_OVER_TOWEL = (BALL[0], BALL[1] + BALL_RY + 1)
JUG = (610, 570)                   # where the jug pours from
DRILL = (543.19, 429.8)            # the drill's anchor, drill pushed in
DRILL_W, DRILL_H = 240, 640

HOSE_GREEN = LEAF
ICE_BLUE = "#cfe9fb"
SOAP_LILAC = "#cdb8ff"

DEFS = defs("glass", "water", extra=(
    EXTRA_DEFS
    + linear("bucket-inside", [(0, "#cfeaff", 0.55), (1, "#9fd2f5", 0.5)], x2=1, y2=0)
    + linear("ice", [(0, "#ffffff"), (1, ICE_BLUE)], x2=0.6, y2=1)
    + linear("hot-water", [(0, "#9fe4ff", 0.75), (1, "#35a9e4", 0.82)])
    + linear("soap", [(0, "#f6c8f0", 0.9), (0.5, SOAP_LILAC, 0.9), (1, "#8f6ff0", 0.9)])
    + linear("towel", [(0, "#b796ff"), (1, GRAPE)])
    + linear("drill-body", [(0, "#ff9d8f"), (0.5, TOMATO), (1, "#d8402f")])
    + linear("grip", [(0, "#56637e"), (1, "#2f3a52")], x2=1, y2=0)
    + linear("bowl-blue", [(0, "#7cc8ff"), (1, "#3f8fd8")])
    + radial("steam", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
))


def pts(points):
    return " ".join(f"{f2(x)},{f2(y)}" for x, y in points)


def arc(cx, cy, rx, ry, a0, a1, n=28):
    """Points of an ellipse round design (cx, cy), angles in svg's sense (90 is
    the bottom of the ellipse as drawn)."""
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), sy(cy) + ry * math.sin(a)))
    return out


def ellipse(cx, cy, rx, ry, attrs):
    return f'<ellipse cx="{f2(cx)}" cy="{f2(sy(cy))}" rx="{f2(rx)}" ry="{f2(ry)}" {attrs}/>'


def stroke_twice(d, colour, width, edge=4.5, extra=""):
    """A navy-edged band along a path."""
    return (f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="{width + edge}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" {extra}/>')


# ---- the bucket -------------------------------------------------------------------

def bucket_half_width(y):
    return BASE_R + (RIM_R - BASE_R) * (y - BASE_Y) / (RIM_Y - BASE_Y)


FRONT_RIM = arc(BUCKET_X, RIM_Y, RIM_R, RIM_RY, 180, 0)
BACK_RIM = arc(BUCKET_X, RIM_Y, RIM_R, RIM_RY, 180, 360)
FRONT_BASE = arc(BUCKET_X, BASE_Y, BASE_R, BASE_RY, 0, 180)
BUCKET_OUTLINE = pts(BACK_RIM + FRONT_BASE)
FRONT_WALL = pts(FRONT_RIM + FRONT_BASE)
INSIDE = f'<clipPath id="bucket-in"><polygon points="{BUCKET_OUTLINE}"/></clipPath>'


def bucket_back():
    """The inside of the bucket: its back wall, floor and the back of the rim."""
    floor = ellipse(BUCKET_X, FLOOR_Y, BASE_R - 6, BASE_RY - 2, 'fill="#b7def7" fill-opacity="0.6"')
    rim = "M " + pts(BACK_RIM)
    return (INSIDE + f'<polygon points="{BUCKET_OUTLINE}" fill="url(#bucket-inside)"/>' + floor
            + stroke_twice(rim, "url(#metal)", 9))


def bucket_front(holed=False):
    """The front wall of clear plastic, its metal bands, ears and shine."""
    rim = "M " + pts(FRONT_RIM)
    foot = "M " + pts(arc(BUCKET_X, BASE_Y + 7, BASE_R + 1, BASE_RY, 0, 180))
    ears = "".join(
        f'<circle cx="{f2(BUCKET_X + side * (RIM_R - 5))}" cy="{f2(sy(RIM_Y - 20))}" r="7" fill="url(#metal)" '
        f'{outline(2.5)}/>' for side in (-1, 1))
    x0 = BUCKET_X - 70
    shine = (f'<path d="M {f2(x0)},{f2(sy(RIM_Y - 26))} L {f2(x0 + 8)},{f2(sy(BASE_Y + 26))}" stroke="#ffffff" '
             'stroke-width="9" stroke-linecap="round" stroke-opacity="0.75"/>'
             f'<path d="M {f2(x0 + 20)},{f2(sy(RIM_Y - 30))} L {f2(x0 + 25)},{f2(sy(RIM_Y - 80))}" stroke="#ffffff" '
             'stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>'
             f'<path d="M {f2(BUCKET_X + 82)},{f2(sy(RIM_Y - 40))} L {f2(BUCKET_X + 70)},{f2(sy(BASE_Y + 30))}" '
             'stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.45"/>')
    ridges = "".join(
        f'<path d="M {pts(arc(BUCKET_X, y, bucket_half_width(y), RIM_RY * bucket_half_width(y) / RIM_R, 180, 0))}" '
        f'fill="none" stroke="{NAVY}" stroke-width="1.5" stroke-opacity="0.25"/>' for y in (BASE_Y + 40, RIM_Y - 48))
    bail = stroke_twice(f"M {f2(BUCKET_X - RIM_R + 5)},{f2(sy(RIM_Y - 20))} "
                        f"Q {f2(BUCKET_X)},{f2(sy(RIM_Y - 150))} {f2(BUCKET_X + RIM_R - 5)},{f2(sy(RIM_Y - 20))}",
                        "#c3ccdb", 3.5, edge=3)
    hole = ""
    if holed:
        hx, hy = HOLE
        hole = (ellipse(hx, hy, 11, 10, f'fill="#5b6b86" fill-opacity="0.55" {outline(2.5)}')
                + ellipse(hx + 1, hy - 1, 6, 5.5, f'fill="{NAVY}" fill-opacity="0.8"')
                + "".join(f'<path d="M {f2(hx + dx)},{f2(sy(hy) + dy)} l {f2(ex)},{f2(ey)}" stroke="#ffffff" '
                          'stroke-width="2" stroke-linecap="round"/>'
                          for dx, dy, ex, ey in ((-12, -6, -5, -3), (10, 8, 5, 3), (-9, 9, -4, 4))))
    return (f'<polygon points="{FRONT_WALL}" fill="url(#glass)"/>' + ridges + shine
            + f'<polygon points="{BUCKET_OUTLINE}" fill="none" {LINE}/>'
            + stroke_twice(foot, "url(#metal)", 7) + stroke_twice(rim, "url(#metal)", 9) + bail + ears + hole)


def hot_water(level, frame):
    """Hot water up to design `level`, with a swirl where the jug's stream
    lands while it fills and wisps of steam once it is full."""
    hw = bucket_half_width(level) - 3
    ry = RIM_RY * hw / RIM_R
    surface = ellipse(BUCKET_X, level, hw, ry, 'fill="#c8f1ff" fill-opacity="0.9" stroke="#ffffff" stroke-width="2"')
    body = (f'<rect x="{f2(BUCKET_X - RIM_R)}" y="{f2(sy(level))}" width="{2 * RIM_R}" '
            f'height="{f2(level - BASE_Y + BASE_RY)}" fill="url(#hot-water)"/>')
    ripples = ""
    if frame < 3:
        sx0, sy0 = BUCKET_X - 58, sy(level)
        ripples = "".join(f'<ellipse cx="{f2(sx0)}" cy="{f2(sy0)}" rx="{r}" ry="{f2(r * 0.3)}" fill="none" '
                          f'stroke="#ffffff" stroke-width="2" stroke-opacity="{o}"/>'
                          for r, o in ((10, 0.9), (20, 0.6), (30, 0.35)))
    steam = ""
    if frame == 3:
        steam = "".join(
            f'<path d="M {f2(x)},{f2(sy(level + 6))} q -8,-14 0,-26 q 8,-12 0,-26" fill="none" stroke="#ffffff" '
            'stroke-width="5" stroke-linecap="round" stroke-opacity="0.7"/>'
            for x in (BUCKET_X - 40, BUCKET_X + 10, BUCKET_X + 55))
    return INSIDE + f'<g clip-path="url(#bucket-in)">{body}{surface}{ripples}</g>{steam}'


WATER_LEVELS = {1: 408, 2: 428, 3: 450}


# ---- dry ice ------------------------------------------------------------------------

def dry_ice(cx, cy, s=1.0):
    """A frosty white block of dry ice with a wisp of cold vapour, at design (cx, cy)."""
    return ice_block(cx, sy(cy), s)


def ice_block(x, y, s):
    """The block of dry ice at svg (x, y)."""
    block = "M -26,-10 L -16,-18 L 20,-17 L 27,-8 L 25,14 L 12,18 L -22,17 L -27,8 Z"
    top = "M -26,-10 L -16,-18 L 20,-17 L 27,-8 L 14,-4 L -20,-3 Z"
    return (f'<g transform="translate({f2(x)},{f2(y)}) scale({s:g})">'
            f'<path d="{block}" fill="url(#ice)" {outline(2.5)}/>'
            f'<path d="{top}" fill="#ffffff" stroke="{NAVY}" stroke-width="1.5" stroke-linejoin="round"/>'
            '<path d="M -20,2 L -18,11 M 18,0 L 16,10" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
            '<g fill="#9fc9e8"><circle cx="-6" cy="6" r="1.8"/><circle cx="6" cy="10" r="1.5"/>'
            '<circle cx="12" cy="3" r="1.4"/><circle cx="-12" cy="10" r="1.2"/></g>'
            '<path d="M -4,-19 q -5,-5 0,-9 q 5,-4 1,-8" fill="none" stroke="#ffffff" stroke-width="3.5" '
            'stroke-linecap="round" stroke-opacity="0.9"/>'
            '</g>')


# ---- the bubble and the smoke --------------------------------------------------------

def ball(scale_up=1.0):
    """The soap bubble full of smoke, resting on the towel."""
    bx, by = BALL[0], sy(BALL[1])
    return (ellipse(BALL[0], BALL[1] - BALL_RY + 2, 44, 5, f'fill="{NAVY}" fill-opacity="0.18"')
            + f'<g transform="translate({f2(bx)},{f2(by)}) scale({1.2 * scale_up:g},{scale_up:g})">'
            + smoke_bubble(0, 0, BALL_RY, "smoke-ball")
            # more smoke swirling in the upper half, under a fresh shine
            + '<clipPath id="ball-smoke"><circle r="44"/></clipPath><g clip-path="url(#ball-smoke)">'
            + puffs([(-22, -10, 16), (8, -20, 18), (30, -4, 14), (-4, 2, 14)], "#f4f7fb", 0)
            + '<path d="M -26,-8 q 10,-10 20,-2 q 10,8 20,-4" fill="none" stroke="#a9b5c8" stroke-width="3" '
            'stroke-linecap="round"/></g>'
            + '<path d="M -34,-10 A 35,35 0 0 1 -10,-33" fill="none" stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round"/></g>')


def smoke_cloud(cx, cy, spread, gid):
    """A soft heap of white smoke, centred on design (cx, cy)."""
    x, y = cx, sy(cy)
    circles = [(x - 52 * spread, y + 12, 26), (x - 20 * spread, y - 8, 34), (x + 22 * spread, y - 4, 32),
               (x + 56 * spread, y + 12, 24), (x, y + 18, 30), (x - 36 * spread, y + 22, 20),
               (x + 40 * spread, y + 24, 20)]
    curls = (f'<path d="M {f2(x - 30)},{f2(y + 4)} q 10,-12 22,-2 q 10,8 20,-4" fill="none" stroke="#a9b5c8" '
             'stroke-width="3" stroke-linecap="round"/>'
             f'<path d="M {f2(x - 4)},{f2(y + 24)} q 10,-8 20,0" fill="none" stroke="#a9b5c8" stroke-width="3" '
             'stroke-linecap="round"/>')
    return f'<g id="{gid}">' + puffs(circles, "#f4f7fb", 3) + curls + '</g>'


def bursting():
    """The film tearing open: pieces of it fly off and the smoke bulges out."""
    bx, by = BALL[0], sy(BALL[1])
    pieces = []
    for i in range(8):
        a = math.radians(i * 45 + 10)
        r = 1.22
        x, y = bx + BALL_RX * r * math.cos(a), by + BALL_RY * r * math.sin(a)
        da = math.radians(14)
        x2, y2 = bx + BALL_RX * r * math.cos(a + da), by + BALL_RY * r * math.sin(a + da)
        pieces.append(f'<path d="M {f2(x)},{f2(y)} L {f2(x2)},{f2(y2)}" stroke="{NAVY}" stroke-width="3.5" '
                      'stroke-linecap="round"/>')
        dx, dy = bx + BALL_RX * 1.45 * math.cos(a + 0.3), by + BALL_RY * 1.45 * math.sin(a + 0.3)
        pieces.append(f'<circle cx="{f2(dx)}" cy="{f2(dy)}" r="3.5" fill="#ffffff" {outline(1.5)}/>')
    pop = "".join(f'<path d="M {f2(bx + 80 * math.cos(math.radians(a)))},{f2(by + 64 * math.sin(math.radians(a)))} '
                  f'l {f2(14 * math.cos(math.radians(a)))},{f2(12 * math.sin(math.radians(a)))}" stroke="{SUNFLOWER}" '
                  'stroke-width="4" stroke-linecap="round"/>' for a in (200, 250, 300, 340))
    return smoke_cloud(BALL[0], BALL[1] - 4, 0.8, "smoke-bursting") + "".join(pieces) + pop


def fog(frame):
    """Smoke pouring out of the hose's end into the forming bubble."""
    mx, my = MOUTH_OVER_TOWEL[0], sy(MOUTH_OVER_TOWEL[1])
    shift = 6 if frame == 2 else 0
    column = [(mx - 4, my + 10, 9), (mx + 3, my + 22 + shift / 2, 12), (mx - 6, my + 36 + shift, 16)]
    cloud = [(mx - 30 - shift, my + 58 + shift, 22), (mx, my + 52 + shift, 26), (mx + 30 + shift, my + 60, 21),
             (mx - 12, my + 74, 18), (mx + 16, my + 76 - shift, 18)]
    return puffs(column + cloud, "#f4f7fb", 3) + (
        f'<path d="M {f2(mx - 14)},{f2(my + 58 + shift)} q 8,-8 16,0 q 8,8 16,0" fill="none" stroke="#a9b5c8" '
        'stroke-width="3" stroke-linecap="round"/>')


# ---- the hose ---------------------------------------------------------------------------
CONNECTOR = (HOLE[0] - 2, HOLE[1] + 1)


def nozzle(x, y, angle):
    """The yellow nozzle on the hose's free end; angle 0 points straight down."""
    return (f'<g transform="translate({f2(x)},{f2(y)}) rotate({angle:g})">'
            f'<path d="M -7,-2 L 7,-2 L 10,16 L -10,16 Z" fill="{SUNFLOWER}" {outline(2.5)}/>'
            f'<ellipse cx="0" cy="16" rx="10" ry="3" fill="#c99a12" {outline(2)}/>'
            '<path d="M -4,1 L -6,12" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/></g>')


def connector():
    x, y = CONNECTOR[0], sy(CONNECTOR[1])
    return (f'<rect x="{f2(x - 14)}" y="{f2(y - 7)}" width="24" height="14" rx="3" fill="url(#metal)" {outline(2.5)}/>'
            f'<path d="M {f2(x - 6)},{f2(y - 7)} L {f2(x - 6)},{f2(y + 7)}" stroke="{NAVY}" stroke-width="2"/>')


def hose_stage(stage):
    """Stage 1: fitted, lying on the table; 2: its end dipped in the soap
    water; 3: lifted over the towel, a film of soap across its end."""
    cx, cy = CONNECTOR[0] - 14, sy(CONNECTOR[1])
    if stage == 1:
        end, angle = (462, sy(412)), 60
        d = f"M {f2(cx)},{f2(cy)} C {f2(cx - 70)},{f2(cy + 2)} 600,{f2(sy(402))} 540,{f2(sy(404))} S 480,{f2(sy(412))} 470,{f2(sy(416))}"
        end = (466, sy(418))
    elif stage == 2:
        d = f"M {f2(cx)},{f2(cy)} C {f2(cx - 120)},{f2(cy - 6)} 330,{f2(sy(492))} 268,{f2(sy(452))} S 258,{f2(sy(432))} 258,{f2(sy(426))}"
        end, angle = (258, sy(426)), 0
    else:
        mx, my = MOUTH_OVER_TOWEL
        d = f"M {f2(cx)},{f2(cy)} C {f2(cx - 90)},{f2(cy - 4)} 520,{f2(sy(488))} 500,{f2(sy(452))} S {f2(mx)},{f2(sy(my + 26))} {f2(mx)},{f2(sy(my + 18))}"
        end, angle = (mx, sy(my + 18)), 0
    film = ""
    if stage == 3:
        fx, fy = MOUTH_OVER_TOWEL[0], sy(MOUTH_OVER_TOWEL[1]) + 1
        film = (f'<ellipse cx="{f2(fx)}" cy="{f2(fy)}" rx="11" ry="4" fill="#ffe9fb" fill-opacity="0.8" '
                'stroke="#ff9fe0" stroke-width="2"/>')
    return hose(d, HOSE_GREEN) + connector() + nozzle(end[0], end[1], angle) + film


# ---- the bowl of soap water ----------------------------------------------------------------
BOWL_RIM_Y, BOWL_RX, BOWL_RY = 428, 84, 13
BOWL_BASE_Y, BOWL_BASE_R = 374, 44
SOAP_LEVEL = 424


def bowl_path():
    x, top, base = SOAP[0], sy(BOWL_RIM_Y), sy(BOWL_BASE_Y)
    return (f"M {f2(x - BOWL_RX)},{f2(top)} Q {f2(x - BOWL_RX + 6)},{f2(base - 4)} {f2(x - BOWL_BASE_R)},{f2(base)} "
            f"L {f2(x + BOWL_BASE_R)},{f2(base)} Q {f2(x + BOWL_RX - 6)},{f2(base - 4)} {f2(x + BOWL_RX)},{f2(top)} Z")


def soap_back():
    """Inside of the glass bowl: the soap water, foamy on top."""
    x = SOAP[0]
    hw = BOWL_RX - 6
    foam = [(x - 50, sy(SOAP_LEVEL) - 2, 6), (x - 38, sy(SOAP_LEVEL) - 5, 8), (x - 24, sy(SOAP_LEVEL) - 3, 5),
            (x + 30, sy(SOAP_LEVEL) - 4, 7), (x + 44, sy(SOAP_LEVEL) - 2, 5), (x + 54, sy(SOAP_LEVEL) + 1, 4)]
    bubbles = "".join(f'<circle cx="{f2(bx)}" cy="{f2(by)}" r="{r}" fill="#ffffff" fill-opacity="0.55" '
                      f'stroke="{NAVY}" stroke-width="1.5"/>' for bx, by, r in foam)
    shimmer = (f'<path d="M {f2(x - 30)},{f2(sy(SOAP_LEVEL) + 3)} q 14,-5 28,0" fill="none" stroke="#ff9fe0" '
               'stroke-width="2.5" stroke-linecap="round"/>')
    floating = "".join(
        f'<ellipse cx="{f2(x + dx)}" cy="{f2(sy(SOAP_LEVEL + dy))}" rx="{f2(r * 1.2)}" ry="{r}" fill="#ffffff" '
        f'fill-opacity="0.3" {outline(2)}/><path d="M {f2(x + dx - r * 0.7)},{f2(sy(SOAP_LEVEL + dy) - r * 0.1)} '
        f'a {f2(r * 0.8)},{f2(r * 0.7)} 0 0 1 {f2(r * 0.6)},{f2(-r * 0.55)}" fill="none" stroke="#ff9fe0" '
        'stroke-width="2.5" stroke-linecap="round"/>'
        for dx, dy, r in ((-46, 26, 9), (52, 34, 7)))
    return (f'<clipPath id="bowl-in"><path d="{bowl_path()}"/>'
            f'{ellipse(x, BOWL_RIM_Y, BOWL_RX, BOWL_RY, "")}</clipPath>'
            + ellipse(x, BOWL_RIM_Y, BOWL_RX, BOWL_RY, f'fill="#e6f6ff" fill-opacity="0.5" {outline(2.5)}')
            + f'<g clip-path="url(#bowl-in)"><rect x="{f2(x - BOWL_RX)}" y="{f2(sy(SOAP_LEVEL))}" '
            f'width="{2 * BOWL_RX}" height="{SOAP_LEVEL - BOWL_BASE_Y + 4}" fill="url(#soap)"/></g>'
            + ellipse(x, SOAP_LEVEL, hw, BOWL_RY - 2, f'fill="#f3ecff" stroke="#ffffff" stroke-width="2"')
            + shimmer + bubbles + floating)


def soap_front():
    """The bowl's front: clear glass, its rim and a shine."""
    x = SOAP[0]
    front = "M " + pts(arc(x, BOWL_RIM_Y, BOWL_RX, BOWL_RY, 180, 0))
    return (f'<path d="{bowl_path()}" fill="url(#glass)"/>'
            f'<path d="{bowl_path()}" fill="none" {LINE}/>'
            f'<path d="{front}" fill="none" stroke="#ffffff" stroke-width="5" stroke-opacity="0.9"/>'
            f'<path d="{front}" fill="none" {outline(2.5)}/>'
            f'<path d="M {f2(x - 62)},{f2(sy(BOWL_RIM_Y - 16))} Q {f2(x - 56)},{f2(sy(BOWL_BASE_Y + 10))} '
            f'{f2(x - 36)},{f2(sy(BOWL_BASE_Y + 6))}" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round" stroke-opacity="0.8"/>'
            + ellipse(x, BOWL_BASE_Y - 1, BOWL_BASE_R - 4, 4, f'fill="none" {outline(2)}'))


# ---- the towel -------------------------------------------------------------------------------

def towel():
    """A purple towel laid flat on the table, striped and fringed at its ends."""
    x, y = TOWEL_DRAWN[0], sy(TOWEL_DRAWN[1])
    back, front, face = y - 22, y + 20, 7
    top = [(x - 112, back), (x + 112, back), (x + 128, front), (x - 128, front)]
    bands = "".join(
        f'<path d="M {f2(x + s * (112 - d))},{f2(back)} L {f2(x + s * (128 - d * 1.14))},{f2(front)}" '
        f'stroke="#e6dcff" stroke-width="{w}"/>'
        for s in (-1, 1) for d, w in ((22, 6), (36, 3)))
    return (f'<path d="M {f2(x - 128)},{f2(front)} L {f2(x + 128)},{f2(front)} L {f2(x + 128)},{f2(front + face)} '
            f'L {f2(x - 128)},{f2(front + face)} Z" fill="#7a4fd8" {LINE}/>'
            f'<polygon points="{pts(top)}" fill="url(#towel)" {LINE}/>' + bands
            + f'<path d="M {f2(x - 96)},{f2(back + 12)} Q {f2(x)},{f2(back + 16)} {f2(x + 96)},{f2(back + 12)}" '
            'fill="none" stroke="#8a5ce8" stroke-width="2.5" stroke-linecap="round"/>' + fringes(x, back, front))


def fringes(x, back, front):
    """Short threads along the towel's two ends."""
    ticks = []
    for side in (-1, 1):
        for i in range(7):
            t = (i + 0.5) / 7
            ex = x + side * (112 + 16 * t)
            ey = back + (front - back) * t
            ticks.append(f"M {f2(ex)},{f2(ey)} l {6 * side},0")
    return (f'<path d="{" ".join(ticks)}" stroke="{NAVY}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="{" ".join(ticks)}" stroke="#c2a6ff" stroke-width="2.5" stroke-linecap="round"/>')


def folded_towel(cx, base):
    """The same towel folded in three, for the shelf."""
    layers = []
    for i in range(3):
        top = base - 14 - 14 * i
        side = 1 if i % 2 == 0 else -1   # the folds turn at alternate ends
        near, far = cx - 72 * side, cx + 72 * side
        layers.append(f'<path d="M {near},{top} L {far - 8 * side},{top} Q {far},{top} {far},{top + 7} '
                      f'Q {far},{top + 14} {far - 8 * side},{top + 14} L {near},{top + 14} Z" fill="url(#towel)" '
                      f'{LINE}/>')
    bands = "".join(f'<path d="M {cx + dx},{base - 44} L {cx + dx},{base}" stroke="#e6dcff" stroke-width="{w}"/>'
                    for dx, w in ((-44, 6), (-32, 3), (36, 6), (24, 3)))
    return "".join(reversed(layers)) + bands + "".join(layers[:1])


# ---- the drill ---------------------------------------------------------------------------------

def drill(tilt=0.0):
    """A cordless drill, drawn with its bit tip at the origin pointing right."""
    bit = "M -48,-3.5 L -6,-3.5 L 0,0 L -6,3.5 L -48,3.5 Z"
    spiral = " ".join(f"M {x},-3.5 L {x + 6},3.5" for x in range(-44, -8, 8))
    return (f'<g transform="rotate({tilt:g})">'
            f'<path d="{bit}" fill="url(#metal)" {outline(2)}/>'
            f'<path d="{spiral}" stroke="{NAVY}" stroke-width="1.5" stroke-opacity="0.6"/>'
            f'<path d="M -76,-12 L -50,-9 L -50,9 L -76,12 Z" fill="url(#metal)" {outline(2.5)}/>'
            f'<path d="M -70,-11 L -70,11 M -62,-10 L -62,10" stroke="{NAVY}" stroke-width="1.5" stroke-opacity="0.5"/>'
            # battery pack and handle first, so the housing sits over their joints
            f'<rect x="-172" y="96" width="82" height="26" rx="8" fill="{SUNFLOWER}" {outline(3)}/>'
            '<path d="M -164,104 L -100,104" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
            'stroke-opacity="0.7"/>'
            f'<path d="M -150,18 L -112,18 L -118,98 L -146,98 Z" fill="url(#grip)" {outline(3)}/>'
            '<path d="M -140,34 L -142,86" stroke="#8d9ab3" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M -112,26 Q -102,30 -104,44 L -114,42 Z" fill="{NAVY}"/>'
            f'<rect x="-178" y="-22" width="104" height="44" rx="16" fill="url(#drill-body)" {outline(3)}/>'
            '<path d="M -166,-12 L -96,-12" stroke="#ffffff" stroke-width="4" stroke-linecap="round" '
            'stroke-opacity="0.7"/>'
            f'<path d="M -168,2 L -168,14 M -160,2 L -160,14 M -152,2 L -152,14" stroke="{NAVY}" stroke-width="2.5" '
            'stroke-linecap="round"/>'
            f'<circle cx="-96" cy="6" r="5" fill="{SUNFLOWER}" {outline(2)}/>'
            '</g>')


DRILL_TILT = -15   # the bit points a little upwards, into the bucket's side


def drill_in_scene():
    return (f'<g transform="translate({f2(HOLE[0])},{f2(sy(HOLE[1]))})">' + drill(DRILL_TILT) + '</g>')


# ---- the lid ------------------------------------------------------------------------------------
LID_Y, LID_R, LID_RY, LID_DEPTH = 580, 110, 17, 14


def lid():
    x = BUCKET_X
    skirt = pts(arc(x, LID_Y, LID_R, LID_RY, 180, 0) + arc(x, LID_Y - LID_DEPTH, LID_R, LID_RY, 0, 180))
    return (f'<polygon points="{skirt}" fill="url(#metal)" {LINE}/>'
            + ellipse(x, LID_Y, LID_R, LID_RY, f'fill="#eef2f8" {LINE}')
            + ellipse(x, LID_Y, LID_R - 16, LID_RY - 4, f'fill="none" stroke="#c3ccdb" stroke-width="3"')
            + f'<rect x="{f2(x - 22)}" y="{f2(sy(LID_Y + 10))}" width="44" height="12" rx="6" fill="{TOMATO}" '
            f'{outline(2.5)}/>'
            f'<path d="M {f2(x - 84)},{f2(sy(LID_Y - 4))} Q {f2(x - 40)},{f2(sy(LID_Y - 12))} {f2(x)},{f2(sy(LID_Y - 12))}" '
            'fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.8"/>')


# ---- the jug of hot water -------------------------------------------------------------------------
# The jug is drawn about its spout tip, tipping clockwise to pour into the
# bucket: (spout position in design, angle) for each of its seven frames.
JUG_POSES = {1: ((676, 690), 0), 2: ((690, 660), 22), 3: ((706, 626), 42), 4: ((706, 622), 56),
             5: ((706, 622), 66), 6: ((706, 622), 76), 7: ((706, 622), 84)}
JUG_STREAM = {3: 8, 4: 11, 5: 10, 6: 6}
JUG_HANDLE = "M -108,16 L -128,16 Q -138,16 -138,28 L -138,84 Q -138,96 -126,96 L -104,98"
JUG_BODY = "M -112,0 L -14,0 L 0,-6 L -6,6 L -20,118 Q -22,126 -30,126 L -96,126 Q -104,126 -106,118 Z"


def pouring_jug(gid, spout, angle, fill, stream_to=None, stream_width=0):
    """The glass jug of hot water with its red handle, tipped `angle` degrees
    clockwise about the tip of its spout at design `spout`. Its water stays
    level, `fill` px below the spout (None: empty, two last drips falling); a
    stream falls from the spout to design y `stream_to`, if given."""
    x, y = spout[0], sy(spout[1])
    place = f'translate({f2(x)},{f2(y)}) rotate({angle:g})'
    water = ""
    if fill is not None:
        level = y + fill
        water = (f'<clipPath id="{gid}"><path d="{JUG_BODY}" transform="{place}"/></clipPath>'
                 f'<g clip-path="url(#{gid})"><rect x="{f2(x - 200)}" y="{f2(level)}" width="400" height="300" '
                 'fill="url(#hot-water)"/><path d="M {f2(x - 200)},{f2(level)} L {f2(x + 200)},{f2(level)}" '
                 'stroke="#ffffff" stroke-width="3"/></g>')
    pour = ""
    if stream_to is not None:
        end = sy(stream_to)
        d = f"M {f2(x + 4)},{f2(y + 2)} Q {f2(x + 14)},{f2(y + 20)} {f2(x + 12)},{f2(y + 60)} L {f2(x + 12)},{f2(end)}"
        pour = (f'<path d="{d}" fill="none" stroke="#35a9e4" stroke-opacity="0.85" stroke-width="{stream_width}" '
                'stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="2" '
                'stroke-linecap="round"/>'
                f'<path d="M {f2(x + 2)},{f2(end - 4)} l -10,-10 M {f2(x + 22)},{f2(end - 4)} l 10,-10" '
                'stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>')
    elif fill is None:
        pour = "".join(f'<path d="M 0,-6 Q 5,0 4,3 A 4,4 0 0 1 -4,3 Q -5,0 0,-6 Z" '
                       f'transform="translate({f2(x + 8)},{f2(y + dy)})" fill="#4fc3f7" {outline(1.5)}/>'
                       for dy in (14, 40))
    steam = ""
    if angle < 30:
        steam = "".join(f'<path d="M {f2(x + dx)},{f2(y - 8)} q -8,-14 0,-26 q 8,-12 0,-24" fill="none" '
                        'stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.85"/>'
                        for dx in (-84, -52))
    marks = "".join(f'<path d="M -96,{y0} L -82,{y0}" stroke="{NAVY}" stroke-width="2" stroke-opacity="0.5"/>'
                    for y0 in (40, 64, 88))
    back = (f'<g transform="{place}">'
            f'<path d="{JUG_HANDLE}" fill="none" stroke="{NAVY}" stroke-width="17" stroke-linejoin="round" '
            'stroke-linecap="round"/>'
            f'<path d="{JUG_HANDLE}" fill="none" stroke="{TOMATO}" stroke-width="10" stroke-linejoin="round" '
            'stroke-linecap="round"/>'
            f'<path d="{JUG_BODY}" fill="url(#glass)"/>'
            '</g>')
    front = (f'<g transform="{place}">'
             '<path d="M -98,16 L -92,110" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
             'stroke-opacity="0.8"/>' + marks
             + f'<path d="{JUG_BODY}" fill="none" {LINE}/>'
             f'<path d="M -112,0 L -14,0 L 0,-6" fill="none" stroke="#ffffff" stroke-width="2" stroke-opacity="0.8"/>'
             '</g>')
    return back + water + front + pour + steam


def jug_frame(frame):
    spout, angle = JUG_POSES[frame]
    # Level below the spout before it pours, at the spout while it pours.
    fill = {1: 24, 2: 14, 7: None}.get(frame, 3)
    return pouring_jug(f"jug-in-{frame}", spout, angle, fill,
                       FLOOR_Y if frame in JUG_STREAM else None, JUG_STREAM.get(frame, 0))


# ---- the shelf items that are not scene pieces ---------------------------------------------------

def coiled_hose(cx, base):
    """The hose rolled up in two loops, its connector and nozzle sticking out."""
    loops = (f"M {cx + 54},{base - 26} C {cx + 60},{base - 60} {cx - 64},{base - 64} {cx - 60},{base - 30} "
             f"C {cx - 56},{base - 4} {cx + 50},{base - 4} {cx + 46},{base - 34} "
             f"C {cx + 42},{base - 56} {cx - 44},{base - 52} {cx - 40},{base - 30}")
    return (hose(loops, HOSE_GREEN)
            + f'<g transform="translate({cx + 54},{base - 26}) rotate(-100)">' + nozzle(0, 0, 0) + '</g>'
            + f'<rect x="{cx - 52}" y="{base - 38}" width="22" height="14" rx="3" fill="url(#metal)" {outline(2.5)}/>')


def ice_bowl(cx, base):
    """A blue bowl heaped with pieces of dry ice, cold vapour rolling off."""
    rim = base - 52
    heap = "".join(ice_block(cx + dx, rim + dy, s) for dx, dy, s in
                   ((-40, -4, 0.8), (34, -4, 0.8), (-6, -10, 0.9), (-24, -26, 0.75), (18, -28, 0.75)))
    vapour = puffs([(cx - 66, rim + 4, 12), (cx + 66, rim + 6, 11), (cx - 54, rim - 10, 9), (cx + 58, rim - 8, 8)],
                   "#f4f7fb", 3)
    return (f'<ellipse cx="{cx}" cy="{rim}" rx="72" ry="12" fill="#2f6fb0" {LINE}/>' + heap
            + f'<path d="M {cx - 76},{rim} Q {cx - 70},{base - 4} {cx - 34},{base} L {cx + 34},{base} '
            f'Q {cx + 70},{base - 4} {cx + 76},{rim} Q {cx},{rim + 18} {cx - 76},{rim} Z" fill="url(#bowl-blue)" {LINE}/>'
            f'<path d="M {cx - 56},{rim + 14} Q {cx - 50},{base - 14} {cx - 30},{base - 8}" fill="none" '
            'stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.7"/>' + vapour)


# ---- the card ------------------------------------------------------------------------------------

def detail_screen(out):
    """The bucket, smoking, its hose blowing a bubble that bounces on the towel."""
    shadows = (ellipse(BUCKET_X, BASE_Y - 6, 104, 14, f'fill="{NAVY}" fill-opacity="0.18"')
               + ellipse(TOWEL_DRAWN[0], TOWEL_DRAWN[1] - 24, 140, 12, f'fill="{NAVY}" fill-opacity="0.18"'))
    scene = (shadows + bucket_back() + hot_water(WATER_LEVELS[3], 4) + smoke_cloud(BUCKET_X, 492, 0.9, "card-smoke")
             + "".join(dry_ice(x, y) for x, y in DRY_ICE) + bucket_front(holed=True) + lid()
             + towel() + ball() + hose_stage(3))
    hop = (f'<path d="M 398,{f2(sy(318))} Q 360,{f2(sy(470))} 312,{f2(sy(330))}" fill="none" stroke="#ffffff" '
           'stroke-width="5" stroke-dasharray="2 14" stroke-linecap="round"/>'
           f'<g transform="translate(300,{f2(sy(372))}) scale(0.7,0.6)">' + smoke_bubble(0, 0, BALL_RY, "card-ball")
           + '</g>')
    picture = (f'<g transform="translate(512,430) scale(1.25) translate({f2(-560)},{f2(-sy(440))})">'
               + DEFS + scene + hop + '</g>')
    detail_card(out, 1, "Bouncing Bubbles", picture)


def main(out):
    def window(name, w, h, at, body, anchor=(0.5, 0.5)):
        write(out, f"{name}.svg", scene_window(w, h, at[0], at[1], DEFS + body, anchor))

    bucket_foot = (BUCKET_X, sy(BASE_Y - BASE_RY))
    window("10_bucket_back", 240, 240, BUCKET, bucket_back())
    window("bucket_up", 240, 240, BUCKET, bucket_front())
    window("bucket_hole_up", 240, 240, BUCKET, bucket_front(holed=True))
    for frame, level in WATER_LEVELS.items():
        window(f"bucket_water_ani_{frame}", 240, 240, BUCKET, hot_water(level, frame))
    window("bucket_hole_dril", 24, 24, HOLE, ellipse(HOLE[0], HOLE[1], 6, 5.5, f'fill="{NAVY}"'))
    window("dry_ice_use", 64, 80, DRY_ICE[0], dry_ice(*DRY_ICE[0]))
    window("bucket_cap_use", 240, 70, CAP, lid())
    # The bubble, its burst and the puff it leaves; the puff is also the smoke
    # that fills the bucket.
    window("bubble_gas_ani_1", 220, 270, BUBBLE, ball())
    window("bubble_gas_ani_2", 220, 270, BUBBLE, bursting())
    window("bubble_gas_ani_3", 220, 270, BUBBLE, smoke_cloud(BALL[0], BALL[1] - 2, 0.9, "puff"))
    for frame in (1, 2):
        window(f"fog_on_pipe_ani_{frame}", 150, 112, FOG, fog(frame))
    for stage in (1, 2, 3):
        window(f"gas_pip_on_towl_use_{stage}", PIPE_W, PIPE_H, PIPE, hose_stage(stage), anchor=(1, 0.9))
    window("towel_use", 280, 72, TOWEL, towel())
    window("bowl_water_soap_liquid_back", 200, 110, SOAP, soap_back())
    window("bowl_water_soap_liquid_up", 200, 110, SOAP, soap_front())
    window("drill_machine_use", DRILL_W, DRILL_H, DRILL, drill_in_scene(), anchor=(0.3, 0.9))
    for frame in JUG_POSES:
        window(f"jug_ani_{frame}", 280, 400, JUG, jug_frame(frame))

    # Shelf items. They wait at design x -200 for their turn, beside the
    # detail screen too, so each is drawn at most 140 wide: the squeezed
    # scene puts x -200 at -58 on the screen, and none of them peeks in.
    def shelf(name, w, h, body, scale, foot):
        write(out, f"{name}.svg", shelf_copy(w, h, DEFS + body, scale, foot))

    shelf("bucket_panel", 150, 144, bucket_back() + bucket_front(), 0.63, bucket_foot)
    shelf("drill_machine_panel", 150, 140, drill(), 0.76, (-116, 124))
    shelf("hot_water_jug_panel", 150, 144, jug_frame(1), 0.78, (JUG_POSES[1][0][0] - 63, sy(JUG_POSES[1][0][1]) + 126))
    shelf("bucket_cap_panel", 150, 70, lid(), 0.62, (BUCKET_X, sy(LID_Y - LID_DEPTH - LID_RY)))
    shelf("gas_pipe_panel", 150, 76, coiled_hose(0, 0), 0.95, (0, 0))
    shelf("dry_ice_bowl_panel", 150, 124, ice_bowl(0, 0), 0.86, (0, 0))
    shelf("towel_panel", 150, 64, folded_towel(0, 0), 0.92, (0, 0))
    shelf("liquid_water_bowl", 150, 104, soap_back() + soap_front(), 0.78, (SOAP[0], sy(BOWL_BASE_Y) + 2))
    detail_screen(out)


if __name__ == "__main__":
    main(sys.argv[1])
