#!/usr/bin/env python3
"""The soap bubbles drifting over the title screen, and how they pop.

  main_bubble_9, red_bubble_9   a whole bubble (clear, or rosy red), the image
                                the bubble shows while it drifts
  main_bubble_2..8, red_bubble_2..8
                                the pop, played 2 to 9 when the bubble is tapped:
                                the skin wobbles, bursts with a flash, and flies
                                apart in droplets that fade away

All frames share one canvas with the bubble in its middle, so nothing jumps.
The bubbles stand in the screen's 80 % squeeze, so they are drawn 1.2 times
wider and look round in the game.

usage: bubbles.py OUT_DIR
"""

import math
import sys

from svgkit import NAVY, SQUEEZE_COMPENSATION, f2, linear, radial, svg, write

W, H = 150, 126
R = 42            # the bubble's radius before the squeeze compensation

# name: (tint at the edge, tint in the middle, sheen)
KINDS = {
    "main_bubble": ("#8fd3ff", "#ffffff", "#ff9fe0"),
    "red_bubble": ("#f03a2a", "#ff8070", "#ffd23f"),
}


def gradients(kind, edge, middle, sheen):
    inner = 0.6 if kind == "red_bubble" else 0.12   # the red one is red all through
    return (
        '<defs>'
        + radial("skin", [(0, middle, inner), (0.7, middle, inner + 0.12), (0.92, edge, 0.6), (1, edge, 0.85)],
                 cx=0.45, cy=0.42, r=0.58)
        + linear("sheen", [(0, sheen, 0), (0.5, sheen, 0.8), (1, "#6bcf63", 0)], x1=0, y1=0, x2=1, y2=1)
        + '</defs>'
    )


def whole(sx=1.0, sy=1.0):
    """The bubble: a clear skin with a rainbow sheen and white highlights."""
    rx, ry = R * sx, R * sy
    return (
        f'<ellipse id="skin" rx="{f2(rx)}" ry="{f2(ry)}" fill="url(#skin)" stroke="{NAVY}" stroke-width="2.5"/>'
        f'<path id="sheen" d="M {f2(rx * 0.2)},{f2(ry * 0.86)} A {f2(rx * 0.88)},{f2(ry * 0.88)} 0 0 0 '
        f'{f2(rx * 0.86)},{f2(-ry * 0.12)}" fill="none" stroke="url(#sheen)" stroke-width="5" '
        'stroke-linecap="round"/>'
        f'<path id="shine" d="M {f2(-rx * 0.66)},{f2(-ry * 0.2)} A {f2(rx * 0.7)},{f2(ry * 0.7)} 0 0 1 '
        f'{f2(-rx * 0.2)},{f2(-ry * 0.66)}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
        f'<ellipse id="glint" cx="{f2(-rx * 0.1)}" cy="{f2(-ry * 0.72)}" rx="3.5" ry="3" fill="#ffffff"/>'
        f'<ellipse id="spot" cx="{f2(rx * 0.5)}" cy="{f2(ry * 0.5)}" rx="4" ry="3" fill="#ffffff" '
        'fill-opacity="0.7"/>'
    )


def burst_rays(inner, outer, opacity):
    """The comic "pop!" flash: short white rays with navy edges round the bubble."""
    rays = []
    for i in range(10):
        a = 2 * math.pi * i / 10 + 0.3
        r0, r1 = (inner, outer) if i % 2 == 0 else (inner + 4, outer - 6)
        rays.append(f"M {f2(r0 * math.cos(a))},{f2(r0 * math.sin(a))} L {f2(r1 * math.cos(a))},{f2(r1 * math.sin(a))}")
    d = " ".join(rays)
    return (f'<g opacity="{f2(opacity)}"><path d="{d}" stroke="{NAVY}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/></g>')


def flying(t, edge):
    """The burst skin at time t (0..1): curled scraps and droplets flying out."""
    parts = []
    n = 12
    for i in range(n):
        a = 2 * math.pi * i / n
        dist = R * (1.0 + 0.3 * t + 0.04 * (i % 3) + 0.06 * (i % 2))
        size = max(0.8, 5.5 * (1 - t) + (i % 3) * 0.6)
        x, y = dist * math.cos(a), dist * math.sin(a)
        if i % 2 == 0 and t < 0.7:
            # a scrap of skin, a short arc along the bubble's old outline
            span = 0.32 * (1 - t)
            x0, y0 = dist * math.cos(a - span), dist * math.sin(a - span)
            x1, y1 = dist * math.cos(a + span), dist * math.sin(a + span)
            d = f"M {f2(x0)},{f2(y0)} A {f2(dist)},{f2(dist)} 0 0 1 {f2(x1)},{f2(y1)}"
            parts.append(f'<path d="{d}" fill="none" stroke="{NAVY}" stroke-width="{f2(2 + 3 * (1 - t))}" '
                         'stroke-linecap="round"/>'
                         f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{f2(1 + 1.5 * (1 - t))}" '
                         'stroke-linecap="round"/>')
        else:
            parts.append(f'<circle cx="{f2(x)}" cy="{f2(y)}" r="{f2(size)}" fill="#ffffff" fill-opacity="0.8" '
                         f'stroke="{NAVY}" stroke-width="1.5"/>')
    return "".join(parts)


def frame(n, edge):
    """Frame n of the pop (2..8; 9 is the whole bubble)."""
    if n == 2:   # the poke: the skin wobbles flat and wide
        return whole(1.08, 0.9)
    if n == 3:   # it bursts: the outline torn, a "pop!" flash all round it
        return (f'<ellipse rx="{R * 1.04}" ry="{R * 1.04}" fill="url(#skin)" opacity="0.6"/>'
                f'<circle r="{R * 1.04}" fill="none" stroke="{NAVY}" stroke-width="2.5" '
                'stroke-dasharray="26 14" stroke-linecap="round"/>'
                + burst_rays(R * 1.12, R * 1.34, 1.0))
    t = (n - 4) / 4      # 0 .. 1 over frames 4..8
    flash = burst_rays(R * 1.2, R * 1.36, 0.5) if n == 4 else ""
    return (f'<g opacity="{f2(1 - 0.75 * t)}">' + flash + flying(t, edge) + '</g>')


def main(out):
    for kind, (edge, middle, sheen) in KINDS.items():
        for n in range(2, 10):
            body = whole() if n == 9 else frame(n, edge)
            g = (gradients(kind, edge, middle, sheen)
                 + f'<g transform="translate({W / 2},{H / 2}) scale({SQUEEZE_COMPENSATION},1)">{body}</g>')
            write(out, f"{kind}_{n}.svg", svg(W, H, g))


if __name__ == "__main__":
    main(sys.argv[1])
