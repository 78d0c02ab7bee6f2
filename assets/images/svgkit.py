"""Palette, shared gradients and small helpers for the image generators.

Every generator writes plain SVG text; rsvg-convert turns it into PNG at build
time. Coordinates are SVG's (y down); the game's design space has y up, so a
design y becomes 768 - y on a full-screen canvas.
"""

import os

NAVY = "#23304a"
SKY = "#8fd3ff"
WOOD = "#d9a066"
SHELF = "#7a4e2d"
WATER = "#4fc3f7"
GLASS = "#e6f6ff"
TOMATO = "#ff6b5b"
SUNFLOWER = "#ffd23f"
LEAF = "#6bcf63"
GRAPE = "#9b6bff"

OUTLINE = 3
FACE = "Comic Neue"  # the face the game maps to "PineappleDemo"

# Scenes are drawn squeezed to 80 % of the width; round things in a scene
# are drawn this much wider so that they still look round in the game.
SQUEEZE_COMPENSATION = 1.2



def outline(width=OUTLINE):
    """Attributes of the navy outline drawn round every object."""
    return f'stroke="{NAVY}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


LINE = outline()


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    """A linear gradient; stops are (offset, colour[, opacity])."""
    u = f' gradientUnits="{units}"' if units else ""
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}"'
        + (f' stop-opacity="{rest[0]}"' if rest else "")
        + "/>"
        for o, c, *rest in stops
    )
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>{s}</linearGradient>'


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    f = ""
    if fx is not None:
        f = f' fx="{fx}" fy="{fy}"'
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}"'
        + (f' stop-opacity="{rest[0]}"' if rest else "")
        + "/>"
        for o, c, *rest in stops
    )
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}>{s}</radialGradient>'


# Gradients shared by more than one image: glass seen from the front (light
# from the left), water (lighter at the top), the two woods.
SHARED_DEFS = {
    "glass": linear(
        "glass",
        [(0, "#ffffff", 0.75), (0.28, GLASS, 0.35), (0.75, GLASS, 0.3), (1, "#b9e4ff", 0.55)],
        x2=1, y2=0,
    ),
    "water": linear("water", [(0, "#8ddcfb", 0.72), (1, "#2aa6e0", 0.78)]),
    "wood": linear("wood", [(0, "#e8b57e"), (1, WOOD)]),
    "shelf": linear("shelf", [(0, "#93613a"), (1, SHELF)]),
}


def defs(*names, extra=""):
    return "<defs>" + "".join(SHARED_DEFS[n] for n in names) + extra + "</defs>"


def svg(width, height, body, view_box=None):
    vb = view_box or (0, 0, width, height)
    vb_text = " ".join(f"{v:g}" for v in vb)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="{vb_text}">{body}</svg>\n'
    )


def write(out_dir, name, text):
    with open(os.path.join(out_dir, name), "w", encoding="utf-8") as f:
        f.write(text)


def f2(v):
    """A number written short."""
    return f"{v:.2f}".rstrip("0").rstrip(".")


# ---- text in the game's face ------------------------------------------------
# rsvg-convert places text-anchor="middle" text wrongly inside a group that is
# scaled more in x than in y (as everything drawn for the squeezed screens is),
# so centred text is started at half its width to the left instead, the width
# summed from the face's own advance widths.

_FACE_FILE = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
_metrics = None


def _face_metrics():
    """(units per em, advance of each glyph, glyph of each character) of the bold face."""
    global _metrics
    if _metrics is None:
        import shutil
        import struct
        import subprocess
        path = _FACE_FILE
        if shutil.which("fc-match"):
            found = subprocess.run(["fc-match", "-f", "%{file}", f"{FACE}:bold"],
                                   capture_output=True, text=True).stdout.strip()
            path = found or path
        with open(path, "rb") as f:
            d = f.read()
        u16 = lambda at: struct.unpack(">H", d[at:at + 2])[0]
        tables = {}
        for i in range(u16(4)):
            tag, _, off, _ = struct.unpack(">4sIII", d[12 + 16 * i:28 + 16 * i])
            tables[tag.decode("latin-1")] = off
        upem = u16(tables["head"] + 18)
        advances = [u16(tables["hmtx"] + 4 * i) for i in range(u16(tables["hhea"] + 34))]
        cmap, base = {}, tables["cmap"]
        for i in range(u16(base + 2)):
            platform, _, off = struct.unpack(">HHI", d[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + off
            if u16(sub) != 4 or platform not in (0, 3):
                continue
            seg = u16(sub + 6) // 2
            ends, starts = sub + 14, sub + 16 + 2 * seg
            deltas, ranges = starts + 2 * seg, starts + 4 * seg
            for s in range(seg):
                delta = struct.unpack(">h", d[deltas + 2 * s:deltas + 2 * s + 2])[0]
                rng = u16(ranges + 2 * s)
                for c in range(u16(starts + 2 * s), u16(ends + 2 * s) + 1):
                    if c == 0xFFFF:
                        continue
                    if rng == 0:
                        g = (c + delta) & 0xFFFF
                    else:
                        g = u16(ranges + 2 * s + rng + 2 * (c - u16(starts + 2 * s)))
                        g = (g + delta) & 0xFFFF if g else 0
                    cmap[c] = g
            break
        _metrics = (upem, advances, cmap)
    return _metrics


def text_width(text, size, spacing=0.0):
    """Advance width of text in the game's face (bold) at size px, with letter-spacing."""
    upem, advances, cmap = _face_metrics()
    units = sum(advances[min(cmap.get(ord(c), 0), len(advances) - 1)] for c in text)
    return units * size / upem + spacing * max(0, len(text) - 1)


def centred_text(x, y, text, size, attrs="", spacing=0.0, body=None):
    """A <text> in the game's face centred on x (see above); body replaces the
    plain text, e.g. with coloured <tspan>s."""
    from xml.sax.saxutils import escape
    left = x - text_width(text, size, spacing) / 2
    ls = f' letter-spacing="{spacing:g}"' if spacing else ""
    return (f'<text x="{left:.2f}" y="{y:g}" font-family="{FACE}" font-weight="bold" font-size="{size:g}"{ls} '
            f'{attrs}>{body if body is not None else escape(text)}</text>')


# ---- scenes drawn in design space --------------------------------------------
# An experiment's pieces can all be drawn in one picture of the scene, in
# design units with SVG's y down (svg y = 768 - design y); each image is then
# the window of that picture round its sprite, so pieces that stand together
# in the game line up exactly.

DESIGN_HEIGHT = 768


def scene_window(w, h, x, y, body, anchor=(0.5, 0.5)):
    """The w x h window of a design-space drawing whose anchor point (fractions
    of the window from its bottom-left) stands at design (x, y)."""
    ax, ay = anchor
    return svg(w, h, body, view_box=(x - ax * w, DESIGN_HEIGHT - y - (1 - ay) * h, w, h))


def shelf_copy(w, h, body, scale, foot):
    """A w x h image of a design-space drawing scaled by `scale`, its point
    `foot` (svg x, y: the middle of what it stands on) on the bottom middle."""
    fx, fy = foot
    return svg(w, h, f'<g transform="translate({w / 2:g},{h - 2:g}) scale({scale:g}) '
                     f'translate({-fx:g},{-fy:g})">{body}</g>')
