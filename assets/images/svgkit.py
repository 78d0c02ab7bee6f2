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
