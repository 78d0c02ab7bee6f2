#!/usr/bin/env python3
"""Dancing popcorn: a tall glass of water, a bowl of popcorn tipped into it,
a bottle of vinegar poured in, and a bowl of baking powder spooned in.

Everything is drawn in the scene's own design coordinates (x right, SVG y =
768 - design y), and each image is a window of that drawing centred on its
own place in the scene, so the layered parts (the glass's back, water and
front; each bowl's back, contents and front) meet exactly when placed. The
popcorn pieces, the spoon and the shelf items are the same drawings, on
canvases of their own. The popcorn is the level-select card's popcorn.

usage: popcorn.py OUT_DIR
"""

import math
import sys

from detail_card import detail_card
from svgkit import (DESIGN_HEIGHT, GRAPE, LINE, NAVY, SUNFLOWER, TOMATO, defs, f2, linear, outline, radial,
                    scene_window, svg, write)
from thumbnails import BLUE, EXTRA_DEFS, note, popcorn, puffs, spoon

# ---- places in the scene (design coordinates) -------------------------------------
GLASS = (512, 450)
GLASS_POWDER = (512, 364.4)
BOWL = (650, 700)
VINEGAR = (672.83, 556.58)
POWDER_BOWL = (766.54, 510.7)
SPOON_CANVAS = (130, 150)      # the spoon is hung from (0.9, 0.9) of this canvas
SCOOP = (30.48, 28.96)         # where the spoon's powder sits, from the canvas's lower left

BOWL_SPOTS = [(561.61, 643.49), (597.93, 626.14), (633.92, 625), (660.18, 653.54), (622.25, 655.48),
              (557.4, 671.05), (586.58, 661), (583.98, 639.59), (616.73, 640.57), (655.97, 652.56),
              (586.9, 686.45), (618.03, 694.39), (617.38, 671.05), (638.46, 690.02), (659.86, 680.45)]
GLASS_SPOTS = [(472.12, 353.44), (507.14, 347.93), (540.86, 349.55), (459.47, 380.35), (492.87, 372.89),
               (528.86, 373.87), (557.4, 379.38), (558.37, 397.86), (522.38, 385.38), (484.11, 395.43),
               (460.12, 401.43), (459, 427.86), (487, 422.83), (518, 416.34), (552, 421.37)]


def sy(y):
    """SVG y of a design y."""
    return DESIGN_HEIGHT - y


# ---- the glass ---------------------------------------------------------------------
GLASS_TOP = sy(578)        # rim
GLASS_BOTTOM = sy(324)     # stands on the table
INNER_BOTTOM = sy(336)     # the thick glass base ends here
HALF_TOP, HALF_BOTTOM = 104, 84   # drawn wide: the scene is squeezed
WATER_LEVEL = sy(520)
GX = GLASS[0]


def tumbler(inset=0.0, top=GLASS_TOP, bottom=GLASS_BOTTOM):
    """The glass's outline (or its inside, inset) as a path."""
    ht, hb = HALF_TOP - inset, HALF_BOTTOM - inset
    r = 14
    return (f"M {f2(GX - ht)},{f2(top)} L {f2(GX + ht)},{f2(top)} L {f2(GX + hb)},{f2(bottom - r)} "
            f"Q {f2(GX + hb)},{f2(bottom)} {f2(GX + hb - r)},{f2(bottom)} L {f2(GX - hb + r)},{f2(bottom)} "
            f"Q {f2(GX - hb)},{f2(bottom)} {f2(GX - hb)},{f2(bottom - r)} Z")


INSIDE = tumbler(6, bottom=INNER_BOTTOM)


def half_at(y, inset=6):
    """Half-width of the glass's inside at SVG row y."""
    t = (y - GLASS_TOP) / (GLASS_BOTTOM - GLASS_TOP)
    return HALF_TOP + (HALF_BOTTOM - HALF_TOP) * t - inset


def glass_back():
    return (f'<ellipse cx="{GX}" cy="{GLASS_BOTTOM + 2}" rx="{HALF_BOTTOM + 18}" ry="8" fill="{NAVY}" '
            'fill-opacity="0.16"/>'
            f'<path d="{tumbler()}" fill="url(#glass)"/>'
            # the far half of the rim, seen through the glass
            f'<path d="M {GX - HALF_TOP},{GLASS_TOP} A {HALF_TOP},9 0 0 1 {GX + HALF_TOP},{GLASS_TOP}" fill="none" '
            'stroke="#ffffff" stroke-width="3" stroke-opacity="0.8"/>')


def scatter(i, seed):
    """A fixed, evenly spread pseudo-random number in [0, 1) for the i-th of a set."""
    v = math.sin(i * 12.9898 + seed * 78.233) * 43758.5453
    return v - math.floor(v)


def bubbles(count, seed, top, bottom, big=False):
    """Little rising bubbles scattered in the water, the same on every build."""
    out = []
    for i in range(count):
        a = scatter(i, seed)
        b = scatter(i, seed + 0.5)
        y = top + 10 + b * (bottom - top - 20)
        half = half_at(y) - 12
        x = GX - half + a * 2 * half
        r = (2.5 + 3 * ((i * 7) % 5) / 4) * (1.4 if big else 1)
        out.append(f'<ellipse cx="{f2(x)}" cy="{f2(y)}" rx="{f2(r * 1.15)}" ry="{f2(r)}" fill="#ffffff" '
                   'fill-opacity="0.35" stroke="#ffffff" stroke-width="1.6" stroke-opacity="0.95"/>')
    return "".join(out)


def water(fizzing):
    """The water in the glass; fizzing, it is full of bubbles with foam on top."""
    level = WATER_LEVEL
    half = half_at(level)
    parts = [f'<rect x="{GX - 120}" y="{level}" width="240" height="{INNER_BOTTOM - level + 4}" fill="url(#water)" '
             'opacity="0.3"/>',
             f'<path d="M {GX - half + 14},{level + 16} L {GX - HALF_BOTTOM + 20},{INNER_BOTTOM - 16}" '
             'stroke="#ffffff" stroke-width="8" stroke-opacity="0.35" stroke-linecap="round"/>']
    if fizzing:
        parts.append(bubbles(26, 0.13, level, INNER_BOTTOM, big=True))
        # streams of bubbles rising in lines, as they do from the powder
        for x0 in (GX - 46, GX - 6, GX + 38):
            parts.append("".join(
                f'<circle cx="{f2(x0 + 5 * math.sin(k * 1.7))}" cy="{f2(INNER_BOTTOM - 30 - k * 26)}" r="{2 + k % 2}" '
                'fill="#ffffff" fill-opacity="0.8"/>' for k in range(6)))
    else:
        parts.append(bubbles(5, 0.41, level, INNER_BOTTOM))
    parts.append(f'<ellipse cx="{GX}" cy="{level}" rx="{f2(half)}" ry="8" fill="#c8f1ff" fill-opacity="0.9" '
                 'stroke="#ffffff" stroke-width="2" stroke-opacity="0.9"/>')
    if fizzing:
        foam = [(GX - half + 12 + i * (2 * half - 24) / 13, level - 1 + 3 * math.sin(i * 2.3), 6 + (i * 5) % 3)
                for i in range(14)]
        parts.append(puffs(foam, "#ffffff", 2.5))
        parts.append("".join(f'<circle cx="{f2(x)}" cy="{f2(level - 22 - d)}" r="{r}" fill="#ffffff" '
                             f'fill-opacity="0.5" {outline(1.5)}/>'
                             for x, d, r in ((GX - 50, 4, 4), (GX + 8, 14, 5), (GX + 60, 2, 3.5), (GX - 14, 0, 3))))
    return f'<g clip-path="url(#glass-inside)">{"".join(parts)}</g>'


def glass_front():
    """Shine, the thick base, the outline and the near half of the rim."""
    base = tumbler(0, top=INNER_BOTTOM - 2)
    return (f'<path d="{base}" fill="#d7f0ff" fill-opacity="0.55"/>'
            f'<path d="M {GX - HALF_TOP + 18},{GLASS_TOP + 22} L {GX - HALF_BOTTOM + 14},{INNER_BOTTOM - 22}" '
            'stroke="#ffffff" stroke-width="9" stroke-opacity="0.75" stroke-linecap="round"/>'
            f'<path d="M {GX - HALF_TOP + 36},{GLASS_TOP + 30} L {GX - HALF_TOP + 32},{GLASS_TOP + 70}" '
            'stroke="#ffffff" stroke-width="4" stroke-opacity="0.7" stroke-linecap="round"/>'
            f'<path d="M {GX + HALF_TOP - 16},{GLASS_TOP + 40} L {GX + HALF_BOTTOM - 12},{INNER_BOTTOM - 30}" '
            'stroke="#ffffff" stroke-width="3" stroke-opacity="0.45" stroke-linecap="round"/>'
            f'<path d="M {GX - HALF_BOTTOM + 4},{INNER_BOTTOM} L {GX + HALF_BOTTOM - 4},{INNER_BOTTOM}" '
            'stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.8"/>'
            f'<path d="{tumbler()}" fill="none" {LINE}/>'
            f'<path d="M {GX - HALF_TOP},{GLASS_TOP} A {HALF_TOP},9 0 0 0 {GX + HALF_TOP},{GLASS_TOP}" '
            f'fill="none" {LINE}/>'
            f'<path d="M {GX - HALF_TOP + 8},{GLASS_TOP + 5} A {HALF_TOP - 8},6 0 0 0 {GX + HALF_TOP - 8},'
            f'{GLASS_TOP + 5}" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.8"/>')


def powder_cloud(cx, cy, w, h):
    """A soft mound of white powder, w wide and h high about (cx, cy), with a few grains."""
    left, right, base, top = cx - w / 2, cx + w / 2, cy + h / 2, cy - h / 2
    hump = (f"M {f2(left)},{f2(base)} C {f2(left + w * 0.08)},{f2(top + h * 0.35)} {f2(cx - w * 0.3)},{f2(top)} "
            f"{f2(cx - w * 0.12)},{f2(top + h * 0.1)} Q {f2(cx)},{f2(top - h * 0.12)} {f2(cx + w * 0.14)},{f2(top + h * 0.12)} "
            f"C {f2(cx + w * 0.3)},{f2(top + h * 0.02)} {f2(right - w * 0.06)},{f2(top + h * 0.4)} {f2(right)},{f2(base)} Z")
    grains = "".join(f'<circle cx="{f2(cx + dx * w)}" cy="{f2(cy + dy * h)}" r="1.8" fill="#b9c8dc"/>'
                     for dx, dy in ((-0.25, 0.2), (-0.05, 0.05), (0.12, 0.3), (0.3, 0.22), (-0.15, -0.15), (0.05, -0.22)))
    return (f'<path d="{hump}" fill="url(#powder)" {outline(2.5)}/>'
            f'<path d="M {f2(cx - w * 0.22)},{f2(top + h * 0.3)} Q {f2(cx - w * 0.12)},{f2(top + h * 0.08)} '
            f'{f2(cx)},{f2(top + h * 0.12)}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
            + grains)


def glass_powder():
    """Baking powder just spooned in, settling on the bottom of the glass."""
    cx, bottom = GLASS_POWDER[0], INNER_BOTTOM
    return (f'<g clip-path="url(#glass-inside)">'
            f'<ellipse cx="{cx}" cy="{bottom - 8}" rx="74" ry="14" fill="#ffffff" fill-opacity="0.85"/>'
            + powder_cloud(cx, bottom - 17, 120, 34) + '</g>')


# ---- the popcorn ---------------------------------------------------------------------

def piece(kind):
    """One piece of popcorn, round enough to spin (drawn only a little wider)."""
    a = 15 if kind == 1 else -40
    tint = "" if kind == 1 else ('<circle cx="8" cy="-5" r="4" fill="#ffe9a8"/>'
                                 '<circle cx="-9" cy="6" r="3" fill="#ffe9a8"/>')
    return (f'<g transform="scale(1.08,1)">{popcorn(0, 0, 1.05 if kind == 1 else 0.98, a)}'
            f'<g transform="rotate({a})">{tint}</g></g>')


# ---- the popcorn bowl --------------------------------------------------------------------
BOWL_X = 612                 # the bowl's middle (its canvas is centred on BOWL)
RIM_Y = sy(652)
RIM_RX, RIM_RY = 104, 22
FOOT_Y = sy(592)
TILTS = {1: 0, 2: -12, 3: -26}     # tipping towards the glass, about its left foot
PIVOT = (BOWL_X - 70, FOOT_Y)


def bowl_wall():
    return (f"M {BOWL_X - RIM_RX},{RIM_Y} C {BOWL_X - RIM_RX + 6},{FOOT_Y - 22} {BOWL_X - 60},{FOOT_Y - 4} "
            f"{BOWL_X - 40},{FOOT_Y - 2} L {BOWL_X + 40},{FOOT_Y - 2} C {BOWL_X + 60},{FOOT_Y - 4} "
            f"{BOWL_X + RIM_RX - 6},{FOOT_Y - 22} {BOWL_X + RIM_RX},{RIM_Y} "
            f"A {RIM_RX},{RIM_RY} 0 0 1 {BOWL_X - RIM_RX},{RIM_Y} Z")


def bowl_back():
    """The inside of the bowl, seen over its front rim."""
    return (f'<ellipse cx="{BOWL_X}" cy="{RIM_Y}" rx="{RIM_RX}" ry="{RIM_RY}" fill="url(#bowl-inside)" {LINE}/>'
            f'<path d="M {BOWL_X - RIM_RX + 16},{RIM_Y - 6} A {RIM_RX - 16},{RIM_RY - 8} 0 0 1 '
            f'{BOWL_X + RIM_RX - 16},{RIM_Y - 6}" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.5"/>')


def bowl_front():
    dots = "".join(f'<ellipse cx="{f2(BOWL_X + dx)}" cy="{f2(RIM_Y + dy)}" rx="7" ry="6" fill="#ffffff" '
                   'fill-opacity="0.9"/>'
                   for dx, dy in ((-74, 12), (-38, 24), (2, 28), (42, 24), (78, 12), (-18, 42), (22, 42)))
    return (f'<ellipse cx="{BOWL_X}" cy="{FOOT_Y + 2}" rx="72" ry="7" fill="{NAVY}" fill-opacity="0.16"/>'
            f'<rect x="{BOWL_X - 40}" y="{FOOT_Y - 8}" width="80" height="10" rx="4" fill="#e0483a" {LINE}/>'
            f'<path d="{bowl_wall()}" fill="url(#bowl)" {LINE}/>'
            + dots
            + f'<path d="M {BOWL_X - RIM_RX + 14},{RIM_Y + 14} Q {BOWL_X - 84},{RIM_Y + 48} {BOWL_X - 50},{FOOT_Y - 12}" '
            'fill="none" stroke="#ffffff" stroke-width="6" stroke-opacity="0.5" stroke-linecap="round"/>'
            f'<path d="M {BOWL_X - RIM_RX},{RIM_Y} A {RIM_RX},{RIM_RY} 0 0 0 {BOWL_X + RIM_RX},{RIM_Y}" '
            f'fill="none" stroke="#ffb3a8" stroke-width="4"/>'
            f'<path d="M {BOWL_X - RIM_RX},{RIM_Y} A {RIM_RX},{RIM_RY} 0 0 0 {BOWL_X + RIM_RX},{RIM_Y}" '
            f'fill="none" {LINE}/>')


def tilted(frame, body):
    return f'<g transform="rotate({TILTS[frame]} {PIVOT[0]} {PIVOT[1]})">{body}</g>'


def kernels_in_bowl():
    return "".join(f'<g transform="translate({f2(x)},{f2(sy(y))})">{piece(1 + k % 2)}</g>'
                   for k, (x, y) in enumerate(BOWL_SPOTS))


# ---- the vinegar bottle -------------------------------------------------------------------
# The bottle in its own frame: origin at its middle, mouth up; drawn wide for the squeeze.
BOTTLE_HALF, BOTTLE_BASE, SHOULDER, NECK_TOP, NECK_HALF = 40, 92, -30, -96, 14
POURS = [  # (tilt in degrees, anticlockwise; share of the vinegar still in the bottle; pouring)
    (0, 1.0, False), (28, 1.0, False), (58, 0.96, False), (96, 0.8, True), (116, 0.62, True)]
FULL_SURFACE = -6            # the vinegar's surface in the upright bottle
MOUTH_POURING = (580, sy(602))


def bottle_path():
    return (f"M -{NECK_HALF},{NECK_TOP} L {NECK_HALF},{NECK_TOP} L {NECK_HALF},{NECK_TOP + 24} "
            f"C {NECK_HALF},{SHOULDER - 10} {BOTTLE_HALF},{SHOULDER - 16} {BOTTLE_HALF},{SHOULDER + 8} "
            f"L {BOTTLE_HALF},{BOTTLE_BASE - 10} Q {BOTTLE_HALF},{BOTTLE_BASE} {BOTTLE_HALF - 10},{BOTTLE_BASE} "
            f"L -{BOTTLE_HALF - 10},{BOTTLE_BASE} Q -{BOTTLE_HALF},{BOTTLE_BASE} -{BOTTLE_HALF},{BOTTLE_BASE - 10} "
            f"L -{BOTTLE_HALF},{SHOULDER + 8} C -{BOTTLE_HALF},{SHOULDER - 16} -{NECK_HALF},{SHOULDER - 10} "
            f"-{NECK_HALF},{NECK_TOP + 24} Z")


def inside_bottle(x, y):
    """Whether a point of the bottle's own frame lies inside it (a close outline)."""
    if NECK_TOP <= y <= SHOULDER - 6:
        return abs(x) <= NECK_HALF
    if SHOULDER - 6 < y < SHOULDER + 8:
        return abs(x) <= NECK_HALF + (BOTTLE_HALF - NECK_HALF) * (y - SHOULDER + 6) / 14
    return SHOULDER + 8 <= y <= BOTTLE_BASE and abs(x) <= BOTTLE_HALF


CELLS = [(x, y) for x in range(-BOTTLE_HALF, BOTTLE_HALF + 1, 2) for y in range(NECK_TOP, BOTTLE_BASE + 1, 2)
         if inside_bottle(x, y)]


def wet(tilt, surface):
    """How much of the bottle lies below a level surface `surface` units under its middle."""
    c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
    return sum(1 for x, y in CELLS if -x * s + y * c >= surface)


def level_for(frame):
    """The surface that holds the frame's share of the vinegar, level in the scene."""
    tilt, share, _ = POURS[frame]
    want = share * wet(0, FULL_SURFACE)
    lo, hi = -200.0, 200.0
    for _ in range(30):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if wet(tilt, mid) > want else (lo, mid)
    return (lo + hi) / 2


def vinegar_bottle(frame, surface):
    """The bottle with its vinegar; the surface stays level in the scene, so it is
    drawn in the bottle's frame as a line turned back by the bottle's tilt."""
    tilt = POURS[frame][0]
    big = 400
    level = (f'<g transform="rotate({tilt})"><rect x="-{big / 2}" y="{f2(surface)}" width="{big}" height="{big}" '
             f'fill="url(#vinegar)"/><path d="M -{big / 2},{f2(surface)} L {big / 2},{f2(surface)}" stroke="#fff3c4" '
             'stroke-width="3"/></g>')
    label = (f'<rect x="-{BOTTLE_HALF}" y="2" width="{2 * BOTTLE_HALF}" height="54" fill="#fffaf0" {outline(2.5)}/>'
             f'<g transform="translate(0,29)"><path d="M 0,-12 C -16,-20 -24,-2 -16,10 C -10,18 -4,16 0,14 '
             f'C 4,16 10,18 16,10 C 24,-2 16,-20 0,-12 Z" fill="{TOMATO}" {outline(2)}/>'
             f'<path d="M 0,-12 Q 2,-20 6,-22" fill="none" stroke="{NAVY}" stroke-width="2.5" stroke-linecap="round"/>'
             '<path d="M 4,-18 Q 12,-24 16,-18 Q 10,-14 4,-18 Z" fill="#6bcf63" stroke="#23304a" stroke-width="1.5"/>'
             '<path d="M -10,-4 Q -12,2 -9,6" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>'
             '</g>')
    return (f'<path d="{bottle_path()}" fill="url(#glass)"/>'
            f'<g clip-path="url(#bottle-inside)">{level}</g>'
            f'<path d="M -{BOTTLE_HALF - 10},{SHOULDER + 18} L -{BOTTLE_HALF - 10},{BOTTLE_BASE - 18}" stroke="#ffffff" '
            'stroke-width="7" stroke-opacity="0.7" stroke-linecap="round"/>'
            + label
            + f'<path d="{bottle_path()}" fill="none" {LINE}/>'
            f'<ellipse cx="0" cy="{NECK_TOP}" rx="{NECK_HALF}" ry="4" fill="#fff3c4" {outline(2.5)}/>'
            f'<rect x="-{NECK_HALF + 3}" y="{NECK_TOP + 10}" width="{2 * NECK_HALF + 6}" height="8" rx="3" '
            f'fill="{SUNFLOWER}" {outline(2.5)}/>')


def bottle_place(frame):
    """Where the bottle's middle stands in the scene, and the mouth's place, for a pour frame."""
    tilt = math.radians(POURS[frame][0])
    mouth_rest = (VINEGAR[0], sy(VINEGAR[1]) + NECK_TOP)
    t = POURS[frame][0] / POURS[-1][0]
    mx = mouth_rest[0] + (MOUTH_POURING[0] - mouth_rest[0]) * t
    my = mouth_rest[1] + (MOUTH_POURING[1] - mouth_rest[1]) * t
    # the middle lies a neck's length back along the bottle from the mouth
    cx = mx + (-NECK_TOP) * math.sin(tilt)
    cy = my + (-NECK_TOP) * math.cos(tilt)
    return (cx, cy), (mx, my)


def pour_frame(frame):
    (cx, cy), (mx, my) = bottle_place(frame)
    tilt = POURS[frame][0]
    body = (f'<clipPath id="bottle-inside"><path d="{bottle_path()}"/></clipPath>'
            f'<g transform="translate({f2(cx)},{f2(cy)}) rotate({-tilt})">{vinegar_bottle(frame, level_for(frame))}</g>')
    if POURS[frame][2]:
        end_y = WATER_LEVEL + 4
        wide = 9 if frame == 4 else 6
        d = f"M {f2(mx)},{f2(my)} Q {f2(mx - 14)},{f2(my + 20)} {f2(mx - 16)},{f2(end_y)}"
        body += (f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="{wide + 5}" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="#f6d774" stroke-width="{wide}" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2" stroke-opacity="0.7" '
                 'stroke-linecap="round" transform="translate(-2,0)"/>')
    return body


# ---- the baking powder bowl and the spoon ----------------------------------------------------
PB_X = POWDER_BOWL[0]
PB_RIM = sy(528)
PB_RX, PB_RY = 78, 16
PB_FOOT = sy(462)


def powder_bowl_back():
    return f'<ellipse cx="{f2(PB_X)}" cy="{PB_RIM}" rx="{PB_RX}" ry="{PB_RY}" fill="url(#powder-bowl-inside)" {LINE}/>'


def bowl_powder():
    return (f'<clipPath id="pb-top"><rect x="{f2(PB_X - 100)}" y="{PB_RIM - 60}" width="200" height="{60 + PB_RY - 4}"/>'
            f'</clipPath><g clip-path="url(#pb-top)">{powder_cloud(PB_X, PB_RIM - 6, 130, 26)}</g>')


def powder_bowl_front():
    wall = (f"M {f2(PB_X - PB_RX)},{PB_RIM} C {f2(PB_X - PB_RX + 4)},{PB_FOOT - 16} {f2(PB_X - 44)},{PB_FOOT - 2} "
            f"{f2(PB_X - 28)},{PB_FOOT} L {f2(PB_X + 28)},{PB_FOOT} C {f2(PB_X + 44)},{PB_FOOT - 2} "
            f"{f2(PB_X + PB_RX - 4)},{PB_FOOT - 16} {f2(PB_X + PB_RX)},{PB_RIM} "
            f"A {PB_RX},{PB_RY} 0 0 1 {f2(PB_X - PB_RX)},{PB_RIM} Z")
    return (f'<ellipse cx="{f2(PB_X)}" cy="{PB_FOOT + 2}" rx="56" ry="6" fill="{NAVY}" fill-opacity="0.16"/>'
            f'<path d="{wall}" fill="url(#powder-bowl)" {LINE}/>'
            f'<path d="M {f2(PB_X - PB_RX + 12)},{PB_RIM + 12} Q {f2(PB_X - 64)},{PB_RIM + 38} {f2(PB_X - 36)},'
            f'{PB_FOOT - 8}" fill="none" stroke="#ffffff" stroke-width="5" stroke-opacity="0.5" stroke-linecap="round"/>'
            f'<path d="M {f2(PB_X - 56)},{PB_RIM + 30} L {f2(PB_X + 56)},{PB_RIM + 30}" stroke="#ffffff" '
            'stroke-width="4" stroke-opacity="0.7" stroke-dasharray="1 12" stroke-linecap="round"/>'
            f'<path d="M {f2(PB_X - PB_RX)},{PB_RIM} A {PB_RX},{PB_RY} 0 0 0 {f2(PB_X + PB_RX)},{PB_RIM}" '
            f'fill="none" {LINE}/>')


def spoon_drawing():
    """The spoon on its canvas: the scoop at SCOOP, the handle up to the hanging point."""
    w, h = SPOON_CANVAS
    sx_, sy_ = SCOOP[0], h - SCOOP[1]
    a = -50.6
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
    return (f'<g transform="translate({f2(sx_)},{f2(sy_)}) scale(1.25)">'
            + spoon(12 * ca, 12 * sa, a, False, "")
            + '</g>')


def spoon_powder():
    return powder_cloud(22, 15, 34, 14)


# ---- composing -------------------------------------------------------------------------------

DEFS = defs("glass", "water", extra=(
    EXTRA_DEFS
    + f'<clipPath id="glass-inside"><path d="{INSIDE}"/></clipPath>'
    + linear("bowl", [(0, "#ff8f80"), (1, "#e0483a")], x2=1, y2=1)
    + radial("bowl-inside", [(0, "#fff4e6"), (0.7, "#ffd9c9"), (1, "#f5a898")], cy=0.35)
    + linear("powder-bowl", [(0, "#b8a0ff"), (1, GRAPE)], x2=1, y2=1)
    + radial("powder-bowl-inside", [(0, "#f4efff"), (1, "#cdbfff")], cy=0.35)
    + linear("powder", [(0, "#ffffff"), (1, "#e3ebf5")])
    + linear("vinegar", [(0, "#fbe79a", 0.9), (1, "#e9c24f", 0.9)])
))


def window(out, name, centre, w, h, body):
    """An image showing the w x h window of the scene centred on a design point."""
    write(out, f"{name}.svg", scene_window(w, h, centre[0], centre[1], DEFS + body))


def canvas(out, name, w, h, body, scale=1.0, at=None):
    """A drawing of the scene centred on `at` (design), scaled onto its own w x h canvas."""
    x, y = at[0], sy(at[1])
    g = (f'<g transform="translate({w / 2},{h / 2}) scale({scale}) translate({f2(-x)},{f2(-y)})">'
         f'{body}</g>')
    write(out, f"{name}.svg", svg(w, h, DEFS + g))


def detail_screen(out):
    notes = (note(232, 330, 2.2, GRAPE) + note(800, 300, 1.9, TOMATO) + note(846, 520, 1.5, BLUE)
             + note(190, 560, 1.6, "#6bcf63"))
    moves = (f'<g fill="none" stroke="{NAVY}" stroke-width="5" stroke-linecap="round">'
             '<path d="M 328,520 q -10,10 0,20 M 316,512 q -16,18 0,36"/>'
             '<path d="M 696,450 q 10,10 0,20 M 708,442 q 16,18 0,36"/>'
             '<path d="M 466,300 l -8,-12 M 512,290 l 0,-14 M 558,300 l 8,-12"/></g>')
    dancing = "".join(f'<g transform="translate({f2(x)},{f2(sy(y))}) rotate({a})">{piece(1 + k % 2)}</g>'
                      for k, ((x, y), a) in enumerate(zip(GLASS_SPOTS, (20, -30, 40, -10, 60, -50, 15, -20, 35, -40,
                                                                         10, -60, 25, -15, 45))))
    lifted = "".join(f'<g transform="translate({x},{sy(y)}) rotate({a})">{piece(k)}</g>'
                     for x, y, a, k in ((478, 500, 30, 1), (548, 470, -25, 2), (500, 448, 70, 2)))
    glass = glass_back() + water(True) + dancing + lifted + glass_front()
    picture = (DEFS + f'<g transform="translate(512,522) scale(1.6,1.55) translate({-GX},{-sy(GLASS[1])})">'
               f'{glass}</g>' + notes + moves)
    detail_card(out, 4, "Dancing Popcorn", picture)


def main(out):
    window(out, "3_glass_back", GLASS, 232, 284, glass_back())
    window(out, "3_water_back", GLASS, 232, 284, water(False))
    window(out, "water_up", GLASS, 232, 284, water(True))
    window(out, "3_glass_up", GLASS, 232, 284, glass_front())
    window(out, "33_baking_powder", GLASS_POWDER, 180, 84, glass_powder())
    for kind in (1, 2):
        write(out, f"corn_{kind}.svg", svg(48, 42, DEFS + f'<g transform="translate(24,21)">{piece(kind)}</g>'))
    for frame in (1, 2, 3):
        window(out, f"popcorn_bowl_ani_{frame}_back", BOWL, 330, 300, tilted(frame, bowl_back()))
        window(out, f"popcorn_bowl_ani_{frame}_up", BOWL, 330, 300, tilted(frame, bowl_front()))
    window(out, "vinegar_bottle_use", VINEGAR, 340, 360, pour_frame(0))
    for frame in (1, 2, 3, 4):
        window(out, f"vinegar_bottle_use_{frame}", VINEGAR, 340, 360, pour_frame(frame))
    window(out, "baking_powder_bowl_back", POWDER_BOWL, 190, 120, powder_bowl_back())
    window(out, "3_baking_powder", POWDER_BOWL, 190, 120, bowl_powder())
    window(out, "baking_powder_bowl_up", POWDER_BOWL, 190, 120, powder_bowl_front())
    w, h = SPOON_CANVAS
    write(out, "3_spoon-use_2.svg", svg(w, h, DEFS + spoon_drawing()))
    write(out, "baking_powder.svg", svg(44, 30, DEFS + spoon_powder()))
    # Shelf items: the same drawings, smaller.
    full_glass = glass_back() + water(False) + glass_front()
    canvas(out, "3_glass_panel", 150, 174, full_glass, 0.6, GLASS)
    bowl = bowl_back() + kernels_in_bowl() + bowl_front()
    canvas(out, "popcorn_bowl_panel", 170, 120, bowl, 0.72, (BOWL_X, 640))
    (cx, cy), _ = bottle_place(0)
    canvas(out, "vinegar_bottle_panel", 96, 170, pour_frame(0), 0.8, (cx, sy(cy) - 0))
    write(out, "3_spoon_panel.svg", svg(w, h, DEFS + f'<g transform="translate({w / 2},{h / 2}) scale(0.85) '
                                        f'translate({-w / 2},{-h / 2})">{spoon_drawing()}'
                                        f'<g transform="translate({f2(SCOOP[0] - 22)},{f2(h - SCOOP[1] - 15)})">'
                                        f'{spoon_powder()}</g></g>'))
    pb = powder_bowl_back() + bowl_powder() + powder_bowl_front()
    canvas(out, "baking_powder_bowl_panel", 170, 124, pb, 0.95, (PB_X, 510))
    detail_screen(out)


if __name__ == "__main__":
    main(sys.argv[1])
