#!/usr/bin/env python3
"""Writes the asset folder's manifest: every file the asset build made for
the game, each image with the size it was drawn at.

usage: manifest.py MANIFEST FILE...

Only FILEs in MANIFEST's folder are listed (others are the build's own
intermediate files). The game checks the list at launch, and a missing or
damaged image stands in at the size given here, so its screen stays playable.
"""
import os
import struct
import sys


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise SystemExit("manifest.py: %s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    manifest = sys.argv[1]
    folder = os.path.dirname(os.path.abspath(manifest))
    names = sorted({os.path.basename(p) for p in sys.argv[2:] if os.path.dirname(os.path.abspath(p)) == folder})
    lines = ["# The files the asset build made: `image WIDTH HEIGHT NAME` or `file NAME`."]
    for name in names:
        if name.endswith(".png"):
            width, height = png_size(os.path.join(folder, name))
            lines.append("image %d %d %s" % (width, height, name))
        else:
            lines.append("file " + name)
    with open(manifest, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
