#!/usr/bin/env python3
"""The grown-ups' gate that the title screen's share button opens.

  share_gate_card   a cream card in the exit dialog's style: "For grown-ups"
                    and "Hold the button for three seconds to share", a
                    padlock beside the words
  share_gate_hold   a big round tomato button with the share icon: held, it
                    opens the gate
  share_gate_track  the groove under the button that fills while it is held
  share_gate_fill   what fills it, sunflower, drawn whole and scaled from its
                    left end by the game
  share_gate_close  a small grey round button with a white cross: back to the
                    title screen
  share_gate_dim    deep navy at 45 %, over the whole title screen behind
                    the card
  share_toast       a deep navy band with a sunflower rim, where the desktop
                    says that the game's line is on the clipboard; it is
                    drawn over the scene, outside the squeeze

Like the exit dialog it lives in the title screen's 80 % squeeze, so each is
drawn 1.2 times wider (the squeeze compensation) and looks right in the game.

usage: share_gate.py OUT_DIR
"""

import sys

import buttons
from svgkit import (GRAPE, LINE, NAVY, SQUEEZE_COMPENSATION, SUNFLOWER, centred_text, linear, outline, svg,
                    write)

SQ = SQUEEZE_COMPENSATION
CARD_W, CARD_H = 600, 440          # on screen; the canvas is SQ times wider
TRACK_W, TRACK_H = 340, 40
WORDS = f'fill="{NAVY}" stroke="#ffffff" stroke-width="8" stroke-linejoin="round" paint-order="stroke"'


def padlock(x, y):
    return (f'<g id="padlock" transform="translate({x},{y})">'
            f'<path d="M -16,-6 L -16,-20 A 16,16 0 0 1 16,-20 L 16,-6" fill="none" stroke="{NAVY}" '
            'stroke-width="10" stroke-linecap="round"/>'
            '<path d="M -16,-6 L -16,-20 A 16,16 0 0 1 16,-20 L 16,-6" fill="none" stroke="#c9d6ea" '
            'stroke-width="5" stroke-linecap="round"/>'
            f'<rect x="-26" y="-8" width="52" height="42" rx="9" fill="{SUNFLOWER}" {outline(3)}/>'
            f'<circle cy="8" r="6" fill="{NAVY}"/><rect x="-2.5" y="10" width="5" height="12" rx="2" fill="{NAVY}"/>'
            '</g>')


def card():
    w, h = CARD_W, CARD_H
    body = (
        '<defs>' + linear("card", [(0, "#fffdf5"), (1, "#ffefc2")]) + '</defs>'
        f'<g transform="scale({SQ},1)">'
        f'<rect x="4" y="10" width="{w - 8}" height="{h - 14}" rx="36" fill="{NAVY}" fill-opacity="0.3"/>'
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 14}" rx="36" fill="{GRAPE}" {outline(4)}/>'
        f'<rect x="16" y="16" width="{w - 32}" height="{h - 38}" rx="26" fill="url(#card)" {outline(3)}/>'
        f'<rect x="26" y="26" width="{w - 52}" height="{h - 58}" rx="18" fill="none" stroke="{SUNFLOWER}" '
        'stroke-width="3" stroke-dasharray="2 12" stroke-linecap="round"/>'
        + padlock(78, 70)
        + centred_text(w / 2 + 20, 84, "For grown-ups", 52, WORDS)
        + centred_text(w / 2, 138, "Hold the button for three", 36, WORDS)
        + centred_text(w / 2, 180, "seconds to share", 36, WORDS)
        + '</g>'
    )
    return svg(round(w * SQ), h, body)


def hold_button():
    scale = 1.5
    w, h = round(buttons.W * scale), round(buttons.H * scale)
    _, light, base = buttons.BUTTONS["share_button"]
    return svg(w, h, f'<g transform="scale({scale})">{buttons.button(buttons.share, light, base)}</g>')


def track():
    w, h = TRACK_W, TRACK_H
    return svg(round(w * SQ), h, f'<g transform="scale({SQ},1)">'
               f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{(h - 6) / 2}" fill="{NAVY}" '
               f'fill-opacity="0.25" {LINE}/></g>')


def fill():
    w, h = TRACK_W, TRACK_H
    return svg(round(w * SQ), h, '<defs>' + linear("fill", [(0, "#ffe58a"), (1, SUNFLOWER)]) + '</defs>'
               f'<g transform="scale({SQ},1)">'
               f'<rect x="7" y="7" width="{w - 14}" height="{h - 14}" rx="{(h - 14) / 2}" fill="url(#fill)"/>'
               f'<path d="M 18,13 L {w - 18},13" stroke="#ffffff" stroke-width="4" stroke-linecap="round" '
               'stroke-opacity="0.7"/></g>')


def close_button():
    def cross():
        mark = "M -12,-12 L 12,12 M 12,-12 L -12,12"
        return (f'<path d="{mark}" stroke="{NAVY}" stroke-width="11" stroke-linecap="round"/>'
                f'<path d="{mark}" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')
    scale = 0.9
    w, h = round(buttons.W * scale), round(buttons.H * scale)
    return svg(w, h, f'<g transform="scale({scale})">{buttons.button(cross, "#d5dbe6", "#8592a8")}</g>')


def dim():
    return svg(1024, 768, f'<rect width="1024" height="768" fill="{NAVY}" fill-opacity="0.45"/>')


def toast():
    w, h = 900, 130
    return svg(w, h, f'<rect x="4" y="8" width="{w - 8}" height="{h - 12}" rx="30" fill="{NAVY}" fill-opacity="0.3"/>'
               f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="30" fill="{NAVY}" fill-opacity="0.88" '
               f'stroke="{SUNFLOWER}" stroke-width="4"/>')


def main(out):
    write(out, "share_toast.svg", toast())
    write(out, "share_gate_dim.svg", dim())
    write(out, "share_gate_card.svg", card())
    write(out, "share_gate_hold.svg", hold_button())
    write(out, "share_gate_track.svg", track())
    write(out, "share_gate_fill.svg", fill())
    write(out, "share_gate_close.svg", close_button())


if __name__ == "__main__":
    main(sys.argv[1])
