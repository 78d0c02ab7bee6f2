#!/usr/bin/env python3
"""Tornado in a bottle: two plastic bottles joined neck to neck by a nozzle.

Every piece is drawn in one frame of reference whose origin is the centre of
the nozzle, where the joined bottles stand in the scene (design 512, 474.22),
with y growing downwards. Each image is a window of that drawing centred on
its own place in the scene, so the lower bottle, the nozzle and the upper
bottle meet exactly when they are placed, and together look like the joined
image. The shelf items are the same drawings, smaller.

usage: tornado.py OUT_DIR
"""

import math
import sys

from detail_card import detail_card
from svgkit import LINE, NAVY, SUNFLOWER, TOMATO, WATER, defs, f2, linear, svg, write

# Where the pieces stand in the scene (design y, origin bottom-left).
JOIN_Y = 474.22
LOWER_Y = 360.41
UPPER_Y = 587.55

# Bottle profile, upright in the lower place, measured down from the nozzle.
MOUTH = 30       # top of the neck
NECK_R = 14      # neck half-width
NECK_END = 54    # where the shoulder starts
BODY_R = 44      # body half-width (a little wide: the scene is squeezed)
BODY_TOP = 98
BODY_END = 154
BASE = 170       # stands on the table at design y 304
FULL_LEVEL = 94   # water surface of the full bottle

SHOULDER = ((NECK_R, NECK_END), (NECK_R, 76), (BODY_R, 74), (BODY_R, BODY_TOP))
HEEL = ((BODY_R, BODY_END), (BODY_R, 167), (38, BASE), (26, BASE))

def _bottle_path():
    (_, _), (a, b), (c, d), _ = SHOULDER
    (_, _), (e, f), (g, h), (k, m) = HEEL
    return (f"M -{NECK_R},{MOUTH} L {NECK_R},{MOUTH} L {NECK_R},{NECK_END} "
            f"C {a},{b} {c},{d} {BODY_R},{BODY_TOP} L {BODY_R},{BODY_END} C {e},{f} {g},{h} {k},{m} "
            f"L -{k},{m} C -{g},{h} -{e},{f} -{BODY_R},{BODY_END} L -{BODY_R},{BODY_TOP} "
            f"C -{c},{d} -{a},{b} -{NECK_R},{NECK_END} Z")


BOTTLE_PATH = _bottle_path()


def bezier(p, t):
    u = 1 - t
    return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                 for a, b, c, d in zip(*p))


def _profile():
    """(y, half-width) samples of the bottle from the mouth to the base."""
    pts = [(MOUTH, NECK_R), (NECK_END, NECK_R)]
    pts += [(y, x) for x, y in (bezier(SHOULDER, i / 40) for i in range(1, 41))]
    pts += [(BODY_END, BODY_R)]
    pts += [(y, x) for x, y in (bezier(HEEL, i / 20) for i in range(1, 21))]
    return pts


PROFILE = _profile()


def half_width(y):
    for (y0, r0), (y1, r1) in zip(PROFILE, PROFILE[1:]):
        if y0 <= y <= y1:
            return r0 if y1 == y0 else r0 + (r1 - r0) * (y - y0) / (y1 - y0)
    return 0.0


def volume(a, b, step=0.5):
    """Water held between depths a and b (any unit: only ratios matter)."""
    n = max(1, int(abs(b - a) / step))
    h = (b - a) / n
    return sum(half_width(a + (i + 0.5) * h) ** 2 * h for i in range(n))


FULL_VOLUME = volume(FULL_LEVEL, BASE)


def level_from_base(v):
    """Surface depth of the lower bottle holding volume v."""
    lo, hi = MOUTH, BASE
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if volume(mid, BASE) > v else (lo, mid)
    return (lo + hi) / 2


def level_from_mouth(v):
    """Surface depth, in its own upright frame, of an upside-down bottle holding v."""
    lo, hi = MOUTH, BASE
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if volume(MOUTH, mid) < v else (lo, mid)
    return (lo + hi) / 2


FLIP = ' transform="scale(1,-1)"'

DEFS = defs("glass", "water", extra=(
    f'<path id="bottle" d="{BOTTLE_PATH}"/>'
    f'<clipPath id="inside-low"><path d="{BOTTLE_PATH}"/></clipPath>'
    f'<clipPath id="inside-up"><path d="{BOTTLE_PATH}"{FLIP}/></clipPath>'
    + linear("plastic", [(0, "#ff9d8f"), (0.45, TOMATO), (1, "#e0483a")], x2=1, y2=0)
    + linear("air", [(0, "#ffffff", 0.97), (0.6, "#eefaff", 0.9), (1, "#bfe8ff", 0.9)], x2=1, y2=0)
))


def bottle_back(up):
    return f'<use xlink:href="#bottle" fill="url(#glass)"{FLIP if up else ""}/>'


def bottle_front(up):
    """Shine, ribs, outline, neck ring and the open mouth of one bottle."""
    return (
        f'<g id="bottle-front-{"up" if up else "low"}"{FLIP if up else ""}>'
        '<g fill="none" stroke="#ffffff" stroke-linecap="round">'
        '<path d="M -32,106 L -32,144" stroke-width="7" stroke-opacity="0.8"/>'
        '<path d="M -31,88 Q -24,74 -16,68" stroke-width="4" stroke-opacity="0.7"/>'
        '<path d="M -41,116 Q 0,123 41,116 M -41,136 Q 0,143 41,136" stroke-width="2" stroke-opacity="0.6"/>'
        '<path d="M 30,158 Q 24,165 14,167" stroke-width="2.5" stroke-opacity="0.6"/>'
        '</g>'
        f'<use xlink:href="#bottle" fill="none" {LINE}/>'
        f'<path d="M -13,37 L 13,37 M -13,42 L 13,42" stroke="{NAVY}" stroke-width="1.5" stroke-opacity="0.45"/>'
        f'<rect x="-19" y="46" width="38" height="6" rx="3" fill="#d7f0ff" {LINE}/>'
        f'<ellipse cx="0" cy="{MOUTH}" rx="{NECK_R}" ry="3.5" fill="#c4e8ff" {LINE}/>'
        '</g>'
    )


def surface(y, up):
    """The water's top, seen a little from the front: a light ellipse."""
    w = half_width(y) - 1
    return (f'<ellipse cx="0" cy="{f2(-y if up else y)}" rx="{f2(w)}" ry="4" fill="#c8f1ff" '
            f'fill-opacity="0.9" stroke="#ffffff" stroke-width="1.5" stroke-opacity="0.8"/>')


def water_lower(level, phase=0.0, bubbles=0):
    if level >= BASE - 1:
        return ""
    parts = [f'<rect x="-50" y="{f2(level)}" width="100" height="{f2(BASE + 5 - level)}" fill="url(#water)"/>',
             f'<path d="M -36,{f2(max(level + 12, 104))} L -36,{f2(BASE - 22)}" stroke="#ffffff" stroke-width="5" '
             'stroke-opacity="0.5" stroke-linecap="round" fill="none"/>' if BASE - level > 40 else "",
             surface(level, False)]
    for i in range(bubbles):
        a = phase * 2.1 + i * 2.4
        x = 24 * math.sin(a)
        y = level + 10 + ((i * 23 + phase * 40) % max(8, BASE - level - 16))
        parts.append(f'<circle cx="{f2(x)}" cy="{f2(y)}" r="{2 + i % 3}" fill="#ffffff" fill-opacity="0.35" '
                     'stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.9"/>')
    return f'<g clip-path="url(#inside-low)">{"".join(parts)}</g>'


def vortex(level, depth_frac, phase):
    """The spinning air funnel in the upside-down bottle, from the surface down to the neck."""
    top = -level
    depth = depth_frac * (level - MOUTH + 14)
    a = min(0.72 * half_width(level), 32) * (0.5 + 0.5 * depth_frac)
    b = top + depth
    outline = (f"M {f2(-a)},{f2(top)} C {f2(-a * 0.35)},{f2(top + depth * 0.12)} -5,{f2(top + depth * 0.5)} "
               f"-2.5,{f2(b)} L 2.5,{f2(b)} C 5,{f2(top + depth * 0.5)} {f2(a * 0.35)},{f2(top + depth * 0.12)} "
               f"{f2(a)},{f2(top)} Z")
    # Helix stripes across the funnel, moved on a little in every frame.
    stripes = []
    n = 6
    for i in range(n):
        t = ((i + phase) % n) / n
        y = top + 2 + t * t * depth
        w = a * (1 - t) ** 2.2 + 4
        stripes.append(f"M {f2(-w)},{f2(y - 3)} Q {f2(w * 0.2)},{f2(y + 5 + 5 * (1 - t))} {f2(w)},{f2(y + 3)}")
    return (
        f'<clipPath id="funnel"><path d="{outline}"/></clipPath>'
        f'<path d="{outline}" fill="url(#air)"/>'
        f'<path d="{" ".join(stripes)}" clip-path="url(#funnel)" fill="none" stroke="#3fb0e8" '
        'stroke-width="3" stroke-linecap="round"/>'
        f'<path d="{outline}" fill="none" stroke="#1f8fc8" stroke-width="2"/>'
        f'<ellipse cx="0" cy="{f2(top)}" rx="{f2(a)}" ry="4" fill="none" stroke="#ffffff" stroke-width="2.5"/>'
    )


def swirl(level, phase):
    """Curved white strokes on the spinning water round the funnel."""
    arcs = []
    height = level - MOUTH
    for i in range(3):
        y = -(MOUTH + height * (0.3 + 0.28 * i)) - 6 * math.sin(phase + i)
        w = half_width(-y) - 6
        if w < 14:
            continue
        side = 1 if (i + int(phase)) % 2 == 0 else -1
        arcs.append(f"M {f2(-w * side)},{f2(y - 3)} Q {f2(-w * 0.3 * side)},{f2(y + 7)} {f2(w * 0.45 * side)},{f2(y + 4)}")
    return (f'<path d="{" ".join(arcs)}" fill="none" stroke="#ffffff" stroke-width="3" '
            'stroke-opacity="0.75" stroke-linecap="round"/>') if arcs else ""


def water_upper(level, depth_frac=0.0, phase=0.0):
    """Water resting in the neck end of the upside-down bottle, surface at depth `level`."""
    if level <= MOUTH + 1:
        return ""
    parts = [f'<rect x="-50" y="{f2(-level)}" width="100" height="{f2(level - MOUTH + 6)}" fill="url(#water)"/>',
             surface(level, True)]
    if depth_frac > 0:
        parts.append(swirl(level, phase))
        parts.append(vortex(level, depth_frac, phase))
    return f'<g clip-path="url(#inside-up)">{"".join(parts)}</g>'


def stream(to_level, phase):
    """The twisting jet falling from the nozzle into the lower bottle, with a splash."""
    pts = []
    y = MOUTH + 10
    while y < to_level:
        pts.append(f"{f2(2.5 * math.sin(y / 9 + phase))},{f2(y)}")
        y += 6
    pts.append(f"0,{f2(to_level)}")
    d = "M " + " L ".join(pts)
    return (
        '<g clip-path="url(#inside-low)">'
        f'<path d="{d}" fill="none" stroke="{WATER}" stroke-opacity="0.9" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="2" stroke-linecap="round"/>'
        f'<ellipse cx="0" cy="{f2(to_level)}" rx="15" ry="3.5" fill="none" stroke="#ffffff" stroke-width="2"/>'
        f'<path d="M -9,{f2(to_level - 3)} l -5,-8 M 9,{f2(to_level - 3)} l 5,-8 M 0,{f2(to_level - 4)} l 0,-9" '
        'stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>'
        '</g>'
    )


def nozzle():
    """The connector screwed onto both necks: two ribbed caps round a washer."""
    ribs = " ".join(f"M {x},-40 L {x},-12 M {x},12 L {x},40" for x in (-14, -7, 0, 7, 14))
    return (
        '<g class="nozzle">'
        f'<rect x="-22" y="-44" width="44" height="38" rx="7" fill="url(#plastic)" {LINE}/>'
        f'<rect x="-22" y="6" width="44" height="38" rx="7" fill="url(#plastic)" {LINE}/>'
        f'<path d="{ribs}" stroke="#c93a2e" stroke-width="2" stroke-linecap="round" stroke-opacity="0.7"/>'
        '<path d="M -16,-38 L -16,-14 M -16,14 L -16,38" stroke="#ffffff" stroke-width="3" '
        'stroke-opacity="0.7" stroke-linecap="round"/>'
        f'<rect x="-26" y="-8" width="52" height="16" rx="5" fill="{SUNFLOWER}" {LINE}/>'
        '<path d="M -20,-3 L 14,-3" stroke="#ffffff" stroke-width="3" stroke-opacity="0.8" stroke-linecap="round"/>'
        '</g>'
    )


def joined(low_level=None, up_level=None, depth=0.0, phase=0.0, flowing=False):
    """Both bottles and the nozzle; levels are surface depths, None for empty."""
    body = [bottle_back(False), bottle_back(True)]
    if low_level is not None:
        body.append(water_lower(low_level, phase, bubbles=5 if flowing else 0))
    if flowing:
        body.append(stream(low_level if low_level is not None else BASE - 2, phase))
    if up_level is not None:
        body.append(water_upper(up_level, depth, phase))
    body += [bottle_front(False), bottle_front(True), nozzle()]
    return "".join(body)


def window(name, cx, cy, w, h, body, out):
    """An image showing the w x h window of the drawing centred on (cx, cy)."""
    write(out, name, svg(w, h, DEFS + body, view_box=(cx - w / 2, cy - h / 2, w, h)))


def scaled(name, w, h, body, centre_y, scale, out):
    """A smaller copy of part of the drawing, centred in a w x h canvas (the shelf items)."""
    g = f'<g transform="translate({w / 2},{h / 2}) scale({scale}) translate(0,{-centre_y})">{body}</g>'
    write(out, name, svg(w, h, DEFS + g))


# The tornado: fraction of the water already run down, how deep the funnel
# reaches, and the phase of the spin, for each frame.
FRAMES = [(0.03, 0.2, 0.0), (0.18, 0.55, 1.6), (0.38, 0.85, 3.2),
          (0.58, 1.0, 4.8), (0.78, 1.0, 6.4), (0.95, 1.0, 8.0)]


def tornado_frame(drained, depth, phase):
    low = level_from_base(drained * FULL_VOLUME) if drained > 0 else None
    up = level_from_mouth((1 - drained) * FULL_VOLUME)
    return joined(low, up, depth, phase, flowing=True)


def detail_screen(out):
    """The card shown before the experiment starts: title and the tornado."""
    # Swoosh lines round the bottles say "it spins".
    swoosh = ('<g fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" stroke-opacity="0.9">'
              '<path d="M 340,320 Q 512,246 684,320"/><path d="M 350,612 Q 512,684 674,612"/></g>')
    drained, depth, phase = FRAMES[2]
    bottles = f'<g transform="translate(512,458) scale(1.75,1.45)">{tornado_frame(drained, depth, phase)}</g>'
    detail_card(out, 9, "Tornado in a Bottle", swoosh + DEFS + bottles)


def main(out):
    lower_cy = JOIN_Y - LOWER_Y      # +113.81: below the nozzle
    upper_cy = JOIN_Y - UPPER_Y      # -113.33: above it
    full = water_lower(FULL_LEVEL)
    window("bottle_down.svg", 0, lower_cy, 104, 180, bottle_back(False) + full + bottle_front(False), out)
    window("bottle_up_use_2.svg", 0, upper_cy, 104, 180, bottle_back(True) + bottle_front(True), out)
    window("nozel_use.svg", 0, 0, 64, 100, nozzle(), out)
    window("bottle_use_arrow_1.svg", 0, 0, 104, 352, joined(low_level=FULL_LEVEL), out)
    up_full = level_from_mouth(FULL_VOLUME)
    window("bottle_use_arrow_2.svg", 0, 0, 104, 352, joined(up_level=up_full), out)
    for i, (drained, depth, phase) in enumerate(FRAMES, start=1):
        window(f"bottle_ani_{i}.svg", 0, 0, 104, 352, tornado_frame(drained, depth, phase), out)
    # Shelf items: the same bottles and nozzle, smaller; the empty bottle stands upright.
    bottle_mid = (MOUTH - 4 + BASE + 1.5) / 2
    scaled("bottle_full_panel.svg", 90, 138, bottle_back(False) + full + bottle_front(False), bottle_mid, 0.9, out)
    scaled("empty_bottle_panel.svg", 90, 138, bottle_back(False) + bottle_front(False), bottle_mid, 0.9, out)
    scaled("nozel_panel.svg", 60, 92, nozzle(), 0, 0.95, out)
    detail_screen(out)


if __name__ == "__main__":
    main(sys.argv[1])
