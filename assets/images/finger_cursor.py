#!/usr/bin/env python3
"""The finger that keyboard and switch players move: a big white pointing
hand with a bright ring round its fingertip, where it touches.

  finger_cursor          the hand hovering, a sunflower ring at the tip
  finger_cursor_pressed  the hand pressed down a little, the ring filled
                         tomato red: the finger is touching

It is drawn over every screen, outside the squeezed scenes, so it is round
as it is. Both share one canvas and one fingertip: the game's anchor point
(0.5, 0.827) is the middle of the ring, at the tip.

usage: finger_cursor.py OUT_DIR
"""

import sys

from svgkit import NAVY, SUNFLOWER, TOMATO, outline, svg, write

W, H = 100, 150
TIP = (50, 26)  # the middle of the ring: the game's anchor (0.5, 1 - 26 / 150)

# the pointing hand of start_pop.svg, finger up; its tip is at (0, -28)
HAND = ("M -6,-22 A 6,6 0 0 1 6,-22 L 6,-4 L 14,-6 A 5,5 0 0 1 20,0 L 20,14 A 12,12 0 0 1 8,26 L -4,26 "
        "A 12,12 0 0 1 -14,20 L -20,6 A 4,4 0 0 1 -12,2 L -6,8 Z")


def cursor(pressed):
    r = 16 if pressed else 19
    ring = (f'<circle id="ring" cx="{TIP[0]}" cy="{TIP[1]}" r="{r}" '
            f'fill="{TOMATO if pressed else "none"}" fill-opacity="0.8" stroke="{NAVY}" stroke-width="8"/>'
            f'<circle cx="{TIP[0]}" cy="{TIP[1]}" r="{r}" fill="none" '
            f'stroke="{TOMATO if pressed else SUNFLOWER}" stroke-width="4"/>')
    # Pressed, the hand sinks towards the tip as a finger does on glass.
    hand_scale = 2.05 if pressed else 2.2
    # the top of the finger a little above the ring's middle
    hand_at = (TIP[0], TIP[1] - 4 + 28 * hand_scale)
    hand = (f'<g transform="translate({hand_at[0]},{hand_at[1]}) scale({hand_scale})">'
            f'<path id="shadow" d="{HAND}" transform="translate(2,2)" fill="{NAVY}" fill-opacity="0.3"/>'
            f'<path id="hand" d="{HAND}" fill="#ffffff" {outline(1.5)}/>'
            '<path id="nail" d="M -3,-22 A 3,3 0 0 1 3,-22" fill="none" stroke="#c9d6ea" stroke-width="1.4" '
            'stroke-linecap="round"/>'
            '</g>')
    return ring + hand


def main(out):
    write(out, "finger_cursor.svg", svg(W, H, cursor(False)))
    write(out, "finger_cursor_pressed.svg", svg(W, H, cursor(True)))


if __name__ == "__main__":
    main(sys.argv[1])
