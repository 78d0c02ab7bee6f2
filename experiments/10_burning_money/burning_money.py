#!/usr/bin/env python3
"""Burning money: a glass of water, a bottle of alcohol poured into a spoon
and from it into the glass, a banknote soaked in the mixture, lifted out with
tongs and laid on the table, and the grown-up's lighter (flammable_gas.py's)
lighting calm blue flames over it; the note stays whole.

The glass's back, water and front are windows of one drawing in the scene's
frame, as in flammable_gas.py. The bottle, the spoon, the tongs and the note
are drawn in frames of their own, since they are carried, turned and scaled;
their children (the stream, the alcohol in the spoon, the note in the tongs)
are placed at the points of those frames where the game puts them. The
stream and the flames are windows of the scene at the moment they show: the
bottle tipped over the spoon, the note lying beside the lighter.

usage: burning_money.py OUT_DIR
"""

import math
import sys

from detail_card import detail_card
from flammable_gas import (DEFS as GAS_DEFS, LIGHTER_SIZE, calm_flame, child_centre, lighter_at,
                           lighter_tip, svg_y, window)
from svgkit import FACE, LINE, NAVY, SUNFLOWER, TOMATO, f2, linear, outline, shelf_copy, svg, write

# ---- where the sprites stand (design coordinates) --------------------------------
GLASS = (512, 500)
GLASS_SIZE = (220, 260)
BOTTLE_POURING = (353.87, 580)     # the bottle held over the spoon
BOTTLE_TILT = 45                   # degrees, clockwise
SPOON_PIVOT = (681.26, 690.99)     # the spoon's anchor once it lies over the glass
NOTE_ON_TABLE = (350, 500)
LIGHTER_AT = (600, 470)            # the lighter beside the note
FLAME_ON_LIGHTER = (-20, 95)
FLAME_SIZE = (600, 400)
STREAM_SIZE = (200, 160)

# The frames of the carried things (bottom-left origin, as the game places children).
BOTTLE_SIZE = (140, 270)
BOTTLE_MOUTH = (70, 258)
STREAM_ON_BOTTLE = (122.57, 313.56)
SPOON_SIZE = (200, 120)
SPOON_ANCHOR = (0.9, 0.9)
SPOON_BOWL = (44.1, 36.97)         # where the alcohol lies in the spoon
ALCOHOL_SIZE = (60, 26)
TONGS_SIZE = (280, 80)
TONGS_TIPS = (250, 30)             # where the tongs hold the note
NOTE_SIZE = (300, 150)

DEFS = GAS_DEFS.removesuffix("</defs>") + (
    linear("note", [(0, "#d4f7c8"), (1, "#a8e69a")])
    + linear("wet-note", [(0, "#bdeeb0"), (1, "#86d47a")])
    + linear("alcohol", [(0, "#e9e4ff", 0.8), (1, "#b9c8ff", 0.85)])
    + linear("label", [(0, "#ffffff"), (1, "#eef2f8")])
    + linear("blue-fire", [(0, "#3f6fff", 0.75), (0.6, "#5fb8ff", 0.6), (1, "#bfeaff", 0.5)],
             x1=0, y1=1, x2=0, y2=0)
) + "</defs>"
BLUE_FIRE = ("blue-fire", "#bfeaff", "#ffffff", "#2f5fd0")


def rotated(point, centre, degrees):
    """Design point turned clockwise about centre (y up)."""
    a = math.radians(degrees)
    dx, dy = point[0] - centre[0], point[1] - centre[1]
    return (centre[0] + dx * math.cos(a) + dy * math.sin(a), centre[1] - dx * math.sin(a) + dy * math.cos(a))


# ---- the glass of water ---------------------------------------------------------
GX = GLASS[0]
RIM_Y = svg_y(590)
RIM_RX, RIM_RY = 92, 11
FOOT_Y = svg_y(376)
FOOT_RX = 76
SURFACE_Y = svg_y(560)


def tumbler():
    return (f"M {GX - RIM_RX},{RIM_Y} L {GX - FOOT_RX},{FOOT_Y - 10} Q {GX - FOOT_RX},{FOOT_Y} "
            f"{GX - FOOT_RX + 12},{FOOT_Y} L {GX + FOOT_RX - 12},{FOOT_Y} Q {GX + FOOT_RX},{FOOT_Y} "
            f"{GX + FOOT_RX},{FOOT_Y - 10} L {GX + RIM_RX},{RIM_Y} Z")


def glass_back():
    return (f'<ellipse cx="{GX}" cy="{FOOT_Y + 4}" rx="{FOOT_RX + 14}" ry="7" fill="{NAVY}" fill-opacity="0.18"/>'
            f'<path d="{tumbler()}" fill="url(#glass)"/>'
            f'<path d="M {GX - RIM_RX},{RIM_Y} A {RIM_RX},{RIM_RY} 0 0 1 {GX + RIM_RX},{RIM_Y}" fill="none" '
            f'{outline(2.5)}/>')


def glass_water():
    return (f'<clipPath id="in-glass"><path d="{tumbler()}"/></clipPath>'
            f'<g clip-path="url(#in-glass)"><rect x="{GX - RIM_RX}" y="{SURFACE_Y}" width="{2 * RIM_RX}" '
            f'height="{FOOT_Y - SURFACE_Y + 4}" fill="url(#water)"/>'
            f'<path d="M {GX - 58},{SURFACE_Y + 30} L {GX - 52},{FOOT_Y - 26}" stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round" stroke-opacity="0.45"/></g>'
            f'<ellipse cx="{GX}" cy="{SURFACE_Y}" rx="{RIM_RX - 8}" ry="{RIM_RY - 2}" fill="#c8f1ff" '
            'fill-opacity="0.9" stroke="#ffffff" stroke-width="2"/>')


def glass_front():
    return (f'<path d="M {GX - RIM_RX + 14},{RIM_Y + 16} L {GX - FOOT_RX + 12},{FOOT_Y - 18}" stroke="#ffffff" '
            'stroke-width="9" stroke-linecap="round" stroke-opacity="0.8"/>'
            f'<path d="M {GX + RIM_RX - 20},{RIM_Y + 26} L {GX + FOOT_RX - 16},{FOOT_Y - 40}" stroke="#ffffff" '
            'stroke-width="4" stroke-linecap="round" stroke-opacity="0.6"/>'
            f'<path d="{tumbler()}" fill="none" {LINE}/>'
            f'<path d="M {GX - FOOT_RX + 4},{FOOT_Y - 12} Q {GX},{FOOT_Y - 4} {GX + FOOT_RX - 4},{FOOT_Y - 12}" '
            f'fill="none" stroke="{NAVY}" stroke-width="2" stroke-opacity="0.4"/>'
            f'<path d="M {GX - RIM_RX},{RIM_Y} A {RIM_RX},{RIM_RY} 0 0 0 {GX + RIM_RX},{RIM_Y}" fill="none" '
            'stroke="#ffffff" stroke-width="5" stroke-opacity="0.8"/>'
            f'<path d="M {GX - RIM_RX},{RIM_Y} A {RIM_RX},{RIM_RY} 0 0 0 {GX + RIM_RX},{RIM_Y}" fill="none" '
            f'{outline(2.5)}/>')


# ---- the banknote -------------------------------------------------------------------

def banknote(soaked):
    """The note in its own frame; soaked, it is a deeper green with a wet shine and drops."""
    w, h = NOTE_SIZE
    star = ("M 0,-24 L 7,-9.7 L 22.8,-7.4 L 11.4,3.7 L 14.1,19.4 L 0,12 L -14.1,19.4 L -11.4,3.7 "
            "L -22.8,-7.4 L -7,-9.7 Z")
    wet = ""
    if soaked:
        wet = ('<g fill="#6cc45f" fill-opacity="0.35">'
               '<ellipse cx="76" cy="104" rx="44" ry="20"/><ellipse cx="228" cy="46" rx="40" ry="16"/>'
               '<ellipse cx="196" cy="118" rx="30" ry="12"/></g>'
               '<path d="M 30,34 Q 90,18 150,30" fill="none" stroke="#ffffff" stroke-width="6" '
               'stroke-linecap="round" stroke-opacity="0.7"/>'
               + "".join(f'<path d="M 0,-9 Q 7,0 6,4 A 6,6 0 0 1 -6,4 Q -7,0 0,-9 Z" '
                         f'transform="translate({x},{y})" fill="#8ddcfb" {outline(1.5)}/>'
                         for x, y in ((40, 126), (262, 112), (118, 20), (250, 24))))
    return (
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="12" '
        f'fill="url(#{"wet-note" if soaked else "note"})" {outline(3)}/>'
        f'<rect x="20" y="20" width="{w - 40}" height="{h - 40}" rx="8" fill="none" stroke="#4fae48" '
        'stroke-width="3.5"/>'
        '<path d="M 40,40 Q 60,30 80,40 T 120,40 M 180,110 Q 200,100 220,110 T 260,110" fill="none" '
        'stroke="#7ccc6f" stroke-width="3" stroke-linecap="round"/>'
        f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="42" ry="38" fill="#e3fadc" stroke="#4fae48" stroke-width="3.5"/>'
        f'<path d="{star}" transform="translate({w / 2},{h / 2 + 2})" fill="{SUNFLOWER}" {outline(2.5)}/>'
        f'<g font-family="{FACE}" font-weight="bold" font-size="36" fill="#2f7d2a">'
        f'<text x="30" y="62">10</text><text x="{w - 72}" y="{h - 30}">10</text></g>'
        + wet
    )


def note_at(design_centre, scale=1.0, soaked=True):
    """The note drawn into the scene, centred on design_centre."""
    w, h = NOTE_SIZE
    return (f'<g transform="translate({f2(design_centre[0])},{f2(svg_y(design_centre[1]))}) scale({scale}) '
            f'translate({-w / 2},{-h / 2})">{banknote(soaked)}</g>')


# ---- the alcohol bottle ---------------------------------------------------------------

def alcohol_bottle():
    """A clear chemist's bottle of alcohol with a label, open at the top, in its own frame."""
    w, h = BOTTLE_SIZE
    cx = w / 2
    mouth_y = h - BOTTLE_MOUTH[1]
    body = (f"M {cx - 12},{mouth_y + 8} L {cx - 12},{mouth_y + 42} C {cx - 12},{mouth_y + 62} {cx - 50},{mouth_y + 66} "
            f"{cx - 50},{mouth_y + 92} L {cx - 50},{h - 18} Q {cx - 50},{h - 6} {cx - 38},{h - 6} "
            f"L {cx + 38},{h - 6} Q {cx + 50},{h - 6} {cx + 50},{h - 18} L {cx + 50},{mouth_y + 92} "
            f"C {cx + 50},{mouth_y + 66} {cx + 12},{mouth_y + 62} {cx + 12},{mouth_y + 42} L {cx + 12},{mouth_y + 8} Z")
    level = mouth_y + 104
    return (
        f'<clipPath id="in-bottle"><path d="{body}"/></clipPath>'
        f'<path d="{body}" fill="url(#glass)"/>'
        f'<g clip-path="url(#in-bottle)"><rect x="0" y="{level}" width="{w}" height="{h - level}" '
        'fill="url(#alcohol)"/>'
        f'<ellipse cx="{cx}" cy="{level}" rx="49" ry="5" fill="#f4f1ff" stroke="#ffffff" stroke-width="1.5"/></g>'
        f'<path d="M {cx - 36},{mouth_y + 112} L {cx - 36},{h - 26}" stroke="#ffffff" stroke-width="7" '
        'stroke-linecap="round" stroke-opacity="0.75"/>'
        f'<path d="{body}" fill="none" {LINE}/>'
        f'<rect x="{cx - 16}" y="{mouth_y}" width="32" height="10" rx="4" fill="#d7f0ff" {outline(2.5)}/>'
        # the label: a red band with the word and a drop
        f'<rect x="{cx - 42}" y="{mouth_y + 136}" width="84" height="76" rx="8" fill="url(#label)" {outline(2.5)}/>'
        f'<rect x="{cx - 42}" y="{mouth_y + 136}" width="84" height="18" rx="6" fill="{TOMATO}" {outline(2.5)}/>'
        f'<text x="{cx - 34}" y="{mouth_y + 178}" font-family="{FACE}" font-weight="bold" font-size="15" '
        f'fill="{NAVY}">ALCOHOL</text>'
        f'<path d="M 0,-12 Q 9,0 8,5 A 8,8 0 0 1 -8,5 Q -9,0 0,-12 Z" transform="translate({cx},{mouth_y + 196})" '
        f'fill="#b9c8ff" {outline(2)}/>'
    )


def bottle_pouring():
    """The bottle drawn into the scene, held tipped over the spoon."""
    w, h = BOTTLE_SIZE
    x, y = BOTTLE_POURING
    return (f'<g transform="translate({f2(x)},{f2(svg_y(y))}) rotate({BOTTLE_TILT}) translate({-w / 2},{-h / 2})">'
            f'{alcohol_bottle()}</g>')


# ---- the spoon and the alcohol in it --------------------------------------------------------

def spoon():
    """A big steel spoon in its own frame: the bowl low on the left, the handle rising to the right."""
    w, h = SPOON_SIZE
    bx, by = SPOON_BOWL[0], h - SPOON_BOWL[1]
    px, py = SPOON_ANCHOR[0] * w, h - SPOON_ANCHOR[1] * h
    handle = (f"M {f2(bx + 26)},{f2(by - 4)} Q {f2(bx + 60)},{f2(by - 16)} {f2(px - 14)},{f2(py + 4)} "
              f"Q {f2(px + 8)},{f2(py - 6)} {f2(px + 12)},{f2(py + 4)} Q {f2(px + 10)},{f2(py + 16)} "
              f"{f2(px - 8)},{f2(py + 14)} Q {f2(bx + 64)},{f2(by - 2)} {f2(bx + 28)},{f2(by + 6)} Z")
    return (f'<path d="{handle}" fill="url(#steel)" {outline(2.5)}/>'
            f'<ellipse cx="{f2(bx)}" cy="{f2(by)}" rx="36" ry="17" fill="url(#steel)" {outline(2.5)}/>'
            f'<ellipse cx="{f2(bx)}" cy="{f2(by - 2)}" rx="28" ry="11" fill="#b7c1d1" {outline(1.5)}/>'
            f'<path d="M {f2(bx - 22)},{f2(by + 4)} Q {f2(bx)},{f2(by + 12)} {f2(bx + 22)},{f2(by + 4)}" '
            'fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>')


def spoon_resting():
    """The spoon drawn into the scene as it lies over the glass, its anchor on SPOON_PIVOT."""
    w, h = SPOON_SIZE
    left = SPOON_PIVOT[0] - SPOON_ANCHOR[0] * w
    top = svg_y(SPOON_PIVOT[1] + (1 - SPOON_ANCHOR[1]) * h)
    return f'<g transform="translate({f2(left)},{f2(top)})">{spoon()}</g>'


def spoon_alcohol():
    """The little pool of alcohol filling the spoon's bowl, in its own small frame."""
    w, h = ALCOHOL_SIZE
    return (f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="25" ry="9" fill="url(#alcohol)" stroke="#7f8fd8" '
            'stroke-width="2"/>'
            f'<path d="M {w / 2 - 14},{h / 2 - 2} Q {w / 2 - 4},{h / 2 - 7} {w / 2 + 8},{h / 2 - 4}" fill="none" '
            'stroke="#ffffff" stroke-width="2.5" stroke-linecap="round"/>')


# ---- the stream from the bottle into the spoon ---------------------------------------------------
def on_pouring_bottle(local):
    """Design point of a point of the bottle's frame while it is tipped over the spoon."""
    p = child_centre(BOTTLE_POURING, BOTTLE_SIZE, local)
    return rotated(p, BOTTLE_POURING, BOTTLE_TILT)


STREAM_AT = on_pouring_bottle(STREAM_ON_BOTTLE)
MOUTH_AT = on_pouring_bottle(BOTTLE_MOUTH)
BOWL_AT = child_centre((SPOON_PIVOT[0] + (0.5 - SPOON_ANCHOR[0]) * SPOON_SIZE[0],
                        SPOON_PIVOT[1] + (0.5 - SPOON_ANCHOR[1]) * SPOON_SIZE[1]), SPOON_SIZE, SPOON_BOWL)


def stream(full):
    """Alcohol leaving the tipped bottle's mouth and falling into the spoon; first only its start."""
    mx, my = MOUTH_AT[0], svg_y(MOUTH_AT[1])
    bx, by = BOWL_AT[0], svg_y(BOWL_AT[1])
    d = (f"M {f2(mx + 4)},{f2(my - 2)} C {f2(mx + 34)},{f2(my - 30)} {f2(bx - 12)},{f2(by - 60)} "
         f"{f2(bx)},{f2(by - 6)}")
    if not full:
        d = f"M {f2(mx + 4)},{f2(my - 2)} Q {f2(mx + 26)},{f2(my - 24)} {f2(mx + 46)},{f2(my - 20)}"
    body = (f'<path d="{d}" fill="none" stroke="#7f8fd8" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#e9e4ff" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" '
            'transform="translate(-1.5,-1)"/>')
    if full:
        body += (f'<path d="M {f2(bx - 14)},{f2(by - 8)} l -6,-8 M {f2(bx + 12)},{f2(by - 8)} l 6,-8" '
                 'stroke="#7f8fd8" stroke-width="3" stroke-linecap="round"/>')
    return body


# ---- the tongs ------------------------------------------------------------------------------

def tongs():
    """Kitchen tongs in their own frame: the hinge on the left, the gripping tips on the right."""
    w, h = TONGS_SIZE
    tx, ty = TONGS_TIPS[0], h - TONGS_TIPS[1]
    arms = (f"M 24,{ty - 12} L {tx + 6},{ty - 6} M 24,{ty + 12} L {tx + 6},{ty + 6}")
    grips = "".join(
        f'<path d="M {tx - 14},{ty + s * 4} q 6,{s * 7} 12,0 q 6,{s * 7} 12,0 q 6,{s * 7} 12,0" fill="none" '
        f'stroke="{NAVY}" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>' for s in (-1, 1))
    return (
        f'<path d="{arms}" fill="none" stroke="{NAVY}" stroke-width="12" stroke-linecap="round"/>'
        f'<path d="{arms}" fill="none" stroke="#c9d1de" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M 40,{ty - 13} L {tx - 10},{ty - 8}" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>'
        + grips
        + f'<circle cx="22" cy="{ty}" r="15" fill="none" stroke="{NAVY}" stroke-width="12"/>'
        f'<circle cx="22" cy="{ty}" r="15" fill="none" stroke="#c9d1de" stroke-width="7"/>'
        + "".join(f'<rect x="34" y="{ty + s * 12 - 7}" width="70" height="14" rx="7" fill="{TOMATO}" '
                  f'transform="rotate({s * 1.2} 34 {ty + s * 12})" {outline(2.5)}/>' for s in (-1, 1))
        + f'<circle cx="22" cy="{ty}" r="5" fill="{SUNFLOWER}" {outline(2)}/>'
    )


# ---- blue flames over the note -----------------------------------------------------------------
FLAME_AT = child_centre(LIGHTER_AT, LIGHTER_SIZE, FLAME_ON_LIGHTER)


def blue_burning(frame):
    """The alcohol on the note catching from the lighter's flame, burning blue, and dying down."""
    tx, ty = lighter_tip(LIGHTER_AT)
    left, right = NOTE_ON_TABLE[0] - NOTE_SIZE[0] / 2 + 14, NOTE_ON_TABLE[0] + NOTE_SIZE[0] / 2 - 14
    top = svg_y(NOTE_ON_TABLE[1]) - NOTE_SIZE[1] / 2 + 30
    tip = calm_flame(tx - 4, ty + 4, 24, -70)
    # (fraction of the way across the note from the left, height above its top, flame height, lean)
    flames = [
        [],
        [(0.96, 10, 40, -14)],
        [(0.62, 16, 56, -6), (0.8, 10, 70, -10), (0.96, 6, 50, -14)],
        [(0.08, 20, 50, 8), (0.26, 26, 76, 4), (0.44, 30, 90, 0), (0.62, 26, 92, -4), (0.8, 18, 80, -8),
         (0.96, 10, 58, -12)],
        [(0.06, 22, 64, 6), (0.24, 30, 96, 2), (0.42, 34, 110, 0), (0.6, 30, 106, -2), (0.78, 24, 92, -6),
         (0.95, 14, 64, -10)],
        [(0.12, 24, 60, 4), (0.34, 28, 74, 0), (0.56, 26, 70, -2), (0.78, 20, 56, -6)],
        [(0.2, 18, 34, 2), (0.5, 16, 30, 0), (0.76, 12, 26, -4)],
    ][frame]
    # alcohol flames are tall and slim
    body = "".join(calm_flame(left + f * (right - left), top - dy, height, lean, BLUE_FIRE, 0.8)
                   for f, dy, height, lean in flames)
    return body + tip


# ---- the detail screen ---------------------------------------------------------------------

def detail_picture():
    """The note lying whole under its blue flames, the lighter beside it."""
    scene = note_at(NOTE_ON_TABLE) + lighter_at(LIGHTER_AT) + blue_burning(4)
    return (f'<defs>{DEFS.removeprefix("<defs>").removesuffix("</defs>")}</defs>'
            f'<g transform="translate(512,470) scale(1.5) translate(-450,-250)">{scene}</g>')


def own_frame(out, name, size, body):
    write(out, name, svg(*size, DEFS + body))


def main(out):
    for name, body in {"glass_back": glass_back(), "7_water": glass_water(), "glass_up": glass_front()}.items():
        window(out, name, GLASS, GLASS_SIZE, body, DEFS)
    own_frame(out, "currency_big.svg", NOTE_SIZE, banknote(True))
    own_frame(out, "alcohol_bottle_1.svg", BOTTLE_SIZE, alcohol_bottle())
    own_frame(out, "spoon_1.svg", SPOON_SIZE, spoon())
    own_frame(out, "liquid_alcohol.svg", ALCOHOL_SIZE, spoon_alcohol())
    own_frame(out, "tong_use_1.svg", TONGS_SIZE, tongs())
    window(out, "alcohol_fall_ani_1", STREAM_AT, STREAM_SIZE, stream(False), DEFS)
    window(out, "alcohol_fall_ani_2", STREAM_AT, STREAM_SIZE, stream(True), DEFS)
    for frame in range(7):
        window(out, f"fire_ani_{frame + 1}", FLAME_AT, FLAME_SIZE, blue_burning(frame), DEFS)

    # The carried note and the shelf items: the same drawings, smaller, standing on the shelf.
    def on_shelf(name, w, h, body, scale, foot):
        write(out, f"{name}.svg", shelf_copy(w, h, DEFS + body, scale, foot))
    note_foot = (NOTE_SIZE[0] / 2, NOTE_SIZE[1] - 5)
    on_shelf("currency_use", 160, 84, banknote(False), 0.5, note_foot)
    on_shelf("currency_panel", 160, 84, banknote(False), 0.5, note_foot)
    on_shelf("7_glass_panel", 120, 146, glass_back() + glass_water() + glass_front(), 0.6, (GX, FOOT_Y + 11))
    on_shelf("alcohol_panel", 96, 170, alcohol_bottle(), 0.64, (BOTTLE_SIZE[0] / 2, BOTTLE_SIZE[1] - 5))
    on_shelf("spoon_panel", 160, 96, spoon(), 0.78, (SPOON_SIZE[0] / 2, 101))
    on_shelf("tong_panel", 210, 64, tongs(), 0.74, (145, 72))
    detail_card(out, 10, "Burning Money", detail_picture())


if __name__ == "__main__":
    main(sys.argv[1])
