#!/usr/bin/env python3
"""SIGTERM and SIGINT end the program promptly and cleanly in both modes.

usage: check_signals.py ZORVIA OUTDIR

A headless replay that has taken a shot and waits for a very long time, and
a session in a window (SDL's offscreen video driver, so no display is
needed), each get the signal once the game is up; each must exit within a
few seconds with status 128 + the signal's number and leave a complete
event log of JSON lines.
"""
import json
import os
import signal
import subprocess
import sys
import time

PROMPT = 10  # seconds the program may take to stop; it needs a frame


def fail(message):
    print("check_signals: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(path, what, proc):
    deadline = time.monotonic() + 120
    while not (os.path.exists(path) and os.path.getsize(path) > 0):
        if proc.poll() is not None:
            fail("%s ended with status %d before %s" % (what, proc.returncode, path))
        if time.monotonic() > deadline:
            proc.kill()
            fail("%s never wrote %s" % (what, path))
        time.sleep(0.05)


def check(what, command, ready, log, sig, outdir, env):
    # In a session of its own, and ended with this script however it ends.
    proc = subprocess.Popen(command, cwd=outdir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            start_new_session=True)
    try:
        signalled(what, proc, ready, log, sig, outdir)
    finally:
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()


def signalled(what, proc, ready, log, sig, outdir):
    wait_for(os.path.join(outdir, ready), what, proc)
    proc.send_signal(sig)
    try:
        _, err = proc.communicate(timeout=PROMPT)
    except subprocess.TimeoutExpired:
        proc.kill()
        fail("%s still runs %d s after %s" % (what, PROMPT, sig.name))
    if proc.returncode != 128 + sig:
        fail("%s exited with %d after %s, expected %d\n%s" % (what, proc.returncode, sig.name, 128 + sig, err))
    with open(os.path.join(outdir, log), encoding="utf-8") as f:
        lines = [json.loads(line) for line in f]
    if not any(line.get("type") == "scene" and line.get("class") == "MainScreen" for line in lines):
        fail("%s left an event log without its launch" % what)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    zorvia, outdir = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    with open(os.path.join(outdir, "long.replay"), "w") as f:
        f.write("shot first.png\nwait 1000000\n")
    for sig in (signal.SIGTERM, signal.SIGINT):
        for name in ("first.png", "window.jsonl"):
            if os.path.exists(os.path.join(outdir, name)):
                os.remove(os.path.join(outdir, name))
        check("the headless replay", [zorvia, "--headless", "--script", "long.replay", "--log", "replay.jsonl"],
              "first.png", "replay.jsonl", sig, outdir, dict(os.environ))
        window = dict(os.environ, DISPLAY=":zorvia-none", SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        window.pop("WAYLAND_DISPLAY", None)
        check("the window", [zorvia, "--mute", "--window", "640x480", "--log", "window.jsonl"], "window.jsonl",
              "window.jsonl", sig, outdir, window)


if __name__ == "__main__":
    main()
