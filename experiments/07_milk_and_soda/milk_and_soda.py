#!/usr/bin/env python3
"""Milk and soda: a cola bottle (the game's bottle, tornado.py's, with a red
cap and label), a milk carton that tips and pours into it, a clock that shows
time going by, and the stages of the milk separating in the cola.

The bottle's layers (back, cola, milk, front) and its whole-bottle stages
share one canvas and one anchor, the bottle's place in the scene (design 512,
480), and are drawn in tornado.py's bottle units, twice as large, so that
the cap's own image sits on the mouth at design (512, 616.57). The carton's
pouring frames share one canvas centred where it pours (design 630, 680):
as it tips it leans towards the bottle, and its stream falls into the mouth.
Its first frame is the carton standing upright, the same drawing as its
shelf item, so picking it up from the shelf shows no jump.

usage: milk_and_soda.py OUT_DIR
"""

import math
import sys

import tornado
from detail_card import detail_card
from svgkit import LINE, NAVY, SUNFLOWER, TOMATO, f2, linear, outline, radial, svg, write

BOTTLE = (512, 480)
CAP = (512, 616.57)
POUR = (630, 680)

SCALE = 2                                   # bottle units to design units
CAP_TOP, CAP_BOTTOM = tornado.MOUTH - 14, tornado.MOUTH + 3
# design y of the mouth, so that the cap's middle is at CAP
MOUTH_Y = CAP[1] - SCALE * (tornado.MOUTH - (CAP_TOP + CAP_BOTTOM) / 2)
BOTTLE_CANVAS = (184, 2 * round(max(MOUTH_Y + SCALE * (tornado.MOUTH - CAP_TOP) - BOTTLE[1],
                                    BOTTLE[1] - MOUTH_Y + SCALE * (tornado.BASE - tornado.MOUTH)) + 3))

# Levels (depth in bottle units): the cola as it stands, and with the milk in.
COLA_LEVEL, MILK_LEVEL = 100, 82
LABEL = (102, 116)                          # the label's band on the body

BLUE = "#3fa9e8"
CREAM = "#fffaf0"

DEFS = tornado.DEFS.removesuffix("</defs>") + (
    linear("cola", [(0, "#8c4322"), (1, "#4a1c0c")])
    + linear("milky", [(0, "#d8ab7c"), (1, "#a8703f")])
    + linear("whey", [(0, "#f8d98a", 0.6), (1, "#e8b04a", 0.6)])
    + linear("curds", [(0, "#a06a3c"), (1, "#6e4020")])
    + linear("cap-red", [(0, "#ff9d8f"), (0.45, TOMATO), (1, "#c93a2e")], x2=1, y2=0)
    + linear("carton", [(0, "#ffffff"), (1, "#e3ecf7")], x2=1, y2=0)
    + linear("roof", [(0, "#7cc8ff"), (1, BLUE)], x2=1, y2=0)
    + radial("clock-face", [(0, "#ffffff"), (0.8, "#fffbe8"), (1, "#ffefb8")])
    + linear("clock-body", [(0, "#c29bff"), (1, "#7e4fe0")])
    + "</defs>"
)


def inside(body):
    """Clipped to the inside of the bottle."""
    return f'<g clip-path="url(#inside-low)">{body}</g>'


def fill_from(level, paint, to=tornado.BASE + 5, opacity=1.0):
    return (f'<rect x="-50" y="{f2(level)}" width="100" height="{f2(to - level)}" fill="{paint}" '
            f'fill-opacity="{opacity}"/>')


def surface(level, colour, edge="#ffffff"):
    w = tornado.half_width(level) - 1
    return (f'<ellipse cx="0" cy="{f2(level)}" rx="{f2(w)}" ry="3.5" fill="{colour}" stroke="{edge}" '
            'stroke-width="1.2" stroke-opacity="0.8"/>')


def dots(points, colour, opacity=1.0):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}" fill-opacity="{opacity}"/>'
                   for x, y, r in points)


FIZZ = ((-24, 118, 2), (-8, 132, 1.6), (18, 124, 2.2), (28, 146, 1.5), (-30, 150, 1.8), (6, 156, 1.4),
        (-14, 108, 1.3), (32, 110, 1.6))


# ---- the bottle's layers -------------------------------------------------------

def cola():
    return inside(fill_from(COLA_LEVEL, "url(#cola)") + surface(COLA_LEVEL, "#a8583a")
                  + dots(FIZZ, "#ffffff", 0.7))


def plumes(colour, opacity):
    """Milk sinking through the cola in curling plumes."""
    paths = ("M -30,96 C -36,112 -14,118 -22,134 C -28,146 -12,152 -18,162",
             "M 2,98 C 10,110 -6,122 6,134 C 14,142 4,150 10,158",
             "M 28,96 C 36,108 22,116 30,128")
    return "".join(
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w}" stroke-linecap="round" '
        f'stroke-opacity="{opacity}"/>'
        f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="1.5" stroke-linecap="round" '
        f'stroke-opacity="{opacity}" transform="translate(-2,0)"/>'
        for d, w in zip(paths, (9, 8, 7)))


def milk():
    """The milk on top of the cola and the plumes of it sinking in."""
    return inside(fill_from(MILK_LEVEL, CREAM, COLA_LEVEL + 3) + surface(MILK_LEVEL, "#ffffff", "#e8dcc4")
                  + plumes(CREAM, 0.85))


def label():
    top, bottom = LABEL
    wave = (f"M -44,{top + 9} C -20,{top + 2} -4,{top + 14} 16,{top + 7} C 28,{top + 3} 38,{top + 5} 44,{top + 8}")
    return (f'<path d="M -44,{top} Q 0,{top + 5} 44,{top} L 44,{bottom} Q 0,{bottom + 5} -44,{bottom} Z" '
            f'fill="{TOMATO}" {outline(2.5)}/>'
            f'<path d="{wave}" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/>')


def front():
    return tornado.bottle_front(False) + label()


def cap():
    """The red screw cap, ribbed; in bottle units, over the mouth."""
    h = CAP_BOTTOM - CAP_TOP
    ribs = " ".join(f"M {x},{CAP_TOP + 4} L {x},{CAP_BOTTOM - 3}" for x in (-11, -5.5, 0, 5.5, 11))
    return (f'<rect x="-17" y="{CAP_TOP}" width="34" height="{h}" rx="4" fill="url(#cap-red)" {outline(2)}/>'
            f'<rect x="-18" y="{CAP_BOTTOM - 4}" width="36" height="5" rx="2" fill="#e0483a" {outline(1.5)}/>'
            f'<path d="{ribs}" stroke="#b8302a" stroke-width="1.4" stroke-linecap="round"/>'
            f'<path d="M -13,{CAP_TOP + 4} L -13,{CAP_BOTTOM - 5}" stroke="#ffffff" stroke-width="2" '
            'stroke-linecap="round" stroke-opacity="0.7"/>')


def whole(contents):
    """The closed bottle with what is in it: one image for all its parts."""
    return tornado.bottle_back(False) + contents + front() + cap()


# The milk separating: what is in the bottle after a shake and after each wait.
def fresh_mix():
    """Just poured: the milk clouding the top of the cola and curling down."""
    return inside(fill_from(MILK_LEVEL, "url(#cola)") + fill_from(MILK_LEVEL, "url(#milky)", 104, 0.9)
                  + surface(MILK_LEVEL, "#e6c299") + plumes("#e8c9a4", 0.8) + dots(FIZZ, "#ffffff", 0.6))


def shaken():
    """Shaken up: one milky brown, foaming at the top."""
    foam = "".join(f'<circle cx="{x}" cy="{MILK_LEVEL + dy}" r="{r}" fill="#fff4e0" stroke="#ffffff" '
                   'stroke-width="1"/>'
                   for x, dy, r in ((-26, 2, 5), (-16, 0, 6), (-5, 2, 5), (6, 0, 6), (17, 2, 5), (27, 1, 5),
                                    (-10, 6, 3.5), (12, 6, 3.5)))
    return inside(fill_from(MILK_LEVEL, "url(#milky)") + surface(MILK_LEVEL, "#e6c299") + foam
                  + dots(FIZZ, "#ffffff", 0.5))


def separated(clear_to, curd_from):
    """Clear yellowish whey from the top down to clear_to, cloudy in between,
    and the brown curds settled below curd_from."""
    bumps = " ".join(f"Q {x - 5},{f2(curd_from - 6 + 3 * (i % 2))} {x},{f2(curd_from)}"
                     for i, x in enumerate(range(-40, 51, 10)))
    curds = (f'<path d="M -50,{f2(curd_from)} {bumps} L 50,{tornado.BASE + 5} L -50,{tornado.BASE + 5} Z" '
             f'fill="url(#curds)" stroke="{NAVY}" stroke-width="1.5" stroke-opacity="0.6"/>')
    lumps = dots(((-26, curd_from + 8, 4), (-6, curd_from + 14, 3.5), (16, curd_from + 9, 4.5),
                  (30, curd_from + 16, 3), (-34, curd_from + 18, 3), (4, curd_from + 6, 3)), "#c0905e")
    flecks = dots(((-22, (clear_to + curd_from) / 2 - 6, 2.2), (10, (clear_to + curd_from) / 2, 2.6),
                   (24, (clear_to + curd_from) / 2 - 10, 1.8), (-8, (clear_to + curd_from) / 2 + 8, 2)),
                  "#8a5530") if curd_from - clear_to > 12 else ""
    return inside(fill_from(MILK_LEVEL, "url(#whey)") + surface(MILK_LEVEL, "#fbe7ae")
                  + fill_from(clear_to, "#c99a6a", curd_from + 2, 0.75)
                  + flecks + curds + lumps
                  + dots(((-20, MILK_LEVEL + 12, 1.8), (14, MILK_LEVEL + 22, 1.5), (26, MILK_LEVEL + 8, 1.4)),
                         "#ffffff", 0.8))


# Image number: (clear whey down to, curds from), after 10, 20, 30 and 45 minutes.
STAGES = {3: (96, 160), 5: (116, 152), 7: (134, 146), 8: (142, 142)}


# ---- the milk carton --------------------------------------------------------------

CARTON_W, CARTON_BODY, ROOF_H, FIN_H = 96, 118, 36, 12
CARTON_H = CARTON_BODY + ROOF_H + FIN_H
SPOUT = (-CARTON_W / 2 + 10, -CARTON_H / 2 + FIN_H + 4)     # where the milk comes out


def carton():
    """A gable-top milk carton, cow-spotted, about its middle; its spout is
    open at the left end of the fin."""
    top = -CARTON_H / 2
    roof_top, body_top = top + FIN_H, top + FIN_H + ROOF_H
    half = CARTON_W / 2
    spots = "".join(f'<ellipse cx="{x}" cy="{f2(body_top + y)}" rx="{rx}" ry="{ry}" fill="{NAVY}"/>'
                    for x, y, rx, ry in ((-26, 84, 11, 8), (24, 96, 9, 7), (28, 22, 8, 6), (-30, 28, 6, 5)))
    drop = (f"M 0,{f2(body_top + 26)} Q 18,{f2(body_top + 48)} 15,{f2(body_top + 58)} "
            f"A 15,15 0 0 1 -15,{f2(body_top + 58)} Q -18,{f2(body_top + 48)} 0,{f2(body_top + 26)} Z")
    return (
        f'<rect x="{-half}" y="{f2(body_top)}" width="{CARTON_W}" height="{CARTON_BODY}" rx="4" fill="url(#carton)" '
        f'{LINE}/>'
        f'<path d="M {-half},{f2(body_top)} L {-half + 22},{f2(roof_top)} L {half - 22},{f2(roof_top)} '
        f'L {half},{f2(body_top)} Z" fill="url(#roof)" {LINE}/>'
        f'<rect x="{-half + 18}" y="{f2(top)}" width="{CARTON_W - 36}" height="{FIN_H + 2}" rx="2" fill="#ffffff" '
        f'{outline(2.5)}/>'
        f'<path d="M {-half + 18},{f2(top + 2)} L {-half + 6},{f2(top + FIN_H + 6)} L {-half + 20},{f2(top + FIN_H)} Z" '
        f'fill="#ffffff" {outline(2.5)}/>'
        + spots
        + f'<path d="{drop}" fill="{BLUE}" {outline(2.5)}/>'
        f'<path d="M -5,{f2(body_top + 44)} Q -9,{f2(body_top + 50)} -7,{f2(body_top + 56)}" fill="none" '
        'stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
        f'<path d="M {-half + 9},{f2(body_top + 10)} L {-half + 9},{f2(body_top + CARTON_BODY - 12)}" '
        'stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.9"/>'
    )


MOUTH_FROM_POUR = (BOTTLE[0] - POUR[0], POUR[1] - MOUTH_Y)    # svg offset of the mouth from the pour anchor
POUR_TILT = 95
POUR_LEAN = (-32, -10)


def pouring(tilt, stream, wobble=0.0):
    """The carton tipped by `tilt` degrees towards the bottle, leaning over it
    as it tips; stream: 0 none, 1 a first trickle, 2 the full pour (bending
    by `wobble`), 3 the last drops."""
    k = tilt / POUR_TILT
    dx, dy = POUR_LEAN[0] * k, POUR_LEAN[1] * k
    a = math.radians(tilt)
    sx, sy = SPOUT
    # the spout after the carton turns anticlockwise by tilt and leans
    px = dx + sx * math.cos(a) + sy * math.sin(a)
    py = dy - sx * math.sin(a) + sy * math.cos(a)
    mx, my = MOUTH_FROM_POUR
    body = f'<g transform="translate({f2(dx)},{f2(dy)}) rotate({-tilt})">{carton()}</g>'
    if stream == 0:
        return body
    if stream in (1, 3):
        drops = ((px - 4, py + 12, 4), (px - 10, py + 28, 3.2)) if stream == 1 else \
                ((px - 2, py + 10, 3.5), (mx + 4, my - 20, 3), (mx + 1, my + 2, 2.5))
        return body + "".join(
            f'<path d="M 0,-6 Q 5,0 4.5,2.5 A 4.5,4.5 0 0 1 -4.5,2.5 Q -5,0 0,-6 Z" '
            f'transform="translate({f2(x)},{f2(y)}) scale({f2(r / 4)})" fill="{CREAM}" {outline(1.5)}/>'
            for x, y, r in drops)
    end_y = my + 24                          # into the neck, behind the bottle's front
    d = (f"M {f2(px)},{f2(py)} C {f2(px - 12 + wobble)},{f2(py + 4)} {f2(mx + 2 - wobble)},{f2(my - 24)} "
         f"{f2(mx)},{f2(my)} L {f2(mx)},{f2(end_y)}")
    return (f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{CREAM}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" '
            'transform="translate(-1.5,0)"/>'
            + body)


# Frames of the pour, by file number: (tilt, stream, wobble); the stream sways
# a little from frame to frame while the carton is held over the bottle.
POUR_FRAMES = {1: (0, 0, 0), 2: (25, 0, 0), 3: (50, 0, 0), 4: (72, 0, 0), 5: (88, 1, 0), 6: (95, 2, -4),
               7: (95, 2, 4), 8: (95, 2, -2), 9: (95, 2, 3), 10: (70, 3, 0)}
POUR_CANVAS = (256, 200)


# ---- the clock ------------------------------------------------------------------

CLOCK_R = 84                                # the face's vertical radius
CLOCK_RX = CLOCK_R * 1.2


def clock(minutes):
    """A round alarm clock with bells at three o'clock plus `minutes`; the part
    of the hour gone by since three is shaded on the face."""
    r, rx = CLOCK_R, CLOCK_RX
    bell = ('<g transform="translate({x},{y}) rotate({a})"><path d="M -30,10 Q -30,-22 0,-24 Q 30,-22 30,10 Z" '
            f'fill="{SUNFLOWER}" {LINE}/><circle cy="-27" r="5" fill="{SUNFLOWER}" {outline(2.5)}/></g>')
    bells = bell.format(x=-rx * 0.62, y=-r * 0.86, a=-32) + bell.format(x=rx * 0.62, y=-r * 0.86, a=32)
    legs = (f'<path d="M {f2(-rx * 0.55)},{f2(r * 0.8)} L {f2(-rx * 0.72)},{f2(r * 1.12)} M {f2(rx * 0.55)},'
            f'{f2(r * 0.8)} L {f2(rx * 0.72)},{f2(r * 1.12)}" stroke="{NAVY}" stroke-width="9" stroke-linecap="round"/>')
    ticks = "".join(
        f'<path d="M {f2(rx * 0.78 * math.sin(t))},{f2(-r * 0.78 * math.cos(t))} L {f2(rx * (0.78 - (0.1 if i % 3 else 0.16)) * math.sin(t))},'
        f'{f2(-r * (0.78 - (0.1 if i % 3 else 0.16)) * math.cos(t))}" stroke="{NAVY}" '
        f'stroke-width="{4 if i % 3 == 0 else 2.5}" stroke-linecap="round"/>'
        for i, t in ((i, math.pi * i / 6) for i in range(12)))

    def point(frac, length):
        t = 2 * math.pi * frac
        return f2(rx * length * math.sin(t)), f2(-r * length * math.cos(t))
    gone = ""
    if minutes:
        ex, ey = point(minutes / 60, 0.7)
        big = 1 if minutes > 30 else 0
        gone = (f'<path d="M 0,0 L 0,{f2(-r * 0.7)} A {f2(rx * 0.7)},{f2(r * 0.7)} 0 {big} 1 {ex},{ey} Z" '
                f'fill="{SUNFLOWER}" fill-opacity="0.45"/>') if minutes < 60 else \
               (f'<ellipse rx="{f2(rx * 0.7)}" ry="{f2(r * 0.7)}" fill="{SUNFLOWER}" fill-opacity="0.45"/>')
    hx, hy = point((3 + minutes / 60) / 12, 0.42)
    mx, my = point(minutes / 60, 0.66)
    hands = (f'<path d="M 0,0 L {hx},{hy}" stroke="{NAVY}" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M 0,0 L {mx},{my}" stroke="{TOMATO}" stroke-width="6" stroke-linecap="round"/>'
             f'<circle r="7" fill="{NAVY}"/><circle r="3" fill="#ffffff"/>')
    return (
        legs + bells
        + f'<rect x="-8" y="{f2(-r - 16)}" width="16" height="12" rx="3" fill="{SUNFLOWER}" {outline(2.5)}/>'
        f'<ellipse rx="{f2(rx + 10)}" ry="{r + 10}" fill="url(#clock-body)" {LINE}/>'
        f'<ellipse rx="{f2(rx)}" ry="{r}" fill="url(#clock-face)" {LINE}/>'
        + gone + ticks + hands
        + f'<path d="M {f2(-rx * 0.62)},{f2(-r * 0.55)} A {f2(rx * 0.8)},{f2(r * 0.8)} 0 0 1 {f2(-rx * 0.2)},'
        f'{f2(-r * 0.8)}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-opacity="0.8"/>'
    )


# clock_1 .. clock_5: three o'clock, then a quarter of an hour more in each frame.
CLOCK_CANVAS = (2 * round(CLOCK_RX + 18), 2 * round(CLOCK_R * 1.12 + 12))


# ---- images -----------------------------------------------------------------

def bottle_image(out, name, body):
    """One of the bottle's layers: bottle units about the mouth, placed so the
    mouth is where it stands in the scene."""
    w, h = BOTTLE_CANVAS
    mouth = h / 2 - (MOUTH_Y - BOTTLE[1])
    g = (f'<g transform="translate({f2(w / 2)},{f2(mouth)}) scale({SCALE}) translate(0,{-tornado.MOUTH})">'
         f'{body}</g>')
    write(out, name, svg(w, h, DEFS + g))


def image(out, name, w, h, body, scale=1.0, dy=0.0):
    g = f'<g transform="translate({f2(w / 2)},{f2(h / 2 + dy)}) scale({scale})">{body}</g>'
    write(out, name, svg(w, h, DEFS + g))


def detail_screen(out):
    """The card: the bottle after 45 minutes, the carton and the clock."""
    clear_to, curd_from = STAGES[8]
    bottle = (f'<g transform="translate(512,{f2(704 - 1.22 * SCALE * (tornado.BASE - tornado.MOUTH))}) '
              f'scale({1.22 * SCALE}) translate(0,{-tornado.MOUTH})">{whole(separated(clear_to, curd_from))}</g>')
    carton_at = f'<g transform="translate(300,{f2(704 - 1.15 * CARTON_H / 2)}) rotate(-8) scale(1.15)">{carton()}</g>'
    clock_at = f'<g transform="translate(736,360) scale(0.78)">{clock(45)}</g>'
    arrow = ('<path d="M 660,470 Q 640,520 612,540" fill="none" stroke="#ffffff" stroke-width="9" '
             'stroke-linecap="round" stroke-dasharray="2 16"/>')
    detail_card(out, 7, "Milk and Soda", DEFS + carton_at + arrow + bottle + clock_at)


def main(out):
    bottle_image(out, "coke_bottle_back.svg", tornado.bottle_back(False))
    bottle_image(out, "coke_liquid.svg", cola())
    bottle_image(out, "milk.svg", milk())
    bottle_image(out, "coke_bottle_up.svg", front())
    bottle_image(out, "coke_bottle_1.svg", whole(fresh_mix()))
    bottle_image(out, "coke_bottle_mix.svg", whole(shaken()))
    for number, (clear_to, curd_from) in STAGES.items():
        bottle_image(out, f"coke_bottle_{number}.svg", whole(separated(clear_to, curd_from)))
    cap_w, cap_h = 80, 2 * round(SCALE * (CAP_BOTTOM - CAP_TOP) / 2 + 3)
    image(out, "8_cap.svg", cap_w, cap_h, cap(), SCALE, -SCALE * (CAP_TOP + CAP_BOTTOM) / 2)
    # The cola bottle on the shelf: closed, full of cola, standing on its canvas's foot.
    panel_h = 172
    image(out, "coke_bottle_panel.svg", 104, panel_h, whole(cola()), 1.0, panel_h / 2 - 2 - tornado.BASE)
    for number, frame in POUR_FRAMES.items():
        image(out, f"milk_packet_use_{number}.svg", *POUR_CANVAS, pouring(*frame))
    image(out, "milk_packet_panel.svg", CARTON_W + 10, CARTON_H + 10, carton())
    for frame in range(1, 6):
        image(out, f"clock_{frame}.svg", *CLOCK_CANVAS, clock(15 * (frame - 1)))
    detail_screen(out)


if __name__ == "__main__":
    main(sys.argv[1])
