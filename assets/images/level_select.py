#!/usr/bin/env python3
"""The level-select screen's background, its home button, the arrow buttons
under the row and the hand that shows the swipe.

  level_screen_bg   1024 x 768: a bright playroom wall with faint science
                    doodles, a ribbon asking to choose an experiment, a calm
                    band where the row of experiments scrolls past, and a
                    wooden floor with a soft shadow where the arrows stand
  home_button       a little white house on an orange disc, the settings
                    buttons' style, as big as the title screen's buttons
  level_arrow_left, level_arrow_right
                    a white arrow on a sunflower disc, the same style, a
                    little bigger: a tap scrolls the row by one experiment
  swipe_hand        the pointing hand of start_pop.svg, big, with two swish
                    marks: the game slides it sideways to show the swipe

The buttons and the hand stand in the screen's 80 % squeeze and are drawn
1.2 times wider (the disc of buttons.py); the background is stretched back
to full width.

usage: level_select.py OUT_DIR
"""

import math
import sys

import buttons
from svgkit import (FACE, GRAPE, LEAF, LINE, NAVY, SQUEEZE_COMPENSATION, SUNFLOWER, TOMATO, f2, linear,
                    outline, radial, svg, write)

DOODLE = 'fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"'


def atom(x, y, s):
    orbits = "".join(f'<ellipse rx="30" ry="11" transform="rotate({a})"/>' for a in (0, 60, 120))
    return (f'<g transform="translate({x},{y}) scale({s})" {DOODLE}>{orbits}'
            '<circle r="5" fill="#ffffff"/></g>')


def flask(x, y, s, a=0):
    return (f'<g transform="translate({x},{y}) rotate({a}) scale({s})" {DOODLE}>'
            '<path d="M -8,-30 L -8,-10 L -26,22 L 26,22 L 8,-10 L 8,-30 M -12,-30 L 12,-30 M -18,8 L 18,8"/>'
            '</g>')


def star(x, y, s):
    pts = []
    for i in range(10):
        r = 18 if i % 2 == 0 else 8
        a = math.pi * i / 5 - math.pi / 2
        pts.append(f"{f2(r * math.cos(a))},{f2(r * math.sin(a))}")
    return f'<path d="M {" L ".join(pts)} Z" transform="translate({x},{y}) scale({s})" {DOODLE}/>'


def magnet(x, y, s, a=0):
    return (f'<g transform="translate({x},{y}) rotate({a}) scale({s})" {DOODLE}>'
            '<path d="M -20,20 L -20,-2 A 20,20 0 0 1 20,-2 L 20,20 M -20,10 L -8,10 M 8,10 L 20,10 '
            'M -8,20 L -8,-2 A 8,8 0 0 1 8,-2 L 8,20"/></g>')


def drop(x, y, s):
    return (f'<path d="M 0,-22 Q 16,0 14,8 A 14,14 0 0 1 -14,8 Q -16,0 0,-22 Z" '
            f'transform="translate({x},{y}) scale({s})" {DOODLE}/>')


def doodles():
    things = [atom(120, 190, 1.0), flask(330, 170, 0.9, -12), star(80, 420, 1.0), magnet(950, 180, 1.0, 18),
              drop(860, 420, 1.0), star(700, 168, 0.8), atom(930, 560, 0.8), flask(60, 580, 0.8, 10),
              drop(250, 560, 0.8), star(990, 330, 0.6), magnet(420, 580, 0.8, -20), atom(620, 560, 0.7),
              star(540, 180, 0.6), drop(800, 560, 0.7), star(170, 320, 0.7), flask(880, 310, 0.7, 16)]
    return f'<g id="doodles" opacity="0.45">{"".join(things)}</g>'


def ribbon():
    """A sunflower ribbon with folded tomato ends; the question in the game's face."""
    return (
        '<g id="ribbon" transform="translate(512,78)">'
        f'<path d="M -330,-20 L -396,-22 L -370,14 L -398,52 L -316,50 Z" fill="#e0483a" {LINE}/>'
        f'<path d="M 330,-20 L 396,-22 L 370,14 L 398,52 L 316,50 Z" fill="#e0483a" {LINE}/>'
        f'<path d="M -330,-20 L -300,-4 L -316,50 Z M 330,-20 L 300,-4 L 316,50 Z" fill="#a8332a" {LINE}/>'
        f'<path d="M -300,-48 Q 0,-66 300,-48 L 300,30 Q 0,12 -300,30 Z" fill="url(#ribbon)" {LINE}/>'
        '<path d="M -284,-38 Q 0,-55 284,-38" fill="none" stroke="#ffffff" stroke-width="4" '
        'stroke-linecap="round" stroke-opacity="0.7"/>'
        f'<text x="0" y="8" text-anchor="middle" font-family="{FACE}" font-weight="bold" font-size="50" '
        f'fill="#ffffff" stroke="{NAVY}" stroke-width="9" stroke-linejoin="round" paint-order="stroke">'
        'Choose an experiment!</text>'
        '</g>'
    )


# the pointing hand of start_pop.svg, bigger, on a canvas of its own
HAND_W, HAND_H = 150, 130
HAND = ("M -6,-22 A 6,6 0 0 1 6,-22 L 6,-4 L 14,-6 A 5,5 0 0 1 20,0 L 20,14 A 12,12 0 0 1 8,26 L -4,26 "
        "A 12,12 0 0 1 -14,20 L -20,6 A 4,4 0 0 1 -12,2 L -6,8 Z")


def floor_shadow():
    """Where the arrow buttons and the hand stand on the floor."""
    return f'<ellipse id="swipe-shadow" cx="512" cy="726" rx="220" ry="14" fill="{NAVY}" fill-opacity="0.18"/>'


def swipe_hand():
    """The hand, pointing up, with a swish on either side of its finger."""
    swish = ('<path d="M -44,-30 Q -56,-12 -44,6 M 44,-30 Q 56,-12 44,6" fill="none" stroke="#ffffff" '
             f'stroke-width="5" stroke-linecap="round"/>')
    under = swish.replace('stroke="#ffffff" stroke-width="5"', f'stroke="{NAVY}" stroke-width="9"')
    return (f'<g transform="translate({HAND_W / 2},{HAND_H / 2}) scale({SQUEEZE_COMPENSATION},1)">'
            f'{under}{swish}'
            f'<path d="{HAND}" transform="translate(0,4) scale(2.2)" fill="#ffffff" {outline(1.4)}/></g>')


def arrow():
    """A white arrow pointing right."""
    return f'<path d="M -20,-8 L 0,-8 L 0,-21 L 22,0 L 0,21 L 0,8 L -20,8 Z" fill="#ffffff" {outline(2.5)}/>'


def arrow_left():
    return f'<g transform="scale(-1,1)">{arrow()}</g>'


def floor_props():
    plant = (
        '<g id="plant" transform="translate(92,684)">'
        f'<path d="M -4,-40 Q -40,-70 -52,-110 Q -14,-96 -4,-50 Z" fill="{LEAF}" {LINE}/>'
        f'<path d="M 4,-40 Q 36,-82 62,-96 Q 50,-56 6,-44 Z" fill="#4fae48" {LINE}/>'
        f'<path d="M 0,-40 Q -6,-100 10,-138 Q 26,-96 4,-40 Z" fill="#8fe087" {LINE}/>'
        f'<path d="M -40,-44 L 40,-44 L 30,40 L -30,40 Z" fill="{TOMATO}" {LINE}/>'
        f'<rect x="-46" y="-54" width="92" height="20" rx="6" fill="#ff8a7d" {LINE}/>'
        '</g>')
    books = (
        '<g id="books" transform="translate(930,700)">'
        f'<rect x="-66" y="-22" width="132" height="26" rx="4" fill="{GRAPE}" {LINE}/>'
        f'<rect x="-56" y="-48" width="116" height="26" rx="4" fill="#3fa9e8" {LINE}/>'
        f'<rect x="-62" y="-74" width="110" height="26" rx="4" fill="{SUNFLOWER}" {LINE}/>'
        '<path d="M -48,-9 L 50,-9 M -40,-35 L 48,-35 M -48,-61 L 36,-61" stroke="#ffffff" stroke-width="3" '
        'stroke-linecap="round" stroke-opacity="0.7"/>'
        # a little beaker on top of the books
        '<path d="M -24,-74 L -24,-120 L 20,-120 L 20,-74 Z" fill="#e6f6ff" fill-opacity="0.8"/>'
        f'<rect x="-24" y="-100" width="44" height="26" fill="{LEAF}"/>'
        f'<path d="M -30,-124 L -24,-120 L -24,-74 L 20,-74 L 20,-124" fill="none" {LINE}/>'
        '<path d="M -16,-112 L -16,-84" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'
        '</g>')
    return plant + books


def background():
    boards = " ".join(f"M {x},626 L {x - 18},768" for x in range(60, 1024, 128))
    return (
        '<defs>'
        + linear("wall", [(0, "#7ccaff"), (0.6, "#b4e3ff"), (1, "#d6f1ff")])
        + linear("floor", [(0, "#e8b57e"), (1, "#c98d55")])
        + linear("ribbon", [(0, "#ff8a7d"), (1, "#ff6b5b")])
        + radial("stage", [(0, "#ffffff", 0.7), (0.6, "#ffffff", 0.3), (1, "#ffffff", 0)])
        + '</defs>'
        '<rect width="1024" height="768" fill="url(#wall)"/>'
        + doodles()
        + '<ellipse id="stage-light" cx="512" cy="384" rx="600" ry="210" fill="url(#stage)"/>'
        '<g id="floor">'
        f'<rect x="-4" y="620" width="1032" height="152" fill="url(#floor)" {LINE}/>'
        f'<path d="{boards}" stroke="#b07a46" stroke-width="2.5" stroke-linecap="round"/>'
        '<rect x="-4" y="620" width="1032" height="12" fill="#f3cf9f"/>'
        f'<path d="M -4,620 L 1028,620 M -4,632 L 1028,632" stroke="{NAVY}" stroke-width="3"/>'
        '</g>'
        + floor_shadow() + floor_props() + ribbon()
    )


def house():
    """A white house with a red door."""
    return (f'<rect x="9" y="-20" width="8" height="14" fill="#ffffff" {outline(2.5)}/>'
            f'<path d="M -24,-1 L 0,-23 L 24,-1 L 17,-1 L 17,21 L -17,21 L -17,-1 Z" fill="#ffffff" '
            f'{outline(2.5)}/>'
            f'<rect x="-6" y="6" width="12" height="15" rx="2" fill="{TOMATO}" {outline(2)}/>')


def big_button(out, name, scale, icon, light, base):
    w, h = round(buttons.W * scale), round(buttons.H * scale)
    write(out, f"{name}.svg", svg(w, h, f'<g transform="scale({scale})">{buttons.button(icon, light, base)}</g>'))


def main(out):
    write(out, "level_screen_bg.svg", svg(1024, 768, background()))
    big_button(out, "home_button", 1.2, house, "#ffd3a0", "#ff9f43")
    big_button(out, "level_arrow_left", 1.3, arrow_left, "#ffe58a", "#f5b700")
    big_button(out, "level_arrow_right", 1.3, arrow, "#ffe58a", "#f5b700")
    write(out, "swipe_hand.svg", svg(HAND_W, HAND_H, swipe_hand()))


if __name__ == "__main__":
    main(sys.argv[1])
