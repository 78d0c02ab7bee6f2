// What the web tests and the benchmark share: the built page served on
// 127.0.0.1, the machine's own Chromium driven by playwright-core, the
// game's event log read from the console, and the game's own clock.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { after, before } from "node:test";
import { chromium } from "playwright-core";

export const repo = resolve(new URL("../../..", import.meta.url).pathname);
export const pageDir = resolve(process.env.ZORVIA_WEB_DIR || join(repo, "build-web"));
// The desktop build whose headless shots the page is held against.
export const desktopGame = resolve(process.env.ZORVIA_DESKTOP || join(repo, "build", "zorvia"));

// Runs a replay script (its lines) through the desktop build without a
// window and returns the PNG its last line's `shot` wrote.
export function desktopShot(lines, args = []) {
  const dir = mkdtempSync(join(tmpdir(), "zorvia-web-"));
  try {
    writeFileSync(join(dir, "shot.replay"), [...lines, "shot shot.png", ""].join("\n"));
    execFileSync(desktopGame, ["--headless", "--script", "shot.replay", ...args], { cwd: dir, stdio: "pipe" });
    return readFileSync(join(dir, "shot.png"));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json",
};

// Serves the page's folder on 127.0.0.1 at a free port, as a person's
// `scripts/web-serve` would.
export async function servePage(dir = pageDir) {
  if (!existsSync(join(dir, "index.html"))) throw new Error(`no ${dir}/index.html: run scripts/web first`);
  let sent = 0;
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(dir, path === "/" ? "index.html" : path);
    if (!file.startsWith(dir) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    // As a static server does, a file the browser has already is "not
    // modified", which is what the service worker's asking again gets.
    const modified = new Date(Math.floor(statSync(file).mtimeMs / 1000) * 1000);
    const since = Date.parse(request.headers["if-modified-since"] ?? "");
    if (since >= modified.getTime()) {
      response.writeHead(304).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[extname(file)] || "application/octet-stream", "Last-Modified": modified.toUTCString(),
    });
    const body = readFileSync(file);
    sent += body.length;
    response.end(body);
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  // Closed, it answers nothing more, on no connection kept open either.
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  // bytesSent: the bodies' bytes served so far.
  return { url: `http://127.0.0.1:${server.address().port}/`, port: server.address().port, close, bytesSent: () => sent };
}

// The machine's Chromium: $CHROMIUM, or the first chromium on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH (Debian: apt-get install chromium), nor $CHROMIUM");
}

// Nothing reaches out of the machine; WebGL is drawn by the machine's own GL
// driver, as in a person's browser and as the desktop window is (Mesa's,
// through EGL: Chromium would rather not use a software driver, and without
// being told so falls back to its own, SwiftShader, which stays the fallback
// where Mesa's EGL does not load); sound waits for the player's first
// gesture, as in a person's browser.
const browserArgs = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--no-first-run", "--disable-quic", "--use-angle=gl-egl", "--ignore-gpu-blocklist", "--enable-unsafe-swiftshader",
  "--autoplay-policy=document-user-activation-required"];

export async function launchBrowser(moreArgs = []) {
  return chromium.launch({ executablePath: chromiumPath(), args: [...browserArgs, ...moreArgs] });
}

// A browser that keeps what it is given in `profile`, a folder, from one
// launch to the next, as a tablet's does from one day to the next.
// The page served and a Chromium for the tests of one file: started before
// them and closed after them, whatever they did; the file's pictures go to
// `out`.
export function pageSuite(out) {
  const suite = { server: null, browser: null };
  before(async () => {
    mkdirSync(out, { recursive: true });
    suite.server = await servePage();
    suite.browser = await launchBrowser();
  });
  after(async () => {
    await suite.browser?.close();
    suite.server?.close();
  });
  return suite;
}

export async function launchProfile(profile, options = {}) {
  return chromium.launchPersistentContext(profile, { executablePath: chromiumPath(), args: browserArgs, ...options });
}

// The game on a page: its event log as it comes, and ways to wait on it.
export class Game {
  constructor(page) {
    this.page = page;
    this.events = [];
    this.problems = [];
    page.on("console", (message) => {
      const text = message.text();
      if (text.startsWith("{")) {
        try {
          this.events.push(JSON.parse(text));
          return;
        } catch {
          // not an event
        }
      }
      if (message.type() === "error") this.problems.push(text);
    });
    page.on("pageerror", (error) => this.problems.push(String(error)));
  }

  // Opens the page with these query parameters (log=1 always: the tests
  // follow the event log).
  static async open(context, url, query = {}) {
    const page = await context.newPage();
    const game = new Game(page);
    const search = new URLSearchParams({ log: "1", ...query });
    await page.goto(`${url}?${search}`);
    return game;
  }

  // Waits until `count` events pass `test`, and returns the last of them.
  async waitEvent(test, { count = 1, timeout = 30000, what = "an event" } = {}) {
    const start = Date.now();
    for (;;) {
      const seen = this.events.filter(test);
      if (seen.length >= count) return seen[count - 1];
      if (this.problems.length) throw new Error(`the page failed: ${this.problems.join("\n")}`);
      if (Date.now() - start > timeout) {
        const tail = this.events.slice(-15).map((e) => JSON.stringify(e)).join("\n  ");
        throw new Error(`no ${what} (${count}) after ${timeout / 1000} s; the log ends:\n  ${tail}`);
      }
      await new Promise((done) => setTimeout(done, 20));
    }
  }

  // How many events of this type (and op) have come.
  count(type, op) {
    return this.events.filter((e) => e.type === type && (op === undefined || e.op === op)).length;
  }

  scene(name, count = 1) {
    return this.waitEvent((e) => e.type === "scene" && e.class === name, { count, what: `scene ${name}` });
  }

  effect(file, count = 1) {
    return this.waitEvent((e) => e.type === "effect" && e.file === file, { count, what: `effect ${file}` });
  }

  director(op, count = 1) {
    return this.waitEvent((e) => e.type === "director" && e.op === op, { count, what: `director ${op}` });
  }

  pageOp(op, count = 1) {
    return this.waitEvent((e) => e.type === "page" && e.op === op, { count, what: `page ${op}` });
  }

  // The game's own frame count (its clock: 60 frames a second of game time).
  frame() {
    return this.page.evaluate(() => Module._zorvia_frame());
  }

  // Waits until the game's clock reaches `frame`: the game's own durations
  // (a fade, a slide) are counted in its frames, however fast it runs.
  async untilFrame(frame, timeout = 60000) {
    const start = Date.now();
    while ((await this.frame()) < frame) {
      if (Date.now() - start > timeout) throw new Error(`the game's clock did not reach frame ${frame}`);
      await new Promise((done) => setTimeout(done, 20));
    }
  }

  // Waits `seconds` of game time from `event` (or from now).
  async after(seconds, event = null) {
    const from = event ? event.frame : await this.frame();
    await this.untilFrame(from + Math.ceil(seconds * 60));
  }

  // Design coordinates (1024 x 768, origin bottom-left) to the page's,
  // for a page of the viewport's size.
  at(x, y) {
    const { width, height } = this.page.viewportSize();
    return [(x * width) / 1024, ((768 - y) * height) / 768];
  }

  // A tap and a drag as the replays make them: the press, each move and the
  // release a frame of the game apart.
  async click(x, y) {
    await this.page.mouse.move(...this.at(x, y));
    await this.page.mouse.down();
    await this.after(1 / 60);
    await this.page.mouse.up();
  }

  // `hold` seconds still before the release: a scrolled row then stops
  // where the finger left it, without the fling a moving release gives
  // (whose length depends on how the page's frames fell).
  async drag(x1, y1, x2, y2, { moves = 20, hold = 1 / 60 } = {}) {
    await this.page.mouse.move(...this.at(x1, y1));
    await this.page.mouse.down();
    for (let i = 1; i <= moves; ++i) {
      await this.after(1 / 60);
      await this.page.mouse.move(...this.at(x1 + ((x2 - x1) * i) / moves, y1 + ((y2 - y1) * i) / moves));
    }
    await this.after(hold);
    await this.page.mouse.up();
  }

  // A key pressed for `seconds` of game time (a frame by default, as the
  // replays' key command): the game sees it down in one frame, up in another.
  async key(name, seconds = 1 / 60) {
    await this.page.keyboard.down(name);
    await this.after(seconds);
    await this.page.keyboard.up(name);
  }

  // The page's music as Web Audio plays it; `seconds` is the length of its
  // decoded sound, once the browser has decoded it.
  audio() {
    return this.page.evaluate(() => {
      const audio = Module.zvAudio;
      return {
        state: audio.context ? audio.context.state : "none",
        started: audio.started,
        music: audio.music ? {
          path: audio.music.path, playing: !!audio.music.source, paused: audio.music.paused,
          seconds: audio.music.buffer ? audio.music.buffer.duration : null,
        } : null,
      };
    });
  }
}

// Compares two PNG images (bytes) inside the page, as the replays' golden
// shots are compared: a pixel matches when it, or a pixel next to it in the
// other image, is within `tolerance` in every channel. Returns the share of
// pixels that match in neither direction, and a picture of them in red.
export async function compareImages(page, actualPng, expectedPng, tolerance = 16) {
  return page.evaluate(async ([a, b, tolerance]) => {
    const pixels = async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    if (one.width !== two.width || one.height !== two.height)
      return { size: [one.width, one.height, two.width, two.height], share: 1 };
    const w = one.width, h = one.height;
    const near = (p, q, x, y) => {
      for (let dy = -1; dy <= 1; ++dy)
        for (let dx = -1; dx <= 1; ++dx) {
          const nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const i = (y * w + x) * 4, j = (ny * w + nx) * 4;
          if (Math.abs(p.data[i] - q.data[j]) <= tolerance && Math.abs(p.data[i + 1] - q.data[j + 1]) <= tolerance &&
              Math.abs(p.data[i + 2] - q.data[j + 2]) <= tolerance)
            return true;
        }
      return false;
    };
    const diff = new OffscreenCanvas(w, h);
    const picture = diff.getContext("2d").createImageData(w, h);
    let differing = 0;
    for (let y = 0; y < h; ++y)
      for (let x = 0; x < w; ++x) {
        const i = (y * w + x) * 4;
        const bad = !near(one, two, x, y) || !near(two, one, x, y);
        if (bad) ++differing;
        picture.data.set(bad ? [255, 0, 0, 255] : [one.data[i] / 3, one.data[i + 1] / 3, one.data[i + 2] / 3, 255], i);
      }
    diff.getContext("2d").putImageData(picture, 0, 0);
    const blob = await diff.convertToBlob({ type: "image/png" });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let binary = "";
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return { share: differing / (w * h), differing, diff: btoa(binary) };
  }, [actualPng.toString("base64"), expectedPng.toString("base64"), tolerance]);
}
