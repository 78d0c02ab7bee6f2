#!/usr/bin/env python3
"""Runs a replay script headless and checks what it produced.

usage: check_replay.py ZORVIA SCRIPT OUTDIR [--exit N] [--stderr TEXT] [--window WxH] [--experiment N]
                       [--golden DIR --compare SHOT_COMPARE]

With SCRIPT.expect beside the script, each of its JSON lines must match a
line of the event log (every key equal), in order; `#` starts a comment line,
or ends a line after its JSON. A line may also name its event and say when it
must come, in the log's `t` (game time, in seconds):

    {"type":"effect","file":"Correct_tap.wav"} as jug
    {"type":"effect","file":"wtrSFx.mp3"} @ +2.3 after jug   # the water pours
    {"type":"effect","file":"Button Tap.wav"} @ +8           # the explanation
    {"type":"scene","class":"MainScreen"} @ 0..0.1

`as NAME` names the event the line matched; `@ +S after NAME` wants it S
seconds after that event, and `@ +S` S seconds after the event of the line
before, both give or take a frame; `@ A..B` wants its `t` from A to B. A line
with a time is matched by the first event after the line before that has its
keys and its time, so an event with the keys but not the time is passed over.
Replays are deterministic: windows can be a frame wide. Give a time to what
the game schedules by its own timers (a sound after a pause, the finale, a
popup opening), measured from what caused it; what comes straight from the
script's touches comes when the script chose, and a time on it would only
restate the script's waits.

Every `shot` of the script must be a PNG of the window's size, every `dump`
a JSON node tree.
With --golden, every shot must match the image of its name in DIR, within
the tolerance of SHOT_COMPARE; for a shot that does not, OUTDIR keeps the
shot, NAME.expected.png and NAME.diff.png. ZORVIA_UPDATE_GOLDEN=1 writes
the shots into DIR instead, to be looked at and committed.
"""
import argparse
import json
import os
import re
import shutil
import struct
import subprocess
import sys


def fail(message):
    print("check_replay: " + message, file=sys.stderr)
    sys.exit(1)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail(path + " is not a PNG")
    return struct.unpack(">II", head[16:24])


def compare_with_golden(args, shot, name):
    """Returns what is wrong with the shot, or None when it matches."""
    golden = os.path.join(args.golden, name)
    if os.environ.get("ZORVIA_UPDATE_GOLDEN") == "1":
        os.makedirs(args.golden, exist_ok=True)
        shutil.copyfile(shot, golden)
        return None
    if not os.path.exists(golden):
        return "  %s has no golden image %s (ZORVIA_UPDATE_GOLDEN=1 writes it)" % (shot, golden)
    stem = os.path.splitext(shot)[0]
    diff = stem + ".diff.png"
    run = subprocess.run([args.compare, golden, shot, diff], capture_output=True, text=True)
    if run.returncode == 0:
        return None
    expected = stem + ".expected.png"
    shutil.copyfile(golden, expected)
    return "  %s  actual %s, expected %s, difference %s" % (run.stderr.strip(), shot, expected, diff)


class Expected:
    """One line of an .expect file: the keys an event must have, the name it
    gives the event, and when the event must come."""

    def __init__(self, where, keys, name, window):
        self.where = where  # "FILE:LINE", for messages
        self.keys = keys
        self.name = name
        # None, ("at", A, B), or ("after", S, NAME), NAME None for the line before.
        self.window = window


NAME = r"[A-Za-z_][A-Za-z0-9_]*"
NUMBER = r"[0-9]+(?:\.[0-9]+)?"
TAIL = re.compile(
    r"\s*(?:as\s+(?P<name>%s))?\s*(?:@\s*(?:(?P<lo>%s)\s*\.\.\s*(?P<hi>%s)|\+(?P<delay>%s)(?:\s+after\s+(?P<anchor>%s))?))?"
    r"\s*(?:#.*)?$" % (NAME, NUMBER, NUMBER, NUMBER, NAME)
)


def read_expected(path):
    wanted = []
    decoder = json.JSONDecoder()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            where = "%s:%d" % (os.path.basename(path), number)
            try:
                keys, end = decoder.raw_decode(text)
            except json.JSONDecodeError as e:
                fail("%s: not a JSON line: %s" % (where, e))
            tail = TAIL.match(text[end:])
            if not isinstance(keys, dict) or not tail:
                fail("%s: a JSON object, then at most `as NAME` and `@ A..B` or `@ +S [after NAME]`" % where)
            window = None
            if tail["lo"] is not None:
                window = ("at", float(tail["lo"]), float(tail["hi"]))
            elif tail["delay"] is not None:
                window = ("after", float(tail["delay"]), tail["anchor"])
            wanted.append(Expected(where, keys, tail["name"], window))
    return wanted


def match_expected(wanted, events):
    """Each expected line matched in order by an event with its keys and
    within its time window; fails naming the first line that is not."""
    # Headless frames are all of one length: the log's t is frames times it.
    frame = next((e["t"] / e["frame"] for e in reversed(events) if e["frame"]), 1 / 60)
    # The log writes t to the millisecond.
    slack = frame + 0.0005
    named = {}  # name: (t, "FILE:LINE")
    before = None
    at = 0
    for want in wanted:
        lo, hi, said = -float("inf"), float("inf"), ""
        if want.window and want.window[0] == "at":
            lo, hi = want.window[1] - 0.0005, want.window[2] + 0.0005
            said = " at t %g..%g" % want.window[1:]
        elif want.window:
            delay, anchor = want.window[1:]
            if anchor is not None and anchor not in named:
                fail("%s: no line before it is named %r" % (want.where, anchor))
            if anchor is None and before is None:
                fail("%s: `@ +S` needs a line before it" % want.where)
            start, origin = named[anchor] if anchor is not None else before
            lo, hi = start + delay - slack, start + delay + slack
            said = " %g s after the event of %s (t %.3f)" % (delay, origin, start)
        first = at
        while at < len(events) and (
            any(events[at].get(k) != v for k, v in want.keys.items()) or not lo <= events[at]["t"] <= hi
        ):
            at += 1
        if at == len(events):
            keyed = [e["t"] for e in events[first:] if all(e.get(k) == v for k, v in want.keys.items())]
            seen = ", with its keys at t %s" % ", ".join("%.3f" % t for t in keyed[:8]) if keyed else ""
            fail(
                "%s: no log line matches %r%s in order%s; the log:\n%s"
                % (want.where, want.keys, said, seen, "\n".join(map(json.dumps, events)))
            )
        before = (events[at]["t"], want.where)
        if want.name:
            named[want.name] = before
        at += 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvia")
    parser.add_argument("script")
    parser.add_argument("outdir")
    parser.add_argument("--exit", type=int, default=0)
    parser.add_argument("--stderr", default="")
    parser.add_argument("--window", default="1024x768")
    parser.add_argument("--experiment", type=int, default=0)
    parser.add_argument("--golden")
    parser.add_argument("--compare")
    args = parser.parse_args()

    os.makedirs(args.outdir, exist_ok=True)
    script = os.path.abspath(args.script)
    log = os.path.join(args.outdir, "events.jsonl")
    command = [args.zorvia, "--headless", "--script", script, "--log", log, "--window", args.window, "--seed", "1"]
    if args.experiment:
        command += ["--experiment", str(args.experiment)]
    run = subprocess.run(command, cwd=args.outdir, capture_output=True, text=True, timeout=600)
    if run.returncode != args.exit:
        fail("exit status %d, expected %d\n%s" % (run.returncode, args.exit, run.stderr))
    if args.stderr and args.stderr not in run.stderr:
        fail("stderr lacks %r:\n%s" % (args.stderr, run.stderr))
    if args.exit != 0:
        return

    with open(log, encoding="utf-8") as f:
        events = [json.loads(line) for line in f if line.strip()]
    for e in events:
        for key in ("t", "frame", "type"):
            if key not in e:
                fail("log line without %r: %r" % (key, e))

    expect_path = os.path.splitext(script)[0] + ".expect"
    if os.path.exists(expect_path):
        match_expected(read_expected(expect_path), events)

    width, height = (int(v) for v in args.window.split("x"))
    mismatches = []
    with open(script, encoding="utf-8") as f:
        for raw in f:
            words = raw.split("#")[0].split(None, 1)
            if len(words) == 2 and words[0] == "shot":
                path = os.path.join(args.outdir, words[1].strip())
                if png_size(path) != (width, height):
                    fail("%s is %dx%d, expected %dx%d" % ((path,) + png_size(path) + (width, height)))
                if args.golden:
                    mismatch = compare_with_golden(args, path, words[1].strip())
                    if mismatch:
                        mismatches.append(mismatch)
            elif len(words) == 2 and words[0] == "dump":
                with open(os.path.join(args.outdir, words[1].strip()), encoding="utf-8") as d:
                    tree = json.load(d)
                if tree.get("class") != "Scene" or not isinstance(tree.get("children"), list):
                    fail("dump is not a node tree of a scene")
    if mismatches:
        fail("shots unlike their golden images:\n" + "\n".join(mismatches))


if __name__ == "__main__":
    main()
