// The web build in the machine's own Chromium: the title frame held against
// the desktop build's headless shot, the tornado played through with a real
// mouse to its explanation and out through the exit dialog, the same with a
// finger for a tap and a drag, and what the page weighs and how soon it
// draws. Each step waits on the game's event log or its own clock, never on
// the wall clock.
//   node --test tests/web/   (after scripts/web; ZORVIA_DESKTOP names the desktop build, default build/zorvia)
import assert from "node:assert/strict";
import { statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { Game, compareImages, desktopShot, pageDir, pageSuite, repo } from "./lib/page.mjs";
import { correct, openTornado, playTornado } from "./lib/tornado.mjs";

const out = join(repo, "build-webtest", "web");
const suite = pageSuite(out);

async function desktopContext(options = {}) {
  return suite.browser.newContext({ viewport: { width: 1024, height: 768 }, ...options });
}


test("the title frame is the desktop's frame", async () => {
  const context = await desktopContext();
  // The same seed and the same 90 frames: the bubbles and the rain stand
  // where the desktop's stand.
  const game = await Game.open(context, suite.server.url, { seed: "7", frames: "90" });
  await game.pageOp("held");
  const shot = await game.page.screenshot();
  const desktop = desktopShot(["frames 90"], ["--seed", "7"]);
  const result = await compareImages(game.page, shot, desktop);
  writeFileSync(join(out, "title.png"), shot);
  writeFileSync(join(out, "title.desktop.png"), desktop);
  writeFileSync(join(out, "title.diff.png"), Buffer.from(result.diff ?? "", "base64"));
  // The renderers differ only in how an edge rounds: a few pixels in ten
  // thousand at most.
  assert.ok(result.share < 0.001, `${result.differing} pixels differ (${out}/title.diff.png)`);
  await context.close();
});

test("the tornado played with a mouse, to its explanation and out through the exit dialog", async () => {
  const context = await desktopContext();
  const game = await Game.open(context, suite.server.url, { seed: "3" });
  await game.scene("MainScreen");
  const before = await game.audio();
  assert.equal(before.state, "suspended", "sound waits for the first click");

  await game.click(512, 230); // play: the safety notice, then level select
  await game.pageOp("audio started");
  // The launch's music, bg_sound.wav, is the asset build's MP3 of it on the
  // page: decoded, it lasts the WAV's minute to the sample, so it loops
  // without a gap.
  let music = null;
  for (let i = 0; i < 100 && !music?.seconds; ++i) {
    await game.after(0.1);
    music = (await game.audio()).music;
  }
  assert.equal(music?.path, "/assets/bg_sound.wav");
  assert.equal(Math.round(music.seconds * 44100), 60 * 44100, `the music lasts ${music.seconds} s`);
  await openTornado(game, await game.scene("LevelScene"));
  const explanation = await playTornado(game, { taps: 2 });
  await game.after(0.5, explanation);
  await game.page.screenshot({ path: join(out, "explanation.png") });
  await game.click(512, 384); // the explanation closes
  const closed = await game.director("resume", 3);
  await game.after(0.7, closed); // the settings panel folds out

  // Its sound button twice, then its level-select button.
  const volumes = game.events.filter((e) => e.type === "effects_volume").length;
  await game.click(978, 510); // sound off
  await game.waitEvent((e) => e.type === "effects_volume" && e.value === 0, { what: "sound off" });
  await game.after(0.3);
  await game.click(978, 510); // and on
  await game.waitEvent((e) => e.type === "effects_volume" && e.value === 1, {
    count: game.events.filter((e) => e.type === "effects_volume" && e.value === 1).length + 1, what: "sound on",
  });
  assert.ok(game.events.filter((e) => e.type === "effects_volume").length >= volumes + 2);
  await game.after(0.3);
  await game.click(978, 610); // level select
  const back = await game.scene("LevelScene", 2);
  await game.after(1.3, back);
  await game.click(46, 710); // level select's home button
  const home = await game.scene("MainScreen", 2);
  await game.after(1.3, home);
  await game.page.keyboard.press("Escape"); // the exit dialog
  await game.after(0.8);
  await game.click(748, 260); // yes: the game closes 2 s later
  await game.pageOp("goodbye");
  assert.ok(await game.page.isVisible("#goodbye"), "the goodbye screen shows");
  await game.page.screenshot({ path: join(out, "goodbye.png") });
  // Keys pressed on the goodbye screen are no game's: the game started
  // again neither takes Tab to its play button nor hears an arrow held
  // through the tap (neither of them starts it again).
  await game.page.keyboard.press("Tab");
  await game.page.keyboard.down("ArrowDown");
  await game.page.click("#goodbye"); // a tap starts the game again
  await game.pageOp("restart");
  const restarted = await game.scene("MainScreen", 3);
  assert.ok(!(await game.page.isVisible("#goodbye")));
  await game.after(0.3, restarted);
  await game.page.keyboard.up("ArrowDown");
  await game.after(0.5);
  const tapsAfter = game.events.slice(game.events.indexOf(restarted)).filter((e) => e.type === "effect");
  assert.deepEqual(tapsAfter, [], "the goodbye screen's keys played in the new game");

  const effects = game.events.filter((e) => e.type === "effect").map((e) => e.file);
  assert.equal(effects.filter((f) => f === correct).length, 4, `four correct drops and the finale: ${effects}`);
  assert.ok(!effects.includes("Wrong_tap.wav"), `a drop went wrong: ${effects}`);
  const scenes = game.events.filter((e) => e.type === "scene").map((e) => e.class);
  assert.deepEqual(scenes, ["MainScreen", "LevelScene", "Level4", "LevelScene", "MainScreen", "MainScreen"]);
  const hosts = game.events.filter((e) => e.type === "host").map((e) => e.method);
  assert.deepEqual(hosts, ["getInstance"]);
  // With sound: the browser's audio ran and played the effects the game asked for.
  const audio = await game.audio();
  assert.equal(audio.state, "running");
  assert.ok(audio.started >= effects.length - 1, `effects started: ${audio.started} of ${effects.length}`);
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("the keyboard plays: the arrows move the finger, Space and Enter tap, Tab and Shift-Tab jump", async () => {
  const context = await desktopContext();
  const game = await Game.open(context, suite.server.url, { seed: "3" });
  await game.scene("MainScreen");
  // Whether the game kept each key from the browser's own handling (focus
  // moving, the page scrolling): seen after the game's handler, which
  // listens on the window before the page's element does.
  await game.page.evaluate(() => {
    window.keysSeen = [];
    window.addEventListener("keydown", (e) => window.keysSeen.push(`${e.shiftKey ? "Shift-" : ""}${e.key}:${e.defaultPrevented}`));
  });
  await game.after(0.5);
  const count = (type, value) => game.events.filter((e) => e.type === type && e.value === value).length;

  await game.key("Tab"); // the finger shows, on the play button; sound starts
  await game.pageOp("audio started");
  // Up and left held together carry it into the top-left corner, where it
  // stops (however late the keys' releases come); a step right and down
  // puts it on the share button there: the grown-ups' gate opens, the back
  // key closes it.
  await game.page.keyboard.down("ArrowUp");
  await game.key("ArrowLeft", 1.5);
  await game.page.keyboard.up("ArrowUp");
  await game.key("ArrowRight");
  await game.key("ArrowDown");
  await game.key("Space");
  await game.waitEvent((e) => e.type === "gate" && e.op === "open", { what: "the share gate" });
  await game.key("Escape");
  await game.waitEvent((e) => e.type === "gate" && e.op !== "open", { what: "the share gate closing" });
  await game.after(0.5);
  // Tab goes to the nearest place, share, and on to the sound switch: Space
  // turns the sound off, Enter on again.
  await game.key("Tab");
  await game.key("Tab");
  const [offs, ons] = [count("effects_volume", 0), count("effects_volume", 1)];
  await game.key("Space");
  await game.waitEvent((e) => e.type === "effects_volume" && e.value === 0, { count: offs + 1, what: "sound off" });
  await game.key("Enter");
  await game.waitEvent((e) => e.type === "effects_volume" && e.value === 1, { count: ons + 1, what: "sound on" });
  // Shift-Tab twice goes back past share to play (Tab twice would go round
  // to share): play, the safety notice, then level select.
  await game.page.keyboard.down("Shift");
  await game.key("Tab");
  await game.key("Tab");
  await game.page.keyboard.up("Shift");
  await game.key("Space");
  const levels = await game.scene("LevelScene");
  await game.after(1.3, levels);
  await game.key("Tab"); // the first thumbnail
  await game.key("Enter");
  const experiment = await game.scene("Level10");
  await game.after(0.3, experiment);
  const [pauses, resumes] = [game.count("director", "pause"), game.count("director", "resume")];
  await game.key("Tab"); // the detail screen
  await game.key("Space"); // play starts and the intro opens
  await game.director("pause", pauses + 1);
  await game.key("Space"); // it closes
  await game.director("resume", resumes + 1);

  const scenes = game.events.filter((e) => e.type === "scene").map((e) => e.class);
  assert.deepEqual(scenes, ["MainScreen", "LevelScene", "Level10"]);
  const seen = await game.page.evaluate(() => window.keysSeen);
  for (const key of ["Tab", "Shift-Tab", "ArrowLeft", "ArrowDown", "Space", "Enter"])
    assert.ok(seen.includes(`${key.replace("Space", " ")}:true`), `${key} reached the browser: ${seen.join(", ")}`);
  assert.ok(!seen.some((k) => k.endsWith(":false") && !k.startsWith("Shift")), `keys the browser had: ${seen.join(", ")}`);
  assert.equal(await game.page.evaluate(() => document.activeElement === document.body), true, "the focus stayed");
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("a finger taps and drags; a second finger is ignored", async () => {
  const context = await desktopContext({ hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  const game = await Game.open(context, suite.server.url, { experiment: "9", seed: "5" });
  await game.scene("Level4");
  await game.after(0.3);
  const tap = async (x, y) => {
    const [px, py] = game.at(x, y);
    await game.page.touchscreen.tap(px, py);
  };
  await tap(300, 300); // the detail screen: play starts, the intro opens
  await game.director("pause", 2);
  await tap(512, 384);
  const resumed = await game.director("resume", 2);
  await game.after(3.5, resumed);
  // The full bottle dragged onto the table by one finger, while a second
  // finger lands elsewhere and moves: it is no touch of the game's.
  const cdp = await context.newCDPSession(game.page);
  const point = (x, y, id) => {
    const [px, py] = game.at(x, y);
    return { x: px, y: py, id };
  };
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  await touch("touchStart", [point(702, 240, 1)]);
  for (let i = 1; i <= 20; ++i) {
    const x = 702 + ((512 - 702) * i) / 20, y = 240 + ((360 - 240) * i) / 20;
    const points = [point(x, y, 1)];
    if (i >= 5 && i <= 15) points.push(point(900 - i * 10, 600, 2));
    await touch("touchMove", points);
  }
  await touch("touchEnd", []);
  await game.effect(correct, 1);
  const effects = game.events.filter((e) => e.type === "effect").map((e) => e.file);
  assert.ok(!effects.includes("Wrong_tap.wav"), `the second finger dropped something: ${effects}`);
  // The canvas is drawn at the device's pixel ratio, and follows the window.
  const size = () => game.page.evaluate(() => [canvas.width, canvas.height]);
  assert.deepEqual(await size(), [2048, 1536]);
  await game.page.setViewportSize({ width: 800, height: 500 });
  await game.after(0.2);
  assert.deepEqual(await size(), [1600, 1000]);
  await game.page.screenshot({ path: join(out, "touch.png") });
  assert.deepEqual(game.problems, []);
  await context.close();
});

// Found by the monkey: the page cancelled every touch event, and Chromium
// complains on the console of each one that cannot be cancelled (a
// touchcancel always; a touchstart in the part of the window a resize has
// just added, before the compositor has caught up: a phone turned, then
// touched at once).
test("touches the browser cannot cancel are let be, with nothing on the console", async () => {
  const context = await desktopContext({ hasTouch: true });
  const game = await Game.open(context, suite.server.url, { seed: "3" });
  await game.scene("MainScreen");
  await game.after(0.5);
  const touchPoints = () => game.events.filter((e) => e.type === "log" && /^-?[\d.]+,-?[\d.]+$/.test(e.text)).length;
  const cdp = await context.newCDPSession(game.page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });

  // A finger the browser takes back: the game's touch ends with it, and the
  // next finger is the touch.
  await touch("touchStart", [{ x: 300, y: 300, id: 1 }]);
  await game.after(1 / 60);
  await touch("touchCancel", []);
  await game.after(0.2);
  const points = touchPoints();
  await game.page.touchscreen.tap(...game.at(512, 40));
  await game.after(0.2);
  assert.equal(touchPoints(), points + 1, "the tap after a touchcancel was no touch");

  // Grown taller and touched at once, low in the window, where the window
  // before had no page: the browser sends a touchstart it will not let be
  // cancelled (on this machine's Chromium; elsewhere it may be an ordinary
  // one). The game takes it all the same. (Landscape still: in portrait the
  // game waits under the tablet turning and takes no touch.)
  await game.page.evaluate(() => {
    window.uncancellable = [];
    window.addEventListener("touchstart", (e) => e.cancelable || window.uncancellable.push(e.type), true);
  });
  for (let turn = 1; turn <= 3; ++turn) {
    await game.page.setViewportSize({ width: 1024, height: 600 });
    await game.after(0.2);
    await game.page.setViewportSize({ width: 1200, height: 1000 });
    await game.page.touchscreen.tap(600, 960);
    await game.after(0.2);
    assert.equal(touchPoints(), points + 1 + turn, "the tap after turning was no touch");
  }
  const uncancellable = (await game.page.evaluate(() => window.uncancellable)).length;
  console.log(`touchstarts that could not be cancelled just after turning: ${uncancellable} of 3`);
  assert.deepEqual(game.problems, []);

  // Whatever the browser's timing: no touch event that cannot be cancelled
  // is cancelled, while those that can still are.
  const cancelled = await game.page.evaluate(() => {
    const calls = [];
    const original = TouchEvent.prototype.preventDefault;
    TouchEvent.prototype.preventDefault = function () {
      calls.push(`${this.type}${this.cancelable ? "" : " (uncancellable)"}`);
      return original.call(this);
    };
    for (const cancelable of [false, true]) {
      const finger = new Touch({ identifier: 9, target: canvas, clientX: 100, clientY: 100 });
      for (const type of ["touchstart", "touchmove", "touchend"]) {
        const touches = type === "touchend" ? [] : [finger];
        canvas.dispatchEvent(new TouchEvent(type, { cancelable, bubbles: true, touches, changedTouches: [finger] }));
      }
    }
    TouchEvent.prototype.preventDefault = original;
    return calls;
  });
  assert.deepEqual(cancelled, ["touchstart", "touchmove", "touchend"]);
  assert.deepEqual(game.problems, []);
  await context.close();
});

// Found by the monkey: a finger drawn to the right across the goodbye
// screen took the browser back a page, off the game.
test("a swipe on the goodbye screen stays on the page; a tap there starts the game again", async () => {
  const context = await desktopContext({ hasTouch: true });
  const game = await Game.open(context, suite.server.url, { seed: "3" });
  await game.scene("MainScreen");
  await game.after(0.5);
  await game.key("Escape"); // the exit dialog
  await game.after(0.8);
  await game.click(748, 260); // yes: the game closes 2 s later
  await game.pageOp("goodbye");
  const address = game.page.url();
  const left = [];
  game.page.on("framenavigated", (frame) => frame === game.page.mainFrame() && left.push(frame.url()));
  const cdp = await context.newCDPSession(game.page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  // No game runs to count its frames: the browser's are counted instead.
  const browserFrames = (n) => game.page.evaluate((n) => new Promise((done) => {
    const frame = () => (--n <= 0 ? done() : requestAnimationFrame(frame));
    requestAnimationFrame(frame);
  }), n);
  for (const [from, to] of [[150, 900], [900, 150]]) {
    await touch("touchStart", [{ x: from, y: 400, id: 1 }]);
    for (let i = 1; i <= 20; ++i) {
      await browserFrames(1);
      await touch("touchMove", [{ x: from + ((to - from) * i) / 20, y: 400, id: 1 }]);
    }
    await touch("touchEnd", []);
    await browserFrames(60);
  }
  assert.deepEqual(left, [], "the swipe left the page");
  assert.equal(game.page.url(), address);
  await game.page.touchscreen.tap(512, 384);
  await game.pageOp("restart");
  await game.scene("MainScreen", 2);
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("how soon the page draws, and what it weighs", async () => {
  const context = await desktopContext();
  const game = await Game.open(context, suite.server.url);
  const first = await game.pageOp("first frame");
  const size = (name) => statSync(join(pageDir, name)).size;
  const total = ["index.html", "zorvia.js", "zorvia.wasm", "zorvia.data"].reduce((sum, name) => sum + size(name), 0);
  console.log(`first drawn frame ${Math.round(first.ms)} ms after navigation; zorvia.wasm ${size("zorvia.wasm")} bytes, ` +
    `zorvia.data ${size("zorvia.data")} bytes, the whole page ${total} bytes`);
  assert.ok(first.ms > 0);
  await context.close();
});
