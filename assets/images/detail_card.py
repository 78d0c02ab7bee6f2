"""The card every experiment shows before it starts, "detail_screen_N".

A sky-blue card with a dotted inner border, a warm glow behind the picture,
a few sparkles and bubbles, the experiment's title in the game's face at the
top, its number in a badge and a play sign. Each experiment's generator
hands in its own picture, drawn about the middle of the 1024 x 768 card.
The card is shown squeezed to 80 % of the width, so pictures are drawn a
little wider than they would be on their own.
"""

from svgkit import FACE, GRAPE, LINE, NAVY, SKY, SUNFLOWER, TOMATO, outline, radial, svg, write

SPARKLE = "M 0,-14 L 4,-4 L 14,0 L 4,4 L 0,14 L -4,4 L -14,0 L -4,-4 Z"
STARS = [(170, 290, 1.6, SUNFLOWER), (860, 300, 1.3, "#ffffff"), (200, 600, 1.1, "#ffffff"),
         (820, 560, 1.7, SUNFLOWER), (110, 440, 0.9, "#ffffff"), (920, 430, 1.0, SUNFLOWER)]
BUBBLES = [(260, 400, 14), (300, 520, 9), (760, 450, 12), (735, 350, 8), (750, 640, 16)]


def detail_card(out, number, title, picture):
    """Writes detail_screen_NUMBER.svg: the card round the picture (SVG text)."""
    card = radial("card", [(0, "#dff4ff"), (0.65, SKY), (1, "#5fb8f0")], cy=0.6, r=0.8)
    glow = radial("glow", [(0, "#fffbe8"), (0.7, "#fff2c2"), (1, "#fff2c2", 0)])
    stars = "".join(
        f'<path d="{SPARKLE}" transform="translate({x},{y}) scale({s * 1.2},{s})" fill="{c}" {outline(2)}/>'
        for x, y, s, c in STARS)
    bubbles = "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="{r * 1.2}" ry="{r}" fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" '
        'stroke-width="3"/>'
        for x, y, r in BUBBLES)
    heading = (f'<text x="512" y="130" text-anchor="middle" font-family="{FACE}" font-weight="bold" '
               f'font-size="94" fill="{SUNFLOWER}" stroke="{NAVY}" stroke-width="12" stroke-linejoin="round" '
               f'paint-order="stroke">{title}</text>')
    badge = (f'<g transform="translate(112,668)"><ellipse rx="58" ry="48" fill="{GRAPE}" {outline(4)}/>'
             f'<text y="24" text-anchor="middle" font-family="{FACE}" font-weight="bold" '
             f'font-size="70" fill="#ffffff" stroke="{NAVY}" stroke-width="8" paint-order="stroke">{number}</text></g>')
    play = (f'<g transform="translate(912,668)"><ellipse rx="58" ry="48" fill="{TOMATO}" {outline(4)}/>'
            f'<path d="M -14,-24 L 26,0 L -14,24 Z" fill="#ffffff" {LINE}/></g>')
    body = (f'<defs>{card}{glow}</defs>'
            f'<rect x="8" y="8" width="1008" height="752" rx="44" fill="url(#card)" {outline(6)}/>'
            f'<rect x="28" y="28" width="968" height="712" rx="30" fill="none" stroke="#ffffff" stroke-width="4" '
            'stroke-dasharray="2 16" stroke-linecap="round"/>'
            '<ellipse cx="512" cy="462" rx="270" ry="290" fill="url(#glow)"/>'
            f'<ellipse cx="512" cy="722" rx="190" ry="18" fill="{NAVY}" fill-opacity="0.18"/>'
            + bubbles + stars + picture + heading + badge + play)
    write(out, f"detail_screen_{number}.svg", svg(1024, 768, body))
