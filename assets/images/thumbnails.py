#!/usr/bin/env python3
"""The twelve cards of the level-select row, "level_1" .. "level_12".

Each card is a little picture of its experiment standing on the wooden table
of the experiment room, with the experiment's number in a badge and a short
title in the game's face underneath. All cards share one size, so the row's
spacing stays even.

The row is shown at 0.8 inside the screen's 80 % squeeze, so each card is
drawn in a 500 x 400 frame and stretched 1.2 times wider onto its 600 x 400
canvas: in the game it shows about 384 x 320 and looks the right shape.

The tornado card borrows tornado.py's bottles, and the other bottles are its
bottle too, so the game's bottles look the same everywhere.

usage: thumbnails.py OUT_DIR
"""

import math
import sys

import tornado
from svgkit import (FACE, GRAPE, LEAF, LINE, NAVY, SQUEEZE_COMPENSATION, SUNFLOWER, TOMATO, WATER,
                    centred_text, f2, linear, outline, radial, svg, write)

W, H = 600, 400            # the canvas
FW = W / SQUEEZE_COMPENSATION   # the frame the card is drawn in: 500 x 400
PIC = (18, 18, FW - 18, 306)    # the picture's window
TABLE = 244                # the table's back edge in the picture
FLOOR = 272                # where things stand on the table
ORANGE = "#ff9f43"
BLUE = "#3fa9e8"
COPPER = "#e08a3c"


def line(w):
    return outline(w)


# ---- shared pieces --------------------------------------------------------------

def shadow(cx, w, y=FLOOR + 2):
    return f'<ellipse cx="{f2(cx)}" cy="{f2(y)}" rx="{f2(w / 2)}" ry="8" fill="{NAVY}" fill-opacity="0.18"/>'


def tumbler(cx, top, half_top, half_bottom, bottom=FLOOR):
    return (f"M {f2(cx - half_top)},{f2(top)} L {f2(cx + half_top)},{f2(top)} "
            f"L {f2(cx + half_bottom)},{f2(bottom - 8)} Q {f2(cx + half_bottom)},{f2(bottom)} "
            f"{f2(cx + half_bottom - 8)},{f2(bottom)} L {f2(cx - half_bottom + 8)},{f2(bottom)} "
            f"Q {f2(cx - half_bottom)},{f2(bottom)} {f2(cx - half_bottom)},{f2(bottom - 8)} Z")


def glass(gid, cx, top, half_top, half_bottom, inside="", bottom=FLOOR):
    """A drinking glass: its back, what is in it (clipped), its shine and rim."""
    d = tumbler(cx, top, half_top, half_bottom, bottom)
    return (
        f'<clipPath id="{gid}"><path d="{d}"/></clipPath>'
        f'<path d="{d}" fill="url(#glass)"/>'
        f'<g clip-path="url(#{gid})">{inside}</g>'
        f'<path d="M {f2(cx - half_top + 14)},{f2(top + 18)} L {f2(cx - half_bottom + 12)},{f2(bottom - 18)}" '
        'stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-opacity="0.8"/>'
        f'<path d="{d}" fill="none" {LINE}/>'
        f'<ellipse cx="{f2(cx)}" cy="{f2(top)}" rx="{f2(half_top)}" ry="6" fill="#ffffff" fill-opacity="0.5" '
        f'{line(2.5)}/>'
    )


def water_in(cx, level, half, bottom=FLOOR):
    return (f'<rect x="{f2(cx - half - 10)}" y="{f2(level)}" width="{f2(2 * half + 20)}" '
            f'height="{f2(bottom - level + 4)}" fill="url(#water)"/>'
            f'<ellipse cx="{f2(cx)}" cy="{f2(level)}" rx="{f2(half)}" ry="5" fill="#c8f1ff" '
            'stroke="#ffffff" stroke-width="1.5"/>')


def bottle(cx, scale, inside="", cap=LEAF):
    """The game's plastic bottle (tornado.py's), standing on the table."""
    ty = FLOOR - tornado.BASE * scale
    return (
        f'<g transform="translate({f2(cx)},{f2(ty)}) scale({scale})">'
        + tornado.bottle_back(False) + inside + tornado.bottle_front(False)
        + (f'<rect x="-17" y="{tornado.MOUTH - 13}" width="34" height="15" rx="4" fill="{cap}" {line(2.5)}/>'
           '<path d="M -10,20 L -10,28 M -3,20 L -3,28 M 4,20 L 4,28 M 11,20 L 11,28" stroke="#ffffff" '
           'stroke-opacity="0.6" stroke-width="2"/>' if cap else "")
        + '</g>'
    )


def sparkle(x, y, s, colour="#ffffff"):
    return (f'<path d="M 0,-12 L 3.5,-3.5 L 12,0 L 3.5,3.5 L 0,12 L -3.5,3.5 L -12,0 L -3.5,-3.5 Z" '
            f'transform="translate({f2(x)},{f2(y)}) scale({s})" fill="{colour}" {line(2)}/>')


def puffs(circles, fill, edge=3):
    """A soft lumpy shape made of circles: navy edge all round, no seams inside."""
    under = "".join(f'<circle cx="{f2(x)}" cy="{f2(y)}" r="{f2(r + edge / 2)}"/>' for x, y, r in circles)
    over = "".join(f'<circle cx="{f2(x)}" cy="{f2(y)}" r="{f2(r - edge / 2)}"/>' for x, y, r in circles)
    return f'<g fill="{NAVY}">{under}</g><g fill="{fill}">{over}</g>'


def arrow(x, y, angle, s=1.0, colour=SUNFLOWER):
    d = "M 0,-18 L 14,0 L 5,0 L 5,16 L -5,16 L -5,0 L -14,0 Z"
    return (f'<path d="{d}" transform="translate({f2(x)},{f2(y)}) rotate({angle}) scale({s})" '
            f'fill="{colour}" {line(2.5)}/>')


def hose(d, colour, width=10):
    return (f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="{width + 5}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" '
            'stroke-opacity="0.5" transform="translate(-2,-2)"/>')


# ---- the twelve pictures -----------------------------------------------------------

def smoke_bubble(cx, cy, r, gid):
    swirl = (f'M {f2(cx - r * 0.6)},{f2(cy + r * 0.2)} q {f2(r * 0.3)},{f2(-r * 0.5)} {f2(r * 0.6)},{f2(-r * 0.1)} '
             f'q {f2(r * 0.3)},{f2(r * 0.4)} {f2(r * 0.6)},{f2(-r * 0.2)}')
    return (
        f'<clipPath id="{gid}"><circle cx="{f2(cx)}" cy="{f2(cy)}" r="{f2(r)}"/></clipPath>'
        f'<circle cx="{f2(cx)}" cy="{f2(cy)}" r="{f2(r)}" fill="url(#smoke)"/>'
        f'<g clip-path="url(#{gid})">'
        + puffs([(cx - r * 0.3, cy + r * 0.45, r * 0.45), (cx + r * 0.25, cy + r * 0.5, r * 0.5),
                 (cx + r * 0.05, cy + r * 0.1, r * 0.38)], "#f4f7fb", 0)
        + f'<path d="{swirl}" fill="none" stroke="#a9b5c8" stroke-width="3" stroke-linecap="round"/></g>'
        f'<circle cx="{f2(cx)}" cy="{f2(cy)}" r="{f2(r)}" fill="none" {line(3)}/>'
        f'<path d="M {f2(cx - r * 0.7)},{f2(cy - r * 0.2)} A {f2(r * 0.72)},{f2(r * 0.72)} 0 0 1 '
        f'{f2(cx - r * 0.2)},{f2(cy - r * 0.68)}" fill="none" stroke="#ffffff" stroke-width="6" '
        'stroke-linecap="round"/>'
        f'<path d="M {f2(cx + r * 0.2)},{f2(cy + r * 0.9)} A {f2(r * 0.92)},{f2(r * 0.92)} 0 0 0 '
        f'{f2(cx + r * 0.88)},{f2(cy + r * 0.15)}" fill="none" stroke="#ff9fe0" stroke-width="4" '
        'stroke-linecap="round" stroke-opacity="0.8"/>'
    )


def bouncing_bubbles():
    bucket = tumbler(104, 150, 56, 44)
    smoke = puffs([(80, 142, 16), (104, 134, 20), (130, 142, 15), (60, 150, 10), (150, 150, 10)], "#f4f7fb", 3)
    return (
        shadow(104, 110) + shadow(372, 190, FLOOR)
        # a folded towel on the table, for the bubbles to bounce on
        + f'<path d="M 282,250 L 462,250 L 470,282 L 274,282 Z" fill="{GRAPE}" {LINE}/>'
        '<path d="M 290,262 L 458,262 M 284,272 L 464,272" stroke="#c2a6ff" stroke-width="4"/>'
        # the bucket of hot water and dry ice, smoking, with its lid and hose
        + smoke
        + '<g fill="none" stroke-linecap="round">'
        + "".join(f'<path d="{d}" stroke="{NAVY}" stroke-width="10"/><path d="{d}" stroke="#f4f7fb" stroke-width="6"/>'
                  for d in ("M 64,130 Q 50,110 66,96 Q 80,84 68,66", "M 146,130 Q 160,112 150,98"))
        + '</g>'
        + f'<path d="{bucket}" fill="url(#metal)" {LINE}/>'
        '<path d="M 58,170 L 64,252" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.7"/>'
        f'<path d="M 52,196 L 156,196" stroke="{NAVY}" stroke-width="2" stroke-opacity="0.4"/>'
        f'<ellipse cx="104" cy="150" rx="60" ry="10" fill="#dfe6f2" {LINE}/>'
        f'<rect x="94" y="132" width="20" height="14" rx="4" fill="#9aa6ba" {line(2.5)}/>'
        + hose("M 104,132 Q 104,60 170,58 Q 212,58 220,96", "#6bcf63")
        + f'<path d="M 208,94 L 232,94 L 236,110 L 204,110 Z" fill="{SUNFLOWER}" {line(2.5)}/>'
        # the bubbles full of smoke: one just blown, one bouncing on the towel
        + smoke_bubble(222, 138, 26, "sb1")
        + '<path d="M 248,150 Q 300,60 350,150" fill="none" stroke="#ffffff" stroke-width="5" '
        'stroke-dasharray="2 14" stroke-linecap="round"/>'
        + smoke_bubble(372, 204, 50, "sb2")
        + f'<path d="M 316,238 L 304,230 M 318,226 L 302,222 M 428,238 L 440,230 M 426,226 L 442,222" '
        f'fill="none" stroke="{NAVY}" stroke-width="3.5" stroke-linecap="round"/>'
        + sparkle(440, 120, 1.0) + sparkle(300, 70, 0.7, SUNFLOWER)
    )


def balloon_fountain():
    cx, scale = 236, 1.05
    mouth = FLOOR - (tornado.BASE - tornado.MOUTH) * scale
    inside = (tornado.water_lower(84)
              # the straw reaches down into the water; air from the balloon presses on it
              + '<path d="M 0,150 L 0,10" stroke="#23304a" stroke-width="9" stroke-linecap="round"/>'
              '<path d="M 0,150 L 0,10" stroke="#ffffff" stroke-width="5.5" stroke-linecap="round"/>'
              + "".join(f'<path d="M {x},66 l 0,12 M {x - 7},72 l 7,7 l 7,-7" fill="none" stroke="#ffffff" '
                        'stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>' for x in (-24, 24)))
    top = 96                                   # the straw's open end
    straw = f"M {cx},{f2(mouth - 8)} L {cx},{top}"
    jets = (f"M {cx},{top} L {cx},40", f"M {cx},42 Q {cx - 40},16 {cx - 74},90",
            f"M {cx},42 Q {cx + 44},14 {cx + 84},96", f"M {cx},46 Q {cx - 20},30 {cx - 36},70",
            f"M {cx},46 Q {cx + 24},28 {cx + 42},74")
    water = "".join(
        f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="{w + 5}" stroke-linecap="round"/>'
        f'<path d="{d}" fill="none" stroke="{WATER}" stroke-width="{w}" stroke-linecap="round"/>'
        for d, w in zip(jets, (9, 6, 6, 4, 4)))
    shine = f'<path d="M {cx - 1},{top - 6} L {cx - 1},50" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>'
    drops = "".join(f'<path d="M 0,-7 Q 6,0 5,3 A 5,5 0 0 1 -5,3 Q -6,0 0,-7 Z" transform="translate({x},{y})" '
                    f'fill="{WATER}" {line(2)}/>'
                    for x, y in ((cx - 84, 112), (cx - 62, 128), (cx + 96, 118), (cx + 74, 140), (cx - 44, 92),
                                 (cx + 52, 98)))
    return (
        shadow(cx, 110)
        + bottle(cx, scale, inside, cap="#3fa9e8")
        + f'<path d="{straw}" fill="none" stroke="{NAVY}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="{straw}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="{straw}" fill="none" stroke="{TOMATO}" stroke-width="6" stroke-dasharray="4 6"/>'
        + water + shine + drops
        # the blown-up balloon on its own tube through the cap
        + hose(f"M {cx - 10},{f2(mouth - 4)} Q {cx - 30},{f2(mouth - 20)} {cx - 62},{f2(mouth - 18)}", "#ffffff", 7)
        + f'<path d="M {cx - 68},{f2(mouth - 6)} L {cx - 62},{f2(mouth - 26)} L {cx - 54},{f2(mouth - 12)} Z" '
        f'fill="{TOMATO}" {line(2.5)}/>'
        f'<ellipse cx="{cx - 112}" cy="{f2(mouth - 14)}" rx="50" ry="42" transform="rotate(-12 {cx - 112} '
        f'{f2(mouth - 14)})" fill="url(#balloon)" {LINE}/>'
        f'<path d="M {cx - 146},{f2(mouth - 28)} Q {cx - 138},{f2(mouth - 46)} {cx - 120},{f2(mouth - 50)}" '
        'fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
        + sparkle(420, 200, 0.8, SUNFLOWER) + sparkle(80, 220, 0.7)
    )


def snowflake(x, y, r, colour):
    """Six arms, each with a little V across it."""
    def at(dist, a):
        return f"{f2(dist * math.cos(a))},{f2(dist * math.sin(a))}"

    def v(a):
        mid = (0.55 * r * math.cos(a), 0.55 * r * math.sin(a))
        ends = [(mid[0] + 0.28 * r * math.cos(a + k), mid[1] + 0.28 * r * math.sin(a + k)) for k in (1, -1)]
        return (f"M {f2(ends[0][0])},{f2(ends[0][1])} L {f2(mid[0])},{f2(mid[1])} "
                f"L {f2(ends[1][0])},{f2(ends[1][1])}")
    arms = " ".join(f"M 0,0 L {at(r, a)} {v(a)}" for a in (math.pi * k / 3 for k in range(6)))
    return (f'<g transform="translate({f2(x)},{f2(y)})" fill="none" stroke-linecap="round" stroke-linejoin="round">'
            f'<path d="{arms}" stroke="{NAVY}" stroke-width="8"/>'
            f'<path d="{arms}" stroke="{colour}" stroke-width="4"/></g>')


def snowstorm():
    cx, top, half = 226, 120, 66
    # inside the glass: the polymer swollen into snow, tinted by the coloured water
    def star6(x, y, r, c):
        d = " ".join(f"M {f2(x - r * math.cos(a))},{f2(y - r * math.sin(a))} L {f2(x + r * math.cos(a))},"
                     f"{f2(y + r * math.sin(a))}" for a in (0, math.pi / 3, 2 * math.pi / 3))
        return f'<path d="{d}" stroke="{c}" stroke-width="2.5" stroke-linecap="round"/>'
    snow = ('<rect x="150" y="110" width="160" height="170" fill="url(#coloured-snow)"/>'
            + "".join(star6(x, y, r, "#ffffff") for x, y, r in (
                (180, 250, 6), (214, 262, 5), (252, 246, 7), (276, 262, 5), (196, 222, 5), (236, 214, 6),
                (270, 226, 5), (182, 188, 6), (220, 176, 5), (258, 186, 7), (206, 150, 5), (246, 146, 6),
                (280, 158, 5), (172, 148, 4))))
    heap = puffs([(186, 118, 18), (214, 106, 22), (246, 106, 22), (274, 118, 16), (230, 90, 16)], "#ffffff", 3)
    flecks = ""
    # a little cup pouring coloured water onto it
    cup = ('<g transform="translate(360,74) rotate(-50)">'
           '<clipPath id="cup-in"><path d="M -22,-26 L 22,-26 L 18,26 L -18,26 Z"/></clipPath>'
           '<path d="M -22,-26 L 22,-26 L 18,26 L -18,26 Z" fill="url(#glass)"/>'
           f'<rect x="-30" y="-4" width="60" height="34" fill="{BLUE}" fill-opacity="0.85" clip-path="url(#cup-in)"/>'
           f'<path d="M -22,-26 L 22,-26 L 18,26 L -18,26 Z" fill="none" {LINE}/></g>')
    pour = "M 336,78 Q 316,86 306,104"
    wind = ('<g fill="none" stroke="#9fd8ff" stroke-width="6" stroke-linecap="round">'
            '<path d="M 74,120 Q 100,80 140,96"/><path d="M 60,186 Q 96,150 128,176"/>'
            '<path d="M 360,186 Q 400,160 430,190"/><path d="M 380,240 Q 410,214 452,228"/></g>')
    # the snow bursting out of the glass and whirling round it
    flakes = "".join(snowflake(x, y, r, c) for x, y, r, c in (
        (150, 64, 18, "#ff9fc8"), (226, 40, 16, "#9fd8ff"), (300, 58, 14, "#fff1a8"), (104, 128, 16, "#c2f0bb"),
        (430, 140, 18, "#c2a6ff"), (96, 214, 14, "#9fd8ff"), (340, 214, 15, "#ff9fc8"), (440, 232, 12, "#fff1a8"),
        (436, 52, 12, "#ffffff"), (64, 60, 10, "#fff1a8")))
    burst = ('<g fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round">'
             '<path d="M 196,84 L 176,70 M 226,72 L 226,58 M 258,82 L 276,70"/></g>')
    return (
        shadow(cx, 140)
        + glass("snow-glass", cx, top, half, 56, snow)
        + heap + flecks
        + f'<path d="{pour}" fill="none" stroke="{NAVY}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="{pour}" fill="none" stroke="{BLUE}" stroke-width="5" stroke-linecap="round"/>'
        + cup + wind + burst + flakes
    )


def popcorn(x, y, s, a=0):
    bits = [(-8, -4, 9), (6, -8, 9), (10, 5, 8), (-4, 8, 8), (0, -1, 7)]
    return (f'<g transform="translate({f2(x)},{f2(y)}) rotate({a}) scale({s})">'
            + puffs(bits, "#fffbea", 2.5)
            + f'<path d="M -3,2 Q 2,8 7,2" fill="#ffbf3f" stroke="{NAVY}" stroke-width="2"/>'
            '<circle cx="-6" cy="-6" r="2.5" fill="#ffffff"/></g>')


def note(x, y, s, colour):
    return (f'<g transform="translate({f2(x)},{f2(y)}) scale({s}) rotate(-10)">'
            f'<path d="M 4,-24 L 4,6 M 4,-24 Q 14,-16 20,-20" fill="none" stroke="{NAVY}" stroke-width="7" '
            'stroke-linecap="round"/>'
            f'<path d="M 4,-24 L 4,6 M 4,-24 Q 14,-16 20,-20" fill="none" stroke="{colour}" stroke-width="3" '
            'stroke-linecap="round"/>'
            f'<ellipse cx="-3" cy="7" rx="9" ry="7" fill="{colour}" {line(2.5)}/></g>')


def dancing_popcorn():
    cx = 250
    bubbles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" fill-opacity="0.4" stroke="#ffffff" '
                      'stroke-width="1.8"/>'
                      for x, y, r in ((206, 250, 4), (228, 214, 3), (280, 236, 5), (300, 190, 3), (214, 160, 4),
                                      (264, 140, 3), (238, 180, 5), (292, 126, 4), (198, 120, 3), (256, 262, 3)))
    inside = water_in(cx, 104, 76) + bubbles
    moves = (f'<g fill="none" stroke="{NAVY}" stroke-width="3" stroke-linecap="round">'
             '<path d="M 196,226 q -6,6 0,12 M 190,222 q -9,10 0,20"/>'
             '<path d="M 304,158 q 6,6 0,12 M 310,154 q 9,10 0,20"/>'
             '<path d="M 218,78 l -6,-8 M 240,72 l 0,-10 M 262,78 l 6,-8"/></g>')
    return (
        shadow(cx, 160)
        + glass("tall", cx, 82, 80, 62, inside)
        + popcorn(224, 232, 1.2, 20) + popcorn(282, 172, 1.25, -30) + popcorn(222, 138, 1.2, 60)
        + popcorn(262, 100, 1.3, 10) + moves
        + popcorn_box(404, FLOOR)
        + note(110, 110, 1.3, GRAPE) + note(380, 70, 1.1, TOMATO) + note(450, 110, 0.9, BLUE)
        + note(80, 210, 0.9, LEAF)
    )


def popcorn_box(cx, bottom):
    """The red and white striped box everyone knows popcorn from, heaped full."""
    top = bottom - 84
    box = f"M {cx - 38},{top} L {cx + 38},{top} L {cx + 28},{bottom} L {cx - 28},{bottom} Z"
    stripes = "".join(f'<path d="M {cx + k * 19 - 5},{top} L {cx + k * 14 - 4},{bottom} L {cx + k * 14 + 4},{bottom} '
                      f'L {cx + k * 19 + 5},{top} Z" fill="{TOMATO}"/>' for k in (-2, -1, 0, 1, 2))
    heap = [(cx - 26, top - 6), (cx - 8, top - 14), (cx + 12, top - 12), (cx + 28, top - 4), (cx, top - 2),
            (cx - 16, top - 26), (cx + 6, top - 30), (cx + 22, top - 22)]
    return (shadow(cx, 70)
            + "".join(popcorn(x, y, 0.9, 40 * i) for i, (x, y) in enumerate(heap))
            + f'<clipPath id="box"><path d="{box}"/></clipPath>'
            f'<path d="{box}" fill="#ffffff"/><g clip-path="url(#box)">{stripes}</g>'
            f'<path d="{box}" fill="none" {LINE}/>')


def helix(x0, x1, cy, rx, ry, pitch):
    """The copper coil lying along the table: its back and front halves."""
    back, front = [], []
    turns = int((x1 - x0) / pitch)
    for k in range(turns):
        for half, out in ((0, front), (1, back)):
            pts = []
            for i in range(13):
                th = math.pi * (half + i / 12)
                x = x0 + pitch * (k + th / (2 * math.pi)) + rx * math.sin(th)
                y = cy - ry * math.cos(th)
                pts.append(f"{f2(x)},{f2(y)}")
            out.append("M " + " L ".join(pts))
    return " ".join(back), " ".join(front)


def bolt(x, y, s, a=0):
    return (f'<path d="M 2,-16 L -8,2 L 0,2 L -4,16 L 8,-4 L 0,-4 Z" transform="translate({x},{y}) rotate({a}) '
            f'scale({s})" fill="{SUNFLOWER}" {line(2)}/>')


def electric_train():
    cy = 190
    back, front = helix(36, 470, cy, 13, 52, 28)
    battery = (
        # magnets on both ends, the battery between them
        f'<rect x="176" y="154" width="24" height="72" rx="7" fill="url(#silver)" {line(3)}/>'
        f'<rect x="316" y="154" width="24" height="72" rx="7" fill="url(#silver)" {line(3)}/>'
        f'<rect x="200" y="162" width="76" height="56" fill="#3a3f4f" {line(3)}/>'
        f'<rect x="276" y="162" width="40" height="56" fill="{SUNFLOWER}" {line(3)}/>'
        '<path d="M 206,174 L 308,174" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.5"/>'
        f'<path d="M 286,192 L 306,192 M 296,182 L 296,202" stroke="{NAVY}" stroke-width="4.5" stroke-linecap="round"/>'
        f'<path d="M 218,192 L 236,192" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round"/>'
    )
    lines = "M 90,172 L 164,172 M 64,192 L 166,192 M 96,210 L 164,210"
    speed = (f'<g stroke-linecap="round"><path d="{lines}" stroke="{NAVY}" stroke-width="8"/>'
             f'<path d="{lines}" stroke="#ffffff" stroke-width="4"/></g>')
    return (
        shadow(252, 440, FLOOR - 22)
        + f'<path d="{back}" fill="none" stroke="{NAVY}" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="{back}" fill="none" stroke="#a8602a" stroke-width="3.5" stroke-linecap="round"/>'
        + speed + battery
        + f'<path d="{front}" fill="none" stroke="{NAVY}" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="{front}" fill="none" stroke="{COPPER}" stroke-width="3.5" stroke-linecap="round"/>'
        + bolt(190, 110, 1.3, -10) + bolt(330, 110, 1.3, 14) + bolt(420, 84, 0.9, 20)
        + arrow(400, 58, 90, 1.3)
    )


def hex_nut(x, y, r, a):
    pts = " L ".join(f"{f2(r * math.cos(math.pi / 3 * k))},{f2(r * math.sin(math.pi / 3 * k))}" for k in range(6))
    hole = r * 0.42
    ring = f"A {f2(hole)},{f2(hole)} 0 1 0"
    d = f"M {pts} Z M {f2(hole)},0 {ring} {f2(-hole)},0 {ring} {f2(hole)},0 Z"
    return (f'<g transform="translate({f2(x)},{f2(y)}) rotate({a})">'
            f'<path d="{d}" fill="url(#silver)" fill-rule="evenodd" {line(3)}/>'
            f'<path d="M {f2(-r * 0.6)},{f2(-r * 0.5)} L {f2(-r * 0.2)},{f2(-r * 0.75)}" stroke="#ffffff" '
            'stroke-width="3" stroke-linecap="round"/></g>')


def balancing_nuts():
    cx, top = 220, 128
    magnet = (
        '<g transform="translate(384,84) rotate(24) scale(1.05)">'
        f'<path d="M -38,36 L -38,-4 A 38,38 0 0 1 38,-4 L 38,36 L 16,36 L 16,-4 A 16,16 0 0 0 -16,-4 L -16,36 Z" '
        f'fill="{TOMATO}" {LINE}/>'
        f'<rect x="-38" y="28" width="22" height="18" fill="url(#silver)" {line(2.5)}/>'
        f'<rect x="16" y="28" width="22" height="18" fill="url(#silver)" {line(2.5)}/>'
        '<path d="M -28,-10 A 28,28 0 0 1 -8,-28" fill="none" stroke="#ffffff" stroke-width="5" '
        'stroke-linecap="round" stroke-opacity="0.8"/></g>')
    field = (f'<g fill="none" stroke="{GRAPE}" stroke-width="4" stroke-linecap="round" stroke-dasharray="3 10">'
             '<path d="M 332,124 Q 322,110 312,104"/><path d="M 362,128 Q 356,104 322,90"/>'
             '<path d="M 318,98 Q 230,44 150,94"/></g>')
    wobble = (f'<g fill="none" stroke="{NAVY}" stroke-width="3" stroke-linecap="round">'
              '<path d="M 118,96 q -8,8 0,16 M 110,90 q -12,14 0,28"/></g>')
    return (
        shadow(cx, 140)
        + glass("nuts-glass", cx, top, 72, 58, water_in(cx, 190, 70))
        + hex_nut(144, top - 18, 24, 28) + hex_nut(298, top - 18, 24, -22)
        + field + wobble + magnet
        + sparkle(420, 190, 0.8) + sparkle(100, 60, 0.8, SUNFLOWER)
    )


def milk_carton():
    """A milk carton with cow spots, tipped over to pour."""
    spots = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{NAVY}"/>'
                    for x, y, rx, ry in ((-16, 58, 9, 7), (18, 62, 7, 5), (20, 8, 6, 5), (-22, 20, 5, 4)))
    drop = "M 0,12 Q 14,28 12,36 A 12,12 0 0 1 -12,36 Q -14,28 0,12 Z"
    return (
        '<g transform="translate(140,112) rotate(38)">'
        f'<path d="M -32,-6 L 32,-6 L 32,76 L -32,76 Z" fill="#ffffff" {LINE}/>'
        f'<path d="M -32,-6 L -16,-40 L 16,-40 L 32,-6 Z" fill="{BLUE}" {LINE}/>'
        f'<rect x="-18" y="-50" width="36" height="11" rx="2" fill="#ffffff" {line(2.5)}/>'
        + spots
        + f'<path d="{drop}" fill="{BLUE}" {line(2.5)}/>'
        '<path d="M -4,26 Q -8,32 -6,38" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
        '<path d="M -24,4 L -24,66" stroke="#e3ecf7" stroke-width="6" stroke-linecap="round"/>'
        '</g>'
    )


def milk_and_soda():
    # the soda has split: clear and yellowish on top, brown curds settled below
    curd_top = "M -50,124 Q -40,114 -30,122 Q -20,112 -8,120 Q 4,110 14,120 Q 26,112 36,121 Q 44,114 50,120"
    inside = (
        '<g clip-path="url(#inside-low)">'
        '<rect x="-50" y="62" width="100" height="64" fill="#f6c867" fill-opacity="0.7"/>'
        f'<path d="{curd_top} L 50,180 L -50,180 Z" fill="#9a6335" stroke="{NAVY}" stroke-width="2"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c99a6a"/>'
                  for x, y, r in ((-26, 136, 5), (-6, 146, 4), (16, 134, 5), (30, 150, 4), (-34, 154, 3.5),
                                  (6, 160, 3.5)))
        + '<ellipse cx="0" cy="62" rx="43" ry="4" fill="#ffe6a8" stroke="#ffffff" stroke-width="1.5"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#ffffff" fill-opacity="0.8"/>'
                  for x, y in ((-20, 80), (14, 92), (-4, 104), (24, 74), (32, 102)))
        + '</g>'
        # the soda's label, round the shoulder
        f'<path d="M -40,66 Q 0,72 40,66 L 42,86 Q 0,92 -42,86 Z" fill="{TOMATO}" {line(2.5)}/>'
        '<path d="M -36,80 Q -16,70 0,78 Q 16,86 36,74" fill="none" stroke="#ffffff" stroke-width="3" '
        'stroke-linecap="round"/>')
    stream = "M 186,74 Q 256,48 300,86"
    return (
        shadow(310, 120)
        + bottle(310, 1.3, inside, cap=None)
        + f'<path d="{stream}" fill="none" stroke="{NAVY}" stroke-width="13" stroke-linecap="round"/>'
        f'<path d="{stream}" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
        + milk_carton()
        + sparkle(430, 80, 0.9, SUNFLOWER) + sparkle(110, 220, 0.7)
    )


def flame(x, y, s, outer="#ff8a1f", inner=SUNFLOWER):
    d = "M 0,0 C -14,-2 -16,-18 -8,-30 C -6,-20 -2,-22 0,-40 C 6,-26 16,-20 10,-4 C 8,0 4,0 0,0 Z"
    return (f'<g transform="translate({f2(x)},{f2(y)}) scale({s})">'
            f'<path d="{d}" fill="{outer}" {line(2.5)}/>'
            f'<path d="{d}" transform="translate(0,-2) scale(0.55)" fill="{inner}"/></g>')


def foam(x, y, s):
    bits = [(-16, 4, 12), (0, -6, 14), (16, 4, 12), (-4, 10, 11), (10, -14, 9), (-14, -10, 8)]
    return (f'<g transform="translate({f2(x)},{f2(y)}) scale({s})">' + puffs(bits, "#ffffff", 3)
            + '<circle cx="-2" cy="-8" r="4" fill="#c4e9ff"/><circle cx="12" cy="2" r="3" fill="#c4e9ff"/>'
            '<circle cx="-14" cy="2" r="3" fill="#ffd0f0"/></g>')


def flammable_gas():
    bucket = tumbler(110, 176, 60, 48)
    lighter = (
        '<g transform="translate(446,214) rotate(36)">'
        f'<rect x="-18" y="-14" width="82" height="30" rx="12" fill="{GRAPE}" {LINE}/>'
        f'<rect x="-104" y="-6" width="88" height="12" rx="4" fill="url(#silver)" {line(2.5)}/>'
        f'<rect x="6" y="14" width="14" height="16" rx="4" fill="{SUNFLOWER}" {line(2.5)}/>'
        '<path d="M -6,-6 L 52,-6" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>'
        '</g>')
    return (
        shadow(110, 124)
        + puffs([(70, 176, 16), (96, 166, 20), (126, 166, 20), (152, 176, 15)], "#ffffff", 3)
        + f'<path d="{bucket}" fill="url(#bucket)" {LINE}/>'
        f'<ellipse cx="110" cy="176" rx="64" ry="8" fill="none" {LINE}/>'
        '<path d="M 62,194 L 68,258" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.6"/>'
        f'<path d="M 50,186 Q 110,120 170,186" fill="none" stroke="{NAVY}" stroke-width="4"/>'
        + foam(196, 140, 1.1) + foam(292, 102, 1.3)
        + arrow(150, 120, 0, 0.9, "#ffffff") + arrow(240, 184, 0, 0.9, "#ffffff")
        + flame(296, 82, 1.3) + flame(274, 86, 0.8) + flame(316, 86, 0.9)
        + lighter
        + flame(362, 148, 0.7)
    )


def tornado_card():
    drained, depth, phase = tornado.FRAMES[2]
    s, bottom = 0.74, 298         # the lower bottle stands at the front of the table
    cy = bottom - tornado.BASE * s
    spin_y = cy - 150 * s         # round the upper bottle, above the spinning water
    swirl = f"M {250 - 78},{f2(spin_y - 6)} A 78,18 0 0 0 {250 + 64},{f2(spin_y + 11)}"
    head = f"M {250 + 56},{f2(spin_y + 1)} L {250 + 86},{f2(spin_y + 5)} L {250 + 66},{f2(spin_y + 27)} Z"
    return (
        shadow(250, 80, bottom)
        + f'<g transform="translate(250,{f2(cy)}) scale({s})">'
        + tornado.tornado_frame(drained, depth, phase) + '</g>'
        + f'<path d="{swirl}" fill="none" stroke="{NAVY}" stroke-width="14" stroke-linecap="round"/>'
        f'<path d="{swirl}" fill="none" stroke="{SUNFLOWER}" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="{head}" fill="{SUNFLOWER}" {line(3)}/>'
        + sparkle(120, 120, 1.0, SUNFLOWER) + sparkle(390, 170, 0.9) + sparkle(380, 80, 0.7, SUNFLOWER)
        + sparkle(110, 220, 0.7)
    )


def banknote():
    return (
        '<g transform="translate(226,150) rotate(-8)">'
        f'<rect x="-110" y="-54" width="220" height="108" rx="8" fill="#bff0b0" {LINE}/>'
        '<rect x="-98" y="-42" width="196" height="84" rx="5" fill="none" stroke="#4fae48" stroke-width="3"/>'
        f'<circle r="28" fill="#e3fadc" stroke="#4fae48" stroke-width="3"/>'
        f'<path d="M 0,-18 L 5.3,-7.3 L 17,-5.6 L 8.5,2.8 L 10.5,14.5 L 0,9 L -10.5,14.5 L -8.5,2.8 L -17,-5.6 '
        f'L -5.3,-7.3 Z" fill="{SUNFLOWER}" {line(2)}/>'
        f'<g font-family="{FACE}" font-weight="bold" font-size="26" fill="#2f7d2a">'
        '<text x="-88" y="-16">10</text><text x="56" y="36">10</text></g>'
        '<path d="M -80,24 L -40,24 M 40,-22 L 80,-22" stroke="#4fae48" stroke-width="3" stroke-linecap="round"/>'
        '</g>'
    )


def blue_flame(x, y, s, a=0):
    d = "M 0,0 C -18,-4 -20,-26 -10,-40 C -8,-28 -2,-30 2,-54 C 10,-34 22,-26 14,-6 C 10,0 6,0 0,0 Z"
    return (f'<g transform="translate({f2(x)},{f2(y)}) rotate({a}) scale({s})">'
            f'<path d="{d}" fill="url(#blue-fire)" stroke="#2f5fd0" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="{d}" transform="translate(1,-3) scale(0.5)" fill="#e6f8ff" fill-opacity="0.9"/></g>')


def burning_money():
    tongs = (
        f'<path d="M 470,268 L 330,150 M 476,250 L 338,136" fill="none" stroke="{NAVY}" stroke-width="12" '
        'stroke-linecap="round"/>'
        '<path d="M 470,268 L 330,150 M 476,250 L 338,136" fill="none" stroke="#c9d1de" stroke-width="7" '
        'stroke-linecap="round"/>'
        f'<circle cx="420" cy="216" r="7" fill="{SUNFLOWER}" {line(2.5)}/>'
        f'<rect x="444" y="226" width="40" height="26" rx="8" transform="rotate(40 464 239)" fill="{TOMATO}" '
        f'{LINE}/>')
    flames = "".join(blue_flame(x, y, s, a) for x, y, s, a in (
        (140, 150, 1.3, -14), (176, 112, 1.5, -8), (220, 106, 1.8, -6), (266, 100, 1.6, -4), (306, 96, 1.2, 6),
        (120, 186, 1.0, -30), (196, 196, 1.1, -8), (262, 190, 1.0, 4)))
    return (
        shadow(250, 200)
        + '<g transform="translate(0,22)">'
        + banknote() + flames
        + f'<g opacity="0.55">{banknote()}</g>'
        + tongs + '</g>'
        + sparkle(430, 70, 0.9) + sparkle(86, 100, 0.8, "#9fd8ff")
    )


def spoon(x, y, a, load, load_colour):
    return (f'<g transform="translate({f2(x)},{f2(y)}) rotate({a})">'
            f'<rect x="0" y="-5" width="90" height="10" rx="5" fill="url(#silver)" {line(2.5)}/>'
            f'<ellipse cx="-12" cy="0" rx="24" ry="14" fill="url(#silver)" {line(2.5)}/>'
            + (f'<ellipse cx="-12" cy="-4" rx="18" ry="8" fill="{load_colour}" {line(2)}/>' if load else "")
            + '</g>')


def solubility():
    def spiral(x, y, r):
        pts = [f"{f2(x + r * t / 12 * 1.3 * math.cos(t))},{f2(y + r * t / 12 * math.sin(t))}"
               for t in (i * 0.3 for i in range(41))]
        return f'<path d="M {" L ".join(pts)}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
    # the sugar melts away into the water: a last little cube, swirls and fading grains
    sugar_side = (water_in(140, 142, 70) + spiral(116, 196, 16) + spiral(166, 226, 12)
                  + f'<rect x="128" y="232" width="18" height="18" rx="4" fill="#ffffff" fill-opacity="0.55" '
                  'stroke="#ffffff" stroke-width="2"/>'
                  + "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#ffffff" fill-opacity="{o}"/>'
                            for x, y, o in ((150, 170, 0.9), (132, 160, 0.7), (104, 236, 0.5), (176, 190, 0.5))))
    grains = "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#a8773f"/>'
                     for x, y in ((318, 262), (340, 256), (362, 262), (386, 258), (330, 268), (374, 268),
                                  (352, 250), (398, 266)))
    sand_side = (water_in(360, 142, 70)
                 + f'<path d="M 290,272 L 290,262 Q 320,244 360,242 Q 400,244 430,262 L 430,272 Z" fill="#e8c178" '
                 f'stroke="{NAVY}" stroke-width="2.5"/>' + grains
                 + "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#d4a55a" stroke="{NAVY}" stroke-width="1"/>'
                           for x, y in ((352, 160), (364, 184), (356, 206), (368, 226))))
    cube = (f'<g transform="translate(140,70) rotate(12)">'
            f'<path d="M -16,-10 L 4,-18 L 20,-8 L 20,14 L 0,22 L -16,12 Z" fill="#ffffff" {LINE}/>'
            f'<path d="M -16,-10 L 0,0 L 20,-8 M 0,0 L 0,22" fill="none" {line(2.5)}/></g>')
    return (
        shadow(140, 140) + shadow(360, 140)
        + glass("sugar-glass", 140, 112, 72, 58, sugar_side)
        + glass("sand-glass", 360, 112, 72, 58, sand_side)
        + cube
        + '<path d="M 132,102 l 0,10 M 148,100 l 0,12" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
        + spoon(392, 64, 200, True, "#e8c178")
        + "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#d4a55a" stroke="{NAVY}" stroke-width="1"/>'
                  for x, y in ((366, 88), (360, 104), (368, 118)))
        + sparkle(92, 170, 0.7) + sparkle(190, 168, 0.6) + sparkle(240, 60, 0.9, SUNFLOWER)
    )


def ketchup_packet():
    return (
        '<g transform="translate(0,108) rotate(-14)">'
        f'<rect x="-30" y="-20" width="60" height="40" rx="6" fill="url(#ketchup)" {line(2.5)}/>'
        '<path d="M -30,-12 L 30,-12 M -30,12 L 30,12" stroke="#c93a2e" stroke-width="2" stroke-dasharray="3 3"/>'
        # the diver's mask and snorkel
        f'<path d="M 18,-8 L 18,-40 Q 18,-46 24,-46" fill="none" stroke="{NAVY}" stroke-width="7" '
        'stroke-linecap="round"/>'
        f'<path d="M 18,-8 L 18,-40 Q 18,-46 24,-46" fill="none" stroke="{SUNFLOWER}" stroke-width="3.5" '
        'stroke-linecap="round"/>'
        f'<rect x="-20" y="-10" width="34" height="18" rx="8" fill="#c4e9ff" stroke="{NAVY}" stroke-width="2.5"/>'
        '<circle cx="-8" cy="-1" r="3" fill="#23304a"/><circle cx="4" cy="-1" r="3" fill="#23304a"/>'
        f'<path d="M -8,12 Q -2,16 4,12" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>'
        '<path d="M -24,-16 L -6,-16" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.7"/>'
        '</g>'
    )


def ketchup_diver():
    inside = (tornado.water_lower(46)
              + '<g clip-path="url(#inside-low)">'
              + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" fill-opacity="0.4" stroke="#ffffff" '
                        'stroke-width="1.2"/>' for x, y, r in ((-26, 140, 2.5), (22, 72, 2), (-18, 76, 1.8),
                                                                (30, 150, 2.2)))
              + ketchup_packet() + '</g>')
    squeeze = (f'<g fill="none" stroke="{NAVY}" stroke-width="4" stroke-linecap="round">'
               '<path d="M 158,158 Q 150,184 158,210 M 144,164 Q 136,184 144,204"/>'
               '<path d="M 302,158 Q 310,184 302,210 M 316,164 Q 324,184 316,204"/></g>')
    return (
        shadow(230, 140)
        + bottle(230, 1.4, inside, cap=TOMATO)
        + squeeze
        + arrow(394, 102, 0, 1.3, SUNFLOWER) + arrow(394, 214, 180, 1.3, SUNFLOWER)
        + f'<path d="M 394,126 L 394,190" stroke="{NAVY}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="M 394,126 L 394,190" stroke="{SUNFLOWER}" stroke-width="5" stroke-linecap="round"/>'
        + sparkle(100, 80, 0.8, SUNFLOWER)
    )


# number: (title, frame colour, picture)
CARDS = {
    1: ("Bouncing Bubbles", GRAPE, bouncing_bubbles),
    2: ("Balloon Fountain", BLUE, balloon_fountain),
    3: ("Colour Snowstorm", TOMATO, snowstorm),
    4: ("Dancing Popcorn", ORANGE, dancing_popcorn),
    5: ("Electric Train", LEAF, electric_train),
    6: ("Balancing Nuts", GRAPE, balancing_nuts),
    7: ("Milk and Soda", BLUE, milk_and_soda),
    8: ("Flammable Gas", TOMATO, flammable_gas),
    9: ("Tornado in a Bottle", ORANGE, tornado_card),
    10: ("Burning Money", LEAF, burning_money),
    11: ("Solubility", GRAPE, solubility),
    12: ("Ketchup Diver", BLUE, ketchup_diver),
}

# the bottle, its glass and its water, from tornado.py
TORNADO_DEFS = tornado.DEFS.removeprefix("<defs>").removesuffix("</defs>")
EXTRA_DEFS = (
    linear("wall", [(0, "#fff6e0"), (1, "#ffe4b0")])
    + linear("tabletop", [(0, "#efc48f"), (1, "#d9a066")])
    + linear("metal", [(0, "#eef2f8"), (0.5, "#c3ccdb"), (1, "#8f9bb0")], x2=1, y2=0)
    + linear("silver", [(0, "#ffffff"), (0.5, "#c9d1de"), (1, "#8f9bb0")], x2=1, y2=1)
    + linear("bucket", [(0, "#7cc8ff"), (1, "#3f8fd8")], x2=1, y2=0)
    + linear("balloon", [(0, "#ff9d8f"), (1, "#e0483a")], x2=1, y2=1)
    + linear("ketchup", [(0, "#ff6b5b"), (1, "#d8352a")])
    + linear("blue-fire", [(0, "#3f6fff", 0.85), (0.6, "#5fb8ff", 0.7), (1, "#bfeaff", 0.6)], x1=0, y1=1, x2=0, y2=0)
    + linear("coloured-snow", [(0, "#ffffff"), (0.25, "#bfe6ff"), (0.55, "#9fd8ff"), (0.75, "#ffc2de"),
                               (1, "#ff9fc8")])
    + radial("smoke", [(0, "#ffffff", 0.85), (0.75, "#e4e9f1", 0.75), (1, "#b9c4d6", 0.85)])
)


def card(number, title, colour, picture):
    x0, y0, x1, y1 = PIC
    pw, ph = x1 - x0, y1 - y0
    frame = linear("frame", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)])
    body = (
        f'<defs>{TORNADO_DEFS}{EXTRA_DEFS}{frame}'
        f'<clipPath id="picture"><rect x="{x0}" y="{y0}" width="{pw}" height="{ph}" rx="24"/></clipPath></defs>'
        f'<g transform="scale({SQUEEZE_COMPENSATION},1)">'
        f'<rect x="4" y="6" width="{FW - 8}" height="{H - 8}" rx="34" fill="{NAVY}" fill-opacity="0.3"/>'
        f'<rect x="4" y="2" width="{FW - 8}" height="{H - 8}" rx="34" fill="{colour}" {outline(4)}/>'
        f'<rect x="4" y="2" width="{FW - 8}" height="{(H - 8) / 2}" rx="34" fill="url(#frame)"/>'
        f'<g clip-path="url(#picture)">'
        f'<rect x="{x0}" y="{y0}" width="{pw}" height="{ph}" fill="url(#wall)"/>'
        f'<rect x="{x0}" y="{TABLE}" width="{pw}" height="{y1 - TABLE}" fill="url(#tabletop)"/>'
        f'<path d="M {x0},{TABLE} L {x1},{TABLE}" stroke="{NAVY}" stroke-width="3"/>'
        '<path d="M 40,292 L 140,292 M 360,286 L 460,286" stroke="#c48a52" stroke-width="2.5" stroke-linecap="round"/>'
        f'{picture()}</g>'
        f'<rect x="{x0}" y="{y0}" width="{pw}" height="{ph}" rx="24" fill="none" {outline(3.5)}/>'
        + centred_text(FW / 2, 364, title, 44, f'fill="#ffffff" stroke="{NAVY}" stroke-width="9" '
                       'stroke-linejoin="round" paint-order="stroke"') +
        f'<g id="badge" transform="translate(52,50)"><circle r="34" fill="{SUNFLOWER}" {outline(4)}/>'
        '<path d="M -22,-12 A 26,26 0 0 1 -6,-25" fill="none" stroke="#ffffff" stroke-width="5" '
        'stroke-linecap="round"/>'
        + centred_text(0, 15, str(number), 44 if number < 10 else 38, f'fill="{NAVY}"') + '</g>'
        '</g>'
    )
    return svg(W, H, body)


def main(out):
    for number, (title, colour, picture) in CARDS.items():
        write(out, f"level_{number}.svg", card(number, title, colour, picture))


if __name__ == "__main__":
    main(sys.argv[1])
