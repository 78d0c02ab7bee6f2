#!/usr/bin/env python3
"""Colour snowstorm: six small glasses of water, coloured with drops from six
little bottles and poured onto polymer powder in six big glasses, where the
water swells into two layers of coloured snow.

Each family is drawn in its own frame of reference, in "drawing units" whose
origin is the place the sprite stands on in the scene, y growing downwards.
The scene is squeezed to 80 % of its width, so every image stretches its
drawing SQ times wider: a design offset of dx is dx / SQ drawing units. The
pieces that stand in one place (a glass's back, its water and its front; the
big glass's powder, coloured water and snow) are windows of one drawing, so
they meet exactly. Frame animations keep one canvas. The shelf items are the
same drawings as the placed ones.

usage: snowstorm.py OUT_DIR
"""

import math
import sys

from detail_card import detail_card
from svgkit import (GRAPE, LEAF, LINE, NAVY, SQUEEZE_COMPENSATION as SQ, SUNFLOWER, TOMATO, defs, f2,
                    linear, outline, radial, svg, write)
from thumbnails import puffs, snowflake

# The six colours, glass 0 to 5 (colour numbers 1 to 6): main, light, dark,
# and the shape on the bottle's label, so that colour is not the only cue.
COLOURS = {
    1: (TOMATO, "#ffb3aa", "#d8352a", "heart"),
    2: ("#ff9f43", "#ffd1a1", "#e0751a", "circle"),
    3: (SUNFLOWER, "#fff0a8", "#e0aa10", "star"),
    4: (LEAF, "#b9ecb3", "#3f9f38", "triangle"),
    5: ("#3f8fe8", "#a9cdfb", "#2264bf", "square"),
    6: (GRAPE, "#d2bdff", "#6f40d8", "diamond"),
}


def du(design_dx):
    """A horizontal design offset in drawing units."""
    return design_dx / SQ


# ---- polygons ------------------------------------------------------------------

def rounded(points, radii, steps=6):
    """The closed polygon with each corner i cut by a curve of radius radii[i]."""
    out = []
    n = len(points)
    for i, (px, py) in enumerate(points):
        r = radii[i]
        if not r:
            out.append((px, py))
            continue
        ax, ay = points[i - 1]
        bx, by = points[(i + 1) % n]
        la, lb = math.hypot(ax - px, ay - py), math.hypot(bx - px, by - py)
        s = (px + (ax - px) * r / la, py + (ay - py) * r / la)
        e = (px + (bx - px) * r / lb, py + (by - py) * r / lb)
        for k in range(steps + 1):
            t = k / steps
            out.append(((1 - t) ** 2 * s[0] + 2 * t * (1 - t) * px + t * t * e[0],
                        (1 - t) ** 2 * s[1] + 2 * t * (1 - t) * py + t * t * e[1]))
    return out


def polyline(points):
    return "M " + " L ".join(f"{f2(x)},{f2(y)}" for x, y in points)


def path(points):
    return polyline(points) + " Z"


def turned(points, angle, pivot=(0, 0), to=(0, 0)):
    """points turned anticlockwise on screen by angle degrees about pivot, then
    moved so that the pivot lands on to."""
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(to[0] + (x - pivot[0]) * c + (y - pivot[1]) * s,
             to[1] - (x - pivot[0]) * s + (y - pivot[1]) * c) for x, y in points]


def below(points, level):
    """The part of a polygon below the horizontal line y = level."""
    out = []
    for i, (x1, y1) in enumerate(points):
        x0, y0 = points[i - 1]
        if (y0 >= level) != (y1 >= level):
            out.append((x0 + (x1 - x0) * (level - y0) / (y1 - y0), level))
        if y1 >= level:
            out.append((x1, y1))
    return out


def area(points):
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))) / 2


def level_holding(points, amount):
    """The surface height at which the polygon holds the given area of water."""
    top, bottom = min(y for _, y in points), max(y for _, y in points)
    for _ in range(40):
        mid = (top + bottom) / 2
        top, bottom = (mid, bottom) if area(below(points, mid)) > amount else (top, mid)
    return (top + bottom) / 2


def liquid(inside, level, fill):
    """Water standing in a vessel up to level, its surface a light flat ellipse."""
    body = below(inside, level)
    if len(body) < 3:
        return ""
    xs = [x for x, y in body if abs(y - level) < 0.01]
    surface = ""
    if len(xs) >= 2:
        left, right = min(xs), max(xs)
        surface = (f'<ellipse cx="{f2((left + right) / 2)}" cy="{f2(level)}" rx="{f2((right - left) / 2)}" '
                   f'ry="{f2(min(4.0, (right - left) / 8))}" fill="#ffffff" fill-opacity="0.45" '
                   'stroke="#ffffff" stroke-width="1.5" stroke-opacity="0.8"/>')
    return f'<path d="{path(body)}" fill="{fill}"/>{surface}'


def stream(points, colour, width=6):
    """Liquid falling along a smooth curve through points, with a navy edge."""
    (x0, y0), (x1, y1), (x2, y2) = points
    d = f"M {f2(x0)},{f2(y0)} Q {f2(x1)},{f2(y1)} {f2(x2)},{f2(y2)}"
    return (f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="{width + 4}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="1.8" stroke-opacity="0.7" '
            'stroke-linecap="round" transform="translate(-1.2,0)"/>')


def drip(at, colour):
    """The last drop falling after a pour."""
    return f'<ellipse cx="{f2(at[0])}" cy="{f2(at[1])}" rx="3" ry="4.5" fill="{colour}" {outline(1.5)}/>'


# ---- shared definitions ------------------------------------------------------------

def colour_defs():
    out = ""
    for n, (main, light, dark, _) in COLOURS.items():
        out += linear(f"colour-water-{n}", [(0, light, 0.85), (1, main, 0.9)])
        out += linear(f"snow-{n}", [(0, "#ffffff"), (0.45, light), (1, main)])
        out += linear(f"plastic-{n}", [(0, light), (0.5, main), (1, dark)], x2=1, y2=0)
    return out


DEFS = defs("glass", "water", extra=(
    colour_defs()
    + linear("jug-glass", [(0, "#ffffff", 0.7), (0.3, "#e6f6ff", 0.35), (1, "#b9e4ff", 0.55)], x2=1, y2=0)
    + linear("bottle", [(0, "#ffffff", 0.95), (0.6, "#eef7ff", 0.9), (1, "#cfe4f5", 0.92)], x2=1, y2=0)
    + linear("bowl", [(0, "#c7adff"), (0.5, GRAPE), (1, "#7645e0")], x2=1, y2=0)
    + linear("metal", [(0, "#ffffff"), (0.5, "#c9d1de"), (1, "#8f9bb0")], x2=0, y2=1)
    + radial("crystal", [(0, "#ffffff"), (0.7, "#eef6ff"), (1, "#cfe2f5")])
))


def image(out, name, w, h, body, origin=None):
    """A w x h image (design pixels) of a drawing whose origin sits at origin
    (the canvas centre unless given), stretched SQ times wider."""
    ox, oy = origin or (w / 2, h / 2)
    g = f'<g transform="translate({f2(ox)},{f2(oy)}) scale({SQ},1)">{body}</g>'
    write(out, f"{name}.svg", svg(w, h, DEFS + g))


# ---- glasses -------------------------------------------------------------------------

class Glass:
    """A tumbler, its origin at its centre: rim at y = rim, outer foot at y = foot,
    inner floor at y = floor."""

    def __init__(self, rim, foot, floor, top_half, foot_half, wall):
        self.rim, self.foot, self.floor = rim, foot, floor
        self.top_half = top_half
        self.outer = rounded([(-top_half, rim), (top_half, rim), (foot_half, foot), (-foot_half, foot)],
                             [0, 0, 9, 9])
        slope = (top_half - foot_half) / (foot - rim)
        inner_foot = foot_half - wall - slope * (foot - floor)
        self.inside = rounded([(-top_half + wall, rim), (top_half - wall, rim), (inner_foot, floor),
                               (-inner_foot, floor)], [0, 0, 7, 7])
        self.lip = (-top_half, rim)

    def half_inside(self, y):
        """Inner half-width at height y."""
        xs = [x for x, yy in below(self.inside, y) if abs(yy - y) < 0.01]
        return max(xs) if xs else 0.0

    def rim_arc(self, turn, start, stop):
        """Part of the rim's ellipse, from angle start to stop (0 to 180 is the near side)."""
        ry = max(3.0, self.top_half / 6)
        return turn([(self.top_half * math.cos(math.radians(a)), self.rim + ry * math.sin(math.radians(a)))
                     for a in range(start, stop + 1, 15)])

    def back(self, turn=lambda p: p):
        """The glass body behind its contents, the mouth and the far half of the rim."""
        far = self.rim_arc(turn, 180, 360)
        return (f'<path d="{path(turn(self.outer))}" fill="url(#glass)"/>'
                f'<path d="{path(self.rim_arc(turn, 0, 345))}" fill="#ffffff" fill-opacity="0.3"/>'
                f'<path d="{polyline(far)}" fill="none" {outline(2.5)}/>')

    def front(self, turn=lambda p: p):
        """Shine, outline, thick floor and the near half of the rim, drawn over
        the contents, so that snow heaped in the mouth covers the far half."""
        h = self.foot - self.rim
        shine = turn([(-self.top_half + 9, self.rim + 0.18 * h), (-self.top_half + 11, self.rim + 0.78 * h)])
        glint = turn([(self.top_half - 8, self.rim + 0.2 * h), (self.top_half - 9, self.rim + 0.42 * h)])
        floor_half = self.half_inside(self.floor - 0.5)
        floor = turn([(-floor_half, self.floor), (0, self.floor + 3.5), (floor_half, self.floor)])
        sides = turn(self.outer[1:] + self.outer[:1])     # round the foot, open at the mouth
        near = self.rim_arc(turn, 0, 180)
        return (f'<path d="{polyline(shine)}" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
                'stroke-opacity="0.85"/>'
                f'<path d="{polyline(glint)}" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
                'stroke-opacity="0.7"/>'
                f'<path d="{polyline(floor)}" fill="none" stroke="{NAVY}" stroke-width="1.6" stroke-opacity="0.45" '
                'stroke-linejoin="round"/>'
                f'<path d="{polyline(sides)}" fill="none" {LINE}/>'
                f'<path d="{polyline(near)}" fill="none" stroke="#ffffff" stroke-width="4" stroke-opacity="0.7" '
                'stroke-linecap="round" transform="translate(0,-1.5)"/>'
                f'<path d="{polyline(near)}" fill="none" {outline(2.5)}/>')


# The small glass stands at design (x(i), 360), its water's foot at 305: the
# inner floor is 55 below the centre. The big glass stands at (x(i), 575),
# its coloured water's foot at 512.
SMALL = Glass(rim=-58, foot=61, floor=55, top_half=30, foot_half=25, wall=3.5)
BIG = Glass(rim=-70, foot=70, floor=63.5, top_half=37, foot_half=31, wall=4)
SMALL_LEVEL = -26          # a full small glass
SMALL_AMOUNT = area(below(SMALL.inside, SMALL_LEVEL))
BIG_LEVEL = -40            # the coloured water in a big glass
SNOW_LEVEL = -46           # the top of the first snow layer


def small_glass(contents=""):
    return SMALL.back() + contents + SMALL.front()


def droplets():
    """A few drops left on the inside of a glass that has been poured out."""
    return "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="2.2" ry="3" fill="#ffffff" fill-opacity="0.8" {outline(1)}/>'
        for x, y in ((-12, 20), (9, 34), (-4, 46), (14, 8), (-16, 44)))


# ---- the coloured glass pouring into the big glass --------------------------------------
# It stands in the small glass's place when picked, and pours from design
# (260 + 125 g, 675): the big glass's centre is then 60 left and 100 below.

BIG_FROM_POUR = (du(-60), 100)
LIP_AT = (du(-60) + 18, 100 + BIG.rim - 10)   # just over the big glass's mouth
POUR_CANVAS = (240, 240)
# (tilt in degrees, how far the glass has moved from its upright place
# towards the pouring place, water left (share of full) when not pouring;
# while it pours the water stands at the lip)
POUR_FRAMES = [(0, 0.0, 1.0, False), (24, 0.6, 1.0, False), (40, 1.0, None, True), (52, 1.0, None, True),
               (64, 1.0, None, True), (78, 1.0, None, True), (100, 1.0, 0.0, False)]


def pouring_glass(colour, tilt, reach, share, pouring):
    lip_turned = turned([SMALL.lip], tilt)[0]
    to = (reach * (LIP_AT[0] - lip_turned[0]), reach * (LIP_AT[1] - lip_turned[1]))

    def turn(points):
        return turned(points, tilt, to=to)

    inside = turn(SMALL.inside)
    lip = turn([SMALL.lip])[0]
    main = COLOURS[colour][0]
    body = SMALL.back(turn)
    if pouring:
        body += liquid(inside, lip[1] + 1.5, f"url(#colour-water-{colour})")
        bx, by = BIG_FROM_POUR
        body += stream([(lip[0] - 1, lip[1] + 1), (lip[0] - 8, lip[1] + 30), (bx + 6, by - 10)], main,
                       6 if tilt < 70 else 4)
    elif share:
        body += liquid(inside, level_holding(inside, SMALL_AMOUNT * share), f"url(#colour-water-{colour})")
    else:
        body += drip((lip[0] - 3, lip[1] + 16), main)
    return body + SMALL.front(turn)


# ---- the big glass and what grows in it ----------------------------------------------------

def big_liquid(colour):
    return liquid(BIG.inside, BIG_LEVEL, f"url(#colour-water-{colour})")


def crystals(points, size):
    """Little white six-armed sparkles: the polymer's grains."""
    out = []
    for x, y in points:
        arms = " ".join(f"M {f2(x - size * math.cos(a))},{f2(y - size * math.sin(a))} "
                        f"L {f2(x + size * math.cos(a))},{f2(y + size * math.sin(a))}"
                        for a in (0, math.pi / 3, 2 * math.pi / 3))
        out.append(arms)
    return (f'<path d="{" ".join(out)}" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" '
            'stroke-opacity="0.95"/>')


SNOW_FLECKS = [(-22, 52), (-6, 44), (12, 54), (24, 40), (-18, 26), (4, 20), (20, 10), (-26, 0), (-8, -6),
               (14, -14), (-16, -24), (2, -34), (22, -30), (-26, -38)]


def snow_layer_1(colour):
    """The swollen polymer filling the glass: soft coloured snow with sparkles,
    its top a row of lumps."""
    lumps = [(x, SNOW_LEVEL + 3 * math.sin(x / 5)) for x in range(-40, 41, 4)]
    top = [(x, y) for x, y in lumps]
    shape = top + [(40, BIG.floor + 10), (-40, BIG.floor + 10)]
    clip = f'<clipPath id="inside-{colour}"><path d="{path(BIG.inside)}"/></clipPath>'
    return (clip + f'<g clip-path="url(#inside-{colour})">'
            f'<path d="{path(shape)}" fill="url(#snow-{colour})"/>'
            + crystals(SNOW_FLECKS, 3.2) + '</g>')


CROWN = [(-34, -62, 11), (34, -62, 11), (-22, -70, 16), (0, -74, 18), (22, -70, 16), (-12, -90, 15),
         (12, -92, 15), (0, -104, 11), (-28, -84, 10), (28, -84, 10)]
CROWN_TOP = min(y - r for _, y, r in CROWN)
CROWN_FOOT = max(y + r for _, y, r in CROWN)


def snow_layer_2(colour):
    """The snow heaping up over the rim: white puffs, tinted lower down by
    the colour, with coloured sparkles."""
    main, light = COLOURS[colour][:2]
    tint = linear(f"crown-{colour}", [(0, "#ffffff"), (0.55, "#ffffff"), (1, light)],
                  y1=CROWN_TOP, y2=CROWN_FOOT, units="userSpaceOnUse")
    flecks = "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="{main}" fill-opacity="0.8"/>'
                     for x, y in ((-18, -76), (6, -96), (20, -72), (-4, -84), (-30, -64), (30, -80), (10, -66)))
    return f'<defs>{tint}</defs>' + puffs(CROWN, f"url(#crown-{colour})", 3) + flecks


def powder_heap():
    """A little heap of polymer grains."""
    grains = [(-14, 4, 4), (-6, 0, 4.5), (3, -3, 4.5), (11, 1, 4), (18, 5, 3.5), (-20, 7, 3), (-9, 7, 4),
              (1, 6, 4.2), (10, 7, 4), (-2, -8, 3.8), (7, -8, 3)]
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#crystal)" {outline(1.5)}/>' for x, y, r in grains)


# ---- colour bottles and drops ------------------------------------------------------------------
# A little dropper bottle, its nozzle 61 above its centre: tipped 135 degrees
# at (243 + 125 g, 475) the nozzle comes to the drop's place (199 + 125 g, 432).

NOZZLE_TIP = -61


def label_shape(kind, colour):
    shapes = {
        "heart": "M 0,7 C -9,0 -9,-7 -4.5,-7 C -2,-7 0,-5 0,-3 C 0,-5 2,-7 4.5,-7 C 9,-7 9,0 0,7 Z",
        "circle": "M -6.5,0 A 6.5,6.5 0 1 0 6.5,0 A 6.5,6.5 0 1 0 -6.5,0 Z",
        "star": "M 0,-8 L 2.4,-2.5 L 8,-2.5 L 3.5,1.2 L 5.2,7 L 0,3.6 L -5.2,7 L -3.5,1.2 L -8,-2.5 L -2.4,-2.5 Z",
        "triangle": "M 0,-7 L 7.5,6 L -7.5,6 Z",
        "square": "M -6,-6 L 6,-6 L 6,6 L -6,6 Z",
        "diamond": "M 0,-8 L 6.5,0 L 0,8 L -6.5,0 Z",
    }
    return f'<path d="{shapes[kind]}" transform="translate(0,22)" fill="{colour}" {outline(1.5)}/>'


def colour_bottle(colour):
    main, light, dark, kind = COLOURS[colour]
    body = rounded([(-17, -26), (17, -26), (19, -14), (19, 58), (-19, 58), (-19, -14)], [5, 5, 0, 7, 7, 0])
    inside = rounded([(-15, -8), (15, -8), (15, 54), (-15, 54)], [0, 0, 5, 5])
    nozzle = f"M -3,{NOZZLE_TIP} L 3,{NOZZLE_TIP} L 9,-40 L -9,-40 Z"
    return (f'<path d="{path(body)}" fill="url(#bottle)"/>'
            f'<path d="{path(inside)}" fill="{main}" fill-opacity="0.9"/>'
            f'<rect x="-15" y="8" width="30" height="28" rx="5" fill="#ffffff" {outline(2)}/>'
            + label_shape(kind, main)
            + '<path d="M -12,-2 L -12,48" stroke="#ffffff" stroke-width="4" stroke-linecap="round" '
              'stroke-opacity="0.75"/>'
            f'<path d="{path(body)}" fill="none" {LINE}/>'
            f'<rect x="-14" y="-42" width="28" height="18" rx="4" fill="url(#plastic-{colour})" {outline(2.5)}/>'
            f'<path d="{nozzle}" fill="url(#plastic-{colour})" stroke="{NAVY}" stroke-width="2.5" '
            'stroke-linejoin="round"/>'
            f'<path d="M -8,-37 L -8,-29" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" '
            'stroke-opacity="0.7"/>')


def drop(colour):
    """A drop hanging from its tip at the origin."""
    main, light, _, _ = COLOURS[colour]
    return (f'<path d="M 0,2 C 3,9 7,13 7,18 A 7,7 0 1 1 -7,18 C -7,13 -3,9 0,2 Z" fill="{main}" '
            f'{outline(2)}/>'
            f'<ellipse cx="-2.5" cy="18" rx="1.8" ry="3" fill="#ffffff" fill-opacity="0.8"/>')


def target_mark(colour):
    """Where a colour bottle is to be tipped: a dashed ring with a cross."""
    main = COLOURS[colour][0]
    return (f'<circle r="14" fill="none" stroke="{main}" stroke-width="3" stroke-dasharray="5 4"/>'
            f'<path d="M -7,0 L 7,0 M 0,-7 L 0,7" stroke="{NAVY}" stroke-width="2.5" stroke-linecap="round"/>')


# ---- the jug -------------------------------------------------------------------------------------
# It stands on the shelf at design (512, 250) and pours at (300 + 125 g, 445),
# where the glass's centre is 100 to the left and 85 lower.

GLASS_FROM_JUG = (du(-100), 85)
JUG_UPRIGHT = (0, 30)            # the jug's middle in its canvas when it stands
JUG_OUTER = rounded([(-36, -52), (-52, -60), (-44, -46), (-38, -40), (-40, 52), (40, 52), (38, -40), (36, -52)],
                    [0, 3, 4, 0, 10, 10, 0, 0])
JUG_INSIDE = rounded([(-33, -50), (-47, -57), (-40, -45), (-35, -39), (-36, 48), (36, 48), (35, -40), (33, -50)],
                     [0, 3, 4, 0, 8, 8, 0, 0])
SPOUT = (-52, -60)
JUG_HANDLE = "M 37,-34 C 66,-36 68,-4 60,14 C 55,26 46,32 39,34"
JUG_AMOUNT = area(below(JUG_INSIDE, -24))
SPOUT_AT = (GLASS_FROM_JUG[0] + 16, GLASS_FROM_JUG[1] + SMALL.rim - 14)
JUG_CANVAS = (250, 220)
# (tilt, how far it has moved to its pouring place, water left (share of full), pouring?)
JUG_FRAMES = [(0, 0.0, 1.0, False), (22, 0.45, 1.0, False), (48, 0.85, 0.97, False), (64, 1.0, 0.8, True),
              (74, 1.0, 0.6, True), (84, 1.0, 0.42, True), (40, 0.8, 0.3, False)]


def jug(tilt=0, reach=0.0, share=1.0, pouring=False):
    spout = turned([SPOUT], tilt)[0]
    pour_centre = (SPOUT_AT[0] - spout[0], SPOUT_AT[1] - spout[1])
    to = (JUG_UPRIGHT[0] + reach * (pour_centre[0] - JUG_UPRIGHT[0]),
          JUG_UPRIGHT[1] + reach * (pour_centre[1] - JUG_UPRIGHT[1]))

    def turn(points):
        return turned(points, tilt, to=to)

    inside = turn(JUG_INSIDE)
    tip = turn([SPOUT])[0]
    level = level_holding(inside, JUG_AMOUNT * share)
    if pouring:
        level = max(level, tip[1] + 2)
    angle = -tilt
    marks = "".join(f'<path d="M 22,{y} L 32,{y}" stroke="{NAVY}" stroke-width="2" stroke-linecap="round"/>'
                    for y in (-20, 0, 20))
    body = (f'<path d="{path(turn(JUG_OUTER))}" fill="url(#jug-glass)"/>'
            + liquid(inside, level, "url(#water)")
            + f'<g transform="translate({f2(to[0])},{f2(to[1])}) rotate({f2(angle)})">'
            f'<path d="{JUG_HANDLE}" fill="none" stroke="{NAVY}" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="{JUG_HANDLE}" fill="none" stroke="#d7f0ff" stroke-width="7" stroke-linecap="round"/>'
            + marks
            + '<path d="M -27,-30 L -29,36" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
              'stroke-opacity="0.8"/></g>'
            f'<path d="{path(turn(JUG_OUTER))}" fill="none" {LINE}/>'
            f'<path d="M {" L ".join(f"{f2(x)},{f2(y)}" for x, y in turn([(-38, -52), (36, -52)]))}" '
            f'stroke="#ffffff" stroke-width="2" stroke-opacity="0.8"/>')
    if pouring:
        gx, gy = GLASS_FROM_JUG
        body += stream([(tip[0], tip[1] + 1), (tip[0] - 8, tip[1] + 18), (gx + 4, min(gy + SMALL.floor - 6, 95))], "#4fc3f7")
    elif tilt and share < 0.5:
        body += drip((tip[0] - 2, tip[1] + 14), "#4fc3f7")
    return body


# ---- the powder, its bowl and the spoon ------------------------------------------------------------
# The spoon lies on the bowl on the shelf, at design (517.51, 230) over the
# bowl's (512, 190), and tips powder at (245 + 125 g, 720), 45 right of the
# big glass's middle: its bowl is 45 left of its centre.

SPOON_BOWL = (du(-45), 8)


def spoon(load=None):
    """The spoon, its bowl down on the left; load: None, "used" or "full"."""
    bx, by = SPOON_BOWL
    handle = f"M {f2(bx + 18)},{f2(by - 3)} C {f2(bx + 40)},{f2(by - 6)} 40,-10 64,-16"
    out = (f'<path d="{handle}" fill="none" stroke="{NAVY}" stroke-width="11" stroke-linecap="round"/>'
           f'<path d="{handle}" fill="none" stroke="url(#metal)" stroke-width="6" stroke-linecap="round"/>'
           f'<ellipse cx="{f2(bx)}" cy="{f2(by)}" rx="21" ry="11" fill="url(#metal)" {LINE}/>'
           f'<ellipse cx="{f2(bx + 1)}" cy="{f2(by - 1.5)}" rx="15" ry="6.5" fill="#dfe5ee" '
           f'stroke="{NAVY}" stroke-width="1.5" stroke-opacity="0.5"/>'
           f'<path d="M {f2(bx - 12)},{f2(by + 3)} Q {f2(bx - 4)},{f2(by + 8)} {f2(bx + 8)},{f2(by + 6)}" '
           'fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')
    if load == "full":
        heap = [(bx - 8, by - 4, 5), (bx, by - 7, 6), (bx + 8, by - 4, 5), (bx - 3, by - 13, 4.5),
                (bx + 5, by - 12, 4)]
        out += "".join(f'<circle cx="{f2(x)}" cy="{f2(y)}" r="{r}" fill="url(#crystal)" {outline(1.5)}/>'
                       for x, y, r in heap)
    elif load == "used":
        out += "".join(f'<circle cx="{f2(bx + dx)}" cy="{f2(by + dy)}" r="1.8" fill="#ffffff" {outline(1)}/>'
                       for dx, dy in ((-6, -1), (3, 0), (8, -3), (-1, -4)))
    return out


def powder_bowl():
    """A round bowl heaped with polymer powder."""
    grains = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#crystal)" {outline(1.3)}/>'
                     for x, y, r in ((-40, -22, 5), (-28, -26, 6), (-14, -29, 6), (0, -31, 6.5), (14, -29, 6),
                                     (28, -26, 6), (40, -22, 5), (-20, -21, 5), (-6, -22, 5.5), (8, -22, 5.5),
                                     (22, -21, 5), (-34, -17, 4), (34, -17, 4)))
    return (f'<ellipse cx="0" cy="-16" rx="54" ry="10" fill="#efe9ff" {outline(2.5)}/>'
            + grains
            + f'<path d="M -56,-16 Q -54,30 0,32 Q 54,30 56,-16 Q 54,-4 0,-4 Q -54,-4 -56,-16 Z" '
            f'fill="url(#bowl)" {LINE}/>'
            '<path d="M -44,-2 Q -36,18 -14,24" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round" stroke-opacity="0.6"/>'
            f'<ellipse cx="0" cy="31" rx="22" ry="3" fill="{NAVY}" fill-opacity="0.25"/>')


# ---- the card before the experiment ---------------------------------------------------------------

def card_picture():
    """Three big glasses of coloured snow with flakes whirling round them."""
    glasses = ""
    for cx, colour in ((312, 1), (512, 5), (712, 6)):
        glasses += (f'<g transform="translate({cx},560) scale({1.9 * SQ},1.9)">'
                    + BIG.back() + big_liquid(colour) + snow_layer_1(colour) + snow_layer_2(colour) + BIG.front()
                    + '</g>')
    flakes = "".join(snowflake(x, y, r, COLOURS[c][1]) for x, y, r, c in (
        (250, 250, 18, 1), (420, 210, 15, 2), (610, 214, 16, 3), (780, 250, 18, 4), (200, 420, 14, 5),
        (840, 420, 15, 6), (236, 620, 12, 3), (790, 610, 13, 2), (512, 232, 12, 4)))
    return DEFS + glasses + flakes


# ---- everything ---------------------------------------------------------------------------------------

def main(out):
    # the small glass at (x(i), 360): back, front, empty; its water stands on
    # the inner floor, 55 below the centre (design 305)
    image(out, "small_glass_back", 100, 130, SMALL.back())
    image(out, "small_glass_up", 100, 130, SMALL.front())
    image(out, "small_glass_use", 100, 130, small_glass(droplets()))
    image(out, "glass_small_panel", 100, 130, small_glass())
    water_h = SMALL.floor - SMALL_LEVEL + 6
    water_origin = (50, water_h - SMALL.floor)
    image(out, "normal_water", 100, water_h, liquid(SMALL.inside, SMALL_LEVEL, "url(#water)"), water_origin)
    for colour in COLOURS:
        image(out, f"water_color_{colour - 1}", 100, water_h,
              liquid(SMALL.inside, SMALL_LEVEL, f"url(#colour-water-{colour})"), water_origin)
        for frame, (tilt, reach, share, pouring) in enumerate(POUR_FRAMES, start=1):
            image(out, f"small_glass_color_water_{colour}_ani_{frame}", *POUR_CANVAS,
                  pouring_glass(colour, tilt, reach, share, pouring))

    # the big glass at (x(i), 575) and what grows in it; the anchored pieces
    # stand on their foot, a little left of the glass's middle
    image(out, "big_glass_back", 125, 160, BIG.back())
    image(out, "big_glass_up", 125, 160, BIG.front())
    image(out, "glass_big_panel", 125, 160, BIG.back() + BIG.front())
    image(out, "polymer_powder", 70, 30, powder_heap())
    water_h = (575 - 512) - BIG_LEVEL + 6
    snow1_h, snow2_h = 128, 180
    for colour in COLOURS:
        image(out, f"{colour}_color_water", 125, water_h, big_liquid(colour), (62.5 + 1.5, water_h - (575 - 512)))
        image(out, f"{colour}_snow_1", 125, snow1_h, snow_layer_1(colour), (62.5 + 1, snow1_h - (575 - 506.16)))
        image(out, f"{colour}_snow_2", 130, snow2_h, snow_layer_2(colour), (65 + 1, snow2_h - (575 - 508.76)))

    # colour bottles (shelf and carried are one drawing), drops and target marks
    for colour in COLOURS:
        image(out, f"color_bottle_{colour}", 64, 130, colour_bottle(colour))
        image(out, f"color_bottle_use_{colour}", 64, 130, colour_bottle(colour))
        image(out, f"drops_{colour}", 20, 30, drop(colour), (10, 0))
        image(out, f"color_bottle_crosh_{colour}", 40, 34, target_mark(colour))

    # the jug, standing and pouring
    for frame, (tilt, reach, share, pouring) in enumerate(JUG_FRAMES, start=1):
        image(out, f"jug_use_{frame}", *JUG_CANVAS, jug(tilt, reach, share, pouring))

    # the powder bowl and the spoon: clean, loaded, used
    image(out, "polymer_powder_bowl", 150, 76, powder_bowl(), (75, 40))
    image(out, "spoon", 180, 64, spoon())
    image(out, "spoon_use", 180, 64, spoon("full"))
    image(out, "spoon_use_1", 180, 64, spoon("used"))

    detail_card(out, 3, "Colour Snowstorm", card_picture())


if __name__ == "__main__":
    main(sys.argv[1])
