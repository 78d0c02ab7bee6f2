#!/usr/bin/env python3
"""Ketchup packet diver: a plastic bottle, a ketchup packet with a diver's
mask, a jug of water and the bottle's cap; the squeezed bottle.

The bottle is drawn in layers on one canvas (200 x 340, its centre where the
bottle stands in the scene, design 512, 500), in a frame whose origin is that
centre with y growing downwards: the back, the water (seven frames, rising
while the jug pours), the front, and the squeezed bottle, which stands in
for all of them, cap included, while the bottle is pressed. The packet is
drawn under the water and the front, so the water is kept light enough to
show it; it floats at design y 593 (near the shoulder) and sinks to 403,
where it lies on the bottom.

The jug's frames share one canvas centred on the jug's place (design 610,
680): upright, tipping, pouring a stream into the bottle's mouth (design 512,
636), and tipped back empty. Its water is cut level by the jug's tilted inside
and holds its volume until the jug pours.

usage: ketchup_diver.py OUT_DIR
"""

import math
import sys

from detail_card import detail_card
from svgkit import (GRAPE, LINE, NAVY, SUNFLOWER, TOMATO, WATER, defs, f2, linear, outline, svg, write)

# ---- the bottle, in its own frame (origin design 512, 500; y down) --------------------

BASE = 128          # stands at design y 372
BODY_R = 66
BODY_TOP = -100     # the shoulder starts at design y 600
NECK_R = 26
NECK_START = -122   # design y 622
MOUTH = -136        # design y 636
BOTTLE_W, BOTTLE_H = 200, 340  # tall enough for the pressed bottle's cap
PACKET_UP, PACKET_DOWN = -93.12, 96.88   # where the packet floats and where it lies (design y 593.12, 403.12)
# The water's surface in the seven fill frames, following the packet as it rises.
FILL_LEVELS = [112, 74, 42, 10, -22, -56, -118]
SQUEEZED_LEVEL = -128   # pressed, the water climbs into the neck
WAIST = 16              # how far the press pinches the sides in


def bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


def bottle_outline(waist=0.0):
    """Right half of the bottle from the mouth down to the base's middle, as
    points; waist > 0 pinches the body in (the squeezed bottle)."""
    pts = [(NECK_R, MOUTH), (NECK_R, NECK_START)]
    pts += [bezier((NECK_R, NECK_START), (NECK_R + 30, NECK_START + 4), (BODY_R, BODY_TOP - 12),
                   (BODY_R, BODY_TOP), i / 16) for i in range(1, 17)]
    for i in range(1, 25):
        y = BODY_TOP + (BASE - 20 - BODY_TOP) * i / 24
        t = (y - BODY_TOP) / (BASE - 20 - BODY_TOP)
        pts.append((BODY_R - waist * math.sin(math.pi * t) ** 1.5, y))
    pts += [bezier((BODY_R, BASE - 20), (BODY_R, BASE - 6), (BODY_R - 10, BASE), (BODY_R - 24, BASE), i / 8)
            for i in range(1, 9)]
    pts.append((0, BASE))
    return pts


def bottle_path(waist=0.0):
    right = bottle_outline(waist)
    left = [(-x, y) for x, y in reversed(right)]
    return "M " + " L ".join(f"{f2(x)},{f2(y)}" for x, y in right + left[1:]) + " Z"


def half_width(y, waist=0.0):
    pts = bottle_outline(waist)
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if y0 <= y <= y1 and y1 > y0:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return 0.0


BOTTLE = bottle_path()
PRESSED = bottle_path(waist=WAIST)

DEFS = defs("glass", "water", extra=(
    f'<clipPath id="bottle-inside"><path d="{BOTTLE}"/></clipPath>'
    f'<clipPath id="pressed-inside"><path d="{PRESSED}"/></clipPath>'
    # lighter than the shared water, so the packet shows through it
    + linear("bottle-water", [(0, "#a6e6fd", 0.45), (1, "#35aee6", 0.55)])
    + linear("ketchup", [(0, "#ff7a6a"), (1, "#d8352a")])
    + linear("cap", [(0, "#ff9d8f"), (0.5, TOMATO), (1, "#e0483a")], x2=1, y2=0)
    + linear("jug-glass", [(0, "#ffffff", 0.8), (0.3, "#e6f6ff", 0.4), (1, "#b9e4ff", 0.6)], x2=1, y2=0)
))


def water(level, clip="bottle-inside", waist=0.0, stream=False):
    """The water from the surface down, with the stream falling from the mouth while the jug pours."""
    if level >= BASE - 1:
        return ""
    w = half_width(level, waist) - 1
    parts = [f'<rect x="{-BODY_R - 5}" y="{f2(level)}" width="{2 * BODY_R + 10}" height="{f2(BASE + 5 - level)}" '
             'fill="url(#bottle-water)"/>',
             f'<ellipse cx="0" cy="{f2(level)}" rx="{f2(w)}" ry="{f2(min(6, w / 5))}" fill="#d4f4ff" '
             'fill-opacity="0.85" stroke="#ffffff" stroke-width="1.5"/>']
    if stream:
        d = f"M -2,{MOUTH} Q 3,{f2((MOUTH + level) / 2)} 0,{f2(level)}"
        parts.append(f'<path d="{d}" fill="none" stroke="{WATER}" stroke-opacity="0.85" stroke-width="8" '
                     'stroke-linecap="round"/>'
                     f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2.5"/>'
                     f'<path d="M -12,{f2(level - 3)} l -7,-9 M 12,{f2(level - 3)} l 7,-9 M 0,{f2(level - 4)} l 0,-11" '
                     'stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')
    return f'<g clip-path="url(#{clip})">{"".join(parts)}</g>'


def bottle_back(path=BOTTLE):
    return f'<path d="{path}" fill="url(#glass)"/>'


def bottle_front(path=BOTTLE, waist=0.0):
    """Shine, ribs, outline, neck ring and the open mouth."""
    x_rib = BODY_R - 4 - waist * 0.6
    ribs = " ".join(f"M {f2(-x_rib)},{y} Q 0,{y + 8} {f2(x_rib)},{y}" for y in (-40, 70))
    marks = ""
    if waist:
        # little lines beside the pinched waist: the bottle is being pressed
        near, far = BODY_R + 8, BODY_R + 19
        marks = "".join(f'<path d="M {s * near},-14 Q {s * (near - 8)},18 {s * near},50 M {s * far},-4 '
                        f'Q {s * (far - 7)},18 {s * far},40" fill="none" stroke="{NAVY}" stroke-width="4" '
                        'stroke-linecap="round"/>' for s in (-1, 1))
    return (
        '<g fill="none" stroke="#ffffff" stroke-linecap="round">'
        f'<path d="M {f2(-BODY_R + 16 + waist * 0.8)},-70 L {f2(-BODY_R + 16 + waist * 0.8)},90" stroke-width="9" '
        'stroke-opacity="0.75"/>'
        f'<path d="M {14 - BODY_R},{BODY_TOP - 2} Q {26 - BODY_R},{NECK_START + 8} -30,{NECK_START + 4}" '
        'stroke-width="4" stroke-opacity="0.7"/>'
        f'<path d="{ribs}" stroke-width="2.5" stroke-opacity="0.65"/>'
        f'<path d="M {BODY_R - 20},{BASE - 14} Q {BODY_R - 32},{BASE - 4} {BODY_R - 50},{BASE - 3}" stroke-width="3" '
        'stroke-opacity="0.6"/>'
        '</g>'
        f'<path d="{path}" fill="none" {LINE}/>'
        f'<rect x="{-NECK_R - 6}" y="{NECK_START + 2}" width="{2 * NECK_R + 12}" height="7" rx="3.5" fill="#d7f0ff" '
        f'{LINE}/>'
        f'<ellipse cx="0" cy="{MOUTH}" rx="{NECK_R}" ry="4" fill="#c4e8ff" {LINE}/>'
        + marks
    )


def cap():
    """The screw cap, seen a little from above, drawn where it sits on the
    mouth (its middle 9 above it)."""
    ridges = " ".join(f"M {x},-2 L {x},12" for x in range(-21, 24, 7))
    side = "M -30,-10 L -30,12 Q -30,16 -26,16 L 26,16 Q 30,16 30,12 L 30,-10 Z"
    return (f'<g transform="translate(0,-9)">'
            f'<path d="{side}" fill="url(#cap)" {LINE}/>'
            f'<path d="{ridges}" stroke="#c93a2e" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.75"/>'
            f'<ellipse cx="0" cy="-10" rx="30" ry="7" fill="#ff9d8f" {outline(2.5)}/>'
            '<path d="M -18,-12 Q -4,-15 10,-13" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
            'stroke-opacity="0.85"/></g>')


# ---- the ketchup packet ------------------------------------------------------------------

def packet():
    """A ketchup sachet with crimped ends, wearing a diver's mask and a snorkel;
    origin at its middle."""
    w, h = 30, 18
    teeth = 10
    crimp_top = " ".join(f"L {f2(-w + 2 * w * k / teeth)},{-h - 2 * (k % 2)}" for k in range(teeth + 1))
    crimp_bottom = " ".join(f"L {f2(w - 2 * w * k / teeth)},{h + 2 * (k % 2)}" for k in range(teeth + 1))
    body = f"M {-w},{-h} {crimp_top} L {w},{h} {crimp_bottom} Z"
    return (
        '<g transform="rotate(-5)">'
        f'<path d="{body}" fill="url(#ketchup)" {outline(2.5)}/>'
        f'<path d="M {-w + 2},{-h + 7} L {w - 2},{-h + 7} M {-w + 2},{h - 7} L {w - 2},{h - 7}" stroke="#c0281f" '
        'stroke-width="2" stroke-dasharray="3 3"/>'
        # the snorkel, up the packet's right side
        f'<path d="M 20,-2 L 20,-19 Q 20,-24 26,-24" fill="none" stroke="{NAVY}" stroke-width="7" '
        'stroke-linecap="round"/>'
        f'<path d="M 20,-2 L 20,-19 Q 20,-24 26,-24" fill="none" stroke="{SUNFLOWER}" stroke-width="3.5" '
        'stroke-linecap="round"/>'
        f'<rect x="-24" y="-10" width="40" height="18" rx="9" fill="#c4e9ff" stroke="{NAVY}" stroke-width="2.5"/>'
        f'<circle cx="-11" cy="-1" r="3.2" fill="{NAVY}"/><circle cx="3" cy="-1" r="3.2" fill="{NAVY}"/>'
        '<circle cx="-10" cy="-2.2" r="1" fill="#ffffff"/><circle cx="4" cy="-2.2" r="1" fill="#ffffff"/>'
        '<path d="M -9,13 Q -4,17 1,13" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>'
        f'<path d="M {-w + 6},-12 L -26,-12" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
        'stroke-opacity="0.7"/>'
        '</g>'
    )


# ---- the jug ----------------------------------------------------------------------------

JUG_TOP, JUG_BOTTOM = -48, 48
SPOUT = (-50, -56)
MOUTH_IN_JUG = (-98, 44)     # the bottle's mouth, seen from the jug's place
POUR_SPOUT = (-90, 16)       # where the spout tip is held while pouring
FULL = 0.78                  # how full the jug is, of its inside


def jug_inside_points():
    """The jug's inside as a closed polygon, upright, origin at its middle."""
    right = [(34, JUG_TOP)]
    right += [bezier((34, JUG_TOP), (40, -24), (42, 8), (40, 26), i / 10) for i in range(1, 11)]
    right += [bezier((40, 26), (39, 40), (36, JUG_BOTTOM), (26, JUG_BOTTOM), i / 6) for i in range(1, 7)]
    left = [(-x, y) for x, y in reversed(right)]
    return right + left


def rotate(p, angle, about):
    """p turned by angle degrees anticlockwise on screen (y down) about a point."""
    a = math.radians(angle)
    dx, dy = p[0] - about[0], p[1] - about[1]
    return (about[0] + dx * math.cos(a) + dy * math.sin(a), about[1] - dx * math.sin(a) + dy * math.cos(a))


def area(poly):
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]))) / 2


def below(poly, level):
    """The part of a polygon below a horizontal line (y down: larger y)."""
    out = []
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        if y0 >= level:
            out.append((x0, y0))
        if (y0 >= level) != (y1 >= level):
            t = (level - y0) / (y1 - y0)
            out.append((x0 + (x1 - x0) * t, level))
    return out


def surface(poly, volume, limit):
    """The level at which the polygon holds volume, but never above limit."""
    lo, hi = min(y for _, y in poly), max(y for _, y in poly)
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (lo, mid) if area(below(poly, mid)) < volume else (mid, hi)
    return max((lo + hi) / 2, limit)


def jug(angle=0.0, spout_at=SPOUT, fill=FULL, stream=False):
    """The jug turned anticlockwise by angle about its spout, with the spout
    moved to spout_at, holding fill of its inside; stream pours into the mouth."""
    dx, dy = spout_at[0] - SPOUT[0], spout_at[1] - SPOUT[1]
    place = f"translate({f2(dx)},{f2(dy)}) rotate({f2(-angle)} {SPOUT[0]} {SPOUT[1]})"
    inside = [rotate(p, angle, SPOUT) for p in jug_inside_points()]
    inside = [(x + dx, y + dy) for x, y in inside]
    parts = []
    if fill > 0:
        level = surface(inside, fill * area(inside), spout_at[1] + 4)
        wet = below(inside, level)
        xs = [x for x, y in wet if abs(y - level) < 0.01]
        d = "M " + " L ".join(f"{f2(x)},{f2(y)}" for x, y in wet) + " Z"
        parts.append(f'<path d="{d}" fill="url(#water)"/>')
        if len(xs) >= 2:
            parts.append(f'<path d="M {f2(min(xs) + 3)},{f2(level)} L {f2(max(xs) - 3)},{f2(level)}" stroke="#ffffff" '
                         'stroke-width="2.5" stroke-linecap="round"/>')
    inside_d = "M " + " L ".join(f"{f2(x)},{f2(y)}" for x, y in jug_inside_points()) + " Z"
    spout_d = (f"M -22,{JUG_TOP - 4} Q -38,{JUG_TOP - 6} {SPOUT[0]},{SPOUT[1]} Q -44,{JUG_TOP + 4} "
               f"-36,{JUG_TOP + 14} L -30,{JUG_TOP + 4} Z")
    handle = "M 36,-34 C 66,-38 70,-20 66,2 C 62,22 52,28 40,26"
    back = (f'<path d="{handle}" fill="none" stroke="{NAVY}" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="{handle}" fill="none" stroke="{GRAPE}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="{inside_d}" fill="url(#jug-glass)"/>')
    # the glass, then the water (cut level in the turned jug), then the outline, rim and shine over it
    front = (f'<path d="{inside_d}" fill="none" {LINE}/>'
             f'<path d="{spout_d}" fill="#e6f6ff" {LINE}/>'
             f'<ellipse cx="2" cy="{JUG_TOP}" rx="33" ry="5" fill="#ffffff" fill-opacity="0.45" {outline(2.5)}/>'
             '<path d="M -24,-30 L -26,28" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
             'stroke-opacity="0.7"/>'
             '<path d="M 20,-20 L 30,-20 M 22,-4 L 30,-4 M 20,12 L 30,12" stroke="#6f7fa0" stroke-width="2.5" '
             'stroke-linecap="round"/>')
    out = f'<g transform="{place}">{back}</g>' + "".join(parts) + f'<g transform="{place}">{front}</g>'
    if stream:
        (sx, sy), (mx, my) = spout_at, MOUTH_IN_JUG
        d = f"M {f2(sx)},{f2(sy)} Q {f2(sx - 10)},{f2(sy + 4)} {f2(mx)},{f2(my)}"
        out += (f'<path d="{d}" fill="none" stroke="{WATER}" stroke-opacity="0.9" stroke-width="8" '
                'stroke-linecap="round"/>'
                f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2.5" '
                'stroke-linecap="round"/>')
    return out


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


# The jug's seven frames: (angle, how far the spout has moved towards its
# pouring place, how full, pouring).
JUG_FRAMES = [(0, 0, FULL, False), (24, 0.4, FULL, False), (46, 0.75, FULL, False), (62, 1, 0.55, True),
              (70, 1, 0.36, True), (78, 1, 0.16, True), (28, 0.45, 0, False)]
JUG_W, JUG_H = 240, 200


# ---- images -----------------------------------------------------------------------------

def window(name, w, h, body, out, cx=0, cy=0):
    write(out, name, svg(w, h, DEFS + body, view_box=(cx - w / 2, cy - h / 2, w, h)))


def scaled(name, w, h, body, scale, out, cy=0):
    """The drawing round (0, cy), made smaller or larger, on a w x h canvas (the shelf items)."""
    g = f'<g transform="translate({w / 2},{h / 2}) scale({scale}) translate(0,{-cy})">{body}</g>'
    write(out, name, svg(w, h, DEFS + g))


def detail_screen(out):
    """The diver floating in the bottle, and sunk in the pressed one."""
    bottle_y = 713 - BASE * 1.3   # both stand on the card's floor
    def arrow(x, y, down):
        turn = 180 if down else 0
        return (f'<g transform="translate({x},{y}) rotate({turn}) scale(1.4)">'
                f'<path d="M 0,-30 L 20,-6 L 8,-6 L 8,28 L -8,28 L -8,-6 L -20,-6 Z" fill="{SUNFLOWER}" {LINE}/></g>')
    # here the packet is drawn over the water, to stand out
    left = (f'<g transform="translate(330,{f2(bottle_y)}) scale(1.3)">'
            + bottle_back() + water(FILL_LEVELS[-1]) + f'<g transform="translate(0,{PACKET_UP})">{packet()}</g>'
            + bottle_front() + f'<g transform="translate(0,{MOUTH})">{cap()}</g></g>')
    right = (f'<g transform="translate(694,{f2(bottle_y)}) scale(1.3)">'
             + bottle_back(PRESSED) + water(SQUEEZED_LEVEL, "pressed-inside", waist=WAIST)
             + f'<g transform="translate(0,{PACKET_DOWN})">{packet()}</g>' + bottle_front(PRESSED, waist=WAIST)
             + f'<g transform="translate(0,{MOUTH})">{cap()}</g></g>')
    shadows = "".join(f'<ellipse cx="{x}" cy="722" rx="110" ry="16" fill="{NAVY}" fill-opacity="0.18"/>'
                      for x in (330, 694))
    detail_card(out, 12, "Ketchup Packet Diver",
                DEFS + shadows + left + right + arrow(512, 460, False) + arrow(512, 610, True))


def main(out):
    window("bottle_back.svg", BOTTLE_W, BOTTLE_H, bottle_back(), out)
    window("bottle_up.svg", BOTTLE_W, BOTTLE_H, bottle_front(), out)
    for i, level in enumerate(FILL_LEVELS, start=1):
        window(f"jug_water_ani_{i}.svg", BOTTLE_W, BOTTLE_H, water(level, stream=i < len(FILL_LEVELS)), out)
    # The pressed bottle is drawn over the packet: its back is kept faint so the packet still shows.
    pressed = (f'<g opacity="0.45">{bottle_back(PRESSED)}</g>'
               + water(SQUEEZED_LEVEL, "pressed-inside", waist=WAIST) + bottle_front(PRESSED, waist=WAIST)
               + f'<g transform="translate(0,{MOUTH})">{cap()}</g>')
    window("bottle_press.svg", BOTTLE_W, BOTTLE_H, pressed, out)
    window("cap.svg", 72, 44, cap(), out, cy=-9)
    window("ketchup_pouch_use.svg", 96, 84, packet(), out)
    window("ketchup_pouch_inner_bottle.svg", 96, 84, packet(), out)
    for i, (angle, moved, fill, pouring) in enumerate(JUG_FRAMES, start=1):
        window(f"9_jug_use_{i}.svg", JUG_W, JUG_H, jug(angle, lerp(SPOUT, POUR_SPOUT, moved), fill, pouring), out)
    # shelf items: the same drawings, sized for the shelf
    bottle_mid = (MOUTH - 4 + BASE + 2) / 2
    scaled("9_bottle.svg", 84, 126, bottle_back() + bottle_front(), 0.45, out, cy=bottle_mid)
    scaled("ketchup_pouch.svg", 120, 100, packet(), 1.25, out)
    scaled("jug_panel.svg", 150, 140, jug(), 1.05, out)
    scaled("9_bottle_cap_panel.svg", 110, 70, cap(), 1.6, out, cy=-9)
    detail_screen(out)


if __name__ == "__main__":
    main(sys.argv[1])
