#!/usr/bin/env python3
"""Plays a replay script with a mouse in a real window on a virtual display.

usage: replay_in_window.py ZORVIA SCRIPT OUTDIR [--experiment N] [--window WxH] [--through-menus]

The script runs headless first, with one frame put between actions that
follow each other at once, to learn when each pick, chime, pause, resume and
scene change comes. Then the game opens in a window (Xvfb) and xdotool plays
the script's taps, drags and keys, in window pixels. Each action waits for
the events headless logged before it and comes as many frames after the
latest of them as it did headless, plus a margin: the replays act at the
first moment they may, and a real pointer is never earlier. A `shot` writes
OUTDIR/NAME from the window, beside the headless one in OUTDIR/headless/;
`dump` is left out; `background` and `foreground` cannot be played.

--through-menus opens the experiment as a child does: play on the title
screen, the safety notice, the row of level select scrolled to its
thumbnail, the thumbnail tapped; without it the game starts with
--experiment N.

Exit status 0 when every event the script's headless run logged came in the
window too and no drop went wrong there that did not headless; 1 otherwise,
with what was missing.
"""
import argparse
import ctypes
import ctypes.util
import json
import math
import os
import struct
import subprocess
import sys
import time
import zlib

ACTIONS = {"tap", "drag", "down", "move", "up", "key"}
SYNC_EFFECTS = {"Correct_tap.wav", "Wrong_tap.wav", "Button Tap.wav"}
DESIGN_W, DESIGN_H = 1024, 768
FRAME = 1 / 60
MARGIN = 0.15
# Level select before scrolling: thumbnail k's centre is at this x plus
# (k - 1) steps on the screen; a drag moves the row by its own length.
FIRST_THUMBNAIL_X, THUMBNAIL_STEP = 408, 649.6


class Failure(Exception):
    pass


def sync_key(event):
    if event["type"] == "effect" and event.get("file") in SYNC_EFFECTS:
        return ("effect", event["file"])
    if event["type"] == "director":
        return ("director", event["op"])
    if event["type"] == "scene":
        return ("scene", event["class"])
    return None


def frames_of(command):
    kind = command[0]
    if kind == "wait":
        return math.ceil(float(command[1]) / FRAME - 1e-6)
    if kind == "frames":
        return int(command[1])
    if kind == "tap":
        return 1
    if kind == "drag":
        return max(1, int(command[5]) if len(command) > 5 else 20) + 1
    return 0


def read_script(path):
    commands = []
    for line in open(path, encoding="utf-8"):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if words[0] in ("background", "foreground"):
            raise Failure("%s cannot be played in a window" % words[0])
        if commands and commands[-1][0] in ACTIONS and words[0] in ACTIONS:
            commands.append(["frames", "1"])
        commands.append(words)
    return commands


def run_headless(args, commands, out):
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "spaced.replay"), "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(c) for c in commands) + "\n")
    command = [args.zorvia, "--headless", "--script", "spaced.replay", "--log", "events.jsonl", "--seed", "1",
               "--window", args.window]
    if args.experiment:
        command += ["--experiment", str(args.experiment)]
    subprocess.run(command, cwd=out, check=True, capture_output=True)
    return [json.loads(line) for line in open(os.path.join(out, "events.jsonl"), encoding="utf-8")]


def write_png(path, width, height, rgb_rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rgb_rows, 6)) + chunk(b"IEND", b""))


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screenshots:
    """Reads a window's pixels through libX11 (no xwd or ImageMagick needed)."""

    def __init__(self):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise Failure("cannot open the virtual display for screenshots")

    def take(self, window, width, height, path):
        z_pixmap = 2
        image = self.x11.XGetImage(self.display, window, 0, 0, width, height, 0xFFFFFFFF, z_pixmap)
        if not image:
            raise Failure("cannot read the window's pixels")
        img = image.contents
        if img.bits_per_pixel != 32:
            raise Failure("the display has %d bits a pixel, not 32" % img.bits_per_pixel)
        raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
        rows = bytearray()
        for y in range(img.height):
            line = raw[y * img.bytes_per_line:y * img.bytes_per_line + 4 * img.width]
            rgb = bytearray(3 * img.width)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
            rows += b"\0" + rgb
        write_png(path, img.width, img.height, bytes(rows))


class Session:
    """The game in a window, its event log followed as it grows."""

    def __init__(self, args, out):
        self.width, self.height = (int(v) for v in args.window.split("x"))
        self.log = os.path.join(out, "session.jsonl")
        if os.path.exists(self.log):
            os.remove(self.log)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (self.width + 64, self.height + 64),
             "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        os.environ["DISPLAY"] = ":" + os.read(read_end, 64).decode().strip()
        os.close(read_end)
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        command = [args.zorvia, "--window", args.window, "--log", self.log]
        if args.experiment and not args.through_menus:
            command += ["--experiment", str(args.experiment)]
        self.game = subprocess.Popen(command, stderr=open(os.path.join(out, "game.log"), "w"))
        self.window = self._find_window()
        self.shots = Screenshots()
        self.events = []
        self.read_bytes = 0
        # Wall clock minus the log's clock (frames / 60), at its least: the
        # lines seen soonest after they were written. Frame 0's lines come
        # before the first frame starts the clock; until a later one comes,
        # the offset is guessed late from them, so nothing is early.
        self.offset = math.inf
        self.launch_guess = math.inf

    def _find_window(self):
        for _ in range(300):
            found = subprocess.run(["xdotool", "search", "--name", "^Zorvia$"], capture_output=True, text=True)
            if found.stdout.strip():
                return found.stdout.split()[0]
            if self.game.poll() is not None:
                break
            time.sleep(0.1)
        raise Failure("the window did not open")

    def close(self):
        for process in (self.game, self.xvfb):
            process.terminate()
            process.wait(timeout=10)

    def poll(self):
        if not os.path.exists(self.log):
            return
        with open(self.log, "rb") as f:
            f.seek(self.read_bytes)
            data = f.read()
        whole = data[:data.rfind(b"\n") + 1]
        self.read_bytes += len(whole)
        now = time.monotonic()
        for line in whole.decode("utf-8").splitlines():
            event = json.loads(line)
            self.events.append(event)
            if event["frame"] > 0:
                self.offset = min(self.offset, now - event["t"])
            else:
                self.launch_guess = min(self.launch_guess, now + 0.5)

    def nth(self, key, n, since=0, timeout=30.0):
        """The n-th event of KEY from index SINCE on, waited for."""
        end = time.monotonic() + timeout
        while True:
            self.poll()
            matches = [e for e in self.events[since:] if sync_key(e) == key]
            if len(matches) >= n:
                return matches[n - 1]
            if time.monotonic() > end:
                raise Failure("no %s number %d in the window after %g s" % (" ".join(key), n, timeout))
            time.sleep(0.01)

    def index_of(self, event):
        return next(i for i, e in enumerate(self.events) if e is event)

    def sleep_until_game_time(self, t):
        offset = self.offset if self.offset < math.inf else self.launch_guess
        pause = t + offset - time.monotonic()
        if pause > 0:
            time.sleep(pause)

    def pixels(self, x, y):
        x, y = float(x), float(y)
        return round(x * self.width / DESIGN_W), round((DESIGN_H - y) * self.height / DESIGN_H)

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], check=True)

    def move_to(self, x, y):
        return ["mousemove", "--window", self.window, *self.pixels(x, y)]

    def tap(self, x, y):
        self.xdotool(*self.move_to(x, y), "sleep", 0.03, "mousedown", 1, "sleep", 0.05, "mouseup", 1)

    def drag(self, x1, y1, x2, y2, moves=20):
        x1, y1, x2, y2 = map(float, (x1, y1, x2, y2))
        words = [*self.move_to(x1, y1), "sleep", 0.03, "mousedown", 1]
        for i in range(1, moves + 1):
            k = i / moves
            words += ["sleep", round(FRAME, 4), *self.move_to(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k)]
        self.xdotool(*words, "sleep", round(FRAME, 4), "mouseup", 1)

    def key(self, name):
        self.xdotool("key", "--window", self.window, "Escape" if name in ("back", "escape") else name)

    def act(self, command):
        kind = command[0]
        if kind == "tap":
            self.tap(*command[1:3])
        elif kind == "drag":
            self.drag(*command[1:5], *([int(command[5])] if len(command) > 5 else []))
        elif kind == "down":
            self.xdotool(*self.move_to(*command[1:3]), "mousedown", 1)
        elif kind == "move":
            self.xdotool(*self.move_to(*command[1:3]))
        elif kind == "up":
            self.xdotool(*self.move_to(*command[1:3]), "mouseup", 1)
        elif kind == "key":
            self.key(command[1])

    def shot(self, path):
        self.shots.take(int(self.window), self.width, self.height, path)


def open_through_menus(session, experiment):
    """Title, play, the safety notice, level select: returns the index of the
    experiment's scene event."""
    session.nth(("scene", "MainScreen"), 1)
    time.sleep(0.5)
    session.tap(512, 230)
    session.nth(("scene", "LevelScene"), 1)
    time.sleep(1.3)  # the fade
    centre = FIRST_THUMBNAIL_X + (experiment - 1) * THUMBNAIL_STEP
    scroll = max(0.0, centre - DESIGN_W / 2)
    while scroll > 0:
        step = min(900.0, scroll)
        session.drag(90 + step, 384, 90, 384)
        scroll -= step
        time.sleep(0.2)
    session.poll()
    since = len(session.events)
    session.tap(min(centre, DESIGN_W / 2), 384)
    return since


def play(args, out):
    commands = read_script(args.script)
    headless = run_headless(args, commands, os.path.join(out, "headless"))
    start = next(i for i, e in enumerate(headless) if e["type"] == "scene" and
                 (not args.experiment or e["class"] != "MainScreen"))
    first_scene = headless[start]
    expected = [(e["frame"], sync_key(e)) for e in headless[start + 1:] if sync_key(e)]
    wrong_headless = sum(1 for e in headless if e.get("file") == "Wrong_tap.wav")

    session = Session(args, out)
    try:
        since = open_through_menus(session, args.experiment) if args.through_menus else 0
        opened = session.nth(("scene", first_scene["class"]), 1, since)
        base = session.index_of(opened) + 1
        anchor_frame, anchor_t, anchor_index = first_scene["frame"], opened["t"], -1
        frame = 0
        for command in commands:
            if command[0] in ACTIONS or command[0] == "shot":
                counts = {}
                latest = None
                for index, (event_frame, key) in enumerate(expected):
                    if event_frame >= frame:
                        break
                    counts[key] = counts.get(key, 0) + 1
                    latest = (index, event_frame, key, counts[key])
                for key, n in counts.items():
                    session.nth(key, n, base)
                if latest and latest[0] > anchor_index:
                    anchor_index, anchor_frame = latest[0], latest[1]
                    anchor_t = session.nth(latest[2], latest[3], base)["t"]
                session.sleep_until_game_time(anchor_t + (frame - anchor_frame) * FRAME + MARGIN)
                if command[0] == "shot":
                    session.shot(os.path.join(out, command[1]))
                else:
                    session.act(command)
            frame += frames_of(command)
        time.sleep(0.5)
        counts = {}
        for _, key in expected:
            counts[key] = counts.get(key, 0) + 1
        for key, n in counts.items():
            session.nth(key, n, base, timeout=5)
        wrong = sum(1 for e in session.events[base:] if e.get("file") == "Wrong_tap.wav")
        if wrong > wrong_headless:
            raise Failure("%d drops went wrong in the window, %d headless" % (wrong, wrong_headless))
    except Failure:
        session.shot(os.path.join(out, "failed.png"))
        raise
    finally:
        session.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("zorvia")
    parser.add_argument("script")
    parser.add_argument("outdir")
    parser.add_argument("--experiment", type=int, default=0)
    parser.add_argument("--window", default="1024x768")
    parser.add_argument("--through-menus", action="store_true")
    args = parser.parse_args()
    if args.through_menus and not args.experiment:
        parser.error("--through-menus needs --experiment")
    args.script = os.path.abspath(args.script)
    out = os.path.abspath(args.outdir)
    os.makedirs(out, exist_ok=True)
    try:
        play(args, out)
    except Failure as failure:
        print("replay_in_window: %s; the window's log is %s" % (failure, os.path.join(out, "session.jsonl")),
              file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
