// Prints the web build's figures; nothing here passes or fails.
//   node tests/web/bench.mjs   (after scripts/web; ZORVIA_DESKTOP names the desktop build, default build/zorvia)
// The page's size and the time from navigation to its first drawn frame
// (median of 5 fresh loads), and the cost of a frame on the title screen and
// on the tornado's swirl, the page's beside the desktop window's on a
// virtual display (Xvfb), played the same way:
// - CPU per frame of every process that makes the frames: all of Chromium's
//   (the page's own, and the GPU process, where Chromium draws what WebGL
//   was asked), and the desktop game's with its X server's (which shows
//   its frames), from /proc over the same stretch of the game on both: the
//   title's ten seconds after its first, the swirl from the water's sound to
//   the explanation popup. The figure the two builds are held against;
//   beside it, what a bare WebGL canvas that only clears costs Chromium, and
//   the page's cost beyond that.
// - the page over a school's link, Chromium throttled to 10 Mbit/s with 40 ms
//   of latency, in a browser profile of its own: the time from navigation
//   to the page's first paint (the title's picture and the loading bar) and
//   to the game's first frame, the bytes served before that frame and in
//   all once the service worker has the page, and the first frame of
//   reloads online and offline (medians of 5).
// - the wall time of each step by the game's own frame timer (the engine's
//   FrameStats; the desktop's --stats): on the page it sees the WebGL calls
//   made, not their drawing, so it flatters the page.
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { Game, desktopGame, launchBrowser, launchProfile, pageDir, servePage } from "./lib/page.mjs";
import { playTornado } from "./lib/tornado.mjs";

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// CPU seconds, user and system, that the processes `isRoot(pid, parent)`
// picks and all their descendants have used so far, from /proc (with the
// children they reaped); only those `counts(pid)` takes, when given.
const ticksPerSecond = Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }));
function cpuSeconds(isRoot, counts = () => true) {
  const processes = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${name}/stat`, "utf8");
    } catch {
      continue; // it ended meanwhile
    }
    // After the command's name in brackets: state, ppid, ... utime (the
    // 14th field), stime, cutime, cstime.
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    const ticks = fields.slice(11, 15).reduce((sum, field) => sum + Number(field), 0);
    processes.set(Number(name), { parent: Number(fields[1]), ticks });
  }
  const counted = new Set([...processes].filter(([pid, { parent }]) => isRoot(pid, parent)).map(([pid]) => pid));
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, { parent }] of processes)
      if (!counted.has(pid) && counted.has(parent)) grown = Boolean(counted.add(pid));
  }
  let ticks = 0;
  for (const pid of counted) if (counts(pid)) ticks += processes.get(pid)?.ticks ?? 0;
  return ticks / ticksPerSecond;
}

const isGpuProcess = (pid) => {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("--type=gpu-process");
  } catch {
    return false;
  }
};

// CPU milliseconds per frame between two samples, each { cpu, part, frame }:
// the CPU of all the processes, and of the one that shows the frames
// (Chromium's GPU process, the desktop's X server).
const cpuPerFrame = (from, to) => {
  const perFrame = (key) => ((to[key] - from[key]) * 1000) / (to.frame - from.frame);
  return { frames: to.frame - from.frame, ms: perFrame("cpu"), part: perFrame("part") };
};

function sizes() {
  const size = (name) => statSync(join(pageDir, name)).size;
  const files = ["index.html", "zorvia.js", "zorvia.wasm", "zorvia.data"];
  const total = files.reduce((sum, name) => sum + size(name), 0);
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  console.log(`page: zorvia.wasm ${mb(size("zorvia.wasm"))} MB (under 2 MB: ${size("zorvia.wasm") < 2e6 ? "yes" : "no"}), ` +
    `zorvia.data ${mb(size("zorvia.data"))} MB, zorvia.js ${mb(size("zorvia.js"))} MB; ` +
    `the whole download ${mb(total)} MB (under 15 MB: ${total < 15e6 ? "yes" : "no"})`);
}

// The page's frame statistics, from the event log, by screen.
async function pageStats(game) {
  const before = game.count("page", "frame stats");
  await game.page.evaluate(() => Module._zorvia_report_frame_stats());
  await game.waitEvent((e) => e.type === "page" && e.op === "frame stats", { count: before + 1 });
  const rows = {};
  for (const e of game.events.slice().reverse())
    if (e.type === "page" && e.op === "frame stats" && !rows[e.screen]) rows[e.screen] = e;
  return rows;
}

// What draws the page's WebGL, as Chromium tells it.
let drawnBy = "unknown";

async function webFigures(browser, url) {
  // Chromium is what this process started and still runs (playwright
  // launched it; the desktop's peers come after it has closed).
  const chromium = (pid, parent) => parent === process.pid;
  const sample = (frame) => ({ cpu: cpuSeconds(chromium), part: cpuSeconds(chromium, isGpuProcess), frame });
  const firsts = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const game = await Game.open(context, url, { mute: "1" });
    firsts.push((await game.pageOp("first frame")).ms);
    await context.close();
  }
  console.log(`first drawn frame after navigation, headless Chromium: ${median(firsts).toFixed(0)} ms median of 5 ` +
    `(${firsts.map((t) => t.toFixed(0)).join(", ")}); within 1.5 s: ${median(firsts) < 1500 ? "yes" : "no"}`);

  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const title = await Game.open(context, url, { seed: "1", mute: "1" });
  await title.scene("MainScreen");
  drawnBy = await title.page.evaluate(() => {
    const gl = document.createElement("canvas").getContext("webgl");
    const info = gl?.getExtension("WEBGL_debug_renderer_info");
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : "unknown";
  });
  console.log(`the page's WebGL is drawn by ${drawnBy}`);
  await title.untilFrame(60);
  await title.page.evaluate(() => Module.ccall("zorvia_frame_label", null, ["string"], ["title"]));
  const start = Date.now();
  const titleFrom = sample(await title.frame());
  await title.untilFrame(660);
  const titleCpu = cpuPerFrame(titleFrom, sample(await title.frame()));
  const rate = 600 / ((Date.now() - start) / 1000);
  const titleRow = (await pageStats(title)).title;
  // The page's timer sees the game's work and the WebGL calls it makes;
  // Chromium draws them in its GPU process, which the frame rate shows.
  console.log(`the page's title kept ${rate.toFixed(1)} game frames a second of the 60 it steps`);
  await title.page.close();

  const bare = await bareCanvasCpu(context, sample);

  const tornado = await Game.open(context, url, { experiment: "9", seed: "1", mute: "1" });
  await tornado.scene("Level4");
  await tornado.after(0.3);
  const label = (name) => tornado.page.evaluate((n) => Module.ccall("zorvia_frame_label", null, ["string"], [n]), name);
  let swirlFrom;
  const explanation = await playTornado(tornado, {
    onSwirl: async (water) => {
      swirlFrom = sample(water.frame);
      await label("swirl");
    },
  });
  const swirlCpu = cpuPerFrame(swirlFrom, sample(explanation.frame));
  await label("after");
  const rows = await pageStats(tornado);
  await context.close();
  return { title: titleRow, swirl: rows.swirl, tornado: rows.Level4, cpu: { title: titleCpu, swirl: swirlCpu, bare } };
}

// What Chromium costs to show a WebGL canvas at all here: a page of the
// game's canvas size that only clears it each frame, over 600 frames.
async function bareCanvasCpu(context, sample) {
  const page = await context.newPage();
  await page.setContent(`<canvas width="1024" height="768"></canvas><script>
    const gl = document.querySelector("canvas").getContext("webgl", { alpha: false, antialias: false });
    window.frames = 0;
    const frame = () => { gl.clearColor(0, 0, 0, 1); gl.clear(gl.COLOR_BUFFER_BIT); ++window.frames; requestAnimationFrame(frame); };
    requestAnimationFrame(frame);
  </script>`);
  const at = async (n) => {
    await page.waitForFunction((count) => window.frames >= count, n, { polling: 10 });
    return sample(await page.evaluate(() => window.frames));
  };
  const from = await at(60);
  const cpu = cpuPerFrame(from, await at(660));
  await page.close();
  return cpu;
}

// The desktop window on a display of its own, played with xdotool.
class DesktopPlayer {
  static async start(args) {
    const player = new DesktopPlayer();
    player.dir = mkdtempSync(join(tmpdir(), "zorvia-bench-"));
    player.log = join(player.dir, "session.jsonl");
    player.xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
      { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    const display = await new Promise((done) => player.xvfb.stdio[3].once("data", (d) => done(String(d).trim())));
    player.env = { ...process.env, DISPLAY: `:${display}`, SDL_AUDIODRIVER: "dummy" };
    player.output = "";
    player.game = spawn(desktopGame, ["--window", "1024x768", "--stats", "--log", player.log, ...args],
      { env: player.env, stdio: ["ignore", "pipe", "ignore"] });
    player.game.stdout.on("data", (d) => (player.output += d));
    player.exited = new Promise((done) => player.game.on("exit", done));
    for (let i = 0; i < 300 && !player.window; ++i) {
      try {
        player.window = player.xdotool("search", "--name", "^Zorvia$").split("\n")[0];
      } catch {
        await sleep(100);
      }
    }
    player.seen = [];
    return player;
  }

  xdotool(...args) {
    return execFileSync("xdotool", args, { env: this.env, encoding: "utf8" }).trim();
  }

  // Events with the wall time they were first seen.
  events() {
    if (!existsSync(this.log)) return this.seen;
    const lines = readFileSync(this.log, "utf8").split("\n").filter((l) => l.endsWith("}"));
    for (let i = this.seen.length; i < lines.length; ++i) this.seen.push({ ...JSON.parse(lines[i]), seenAt: Date.now() });
    return this.seen;
  }

  // The game's CPU seconds so far, with its X server's, at the game's frame.
  sample(frame) {
    const xServer = (pid) => pid === this.xvfb.pid;
    return { cpu: cpuSeconds((pid) => pid === this.game.pid || xServer(pid)), part: cpuSeconds(xServer), frame };
  }

  count(type, op) {
    return this.events().filter((e) => e.type === type && (op === undefined || e.op === op)).length;
  }

  async waitEvent(test, count) {
    for (let i = 0; i < 3000; ++i) {
      const seen = this.events().filter(test);
      if (seen.length >= count) return seen[count - 1];
      await sleep(10);
    }
    throw new Error("the desktop game did not get that far");
  }

  effect(file, count = 1) { return this.waitEvent((e) => e.type === "effect" && e.file === file, count); }
  scene(name) { return this.waitEvent((e) => e.type === "scene" && e.class === name, 1); }
  director(op, count = 1) { return this.waitEvent((e) => e.type === "director" && e.op === op, count); }

  async after(seconds, event = null) {
    const from = event ? event.seenAt : Date.now();
    await sleep(Math.max(0, from + seconds * 1000 - Date.now()));
  }

  at(x, y) { return [String(Math.round(x)), String(Math.round(768 - y))]; }

  async click(x, y) {
    this.xdotool("mousemove", "--window", this.window, ...this.at(x, y));
    await sleep(30);
    this.xdotool("mousedown", "1");
    await sleep(30);
    this.xdotool("mouseup", "1");
  }

  async drag(x1, y1, x2, y2) {
    this.xdotool("mousemove", "--window", this.window, ...this.at(x1, y1));
    await sleep(30);
    this.xdotool("mousedown", "1");
    for (let i = 1; i <= 20; ++i) {
      this.xdotool("mousemove", "--window", this.window, ...this.at(x1 + ((x2 - x1) * i) / 20, y1 + ((y2 - y1) * i) / 20));
      await sleep(20);
    }
    await sleep(30);
    this.xdotool("mouseup", "1");
  }

  // Ends the session (it prints its statistics) and returns them by screen.
  async finish() {
    this.game.kill("SIGTERM");
    await this.exited;
    this.xvfb.kill();
    rmSync(this.dir, { recursive: true, force: true });
    const rows = {};
    for (const line of this.output.split("\n")) {
      const m = line.match(/^\s+(\S+)\s+(\d+) frames\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)/);
      if (m) rows[m[1]] = { frames: +m[2], p50: +m[3], p90: +m[4], p99: +m[5], worst: +m[6] };
    }
    return rows;
  }
}

async function desktopFigures() {
  // No event marks the title's frames: the window steps 60 a second of real
  // time, so ten seconds are 600 of them.
  const title = await DesktopPlayer.start(["--seed", "1", "--mute"]);
  await title.after(1, await title.scene("MainScreen"));
  const titleFrom = title.sample(0);
  await sleep(10000);
  const titleCpu = cpuPerFrame(titleFrom, title.sample(600));
  const titleRows = await title.finish();
  const tornado = await DesktopPlayer.start(["--experiment", "9", "--seed", "1", "--mute"]);
  await tornado.director("pause", 1);
  await tornado.after(0.3);
  let swirlFrom;
  const explanation = await playTornado(tornado, { onSwirl: (water) => (swirlFrom = tornado.sample(water.frame)) });
  const swirlCpu = cpuPerFrame(swirlFrom, tornado.sample(explanation.frame));
  return { title: titleRows.MainScreen, tornado: (await tornado.finish()).Level4, cpu: { title: titleCpu, swirl: swirlCpu } };
}

async function throttledFigures() {
  const server = await servePage();
  const profile = mkdtempSync(join(tmpdir(), "zorvia-bench-"));
  const context = await launchProfile(profile, { viewport: { width: 1024, height: 768 } });
  try {
    const throttle = async (page) => {
      const cdp = await context.newCDPSession(page);
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions",
        { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    };
    const page = await context.newPage();
    await throttle(page);
    const game = new Game(page);
    await page.goto(`${server.url}?log=1&mute=1`);
    const first = await game.pageOp("first frame");
    const before = server.bytesSent();
    const paint = await page.evaluate(() => performance.getEntriesByName("first-paint")[0]?.startTime ?? NaN);
    await page.evaluate(async () => {
      if (!navigator.serviceWorker.controller)
        await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
    });
    const all = server.bytesSent();
    // Medians of 5 reloads each.
    const reloads = async () => {
      const firsts = [];
      for (let i = 0; i < 5; ++i) {
        const count = game.count("page", "first frame") + 1;
        await page.reload();
        firsts.push((await game.pageOp("first frame", count)).ms);
      }
      return median(firsts);
    };
    const online = await reloads();
    await context.setOffline(true);
    const offline = await reloads();
    const mb = (bytes) => (bytes / 1e6).toFixed(2);
    const yes = (ok) => (ok ? "yes" : "no");
    console.log("the page at 10 Mbit/s with 40 ms of latency (Chromium's throttling), a first visit:");
    console.log(`  first paint, the title's picture and the loading bar: ${paint.toFixed(0)} ms after navigation ` +
      `(within 300 ms: ${yes(paint <= 300)})`);
    console.log(`  the game's first frame: ${first.ms.toFixed(0)} ms (within 2.5 s: ${yes(first.ms <= 2500)}); every ` +
      "experiment is ready with it, all being in the one data file");
    console.log(`  served before the first frame ${mb(before)} MB (at most 2 MB: ${yes(before <= 2e6)}), in all, with the ` +
      `service worker's, ${mb(all)} MB (at most 6 MB: ${yes(all <= 6e6)})`);
    console.log(`  reloaded, its first frame online ${online.toFixed(0)} ms, offline ${offline.toFixed(0)} ms, medians of 5 ` +
      `(offline no later: ${yes(offline <= online)})`);
  } finally {
    await context.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const row = (name, s) => s
  ? `  ${name.padEnd(44)} ${String(s.frames).padStart(6)} frames  median ${s.p50.toFixed(2)} ms, 90th ${s.p90.toFixed(2)}, worst ${s.worst.toFixed(2)}`
  : `  ${name.padEnd(44)} unavailable`;

sizes();
await throttledFigures();
const server = await servePage();
const browser = await launchBrowser();
const web = await webFigures(browser, server.url);
await browser.close();
server.close();
let desktop = {};
try {
  desktop = await desktopFigures();
} catch (error) {
  console.log(`desktop figures unavailable: ${error.message}`);
}
const cpuRow = (name, c, part) => c
  ? `  ${name.padEnd(44)} ${String(c.frames).padStart(6)} frames  ${c.ms.toFixed(2)} ms of CPU a frame, ` +
    `${c.part.toFixed(2)} of them in ${part}`
  : `  ${name.padEnd(44)} unavailable`;
const gpuProcess = `the GPU process (WebGL drawn by ${drawnBy})`;
const ratio = (a, b, key) => (a && b ? (a[key] / b[key]).toFixed(2) : "n/a");
console.log("frame cost, CPU per frame of every process making the frames (the page: all of Chromium's processes, " +
  "its GPU process among them; the desktop: the game and its X server), over the same stretch of the game");
console.log(cpuRow("page, title", web.cpu.title, gpuProcess));
console.log(cpuRow("desktop window, title", desktop.cpu?.title, "the X server"));
console.log(cpuRow("page, the tornado's swirl", web.cpu.swirl, gpuProcess));
console.log(cpuRow("desktop window, the tornado's swirl", desktop.cpu?.swirl, "the X server"));
console.log(cpuRow("page, a bare canvas cleared each frame", web.cpu.bare, gpuProcess));
console.log(`  page / desktop: title ${ratio(web.cpu.title, desktop.cpu?.title, "ms")}, ` +
  `the swirl ${ratio(web.cpu.swirl, desktop.cpu?.swirl, "ms")} (at most 1.5 asked)`);
// The bare canvas's cost is Chromium's for any WebGL page; what the page
// costs beyond it is the game's share.
const beyondBare = (c) => (c ? { ms: c.ms - web.cpu.bare.ms } : null);
console.log(`  page beyond the bare canvas / desktop: title ${ratio(beyondBare(web.cpu.title), desktop.cpu?.title, "ms")}, ` +
  `the swirl ${ratio(beyondBare(web.cpu.swirl), desktop.cpu?.swirl, "ms")}`);
console.log("frame cost, wall clock per step by the game's own frame timer (the page: FrameStats, which sees its WebGL " +
  "calls made but not drawn; the desktop: --stats, its drawing included)");
console.log(row("page, title", web.title));
console.log(row("desktop window, title", desktop.title));
console.log(row("page, the tornado's swirl", web.swirl));
console.log(row("page, the tornado up to the swirl", web.tornado));
console.log(row("desktop window, the tornado to its explanation", desktop.tornado));
console.log(`  page / desktop medians: title ${ratio(web.title, desktop.title, "p50")}, swirl against the desktop's ` +
  `tornado ${ratio(web.swirl, desktop.tornado, "p50")} (not like for like: see the CPU above)`);
