#!/usr/bin/env python3
"""Soft white particle images, tinted by each particle's colour in the game.

  particle_star  a plump five-pointed star with a soft glow round it: the
                 success burst of a correct drop
  particle_glow  a round dot, solid in the middle and fading to nothing at
                 its edge: the finale's confetti

A particle is drawn as a square showing the whole image, so each drawing
fills its square and leaves a little room for its glow to fade out.

usage: particles.py OUT_DIR
"""

import math
import sys

from svgkit import f2, radial, svg, write

SIZE = 64


def star_points(outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points - math.pi / 2
        pts.append(f"{f2(r * math.cos(a))},{f2(r * math.sin(a))}")
    return "M " + " L ".join(pts) + " Z"


def star():
    shape = star_points(24, 11.5)
    return (
        '<defs><filter id="soft" x="-30%" y="-30%" width="160%" height="160%">'
        '<feGaussianBlur stdDeviation="3"/></filter></defs>'
        f'<g transform="translate({SIZE / 2},{SIZE / 2 + 2})">'
        f'<path id="glow" d="{shape}" fill="#ffffff" fill-opacity="0.8" stroke="#ffffff" stroke-width="6" '
        'stroke-linejoin="round" filter="url(#soft)"/>'
        f'<path id="star" d="{shape}" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>'
        '</g>'
    )


def glow():
    fade = radial("fade", [(0, "#ffffff", 1), (0.45, "#ffffff", 1), (0.75, "#ffffff", 0.55), (1, "#ffffff", 0)])
    return f'<defs>{fade}</defs><circle id="dot" cx="{SIZE / 2}" cy="{SIZE / 2}" r="{SIZE / 2}" fill="url(#fade)"/>'


def main(out):
    write(out, "particle_star.svg", svg(SIZE, SIZE, star()))
    write(out, "particle_glow.svg", svg(SIZE, SIZE, glow()))


if __name__ == "__main__":
    main(sys.argv[1])
