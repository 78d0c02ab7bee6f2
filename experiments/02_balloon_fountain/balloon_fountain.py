#!/usr/bin/env python3
"""Balloon fountain: a bottle in a tray, a bendy straw glued into a hole in
its side, filled through a funnel, and a balloon pulled over its mouth. The
air in the balloon pushes the water out through the straw in a jet that
arcs into the tray, and the balloon shrinks.

The bottle is the game's bottle (tornado.py's), made larger, and the jug is
the ketchup diver's, whose shelf image this experiment shares. Every piece is
drawn in one picture of the scene in design units (svg y = 768 - design y),
each image being the window of it round its sprite's place, so the tray's
layers, the bottle and its water, the straw, the glue, the funnel, the jug,
the balloon and the jet line up in the game. The shelf items are the same
drawings, smaller.

usage: balloon_fountain.py OUT_DIR
"""

import math
import sys

import ketchup_diver
import tornado
from detail_card import detail_card
from svgkit import (DESIGN_HEIGHT, LINE, NAVY, SUNFLOWER, TOMATO, WATER, defs, f2, linear, outline,
                    scene_window, shelf_copy, write)
from thumbnails import EXTRA_DEFS, TORNADO_DEFS


def sy(y):
    """svg y of a design y."""
    return DESIGN_HEIGHT - y


# ---- where things stand (design units) -------------------------------------------
TRAY_BACK, TRAY_FRONT, TRAY_WATER = (512, 408.89), (512, 409.37), (505, 400)
TRAY_WATER_SCALE = 1.07
BOTTLE = (675.1, 464.82)           # the bottle, its front and its water
HOLE = (619.98, 432.88)            # the hole, and the glue that seals it
SCREWDRIVER = (543.19, 429.8)      # the screwdriver pushed in
STRAW = (636.84, 449.9)
JET = (487.68, 478.28)
GLUE = (541.51, 477.3)
GLUE_W, GLUE_H = 166, 68
GLUE_DROP = (GLUE[0] - GLUE_W / 2 + 161, GLUE[1] - GLUE_H / 2 + 1.95)  # the drop is the tube's child
FUNNEL_BACK, FUNNEL_FRONT = (671.86, 611.55), (673.8, 612.52)
BALLOON = (647.86, 668.45)

# The bottle: tornado.py's, scaled up, standing in the tray.
BOTTLE_SCALE = 1.45
BOTTLE_BASE = 378                  # design y of its foot
MOUTH_Y = BOTTLE_BASE + (tornado.BASE - tornado.MOUTH) * BOTTLE_SCALE
BOTTLE_PLACE = (f'translate({f2(BOTTLE[0])},{f2(sy(BOTTLE_BASE) - tornado.BASE * BOTTLE_SCALE)}) '
                f'scale({BOTTLE_SCALE:g})')

# The tray's rim and floor corners, design units: back-left, back-right,
# front-right, front-left.
RIM = ((300, 472), (724, 472), (756, 352), (268, 352))
WALL = 20                          # how far the floor lies below the rim on screen
# The straw: its end inside near the bottle's foot, through the hole, its bend
# and its tip outside.
STRAW_IN, STRAW_BEND, STRAW_TIP = (664, 392), (606, 447), (590, 508)

GLUE_WHITE = "#fffbea"
FUNNEL_ORANGE = "#ff9f43"

DEFS = defs(extra=(
    TORNADO_DEFS + EXTRA_DEFS
    + linear("tray", [(0, "#c3a6ff"), (1, "#9b6bff")])
    + linear("tray-inside", [(0, "#a987f5"), (1, "#d9c9ff")])
    + linear("funnel", [(0, "#ffc27a"), (0.5, FUNNEL_ORANGE), (1, "#e07a1f")], x2=1, y2=0)
    + linear("handle", [(0, "#ffe27a"), (1, SUNFLOWER)])
    + linear("glue-tube", [(0, "#ffffff"), (1, "#d7e6f5")])
))


def pts(points):
    return " ".join(f"{f2(x)},{f2(sy(y))}" for x, y in points)


def ellipse(cx, cy, rx, ry, attrs):
    return f'<ellipse cx="{f2(cx)}" cy="{f2(sy(cy))}" rx="{f2(rx)}" ry="{f2(ry)}" {attrs}/>'


def lower(points, by):
    return tuple((x, y - by) for x, y in points)


# ---- the tray ------------------------------------------------------------------------------
FLOOR = lower(RIM, WALL)


def tray_back():
    """Inside the tray: its floor, and the walls at the back and the sides."""
    bl, br, fr, fl = RIM
    fbl, fbr, ffr, ffl = FLOOR
    walls = [((bl, br, fbr, fbl), "#7f55e0"), ((bl, fbl, ffl, fl), "#9470ec"), ((br, fr, ffr, fbr), "#9470ec")]
    return (f'<polygon points="{pts(RIM)}" fill="url(#tray)" {LINE}/>'
            f'<polygon points="{pts(FLOOR)}" fill="url(#tray-inside)"/>'
            + "".join(f'<polygon points="{pts(wall)}" fill="{colour}" {outline(2)}/>' for wall, colour in walls)
            + f'<polygon points="{pts(RIM)}" fill="none" stroke="#e6dcff" stroke-width="6" stroke-linejoin="round"/>'
            f'<polygon points="{pts(RIM)}" fill="none" {LINE}/>')


def tray_front():
    """The tray's front wall and the near edge of its rim."""
    _, _, fr, fl = RIM
    foot = ((fr[0] - 8, fr[1] - 24), (fl[0] + 8, fl[1] - 24))
    wall = pts((fl, fr) + foot)
    return (f'<polygon points="{wall}" fill="url(#tray)" {LINE}/>'
            f'<path d="M {pts((fl, fr))}" stroke="#e6dcff" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M {pts((fl, fr))}" fill="none" {LINE}/>'
            f'<path d="M {f2(fl[0] + 30)},{f2(sy(fl[1] - 10))} L {f2(fl[0] + 170)},{f2(sy(fl[1] - 10))}" '
            'stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>')


def tray_water():
    """Water spread over the tray's floor, rippling where the jet lands. The
    sprite is shown 1.07 times larger than drawn, so the drawing is shrunk."""
    inset = ((FLOOR[0][0] + 10, FLOOR[0][1] - 6), (FLOOR[1][0] - 10, FLOOR[1][1] - 6),
             (FLOOR[2][0] - 14, FLOOR[2][1] + 20), (FLOOR[3][0] + 14, FLOOR[3][1] + 20))
    lx, ly = JET_LANDING
    ripples = "".join(ellipse(lx, ly, r, r * 0.28, f'fill="none" stroke="#ffffff" stroke-width="2.5" '
                                                   f'stroke-opacity="{o}"') for r, o in ((14, 0.9), (28, 0.6), (44, 0.35)))
    cx, cy = TRAY_WATER[0], sy(TRAY_WATER[1])
    return (f'<g transform="translate({f2(cx)},{f2(cy)}) scale({1 / TRAY_WATER_SCALE:.4f}) '
            f'translate({f2(-cx)},{f2(-cy)})">'
            f'<polygon points="{pts(inset)}" fill="{WATER}" fill-opacity="0.7" stroke="#ffffff" stroke-width="3" '
            'stroke-linejoin="round"/>' + ripples + '</g>')


# ---- the bottle ----------------------------------------------------------------------------------

def bottle_front(holed=False):
    """The clear bottle, open at the top; with the screwdriver's hole once made."""
    hole = ""
    if holed:
        hx, hy = HOLE
        hole = (ellipse(hx, hy, 9, 8, f'fill="none" stroke="{NAVY}" stroke-width="3"')
                + "".join(f'<path d="M {f2(hx + dx)},{f2(sy(hy) + dy)} l {f2(ex)},{f2(ey)}" stroke="{NAVY}" '
                          'stroke-width="2" stroke-linecap="round"/>'
                          for dx, dy, ex, ey in ((-9, -3, -4, -2), (8, 5, 4, 3), (2, -9, 1, -4))))
    return (f'<g transform="{BOTTLE_PLACE}">' + tornado.bottle_back(False) + tornado.bottle_front(False) + '</g>'
            + hole)


# Water surface (in the bottle's own units, down from the top) of each frame
# of the filling: a little, more, nearly full, full.
WATER_LEVELS = {1: 146, 2: 124, 3: 100, 4: 80}


def bottle_water(frame):
    return f'<g transform="{BOTTLE_PLACE}">' + tornado.water_lower(WATER_LEVELS[frame]) + '</g>'


# ---- straw, screwdriver, glue -------------------------------------------------------------------

def straw(points=(STRAW_IN, HOLE, STRAW_BEND, STRAW_TIP)):
    """A bendy white straw with red stripes."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
    d = (f"M {f2(x0)},{f2(sy(y0))} L {f2(x1)},{f2(sy(y1))} Q {f2(x2 - 6)},{f2(sy(y2 - 6))} {f2(x2)},{f2(sy(y2))} "
         f"L {f2(x3)},{f2(sy(y3))}")
    bend = "".join(f'<path d="M {f2(x2 - 8 + i * 5)},{f2(sy(y2 + 2 - i * 3))} l 6,6" stroke="{NAVY}" '
                   'stroke-width="1.5" stroke-opacity="0.5"/>' for i in range(3))
    return (f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="11" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{TOMATO}" stroke-width="7" stroke-dasharray="5 7"/>' + bend
            + ellipse(x3, y3, 4.5, 2.5, f'fill="#ffffff" {outline(1.5)}'))


def screwdriver(tip):
    """A screwdriver lying level, its yellow handle at the left, tip at design `tip`."""
    x, y = tip[0], sy(tip[1])
    return (f'<g transform="translate({f2(x)},{f2(y)})">'
            f'<path d="M -78,-3 L -6,-3 L 0,0 L -6,3 L -78,3 Z" fill="url(#metal)" {outline(2)}/>'
            f'<path d="M -150,-12 Q -154,0 -150,12 L -96,14 Q -84,12 -80,6 L -80,-6 Q -84,-12 -96,-14 Z" '
            f'fill="url(#handle)" {outline(3)}/>'
            f'<path d="M -140,-4 L -100,-4 M -140,4 L -100,4" stroke="{NAVY}" stroke-width="1.5" stroke-opacity="0.5"/>'
            f'<rect x="-86" y="-8" width="10" height="16" rx="3" fill="{TOMATO}" {outline(2)}/>'
            '<path d="M -144,-8 L -104,-9" stroke="#ffffff" stroke-width="3" stroke-linecap="round" '
            'stroke-opacity="0.8"/></g>')


def glue_tube():
    """A squeezed tube of glue lying aslant, its nozzle at the lower right."""
    nx, ny = GLUE_DROP[0], sy(GLUE_DROP[1] + 6)     # the nozzle's tip, just above the drop
    return (f'<g transform="translate({f2(nx)},{f2(ny)}) rotate(18)">'
            f'<path d="M -150,-16 L -132,-18 L -128,18 L -150,16 Z" fill="#c3ccdb" {outline(2.5)}/>'
            f'<path d="M -132,-18 Q -80,-24 -40,-14 L -26,-7 L -26,7 L -40,14 Q -80,24 -128,18 Z" '
            f'fill="url(#glue-tube)" {outline(3)}/>'
            f'<path d="M -112,-12 L -60,-10 M -112,11 L -60,9" stroke="{NAVY}" stroke-width="1.5" '
            'stroke-opacity="0.35"/>'
            f'<rect x="-108" y="-9" width="48" height="18" rx="4" fill="{SUNFLOWER}" {outline(2)}/>'
            f'<path d="M -26,-6 L -4,-2 L 0,0 L -4,2 L -26,6 Z" fill="#ffffff" {outline(2.5)}/>'
            '</g>')


def glue_drop():
    x, y = GLUE_DROP[0], sy(GLUE_DROP[1])
    return (f'<path d="M 0,-8 Q 7,0 6,3 A 6,6 0 0 1 -6,3 Q -7,0 0,-8 Z" transform="translate({f2(x)},{f2(y)})" '
            f'fill="{GLUE_WHITE}" {outline(2)}/>')


def hole_patch():
    """The glue set round the straw where it goes into the bottle."""
    x, y = HOLE[0], sy(HOLE[1])
    blob = ("M -16,-4 Q -18,-14 -6,-15 Q 4,-19 12,-12 Q 20,-6 16,4 Q 18,13 6,14 Q -4,18 -12,12 "
            "Q -20,7 -16,-4 Z")
    return (f'<g transform="translate({f2(x)},{f2(y)})">'
            f'<path d="{blob}" fill="{GLUE_WHITE}" fill-opacity="0.92" {outline(2.5)}/>'
            '<path d="M -10,-8 Q -4,-12 2,-11" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
            '</g>')


# ---- funnel, jug, balloon, jet -------------------------------------------------------------------
FUNNEL_X, FUNNEL_TOP, FUNNEL_RX, FUNNEL_RY = 673, 650, 54, 10
STEM_TOP, STEM_BOTTOM, STEM_R = 602, 574, 8


def funnel_cone():
    x = FUNNEL_X
    return (f"M {f2(x - FUNNEL_RX)},{f2(sy(FUNNEL_TOP))} L {f2(x - STEM_R - 2)},{f2(sy(STEM_TOP))} "
            f"L {f2(x - STEM_R)},{f2(sy(STEM_BOTTOM))} L {f2(x + STEM_R)},{f2(sy(STEM_BOTTOM))} "
            f"L {f2(x + STEM_R + 2)},{f2(sy(STEM_TOP))} L {f2(x + FUNNEL_RX)},{f2(sy(FUNNEL_TOP))} Z")


def funnel_back():
    """The inside of the funnel's mouth."""
    return (ellipse(FUNNEL_X, FUNNEL_TOP, FUNNEL_RX, FUNNEL_RY, f'fill="#b85f12" {LINE}')
            + ellipse(FUNNEL_X, FUNNEL_TOP - 3, 10, 3, f'fill="{NAVY}" fill-opacity="0.6"'))


def funnel_front():
    """The funnel's cone and stem, and the near half of its rim."""
    x = FUNNEL_X
    rim = (f"M {f2(x - FUNNEL_RX)},{f2(sy(FUNNEL_TOP))} A {FUNNEL_RX},{FUNNEL_RY} 0 0 0 "
           f"{f2(x + FUNNEL_RX)},{f2(sy(FUNNEL_TOP))}")
    return (f'<path d="{funnel_cone()}" fill="url(#funnel)" {LINE}/>'
            f'<path d="{rim}" fill="none" stroke="#ffd7a8" stroke-width="5"/>'
            f'<path d="{rim}" fill="none" {LINE}/>'
            f'<path d="M {f2(x - 34)},{f2(sy(FUNNEL_TOP - 12))} L {f2(x - 12)},{f2(sy(STEM_TOP + 4))}" stroke="#ffffff" '
            'stroke-width="5" stroke-linecap="round" stroke-opacity="0.75"/>')


# The jug pours leftwards into the funnel, which stands where the ketchup
# diver's bottle mouth stands from its jug. Its six frames: (angle, how far
# the spout has moved to its pouring place, how full, pouring).
JUG_FRAMES = [(0, 0, ketchup_diver.FULL, False), (24, 0.4, ketchup_diver.FULL, False),
              (46, 0.75, ketchup_diver.FULL, False), (62, 1, 0.5, True), (72, 1, 0.25, True), (80, 1, 0.04, False)]


def jug_frame(angle, moved, fill, pouring):
    spout = ketchup_diver.lerp(ketchup_diver.SPOUT, ketchup_diver.POUR_SPOUT, moved)
    return ketchup_diver.jug(angle, spout, fill, pouring)


NECK = (BOTTLE[0], MOUTH_Y + 2)
# Balloon frames: how full it is, 1 (blown up) to nearly empty and wrinkled.
BALLOON_FULLNESS = {1: 1.0, 2: 0.86, 3: 0.7, 4: 0.55, 5: 0.42, 6: 0.3}


def balloon(frame):
    """The balloon, its neck rolled over the bottle's mouth, leaning left."""
    f = BALLOON_FULLNESS[frame]
    nx, ny = NECK[0], sy(NECK[1])
    rx, ry = 84 * f + 10, 74 * f + 8
    cx, cy = nx - 30 * f, ny - 22 - ry * 0.95
    body = (f"M {f2(nx - 10)},{f2(ny - 12)} C {f2(cx - rx * 0.2)},{f2(cy + ry * 0.9)} {f2(cx - rx * 1.05)},{f2(cy + ry * 0.6)} "
            f"{f2(cx - rx)},{f2(cy)} C {f2(cx - rx * 0.95)},{f2(cy - ry * 1.1)} {f2(cx + rx * 0.95)},{f2(cy - ry * 1.1)} "
            f"{f2(cx + rx)},{f2(cy)} C {f2(cx + rx * 1.02)},{f2(cy + ry * 0.6)} {f2(nx + 22)},{f2(cy + ry * 0.9)} "
            f"{f2(nx + 10)},{f2(ny - 12)} Z")
    wrinkles = ""
    if f < 0.6:
        wrinkles = "".join(f'<path d="M {f2(cx + dx)},{f2(cy + dy)} q 6,-4 12,0" fill="none" stroke="#c93a2e" '
                           'stroke-width="2.5" stroke-linecap="round"/>'
                           for dx, dy in ((-rx * 0.5, ry * 0.1), (rx * 0.1, -ry * 0.3), (rx * 0.2, ry * 0.4)))
    return (f'<path d="{body}" fill="url(#balloon)" {LINE}/>'
            f'<path d="M {f2(cx - rx * 0.62)},{f2(cy - ry * 0.2)} Q {f2(cx - rx * 0.5)},{f2(cy - ry * 0.7)} '
            f'{f2(cx - rx * 0.1)},{f2(cy - ry * 0.78)}" fill="none" stroke="#ffffff" stroke-width="{f2(3 + 4 * f)}" '
            'stroke-linecap="round" stroke-opacity="0.85"/>' + wrinkles
            + f'<rect x="{f2(nx - 23)}" y="{f2(ny - 14)}" width="46" height="14" rx="7" fill="#e0483a" {outline(3)}/>')


JET_START = STRAW_TIP
JET_LANDING = (392, 412)


def jet_path(strength):
    """The arc of water from the straw's tip: strength 1 lands at the far
    end of the tray; weaker jets fall nearer."""
    x0, y0 = JET_START
    g, vy = 0.01666, 1.1546      # reaches 40 above the tip, lands on the tray's floor at full strength
    points, t = [], 0.0
    while True:
        x, y = x0 - strength * t, y0 + strength * vy * t - g * t * t / 2
        points.append((x, y))
        if y < JET_LANDING[1] or t > 400:
            break
        t += 6
    return points


# Frames of the jet: its strength as it starts, runs and dies away.
JET_FRAMES = [0.35, 0.6, 0.82, 0.95, 1.0, 1.0, 0.97, 0.88, 0.72, 0.52, 0.3]


def jet(frame):
    strength = JET_FRAMES[frame - 1]
    line = jet_path(strength)
    if frame == 1:
        line = line[:max(3, len(line) // 2)]
    d = "M " + " L ".join(f"{f2(x)},{f2(sy(y))}" for x, y in line)
    w = 4 + 6 * strength
    end_x, end_y = line[-1]
    splash = ""
    if frame > 1:
        splash = (ellipse(end_x, end_y, 12 * strength + 6, 3.5, 'fill="none" stroke="#ffffff" stroke-width="2.5"')
                  + "".join(f'<circle cx="{f2(end_x + dx * strength)}" cy="{f2(sy(end_y + dy))}" r="3" fill="{WATER}" '
                            f'{outline(1.5)}/>' for dx, dy in ((-16, 14), (14, 18), (-4, 24), (22, 8))))
    drops = "".join(f'<circle cx="{f2(x + (7 if i % 2 else -7))}" cy="{f2(sy(y) + (5 if i % 2 else -6))}" r="2.5" '
                    f'fill="{WATER}" {outline(1.2)}/>' for i, (x, y) in enumerate(line[4:-2:5]))
    return (f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="{f2(w + 5)}" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{WATER}" stroke-width="{f2(w)}" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" stroke-opacity="0.8" '
            'transform="translate(0,-1.5)"/>' + drops + splash)


# ---- the card ----------------------------------------------------------------------------------------

def detail_screen(out):
    """The bottle in its tray, the balloon on top, the jet arcing into the tray."""
    scene = (tray_back() + tray_water() + hole_patch() + bottle_water(2) + straw() + jet(6)
             + hole_patch() + bottle_front(holed=True) + tray_front() + balloon(2))
    shadow = ellipse(512, 340, 260, 16, f'fill="{NAVY}" fill-opacity="0.18"')
    picture = (f'<g transform="translate(512,430) scale(1.2) translate({f2(-540)},{f2(-sy(520))})">'
               + DEFS + shadow + scene + '</g>')
    detail_card(out, 2, "Balloon Fountain", picture)


def main(out):
    def window(name, w, h, at, body):
        write(out, f"{name}.svg", scene_window(w, h, at[0], at[1], DEFS + body))

    def shelf(name, w, h, body, scale, foot):
        write(out, f"{name}.svg", shelf_copy(w, h, DEFS + body, scale, foot))

    window("tray_back_part", 500, 170, TRAY_BACK, tray_back())
    window("tray_up_part", 500, 170, TRAY_FRONT, tray_front())
    window("water_tray", 470, 160, TRAY_WATER, tray_water())
    window("bottle_normal_up_part", 150, 244, BOTTLE, bottle_front())
    window("bottle_up_part_hole", 150, 244, BOTTLE, bottle_front(holed=True))
    for frame in WATER_LEVELS:
        window(f"zoom_bottle_water_ani_{frame}", 150, 244, BOTTLE, bottle_water(frame))
    window("bottle_hole_part", 44, 40, HOLE, hole_patch())
    window("screwdriver_use", 156, 44, SCREWDRIVER, screwdriver(HOLE))
    window("straw_use", 120, 136, STRAW, straw())
    window("glue_tube_use_crosh", GLUE_W, GLUE_H, GLUE, glue_tube())
    window("Glue_drop", 18, 22, GLUE_DROP, glue_drop())
    window("funnel_back_part", 130, 100, FUNNEL_BACK, funnel_back())
    window("funnel_up_part", 130, 100, FUNNEL_FRONT, funnel_front())
    window("funnel_move", 130, 100, FUNNEL_BACK, funnel_back() + funnel_front())
    for frame, pose in enumerate(JUG_FRAMES, start=1):
        ketchup_diver.window(f"jug_use_ani_{frame}.svg", ketchup_diver.JUG_W, ketchup_diver.JUG_H, jug_frame(*pose),
                             out)
    for frame in BALLOON_FULLNESS:
        window(f"balloon_ani_{frame}", 200, 200, BALLOON, balloon(frame))
    for frame in range(1, len(JET_FRAMES) + 1):
        window(f"water_ani_{frame}", 240, 176, JET, jet(frame))

    tray_foot = ((RIM[2][0] + RIM[3][0]) / 2, sy(RIM[3][1] - 24))
    # Shelf items wait at design x -200 for their turn, beside the detail
    # screen too, so each is at most 140 wide: the squeezed scene shows
    # x -200 at -58 on the screen.
    shelf("tray_panel", 150, 56, tray_back() + tray_front(), 0.28, tray_foot)
    shelf("water_bottle_panel", 110, 144, bottle_front(), 0.64, (BOTTLE[0], sy(BOTTLE_BASE) + 2))
    shelf("screwdriver_panel", 150, 60, screwdriver(HOLE), 0.88, (SCREWDRIVER[0], sy(SCREWDRIVER[1]) + 16))
    shelf("straw_panel", 120, 84, straw(), 0.62, ((STRAW_IN[0] + STRAW_TIP[0]) / 2, sy(STRAW_IN[1]) + 6))
    shelf("glue_panel", 150, 64, glue_tube(), 0.8, (GLUE[0] - 4, sy(GLUE[1] - 30)))
    shelf("funnel_panel", 130, 104, funnel_back() + funnel_front(), 1, (FUNNEL_X, sy(STEM_BOTTOM) + 4))
    shelf("balloon_panel", 130, 104, balloon(1), 0.55, (NECK[0] - 20, sy(NECK[1]) + 2))
    detail_screen(out)


if __name__ == "__main__":
    main(sys.argv[1])
