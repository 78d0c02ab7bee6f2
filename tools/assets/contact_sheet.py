#!/usr/bin/env python3
"""Writes an SVG contact sheet of built PNG images, grouped by screen.

usage: contact_sheet.py OUT.svg --group TITLE IMAGE.png... [--group TITLE IMAGE.png...]

Each image is shown on a checkerboard (so transparent parts show) with its
name and pixel size under it; full-screen images are shown at a quarter of
their size, small ones at their own size. The images are embedded, so the
sheet can be rasterised anywhere with rsvg-convert.
"""

import base64
import os
import struct
import sys
from xml.sax.saxutils import escape

SHEET_W = 1600
MARGIN = 24
GAP = 18
LABEL_H = 34
HEADING_H = 50
MAX_TILE = 256


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"contact_sheet: not a PNG: {path}")
    return struct.unpack(">II", head[16:24])


def parse(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    out, groups = argv[0], []
    for arg in argv[1:]:
        if arg == "--group":
            groups.append([None, []])
        elif groups and groups[-1][0] is None:
            groups[-1][0] = arg
        elif groups:
            groups[-1][1].append(arg)
        else:
            raise SystemExit(__doc__)
    return out, groups


def main(argv):
    out, groups = parse(argv)
    body, y = [], MARGIN
    for title, images in groups:
        body.append(f'<text x="{MARGIN}" y="{y + 34}" class="h">{escape(title)}</text>')
        y += HEADING_H
        x, row_h = MARGIN, 0
        for path in images:
            w, h = png_size(path)
            s = min(1.0, MAX_TILE / max(w, h))
            tw, th = round(w * s), round(h * s)
            name = os.path.basename(path)
            cell_w = max(tw, 7.4 * len(name) + 4, 90)
            if x + cell_w > SHEET_W - MARGIN and x > MARGIN:
                x, y, row_h = MARGIN, y + row_h + GAP, 0
            with open(path, "rb") as f:
                data = base64.b64encode(f.read()).decode("ascii")
            ix = x + (cell_w - tw) / 2
            body.append(
                f'<rect x="{ix}" y="{y}" width="{tw}" height="{th}" fill="url(#check)" stroke="#9aa3b5"/>'
                f'<image x="{ix}" y="{y}" width="{tw}" height="{th}" preserveAspectRatio="none" '
                f'xlink:href="data:image/png;base64,{data}"/>'
                f'<text x="{x + cell_w / 2}" y="{y + th + 15}" class="n">{escape(name)}</text>'
                f'<text x="{x + cell_w / 2}" y="{y + th + 29}" class="s">{w} x {h}</text>'
            )
            x += cell_w + GAP
            row_h = max(row_h, th + LABEL_H)
        y += row_h + GAP * 2
    height = y + MARGIN
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{SHEET_W}" height="{height}" viewBox="0 0 {SHEET_W} {height}">'
        '<defs><pattern id="check" width="16" height="16" patternUnits="userSpaceOnUse">'
        '<rect width="16" height="16" fill="#ffffff"/><rect width="8" height="8" fill="#e3e6ec"/>'
        '<rect x="8" y="8" width="8" height="8" fill="#e3e6ec"/></pattern>'
        '<style>.h{font:bold 28px "Comic Neue",sans-serif;fill:#23304a}'
        '.n{font:13px "Liberation Sans",sans-serif;fill:#23304a;text-anchor:middle}'
        '.s{font:11px "Liberation Sans",sans-serif;fill:#6b7486;text-anchor:middle}</style></defs>'
        f'<rect width="{SHEET_W}" height="{height}" fill="#f4f6fa"/>' + "".join(body) + "</svg>\n"
    )
    with open(out, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main(sys.argv[1:])
