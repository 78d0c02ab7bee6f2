#!/usr/bin/env python3
"""The title screen: its background, the game's title and its buttons.

  main_screen_bg     1024 x 768, a sunny hill under a rainbow after the rain,
                     a bubbling flask on the left and a microscope on the right;
                     the middle is kept calm for the title and the play button
  title              the word "Zorvia" in bouncy coloured letters, with a little
                     bubbling flask; hangs from the top edge of the screen
  main_play_button   a big green "Play" button
  music_on_button, music_off_button
                     the music switch: notes on a blue disc / grey with a cross
  share_btn          the share button, the settings panel's one a little bigger

Everything but the background stands in the screen's 80 % squeeze, so it is
drawn 1.2 times wider and looks right in the game.

usage: title_screen.py OUT_DIR
"""

import sys

import buttons
from svgkit import (FACE, GRAPE, LEAF, LINE, NAVY, SHARED_DEFS, SQUEEZE_COMPENSATION, SUNFLOWER, TOMATO,
                    centred_text, f2, text_width, linear, outline, radial, svg, write)

SQ = SQUEEZE_COMPENSATION


# ---- background -------------------------------------------------------------

def cloud(x, y, s, opacity=1.0):
    """A fluffy cloud of overlapping puffs, flat bottom, at (x, y) scale s."""
    puffs = "M -70,20 A 26,26 0 0 1 -52,-14 A 34,34 0 0 1 2,-30 A 30,30 0 0 1 54,-10 A 24,24 0 0 1 72,20 Z"
    return (f'<g transform="translate({x},{y}) scale({s})" opacity="{opacity}">'
            f'<path d="{puffs}" fill="url(#cloud)" {LINE}/>'
            '<path d="M -44,-6 A 26,26 0 0 1 -18,-22" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round"/></g>')


def flower(x, y, colour, s=1.0):
    petals = "".join(f'<circle cx="{dx}" cy="{dy}" r="6"/>' for dx, dy in ((0, -8), (8, 0), (0, 8), (-8, 0)))
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<path d="M 0,6 Q 2,22 0,34" fill="none" stroke="#3f9a3a" stroke-width="3" stroke-linecap="round"/>'
            f'<g fill="{colour}" {outline(2)}>{petals}</g>'
            f'<circle r="4.5" fill="{SUNFLOWER}" {outline(2)}/></g>')


def tuft(x, y):
    blades = (f"M {x - 7},{y} Q {x - 8},{y - 12} {x - 15},{y - 18} M {x},{y} L {x},{y - 22} "
              f"M {x + 7},{y} Q {x + 8},{y - 12} {x + 15},{y - 18}")
    return (f'<path d="{blades}" fill="none" stroke="{NAVY}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="{blades}" fill="none" stroke="#3f9a3a" stroke-width="3.5" stroke-linecap="round"/>')


def bubbling_flask():
    """A big round-bottomed flask on a tripod over a little burner, bubbling."""
    return (
        '<g id="flask" transform="translate(132,560)">'
        # tripod and burner
        f'<path d="M -62,-8 L -78,120 M 62,-8 L 78,120 M 0,-2 L 0,120" fill="none" stroke="{NAVY}" '
        'stroke-width="9" stroke-linecap="round"/>'
        '<path d="M -62,-8 L -78,120 M 62,-8 L 78,120 M 0,-2 L 0,120" fill="none" stroke="#9aa6ba" '
        'stroke-width="4" stroke-linecap="round"/>'
        f'<rect x="-72" y="-14" width="144" height="12" rx="5" fill="#b8c2d4" {LINE}/>'
        f'<path d="M -14,70 Q -18,44 0,22 Q 18,44 14,70 Z" fill="{SUNFLOWER}" {outline(2.5)}/>'
        f'<path d="M -6,66 Q -8,50 0,38 Q 8,50 6,66 Z" fill="{TOMATO}"/>'
        f'<rect x="-22" y="68" width="44" height="52" rx="6" fill="{GRAPE}" {LINE}/>'
        # the flask: neck, round body, purple potion, shine
        '<path id="flask-glass" d="M -16,-190 L -16,-120 A 62,62 0 1 0 16,-120 L 16,-190 Z" fill="url(#glass)"/>'
        '<clipPath id="flask-inside"><path d="M -16,-190 L -16,-120 A 62,62 0 1 0 16,-120 L 16,-190 Z"/></clipPath>'
        '<g clip-path="url(#flask-inside)">'
        '<rect x="-80" y="-86" width="160" height="100" fill="url(#potion)"/>'
        '<ellipse cx="0" cy="-86" rx="60" ry="7" fill="#d9c6ff" stroke="#ffffff" stroke-width="2"/>'
        '<g fill="#ffffff" fill-opacity="0.45" stroke="#ffffff" stroke-width="1.5">'
        '<circle cx="-20" cy="-40" r="7"/><circle cx="14" cy="-24" r="5"/><circle cx="26" cy="-58" r="4"/>'
        '<circle cx="-4" cy="-66" r="3.5"/></g></g>'
        f'<path d="M -16,-190 L -16,-120 A 62,62 0 1 0 16,-120 L 16,-190 Z" fill="none" {LINE}/>'
        f'<rect x="-22" y="-198" width="44" height="12" rx="5" fill="#ffffff" {LINE}/>'
        '<path d="M -44,-78 A 46,46 0 0 0 -40,-22" fill="none" stroke="#ffffff" stroke-width="7" '
        'stroke-linecap="round" stroke-opacity="0.85"/>'
        # bubbles rising from the neck
        '<g fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" stroke-width="3">'
        '<circle cx="4" cy="-222" r="10"/><circle cx="-14" cy="-256" r="14"/><circle cx="16" cy="-296" r="18"/>'
        '</g>'
        f'<g fill="none" stroke="{NAVY}" stroke-width="2" stroke-opacity="0.5">'
        '<circle cx="4" cy="-222" r="12"/><circle cx="-14" cy="-256" r="16"/><circle cx="16" cy="-296" r="20"/>'
        '</g></g>'
    )


def microscope():
    """A friendly microscope standing on the right-hand hill, looking left."""
    return (
        '<g id="microscope" transform="translate(890,648)">'
        f'<ellipse cx="0" cy="28" rx="90" ry="12" fill="{NAVY}" fill-opacity="0.2"/>'
        # the arm curves up from the back of the foot to hold the tube
        f'<path d="M 30,0 L 46,-40 Q 74,-112 26,-176 L 4,-160 Q 46,-110 24,-44 L 10,0 Z" '
        f'fill="url(#metal-blue)" {LINE}/>'
        f'<circle cx="44" cy="-96" r="11" fill="{SUNFLOWER}" {LINE}/>'
        f'<rect x="-72" y="0" width="150" height="30" rx="12" fill="url(#metal-blue)" {LINE}/>'
        # the stage, with a glass slide and a drop on it
        f'<rect x="-58" y="-74" width="96" height="14" rx="5" fill="#dfe6f2" {LINE}/>'
        f'<rect x="-40" y="-82" width="54" height="8" rx="2" fill="#c4e8ff" {outline(2)}/>'
        f'<ellipse cx="-14" cy="-84" rx="8" ry="4" fill="{LEAF}" {outline(2)}/>'
        # the tube, leaning back, eyepiece at the top, lens over the slide
        '<g transform="translate(-14,-166) rotate(-20)">'
        f'<rect x="-10" y="58" width="20" height="22" rx="4" fill="#9aa6ba" {LINE}/>'
        f'<rect x="-19" y="-40" width="38" height="102" rx="9" fill="#ffffff" {LINE}/>'
        f'<rect x="-15" y="-66" width="30" height="30" rx="6" fill="{TOMATO}" {LINE}/>'
        '<path d="M -9,-30 L -9,50" stroke="#c4e8ff" stroke-width="5" stroke-linecap="round"/>'
        f'<rect x="-21" y="14" width="42" height="10" rx="4" fill="{SUNFLOWER}" {outline(2.5)}/>'
        '</g>'
        '</g>'
    )


def background():
    rainbow = "".join(
        f'<circle cx="512" cy="640" r="{r}" fill="none" stroke="{c}" stroke-width="26"/>'
        for r, c in ((470, TOMATO), (444, "#ff9f43"), (418, SUNFLOWER), (392, LEAF), (366, "#4fc3f7"),
                     (340, GRAPE)))
    rays = "".join(
        f'<path d="M 0,-74 L 0,-96" transform="rotate({a})"/>' for a in range(0, 360, 30))
    sparkles = "".join(
        f'<path d="M 0,-12 L 3.5,-3.5 L 12,0 L 3.5,3.5 L 0,12 L -3.5,3.5 L -12,0 L -3.5,-3.5 Z" '
        f'transform="translate({x},{y}) scale({s})" fill="#ffffff" {outline(2)}/>'
        for x, y, s in ((80, 300, 1.0), (960, 340, 0.8), (300, 330, 0.7), (740, 300, 0.9), (60, 470, 0.6)))
    flowers = "".join(flower(x, y, c, s) for x, y, c, s in (
        (250, 700, TOMATO, 1.1), (300, 730, "#ffffff", 0.9), (720, 712, GRAPE, 1.0), (770, 742, TOMATO, 0.9),
        (40, 716, SUNFLOWER, 1.0), (980, 722, "#ffffff", 1.0), (470, 742, SUNFLOWER, 0.8),
        (590, 748, "#ffffff", 0.8)))
    tufts = "".join(tuft(x, y) for x, y in ((200, 640), (360, 700), (640, 690), (840, 620), (520, 640),
                                            (90, 760), (940, 765)))
    return (
        '<defs>'
        + linear("sky", [(0, "#4fb2f2"), (0.55, "#8fd3ff"), (1, "#d6f1ff")])
        + linear("hill-far", [(0, "#a9e8a2"), (1, "#84d67c")])
        + linear("hill-near", [(0, "#7fdc76"), (1, "#4fae48")])
        + linear("cloud", [(0, "#ffffff"), (1, "#dcefff")])
        + linear("potion", [(0, "#b48bff"), (1, "#7b4fe0")])
        + linear("metal-blue", [(0, "#7cc8ff"), (1, "#3f8fd8")], x2=1, y2=0)
        + radial("sun-glow", [(0, "#fff6c2", 0.9), (1, "#fff6c2", 0)])
        + SHARED_DEFS["glass"]
        + '</defs>'
        '<rect width="1024" height="768" fill="url(#sky)"/>'
        f'<g id="sun" transform="translate(900,104)"><circle r="130" fill="url(#sun-glow)"/>'
        f'<g stroke="#ffb319" stroke-width="8" stroke-linecap="round">{rays}</g>'
        f'<circle r="58" fill="{SUNFLOWER}" {LINE}/>'
        '<path d="M -36,-18 A 40,40 0 0 1 -14,-40" fill="none" stroke="#ffffff" stroke-width="6" '
        'stroke-linecap="round"/></g>'
        f'<g id="rainbow" opacity="0.8">{rainbow}</g>'
        f'<g id="clouds">{cloud(250, 120, 1.3)}{cloud(770, 200, 1.0)}{cloud(80, 250, 0.8, 0.9)}'
        f'{cloud(600, 70, 0.75, 0.9)}</g>'
        f'<g id="sparkles">{sparkles}</g>'
        '<g id="hills">'
        f'<path d="M -10,560 Q 160,470 340,540 Q 520,600 700,520 Q 880,450 1034,540 L 1034,780 L -10,780 Z" '
        f'fill="url(#hill-far)" {LINE}/>'
        f'<path d="M -10,640 Q 200,560 420,630 Q 600,680 780,610 Q 920,560 1034,600 L 1034,780 L -10,780 Z" '
        f'fill="url(#hill-near)" {LINE}/>'
        '<path d="M 60,630 Q 200,580 330,610 M 700,640 Q 820,600 960,606" fill="none" stroke="#ffffff" '
        'stroke-width="4" stroke-opacity="0.45" stroke-linecap="round"/>'
        '</g>'
        f'<g id="grass">{tufts}{flowers}</g>'
        + bubbling_flask() + microscope()
    )


# ---- the title ----------------------------------------------------------------

TITLE_W, TITLE_H = 840, 300
# The title's anchor sits at 0.48 of its width, 22 px left of the screen's
# middle; the word is centred where the middle of the screen falls.
TITLE_MID = 0.48 * TITLE_W + 22 / 0.8
LETTERS = [("Z", TOMATO), ("o", "#ff9f43"), ("r", SUNFLOWER), ("v", LEAF), ("i", "#3fa9e8"), ("a", GRAPE)]
LIGHT = {TOMATO: "#ffb3aa", "#ff9f43": "#ffd3a0", SUNFLOWER: "#fff1a8", LEAF: "#c2f0bb",
         "#3fa9e8": "#b9e4ff", GRAPE: "#d6c4ff"}
BOUNCE = [0, -12, 7, -9, 5, -7]
SPACING = 4
TITLE_BUBBLES = ((4, -104, 9), (-14, -140, 13), (12, -184, 18))  # from the flask


def title():
    size = 200
    base = 244
    grads = "".join(
        linear(f"letter-{i}", [(0, LIGHT[c]), (0.55, c), (1, c)], x1=0, y1=base - 140, x2=0, y2=base,
               units="userSpaceOnUse")
        for i, (_, c) in enumerate(LETTERS))
    half = text_width("Zorvia", size, SPACING) / 2
    flask_x = half + 44           # the flask, from the word's middle
    # the word's left end and the flask's right side (40 px wide) are centred together
    mid = TITLE_MID / SQ - (flask_x + 40 - half) / 2

    # One <text> a letter, each at its own height (rsvg-convert spaces <tspan>s
    # wrongly in a stretched group).
    def letters(dy, attrs, coloured=False):
        out = []
        for i, (ch, _) in enumerate(LETTERS):
            x = mid - half + text_width("Zorvia"[:i], size) + SPACING * i
            fill = f' fill="url(#letter-{i})"' if coloured else ""
            out.append(f'<text x="{f2(x)}" y="{base + dy + BOUNCE[i]}" font-family="{FACE}" font-weight="bold" '
                       f'font-size="{size}"{fill} {attrs}>{ch}</text>')
        return "".join(out)

    word = (
        letters(10, f'fill="{NAVY}" fill-opacity="0.35"')
        + letters(0, f'fill="{NAVY}" stroke="{NAVY}" stroke-width="22" stroke-linejoin="round"')
        + letters(0, 'stroke="#ffffff" stroke-width="6" stroke-linejoin="round" paint-order="stroke"', True)
    )
    # a little cone flask bubbling over, leaning on the word's right end
    flask = (
        f'<g id="flask" transform="translate({f2(mid + flask_x)},{base - 4}) rotate(12) scale(1.15)">'
        '<clipPath id="cone"><path d="M -9,-64 L -9,-40 L -34,0 L 34,0 L 9,-40 L 9,-64 Z"/></clipPath>'
        '<path d="M -9,-64 L -9,-40 L -34,0 L 34,0 L 9,-40 L 9,-64 Z" fill="#e6f6ff" fill-opacity="0.8"/>'
        f'<rect x="-40" y="-22" width="80" height="30" fill="{LEAF}" clip-path="url(#cone)"/>'
        '<ellipse cx="0" cy="-22" rx="22" ry="4" fill="#c2f0bb" clip-path="url(#cone)"/>'
        f'<path d="M -9,-64 L -9,-40 L -34,0 L 34,0 L 9,-40 L 9,-64 Z" fill="none" {LINE}/>'
        f'<rect x="-13" y="-70" width="26" height="8" rx="3" fill="#ffffff" {outline(2.5)}/>'
        '<path d="M -22,-6 L -8,-32" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'
        '</g>'
        '<g id="title-bubbles" fill="#ffffff" fill-opacity="0.5" stroke="#ffffff" stroke-width="3">'
        + "".join(f'<circle cx="{f2(mid + flask_x + dx)}" cy="{base + dy}" r="{r}"/>' for dx, dy, r in TITLE_BUBBLES)
        + '</g>'
        f'<g fill="none" stroke="{NAVY}" stroke-width="2">'
        + "".join(f'<circle cx="{f2(mid + flask_x + dx)}" cy="{base + dy}" r="{r + 2}"/>' for dx, dy, r in TITLE_BUBBLES)
        + '</g>'
    )
    stars = "".join(
        f'<path d="M 0,-14 L 4,-4 L 14,0 L 4,4 L 0,14 L -4,4 L -14,0 L -4,-4 Z" '
        f'transform="translate({f2(mid + dx)},{y}) scale({s})" fill="{c}" {outline(2)}/>'
        for dx, y, s, c in ((-half - 6, 70, 1.5, SUNFLOWER), (-half - 22, 226, 0.9, "#ffffff"),
                           (half - 60, 52, 1.0, "#ffffff")))
    body = (f'<defs>{grads}</defs><g transform="scale({SQ},1)">{stars}{word}{flask}</g>')
    return svg(TITLE_W, TITLE_H, body)


# ---- buttons --------------------------------------------------------------------

PLAY_W, PLAY_H = 288, 140


def play_button():
    w, h = 230, 112          # the pill before the squeeze compensation
    x0, y0 = (PLAY_W / SQ - w) / 2, (PLAY_H - h) / 2 - 3
    tri = f"M {f2(x0 + 40)},{f2(y0 + 30)} L {f2(x0 + 82)},{f2(y0 + 56)} L {f2(x0 + 40)},{f2(y0 + 82)} Z"
    body = (
        '<defs>'
        + linear("play-face", [(0, "#b6f0ae"), (0.5, LEAF), (1, "#3f9a3a")])
        + '</defs>'
        f'<g transform="scale({SQ},1)">'
        f'<rect id="shadow" x="{f2(x0)}" y="{f2(y0 + 6)}" width="{w}" height="{h}" rx="{h / 2}" fill="{NAVY}" '
        'fill-opacity="0.3"/>'
        f'<rect id="pill" x="{f2(x0)}" y="{f2(y0)}" width="{w}" height="{h}" rx="{h / 2}" fill="url(#play-face)" '
        f'{outline(4)}/>'
        f'<rect id="rim" x="{f2(x0 + 7)}" y="{f2(y0 + 7)}" width="{w - 14}" height="{h - 14}" rx="{h / 2 - 7}" '
        'fill="none" stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.6"/>'
        f'<path id="shine" d="M {f2(x0 + 30)},{f2(y0 + 22)} L {f2(x0 + w - 60)},{f2(y0 + 22)}" stroke="#ffffff" '
        'stroke-width="7" stroke-linecap="round" stroke-opacity="0.7"/>'
        f'<path id="arrow" d="{tri}" fill="#ffffff" {outline(4)}/>'
        + centred_text(x0 + 152, y0 + 77, "Play", 56, f'fill="#ffffff" stroke="{NAVY}" stroke-width="8" '
                       'stroke-linejoin="round" paint-order="stroke"') +
        '</g>'
    )
    return svg(PLAY_W, PLAY_H, body)


def notes():
    """Two beamed quavers, white with a navy edge."""
    shapes = ('<ellipse cx="-19" cy="12" rx="8" ry="6.5" transform="rotate(-20 -19 12)"/>'
              '<ellipse cx="9" cy="6" rx="8" ry="6.5" transform="rotate(-20 9 6)"/>'
              '<path d="M -14,12 L -14,-16 L 14,-22 L 14,6" fill="none" stroke-width="5"/>'
              '<path d="M -14,-16 L 14,-22 L 14,-14 L -14,-8 Z"/>')
    return (f'<g transform="translate(2,2)">'
            f'<g fill="{NAVY}" stroke="{NAVY}" stroke-width="6" stroke-linejoin="round">{shapes}</g>'
            f'<g fill="#ffffff" stroke="#ffffff" stroke-width="0.5">{shapes}</g></g>')


def music_off():
    cross = "M 12,6 L 26,22 M 26,6 L 12,22"
    return (f'<g transform="translate(-9,-3) scale(0.85)">{notes()}</g>'
            f'<path d="{cross}" stroke="{NAVY}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="{cross}" stroke="{TOMATO}" stroke-width="5" stroke-linecap="round"/>')


BIG = 1.2  # the title screen's round buttons are the settings buttons, 1.2 times bigger


def big_button(icon, light, base):
    w, h = round(buttons.W * BIG), round(buttons.H * BIG)
    return svg(w, h, f'<g transform="scale({BIG})">{buttons.button(icon, light, base)}</g>')


def main(out):
    write(out, "main_screen_bg.svg", svg(1024, 768, background()))
    write(out, "title.svg", title())
    write(out, "main_play_button.svg", play_button())
    write(out, "music_on_button.svg", big_button(notes, "#c4e9ff", "#3fa9e8"))
    write(out, "music_off_button.svg", big_button(music_off, "#d5dbe6", "#8592a8"))
    _, light, base = buttons.BUTTONS["share_button"]
    write(out, "share_btn.svg", big_button(buttons.share, light, base))


if __name__ == "__main__":
    main(sys.argv[1])
