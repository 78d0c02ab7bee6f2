#!/usr/bin/env python3
"""The card that asks whether to leave the game, and its two buttons.

  exit_alert    a cream card: "Do you want to leave?" in the game's face, and
                the little flask of the title waving goodbye; its lower right
                is left free for the buttons, which sit on its bottom edge
  exit_no_btn   a red button with a cross and "No" (stay)
  exit_yes_btn  a green button with a tick and "Yes" (leave)

The game hangs both buttons from the card's bottom edge at its right end, yes
rightmost, and shows the card at 1.5 times its size inside the title screen's
80 % squeeze: 1.5 times as high and 1.2 times as wide. So everything is drawn
in a frame 1.2 times narrower and stretched back (the squeeze compensation),
and on screen the card is about 720 x 510.

usage: exit_dialog.py OUT_DIR
"""

import sys

from svgkit import (GRAPE, LINE, NAVY, SHARED_DEFS, SQUEEZE_COMPENSATION, SUNFLOWER, TOMATO,
                    centred_text, f2, linear, outline, svg, write)

SQ = SQUEEZE_COMPENSATION
CARD_W, CARD_H = 600, 340       # the card's canvas
BUTTON_W, BUTTON_H = 200, 124   # each button's canvas
EDGE = 292                      # the card's bottom edge; the buttons hang over it
PILL_W, PILL_H = 146, 92        # a button's pill before the squeeze compensation
PILL_BOTTOM = 18                # from the bottom of the button's canvas

TEXT = 'fill="{fill}" stroke="{edge}" stroke-width="{w}" stroke-linejoin="round" paint-order="stroke"'


def mascot():
    """The title's little flask, with a face, waving goodbye."""
    body = "M -12,-78 L -12,-40 A 46,46 0 1 0 12,-40 L 12,-78 Z"
    return (
        '<g id="mascot" transform="translate(88,222) scale(0.9)">'
        f'<ellipse cx="0" cy="48" rx="54" ry="8" fill="{NAVY}" fill-opacity="0.15"/>'
        # arms: one resting, one waving with little motion marks
        f'<path d="M -40,8 Q -62,20 -60,40" fill="none" stroke="{NAVY}" stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="-60" cy="42" r="7" fill="#ffffff" {outline(2.5)}/>'
        f'<path d="M 40,0 Q 62,-12 66,-40" fill="none" stroke="{NAVY}" stroke-width="5" stroke-linecap="round"/>'
        f'<circle cx="66" cy="-44" r="8" fill="#ffffff" {outline(2.5)}/>'
        f'<path d="M 80,-58 Q 88,-46 82,-32 M 54,-64 Q 60,-72 70,-72" fill="none" stroke="{NAVY}" '
        'stroke-width="3" stroke-linecap="round"/>'
        '<clipPath id="mascot-inside"><path d="' + body + '"/></clipPath>'
        f'<path d="{body}" fill="url(#glass)"/>'
        '<g clip-path="url(#mascot-inside)">'
        '<rect x="-60" y="-8" width="120" height="70" fill="url(#potion)"/>'
        '<ellipse cx="0" cy="-8" rx="44" ry="6" fill="#d9c6ff" stroke="#ffffff" stroke-width="2"/>'
        '<circle cx="-20" cy="30" r="5" fill="#ffffff" fill-opacity="0.5"/>'
        '<circle cx="22" cy="20" r="3.5" fill="#ffffff" fill-opacity="0.5"/></g>'
        f'<path d="{body}" fill="none" {LINE}/>'
        f'<rect x="-18" y="-86" width="36" height="11" rx="4" fill="#ffffff" {LINE}/>'
        '<path d="M -34,-14 A 36,36 0 0 1 -18,-36" fill="none" stroke="#ffffff" stroke-width="5" '
        'stroke-linecap="round"/>'
        # the face, a little sad to see you go
        f'<ellipse cx="-14" cy="10" rx="7" ry="9" fill="#ffffff" {outline(2.5)}/>'
        f'<ellipse cx="14" cy="10" rx="7" ry="9" fill="#ffffff" {outline(2.5)}/>'
        f'<circle cx="-13" cy="13" r="3.5" fill="{NAVY}"/><circle cx="15" cy="13" r="3.5" fill="{NAVY}"/>'
        f'<path d="M -8,34 Q 0,28 8,34" fill="none" stroke="{NAVY}" stroke-width="3" stroke-linecap="round"/>'
        f'<path d="M -23,-1 L -9,-6 M 23,-1 L 9,-6" stroke="{NAVY}" stroke-width="2.5" stroke-linecap="round"/>'
        '</g>'
    )


def card():
    fw = CARD_W / SQ
    words = TEXT.format(fill=NAVY, edge="#ffffff", w=8)
    stars = "".join(
        f'<path d="M 0,-12 L 3.5,-3.5 L 12,0 L 3.5,3.5 L 0,12 L -3.5,3.5 L -12,0 L -3.5,-3.5 Z" '
        f'transform="translate({x},{y}) scale({s})" fill="{c}" {outline(2)}/>'
        for x, y, s, c in ((40, 40, 1.2, SUNFLOWER), (462, 44, 1.0, "#ffffff"), (452, 150, 0.8, SUNFLOWER)))
    body = (
        '<defs>'
        + SHARED_DEFS["glass"]
        + linear("card", [(0, "#fffdf5"), (1, "#ffefc2")])
        + linear("potion", [(0, "#b48bff"), (1, "#7b4fe0")])
        + '</defs>'
        f'<g transform="scale({SQ},1)">'
        f'<rect x="4" y="10" width="{fw - 8}" height="{EDGE - 8}" rx="36" fill="{NAVY}" fill-opacity="0.3"/>'
        f'<rect x="4" y="4" width="{fw - 8}" height="{EDGE - 8}" rx="36" fill="{GRAPE}" {outline(4)}/>'
        f'<rect x="16" y="16" width="{fw - 32}" height="{EDGE - 32}" rx="26" fill="url(#card)" {outline(3)}/>'
        f'<rect x="26" y="26" width="{fw - 52}" height="{EDGE - 52}" rx="18" fill="none" stroke="{SUNFLOWER}" '
        'stroke-width="3" stroke-dasharray="2 12" stroke-linecap="round"/>'
        + stars
        + centred_text(fw / 2, 104, "Do you want", 56, words)
        + centred_text(fw / 2 + 40, 166, "to leave?", 56, words)
        + mascot()
        + '</g>'
    )
    return svg(CARD_W, CARD_H, body)


def tick():
    return "M -16,0 L -5,12 L 16,-12"


def cross():
    return "M -12,-12 L 12,12 M 12,-12 L -12,12"


def button(word, mark, light, base):
    fw = BUTTON_W / SQ
    x0 = (fw - PILL_W) / 2
    y0 = BUTTON_H - PILL_BOTTOM - PILL_H
    cx, cy = x0 + 32, y0 + PILL_H / 2
    body = (
        '<defs>' + linear("face", [(0, light), (1, base)]) + '</defs>'
        f'<g transform="scale({SQ},1)">'
        f'<rect x="{f2(x0)}" y="{y0 + 6}" width="{PILL_W}" height="{PILL_H}" rx="30" fill="{NAVY}" '
        'fill-opacity="0.3"/>'
        f'<rect x="{f2(x0)}" y="{y0}" width="{PILL_W}" height="{PILL_H}" rx="30" fill="url(#face)" {outline(4)}/>'
        f'<rect x="{f2(x0 + 6)}" y="{y0 + 6}" width="{PILL_W - 12}" height="{PILL_H - 12}" rx="24" fill="none" '
        'stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.6"/>'
        f'<path d="M {f2(x0 + 22)},{y0 + 16} L {f2(x0 + PILL_W - 26)},{y0 + 16}" stroke="#ffffff" '
        'stroke-width="6" stroke-linecap="round" stroke-opacity="0.7"/>'
        f'<circle cx="{f2(cx)}" cy="{f2(cy)}" r="20" fill="#ffffff" {outline(3)}/>'
        f'<path d="{mark()}" transform="translate({f2(cx)},{f2(cy)})" fill="none" stroke="{base}" '
        'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
        + centred_text(x0 + 98, y0 + 60, word, 42, TEXT.format(fill="#ffffff", edge=NAVY, w=8))
        + '</g>'
    )
    return svg(BUTTON_W, BUTTON_H, body)


def main(out):
    write(out, "exit_alert.svg", card())
    write(out, "exit_no_btn.svg", button("No", cross, "#ffb3aa", TOMATO))
    write(out, "exit_yes_btn.svg", button("Yes", tick, "#b6f0ae", "#3f9a3a"))


if __name__ == "__main__":
    main(sys.argv[1])
