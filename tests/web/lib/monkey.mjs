// The page under a monkey: random taps, drags, touches, keys, trips to the
// background and resizes of the window, chosen by a seeded generator, with
// probes between them that the game must answer. What it sends is a list of
// events, one line each (design coordinates, 1024 x 768 from the bottom
// left, as the replay scripts'), which a failing run prints and which
// `replay` sends again:
//   open QUERY              the page loaded afresh with this address (a leg)
//   tap X Y                 the mouse pressed, a game frame, released
//   drag X1 Y1 X2 Y2 N H    pressed, N moves a frame apart, H frames still, released
//   down X Y | move X Y | up X Y   the mouse's button held, moved, released
//   touch X Y               a finger's tap
//   swipe X1 Y1 X2 Y2 N [second] [cancel]   a finger drawn across in N moves
//                           (a second finger down and moving on the way;
//                           ended by a touchcancel rather than a lift)
//   key NAME F              the key held F game frames (Shift+Tab: with Shift)
//   keydown NAME | keyup NAME
//   frames N                N game frames pass
//   hide MS                 the page hidden for MS ms of the wall clock, as a
//                           tab switch hides it: its visibilitychange (document
//                           hidden), its blur, and another tab in front, which
//                           stops its animation frames
//   cover MS                only another tab in front for MS ms: no frames,
//                           and no word of it to the page (what headless
//                           Chromium itself does to a tab behind another)
//   blur F                  the page loses the focus for F game frames (another
//                           window in front), still shown
//   resize W H              the window (the viewport) W x H CSS pixels
//   probe                   the game must answer: see Monkey.probe
//   restart                 the goodbye screen tapped, if the game has closed
//                           (the exit dialog's yes); a probe does it too
// It fails (a MonkeyFailure) on anything on the console as an error, a page
// error (an uncaught exception, a wasm abort), a crash, a lost WebGL
// context, the browser taken off the page, a probe unanswered, a game whose
// frame count stands still while the browser draws, or a page that draws
// nothing or answers nothing at all. Every wait is in the game's own frames,
// never the wall clock's: a busy machine runs it slower, not differently.
// The wall clock only bounds how long a page that draws nothing at all, or
// does not answer at all, is waited for.
import { Game } from "./page.mjs";

// Mulberry32: small, fast and the same everywhere.
export function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  return {
    next, below, chance: (p) => next() < p, pick: (list) => list[below(list.length)],
    between: (a, b) => a + below(b - a + 1),
  };
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// How long a page that gives no frame at all, or does not answer a call, is
// waited for: long, so that only a page that has really stopped fails.
const kNoFrameMs = 30000;
// Animation frames the browser may run while the game's own frame count
// stands still before the game counts as stuck (the game steps once a frame
// at 60 Hz, and more often on slower screens).
const kStuckBrowserFrames = 600;
// Game frames a probe's answer may take (the answers come within a few).
const kAnswerFrames = 120;

// Where things are, in design coordinates, screen by screen: the monkey taps
// them more often than anywhere.
const kSpots = {
  title: [[512, 230], [344, 170], [48, 714], [752, 222], [512, 222], [512, 330], [766, 562], [100, 100], [512, 384]],
  levels: [[46, 710], [330, 96], [694, 96], [512, 384], [200, 384], [850, 384]],
  experiment: [[977, 710], [978, 610], [978, 510], [978, 410], [300, 300], [512, 384], [302, 240], [512, 180],
    [702, 240], [512, 360], [512, 474], [512, 588], [772, 510], [150, 700]],
};
const kKeys = [
  ["Tab", 20], ["Shift+Tab", 8], ["ArrowLeft", 5], ["ArrowRight", 5], ["ArrowUp", 5], ["ArrowDown", 5], ["Space", 14],
  ["Enter", 8], ["Escape", 7], ["Backspace", 4], ["a", 2],
];
// The window's shapes: landscape and portrait, a phone's and a desktop's,
// and odd ones.
const kSizes = [
  [1024, 768], [800, 600], [1280, 720], [1366, 768], [1600, 1000], [390, 844], [360, 640], [768, 1024], [412, 915],
  [844, 390], [640, 360], [300, 900], [1500, 300], [200, 150], [120, 240], [100, 100],
];

function weighted(random, table) {
  let roll = random.below(table.reduce((sum, [, w]) => sum + w, 0));
  for (const [value, w] of table) {
    if (roll < w) return value;
    roll -= w;
  }
  return table[0][0];
}

const round = (v) => Math.round(v * 10) / 10;

export function formatEvent(e) {
  return [e.k, ...e.args].join(" ");
}

export function parseEvents(text) {
  return text.split("\n").map((line) => line.replace(/#.*/, "").trim()).filter(Boolean).map((line) => {
    const [k, ...args] = line.split(/\s+/);
    return { k, args: args.map((a) => (/^-?\d+(\.\d+)?$/.test(a) ? Number(a) : a)) };
  });
}

// Which of kSpots a scene of the event log is.
function screenOf(sceneClass) {
  if (sceneClass === "MainScreen") return "title";
  if (sceneClass === "LevelScene") return "levels";
  if (/^Level\d+$/.test(sceneClass)) return "experiment";
  return "other";
}

export class MonkeyFailure extends Error {}

export class Monkey {
  // `context` a browser context with touch; `url` the served page.
  constructor(context, url) {
    this.context = context;
    this.url = url;
    this.game = null;
    this.other = null; // the tab put in front of the page to hide it
    this.sent = []; // every event sent, formatted
    this.mouse = null; // where the mouse's button is held, when it is
    this.keys = new Set(); // keys held
    this.probes = { asked: 0, tapped: 0, keyed: 0 };
    this.scenes = new Set();
    this.restarts = 0;
    this.inProbe = false;
    this.queued = []; // events chosen ahead, sent before any new choice
    this.wall = {}; // the wall time each kind of event took, for the summary
  }

  // --- What the page shows and does ---------------------------------------

  // A call into the page that must return: a page stuck in a loop answers
  // none.
  async call(what, fn, arg) {
    let timer;
    const late = new Promise((_, fail) => {
      const failure = new MonkeyFailure(`the page does not answer (${what}) after ${kNoFrameMs / 1000} s`);
      timer = setTimeout(() => fail(failure), kNoFrameMs);
    });
    try {
      return await Promise.race([this.game.page.evaluate(fn, arg), late]);
    } finally {
      clearTimeout(timer);
    }
  }

  check() {
    if (this.game.problems.length) throw new MonkeyFailure(`the page failed:\n  ${this.game.problems.join("\n  ")}`);
  }

  // The game's frame count (-1 on the goodbye screen) and the browser's
  // animation frames so far.
  clocks() {
    return this.call("its frame count", () => [Module._zorvia_frame(), window.monkeyFrames]);
  }

  sceneClass() {
    const scenes = this.game.events.filter((e) => e.type === "scene");
    return scenes.length ? scenes[scenes.length - 1].class : "";
  }

  // Waits `n` game frames. The game must keep stepping: it fails when the
  // browser runs kStuckBrowserFrames frames of its own while the game's
  // count stands still, or gives no frame for kNoFrameMs. Returns false
  // early if the game closes onto the goodbye screen, or `until` is met.
  async frames(n, until = null) {
    let [last, browserMark] = await this.clocks();
    if (last < 0) return false;
    let moved = 0;
    let wallMark = Date.now();
    while (moved < n) {
      this.check();
      if (until && until()) return true;
      await sleep(8);
      const [frame, browser] = await this.clocks();
      if (frame < 0) return false;
      if (frame !== last) {
        // A restarted game counts from 0 again.
        moved += frame > last ? frame - last : frame;
        last = frame;
        browserMark = browser;
        wallMark = Date.now();
      } else if (browser - browserMark > kStuckBrowserFrames) {
        throw new MonkeyFailure(`the game stopped stepping: its frame count stood at ${frame} while the browser drew ` +
          `${browser - browserMark} frames`);
      } else if (Date.now() - wallMark > kNoFrameMs) {
        throw new MonkeyFailure(`the page gave no frame for ${kNoFrameMs / 1000} s (the game's frame count at ` +
          `${frame}, the browser's ${browser})`);
      }
    }
    this.check();
    return until ? !!until() : true;
  }

  at(x, y) {
    return this.game.at(x, y);
  }

  // --- Legs ----------------------------------------------------------------

  noteScenes() {
    for (const e of this.game?.events ?? []) if (e.type === "scene") this.scenes.add(e.class);
  }

  async open(query) {
    if (this.game) {
      this.noteScenes();
      await this.game.page.close();
    } else {
      this.other = await this.context.newPage();
      await this.other.goto("about:blank");
      // The browser's own animation frames, counted from the start, beside
      // the game's; a lost WebGL context is a failure too.
      await this.context.addInitScript(() => {
        window.monkeyFrames = 0;
        const count = () => {
          ++window.monkeyFrames;
          requestAnimationFrame(count);
        };
        requestAnimationFrame(count);
        window.addEventListener("webglcontextlost", () => console.error("the WebGL context was lost"), true);
      });
    }
    this.game = await Game.open(this.context, this.url, Object.fromEntries(new URLSearchParams(query)));
    const { page, problems } = this.game;
    page.on("crash", () => problems.push("the page crashed"));
    // Nothing a player does takes the browser off the game's page.
    page.on("framenavigated", (frame) => {
      if (frame === page.mainFrame()) problems.push(`the page was left for ${frame.url()}`);
    });
    await page.bringToFront();
    this.mouse = null;
    this.keys.clear();
    this.queued = [];
    await this.game.waitEvent((e) => e.type === "page" && e.op === "first frame",
      { what: "the first frame", timeout: kNoFrameMs });
  }

  // --- Sending one event ----------------------------------------------------

  async send(e) {
    const started = Date.now();
    try {
      await this.sendNow(e);
      if (this.game) this.check();
    } finally {
      if (!this.inProbe || e.k === "probe") {
        const kind = (this.wall[e.k] ??= { n: 0, ms: 0 });
        const ms = Date.now() - started;
        ++kind.n;
        kind.ms += ms;
        if (!this.slowest || ms > this.slowest.ms) this.slowest = { ms, what: formatEvent(e), index: this.sent.length };
      }
    }
  }

  async sendNow(e) {
    // What a probe sends is part of it: shown, and left out of a replay.
    this.sent.push(this.inProbe ? `  # ${formatEvent(e)}` : formatEvent(e));
    const [a, b, c, d, n, h] = e.args;
    const page = this.game?.page;
    switch (e.k) {
      case "open":
        await this.open(a);
        return;
      case "tap":
        await page.mouse.move(...this.at(a, b));
        await page.mouse.down();
        await this.frames(1);
        await page.mouse.up();
        this.mouse = null;
        return;
      case "drag":
        await page.mouse.move(...this.at(a, b));
        await page.mouse.down();
        for (let i = 1; i <= n; ++i) {
          await this.frames(1);
          await page.mouse.move(...this.at(a + ((c - a) * i) / n, b + ((d - b) * i) / n));
        }
        await this.frames(h);
        await page.mouse.up();
        this.mouse = null;
        return;
      case "down":
        await page.mouse.move(...this.at(a, b));
        await page.mouse.down();
        this.mouse = [a, b];
        return;
      case "move":
        await page.mouse.move(...this.at(a, b), { steps: 3 });
        if (this.mouse) this.mouse = [a, b];
        return;
      case "up":
        await page.mouse.move(...this.at(a, b));
        await page.mouse.up();
        this.mouse = null;
        return;
      case "touch":
        await page.touchscreen.tap(...this.at(a, b));
        return;
      case "swipe": {
        const cdp = await this.context.newCDPSession(page);
        const point = (x, y, id) => {
          const [px, py] = this.at(x, y);
          return { x: px, y: py, id };
        };
        const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
        const second = e.args.includes("second"), cancel = e.args.includes("cancel");
        await touch("touchStart", [point(a, b, 1)]);
        for (let i = 1; i <= n; ++i) {
          await this.frames(1);
          const points = [point(a + ((c - a) * i) / n, b + ((d - b) * i) / n, 1)];
          if (second && i >= n / 4 && i <= (3 * n) / 4) points.push(point(Math.max(0, 1023 - a - i * 5), 767 - b, 2));
          await touch("touchMove", points);
        }
        await touch(cancel ? "touchCancel" : "touchEnd", []);
        await cdp.detach();
        return;
      }
      case "key": {
        const [name, frames] = [a, b];
        const shifted = name === "Shift+Tab";
        const key = shifted ? "Tab" : name;
        if (shifted) await page.keyboard.down("Shift");
        await page.keyboard.down(key);
        await this.frames(frames);
        await page.keyboard.up(key);
        if (shifted && !this.keys.has("Shift")) await page.keyboard.up("Shift");
        return;
      }
      case "keydown":
        await page.keyboard.down(a);
        this.keys.add(a);
        return;
      case "keyup":
        await page.keyboard.up(a);
        this.keys.delete(a);
        return;
      case "frames":
        await this.frames(a);
        return;
      case "hide":
      case "cover":
        // What a switch to another tab does: the page hears it is hidden and
        // loses the focus (its held keys let go), and its frames stop; back
        // again, the reverse.
        if (e.k === "hide") await this.setHidden(true);
        await this.other.bringToFront();
        await sleep(a);
        await page.bringToFront();
        if (e.k === "hide") await this.setHidden(false);
        return;
      case "resize":
        await page.setViewportSize({ width: a, height: b });
        return;
      case "probe":
        this.inProbe = true;
        try {
          await this.probe();
        } finally {
          this.inProbe = false;
        }
        return;
      case "blur":
        await this.call("blur", () => window.dispatchEvent(new FocusEvent("blur")));
        await this.frames(a);
        await this.call("focus", () => window.dispatchEvent(new FocusEvent("focus")));
        return;
      case "restart":
        await this.restartIfClosed();
        return;
      default:
        throw new Error(`no such monkey event: ${formatEvent(e)}`);
    }
  }

  setHidden(hidden) {
    return this.call("visibility", (hidden) => {
      if (hidden) {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
        Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
        document.dispatchEvent(new Event("visibilitychange"));
        window.dispatchEvent(new FocusEvent("blur"));
      } else {
        delete document.hidden;
        delete document.visibilityState;
        document.dispatchEvent(new Event("visibilitychange"));
        window.dispatchEvent(new FocusEvent("focus"));
      }
    }, hidden);
  }

  async closed() {
    return this.game && (await this.clocks())[0] < 0;
  }

  // The game closed (the exit dialog's yes): after a key that must reach no
  // game, the goodbye screen is tapped and the game starts again.
  async restartIfClosed() {
    if (!this.game) return;
    if (!(await this.closed())) return;
    ++this.restarts;
    const restarts = this.game.count("page", "restart");
    await this.game.page.keyboard.press("Tab");
    await this.game.page.click("#goodbye");
    await this.game.waitEvent((e) => e.type === "page" && e.op === "restart",
      { count: restarts + 1, what: "the restart", timeout: kNoFrameMs });
    this.mouse = null;
  }

  // --- Probes ----------------------------------------------------------------

  // Lets go of everything held, and lets the screen come to rest: 30 game
  // frames, and at least 75 since the last scene began (its fade takes 60).
  async settle() {
    if (this.mouse) await this.send({ k: "up", args: this.mouse });
    for (const key of [...this.keys]) await this.send({ k: "keyup", args: [key] });
    let wait = 30;
    for (let i = 0; i < 10 && wait > 0; ++i) {
      if (!(await this.frames(wait))) {
        await this.send({ k: "restart", args: [] });
        wait = 30;
        continue;
      }
      const [frame] = await this.clocks();
      const scenes = this.game.events.filter((e) => e.type === "scene");
      const since = frame - (scenes.length ? scenes[scenes.length - 1].frame : 0);
      wait = since >= 0 ? 75 - since : 30;
    }
  }

  // Waits up to kAnswerFrames game frames for an event since the probe's
  // start that passes `test`.
  answered(test) {
    return this.frames(kAnswerFrames, () => this.game.events.slice(this.probeStart).some(test));
  }

  // The game must answer, whatever screen it is on: first a tap on what
  // always answers there (the title's play button, level select's home
  // button, an experiment's settings button), and if the screen had
  // something over it that took the tap, the back key (with the title's
  // play button once more, the back key having closed or opened its exit
  // dialog). A screen that answers neither has stopped answering.
  async probe() {
    ++this.probes.asked;
    await this.send({ k: "restart", args: [] });
    // In portrait the game waits under the tablet turning, as in the
    // background, and answers nothing by design: the probe turns it back.
    const shape = this.game.page.viewportSize();
    if (shape && shape.height > shape.width) await this.send({ k: "resize", args: [shape.height, shape.width] });
    await this.settle();
    const screen = screenOf(this.sceneClass());
    this.probeStart = this.game.events.length;
    const tap = async (x, y) => this.send({ k: "tap", args: [x, y] });
    const key = async () => this.send({ k: "key", args: ["Escape", 1] });
    const isScene = (name) => (e) => e.type === "scene" && (!name || e.class === name);
    const buttonTap = (e) => e.type === "effect" && e.file === "Button Tap.wav";
    const any = (e) => ["effect", "scene", "gate"].includes(e.type);
    let answer;
    if (screen === "title") {
      // The play button lies under the exit dialog's no, which closes the
      // dialog: a second tap answers then. The share gate's card takes both;
      // the back key closes it. A press of play a moment before is answered
      // by level select, up to 3 s later.
      if ((await tap(512, 230), await this.answered(any))) answer = "tapped";
      else if ((await tap(512, 230), await this.answered(any))) answer = "tapped";
      else if ((await key(), await this.answered(any))) answer = "keyed";
      else if ((await tap(512, 230), await this.answered(any))) answer = "keyed";
    } else if (screen === "levels") {
      if ((await tap(46, 710), await this.answered((e) => buttonTap(e) || isScene()(e)))) answer = "tapped";
      else if ((await key(), await this.answered(isScene()))) answer = "keyed";
    } else if (screen === "experiment" && (await tap(977, 710), await this.answered(buttonTap))) {
      answer = "tapped";
    } else if ((await key(), await this.answered(isScene()))) {
      answer = "keyed";
    }
    if (!answer) {
      const [frame] = await this.clocks();
      throw new MonkeyFailure(`the game stopped answering on ${this.sceneClass() || "no scene"}: neither a tap nor ` +
        `the back key brought an answer within ${kAnswerFrames} of its frames (frame ${frame})`);
    }
    ++this.probes[answer];
  }

  // --- Choosing events ---------------------------------------------------------

  spot(random) {
    const screen = screenOf(this.sceneClass());
    const spots = kSpots[screen] ?? kSpots.experiment;
    if (random.chance(0.55)) {
      const [x, y] = random.pick(spots);
      return [round(x + random.between(-20, 20)), round(y + random.between(-20, 20))];
    }
    // Otherwise anywhere, a little past the window's edges too (where a
    // mouse's drag can end, and the press of a finger clamped to the edge).
    return [round(random.between(-10, 1034)), round(random.between(-10, 778))];
  }

  // The next event, from the generator and what the page shows now.
  choose(random) {
    const ev = (k, ...args) => ({ k, args });
    if (this.queued.length) return this.queued.shift();
    const roll = random.below(100), leave = random.chance(0.03);
    // Now and then out through the title's exit dialog: the game closes
    // onto the goodbye screen 2 s after its yes (unless its no, or the back
    // key, comes first).
    if (leave && screenOf(this.sceneClass()) === "title") {
      this.queued.push(ev("frames", 25), ev("tap", 752, 222), ev("frames", 130));
      return ev("key", random.pick(["Escape", "Backspace"]), 1);
    }
    if (this.mouse) {
      // A held button: moved about, or let go, now and then after other
      // things (a key, a resize, the page hidden) have happened meanwhile.
      if (roll < 45) return ev("move", ...this.spot(random));
      if (roll < 80) return ev("up", ...this.spot(random));
    }
    if (roll < 22) return ev("tap", ...this.spot(random));
    if (roll < 32) {
      const [x1, y1] = this.spot(random), [x2, y2] = this.spot(random);
      return ev("drag", x1, y1, x2, y2, random.between(1, 20), random.chance(0.2) ? random.between(5, 30) : 1);
    }
    if (roll < 38) return ev("touch", ...this.spot(random).map((v) => Math.max(0, Math.min(v, 1023))));
    if (roll < 43) {
      const clamp = (v, top) => Math.max(0, Math.min(v, top));
      const [x1, y1] = this.spot(random), [x2, y2] = this.spot(random);
      const extra = [...(random.chance(0.3) ? ["second"] : []), ...(random.chance(0.15) ? ["cancel"] : [])];
      const moves = random.between(2, 20);
      return ev("swipe", clamp(x1, 1023), clamp(y1, 767), clamp(x2, 1023), clamp(y2, 767), moves, ...extra);
    }
    if (roll < 47) return this.mouse ? ev("up", ...this.spot(random)) : ev("down", ...this.spot(random));
    if (roll < 67) {
      const name = weighted(random, kKeys);
      const frames = random.chance(0.8) ? 1 : random.chance(0.75) ? random.between(2, 20) : random.between(30, 60);
      return ev("key", name, frames);
    }
    if (roll < 70) {
      const name = random.pick(["Shift", "Space", "ArrowRight", "ArrowDown", "Enter"]);
      return this.keys.has(name) ? ev("keyup", name) : ev("keydown", name);
    }
    if (roll < 85) return ev("frames", random.chance(0.92) ? random.between(1, 20) : random.between(30, 60));
    if (roll < 91) {
      // Hidden for a moment, or for longer than the game's 30 steps that it
      // would rather skip than catch up.
      const ms = random.chance(0.3) ? 0 : random.chance(0.75) ? random.between(30, 400) : random.between(600, 1500);
      return random.chance(0.15) ? ev("blur", random.between(1, 30)) : ev(random.chance(0.75) ? "hide" : "cover", ms);
    }
    if (roll < 98) {
      // Not under 100 pixels: here Chromium draws a WebGL page any lower
      // than about 85 at a frame or two a second, which only slows the run.
      const [w, h] = random.chance(0.75) ? random.pick(kSizes) : [random.between(100, 1600), random.between(100, 1200)];
      return ev("resize", w, h);
    }
    // A long press: the title's share gate wants three seconds of one.
    const at = this.spot(random);
    this.queued.push(ev("frames", random.between(30, 200)), ev("up", ...at));
    return ev("down", ...at);
  }

  // --- A whole run ---------------------------------------------------------------

  // `legs` of `events` events each: the first from the title, the others
  // from experiments the generator picks, each page opened afresh; a probe
  // every 20 to 40 events and at each leg's end.
  async run(seed, { legs = 3, events = 65 } = {}) {
    const random = randomSource(seed);
    for (let leg = 0; leg < legs; ++leg) {
      const experiment = leg === 0 ? 0 : random.between(1, 12);
      const query = new URLSearchParams({ seed: String(random.below(1000000)) });
      if (experiment) query.set("experiment", String(experiment));
      if (random.chance(0.2)) query.set("mute", "1");
      await this.send({ k: "open", args: [query.toString()] });
      let nextProbe = random.between(20, 40);
      for (let i = 0; i < events; ++i) {
        // On the goodbye screen, now and then something else first.
        const restart = random.chance(0.6);
        if (restart && (await this.closed())) await this.send({ k: "restart", args: [] });
        if (i === nextProbe) {
          await this.send({ k: "probe", args: [] });
          nextProbe += random.between(20, 40);
        }
        await this.send(this.choose(random));
      }
      await this.send({ k: "probe", args: [] });
    }
  }

  // Sends a list of events again, as a failing run printed them.
  async replay(events) {
    for (const e of events) await this.send(e);
  }

  summary() {
    this.noteScenes();
    return `${this.sent.length} events; ${this.probes.asked} probes answered (${this.probes.tapped} by the tap, ` +
      `${this.probes.keyed} by the back key); ${this.restarts} restarts from the goodbye screen; ` +
      `scenes: ${[...this.scenes].join(", ")}; wall time by event: ` +
      Object.entries(this.wall).map(([k, { n, ms }]) => `${k} ${n}: ${(ms / 1000).toFixed(1)} s`).join(", ") +
      (this.slowest ?
        `; the slowest, event ${this.slowest.index}: ${this.slowest.what}, ${(this.slowest.ms / 1000).toFixed(1)} s` : "");
  }

  // What a failure says: what ran (`run`, "seed N" or "the events of
  // FILE"), every event sent (the last was under way) and the end of the
  // game's event log.
  report(run, error) {
    const tail = (this.game?.events ?? []).slice(-20).map((e) => JSON.stringify(e)).join("\n  ");
    const seed = /^seed (\d+)$/.exec(run);
    return `web monkey: ${run} failed after ${this.sent.length} events: ${error.message}\n` +
      (seed ? `again: ZORVIA_WEB_MONKEY_SEED=${seed[1]} node --test tests/web/monkey.test.mjs; or ` : "again: ") +
      `these very events, the lines below in a FILE, with ZORVIA_WEB_MONKEY_REPLAY=FILE (the lines under a probe ` +
      `are its own, which it sends again):\n` +
      `${this.sent.join("\n")}\n` +
      `the game's log ends:\n  ${tail}`;
  }
}
