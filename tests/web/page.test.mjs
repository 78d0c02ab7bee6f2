// What the page does around the game for a classroom's tablets: the goodbye
// screen left by a switch's key, the page opened as a file, share where the
// browser has no share sheet, what the page shows while the game loads, the
// tablet held in portrait, full screen on the first tap, and the music packed
// once, and looping without a gap as Chromium decodes it. Each step waits on the game's event log or its own clock, never on
// the wall clock.
//   node --test tests/web/page.test.mjs   (after scripts/web)
import assert from "node:assert/strict";
import { readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { Game, pageDir, pageSuite, repo } from "./lib/page.mjs";

const out = join(repo, "build-webtest", "web");
const suite = pageSuite(out);

// The title's exit dialog and its yes: the goodbye screen shows 2 s later.
async function leave(game, count) {
  await game.page.keyboard.press("Escape");
  await game.after(0.8);
  await game.click(748, 260);
  await game.pageOp("goodbye", count);
}

test("the goodbye screen starts the game again on Space, Enter and any key a switch sends", async () => {
  const context = await suite.browser.newContext({ viewport: { width: 1024, height: 768 } });
  const game = await Game.open(context, suite.server.url, { seed: "3" });
  await game.scene("MainScreen");
  await game.after(0.5);
  const keys = [" ", "Enter", "F2"];
  for (const [i, key] of keys.entries()) {
    await leave(game, i + 1);
    assert.ok(await game.page.isVisible("#goodbye"), "the goodbye screen shows");
    // Neither moving the keyboard's finger nor the back key starts it again.
    await game.page.keyboard.press("Tab");
    await game.page.keyboard.press("Escape");
    assert.equal(game.count("page", "restart"), i, "a key that only moves the finger started the game");
    // The key's press starts it; its release, in the new game, is no tap
    // of the play button Tab would have put the finger on.
    await game.page.keyboard.down(key);
    await game.pageOp("restart", i + 1);
    const title = await game.scene("MainScreen", i + 2);
    assert.ok(!(await game.page.isVisible("#goodbye")), `the goodbye screen stayed after ${JSON.stringify(key)}`);
    await game.after(0.3, title);
    await game.page.keyboard.up(key);
    await game.after(0.5);
    const effects = game.events.slice(game.events.indexOf(title)).filter((e) => e.type === "effect");
    assert.deepEqual(effects, [], `the goodbye screen's keys played in the new game (${JSON.stringify(key)})`);
    assert.equal(game.count("scene"), i + 2, "the new game left its title");
  }
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("opened as a file, the page says it must be served, and how", async () => {
  const context = await suite.browser.newContext();
  const page = await context.newPage();
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  const game = new Game(page);
  await page.goto(pathToFileURL(join(pageDir, "index.html")).href);
  const line = page.locator("#served");
  assert.ok(await line.isVisible(), "no word of serving the page");
  const text = await line.innerText();
  for (const how of ["web server", "scripts/web-serve"]) assert.ok(text.includes(how), `the line has no "${how}": ${text}`);
  assert.deepEqual(requests.filter((url) => /\/zorvia\.[a-z]+$/.test(url)), [], "the page asked for the game's files");
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("share without a share sheet copies the line and says so, or says where the game is", async () => {
  const cases = [
    { name: "copied", refuse: false, said: /^Copied to the clipboard!\nZorvia: twelve little science experiments/ },
    { name: "refused", refuse: true, said: new RegExp(`^Find Zorvia at ${suite.server.url.replace(/[.]/g, "[.]")}$`) },
  ];
  for (const { name, refuse, said } of cases) {
    const context = await suite.browser.newContext({ viewport: { width: 1024, height: 768 } });
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    // A browser with no share sheet, as desktop Chromium on Linux is, and
    // one that refuses the page the clipboard.
    await context.addInitScript((refuse) => {
      delete Navigator.prototype.share;
      if (refuse) Document.prototype.execCommand = () => false;
    }, refuse);
    const game = await Game.open(context, suite.server.url, { seed: "3" });
    await game.scene("MainScreen");
    await game.after(0.5);
    await game.click(48, 718); // share: the grown-ups' gate
    await game.waitEvent((e) => e.type === "gate" && e.op === "open", { what: "the share gate" });
    await game.after(0.5);
    await game.page.mouse.move(...game.at(512, 330)); // its button held for 3 s
    await game.page.mouse.down();
    const shared = await game.pageOp("share");
    await game.page.mouse.up();
    const copy = await game.waitEvent((e) => e.type === "clipboard", { what: "the copy" });
    assert.equal(shared.sheet, false, name);
    assert.equal(copy.copied, !refuse, name);
    assert.match(shared.said, said, name);
    if (!refuse) assert.equal(await game.page.evaluate(() => navigator.clipboard.readText()), copy.text);
    await game.after(0.5, shared);
    await game.page.screenshot({ path: join(out, `share.${name}.png`) });
    assert.deepEqual(game.problems, [], name);
    await context.close();
  }
});

test("until the game's first frame the page shows the title and a bar of the bytes arrived", async () => {
  const context = await suite.browser.newContext({ viewport: { width: 1024, height: 768 } });
  // What the page shows at each of the browser's frames, until the game's
  // first frame takes its place.
  await context.addInitScript(() => {
    window.loadingSeen = [];
    const look = () => {
      const loading = document.getElementById("loading");
      if (loading) {
        const picture = loading.querySelector("img");
        const bar = document.getElementById("progress");
        window.loadingSeen.push({
          shown: !loading.hidden, picture: picture.complete && picture.naturalWidth > 0,
          bytes: Number(bar.getAttribute("aria-valuenow")), of: Number(bar.getAttribute("aria-valuemax")),
          fill: document.getElementById("progress-fill").getBoundingClientRect().width / bar.clientWidth,
        });
        if (loading.hidden) return;
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  const page = await context.newPage();
  // A school's link, a little faster than 10 Mbit/s to keep the test short.
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions",
    { offline: false, latency: 40, downloadThroughput: 40e6 / 8, uploadThroughput: 10e6 / 8 });
  const game = new Game(page);
  await page.goto(`${suite.server.url}?log=1`);
  await page.waitForFunction(() => Number(document.getElementById("progress").getAttribute("aria-valuenow")) > 2e6);
  await page.screenshot({ path: join(out, "loading.png") });
  await game.pageOp("first frame");
  const seen = await page.evaluate(() => window.loadingSeen);
  const total = statSync(join(pageDir, "zorvia.wasm")).size + statSync(join(pageDir, "zorvia.data")).size;
  assert.ok(seen.every((s) => s.of === total), `the bar is not of the page's ${total} bytes`);
  const partial = seen.filter((s) => s.shown && s.picture && s.bytes > 0 && s.bytes < total);
  assert.ok(partial.length >= 10, `the title and a part-filled bar showed in ${partial.length} frames of ${seen.length}`);
  for (const s of partial) assert.ok(Math.abs(s.fill - s.bytes / total) < 0.02, `the bar at ${s.fill} for ${s.bytes} bytes`);
  for (let i = 1; i < seen.length; ++i) assert.ok(seen[i].bytes >= seen[i - 1].bytes, "the bytes arrived went down");
  assert.equal(seen.at(-1).shown, false, "the game's first frame did not take the title's place");
  assert.ok(seen.at(-2).bytes > total * 0.95, `the bar stopped at ${seen.at(-2).bytes} of ${total} bytes`);
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("in portrait a tablet turning shows over the game, which pauses under it and carries on when turned", async () => {
  const context = await suite.browser.newContext({ viewport: { width: 1024, height: 768 } });
  const game = await Game.open(context, suite.server.url, { seed: "3" });
  await game.scene("MainScreen");
  assert.ok(!(await game.page.isVisible("#turn")));
  await game.click(512, 230); // play: sound starts, then level select
  await game.pageOp("audio started");
  const levels = await game.scene("LevelScene");
  await game.after(1.5, levels);
  const taps = () => game.events.filter((e) => e.type === "effect").length;
  const music = async () => (await game.audio()).music;
  assert.equal((await music()).paused, false);

  await game.page.setViewportSize({ width: 768, height: 1024 });
  await game.after(0.2);
  assert.ok(await game.page.isVisible("#turn"), "no tablet turning");
  await game.page.screenshot({ path: join(out, "portrait.png") });
  assert.equal((await music()).paused, true, "the music plays on in portrait");
  // Nothing of the game's answers, neither a tap nor the keys.
  const before = taps();
  await game.click(512, 384);
  await game.key("Tab");
  await game.key("Space");
  await game.after(0.5);
  assert.equal(taps(), before, "the game played in portrait");

  await game.page.setViewportSize({ width: 1024, height: 768 });
  await game.after(0.2);
  assert.ok(!(await game.page.isVisible("#turn")), "the tablet stayed");
  assert.equal((await music()).paused, false, "the music did not carry on");
  await game.click(512, 384); // the middle thumbnail answers again
  await game.waitEvent((e) => e.type === "effect", { count: before + 1, what: "the thumbnail's tap" });
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("a tablet's first tap asks for the whole screen, and is the game's tap too", async () => {
  const context = await suite.browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true, isMobile: true });
  const game = await Game.open(context, suite.server.url, { seed: "3" });
  await game.scene("MainScreen");
  await game.after(0.5);
  assert.equal(await game.page.evaluate(() => document.fullscreenElement), null);
  await game.page.touchscreen.tap(...game.at(512, 230)); // play
  await game.page.waitForFunction(() => document.fullscreenElement === document.documentElement);
  await game.scene("LevelScene");
  assert.deepEqual(game.problems, []);
  await context.close();
});

test("the page's data holds the music once", () => {
  // The data's table of contents, as the page's script carries it.
  const script = readFileSync(join(pageDir, "zorvia.js"), "utf8");
  const data = readFileSync(join(pageDir, "zorvia.data"));
  const files = [...script.matchAll(/"filename":"([^"]+)","start":(\d+),"end":(\d+)/g)]
    .map(([, name, start, end]) => ({ name, bytes: data.subarray(Number(start), Number(end)) }));
  assert.ok(files.length > 100, `the data's table has ${files.length} files`);
  const music = files.filter((f) => f.name.startsWith("/assets/bg_sound."));
  assert.deepEqual(music.map((f) => f.name), ["/assets/bg_sound.mp3"]);
  // Its bytes are in no other file either (the tornado's test hears it
  // played by the WAV's name).
  assert.deepEqual(files.filter((f) => f.bytes.equals(music[0].bytes)).map((f) => f.name), ["/assets/bg_sound.mp3"]);
});

test("the music loops without a gap as Chromium decodes it", async () => {
  // The music's source, the asset build's WAV (16-bit mono), beside the MP3
  // the page holds in its data in its place.
  const wav = readFileSync(join(pageDir, "cmake", "assets", "bg_sound.wav"));
  const at = wav.indexOf("data") + 8;
  const source = new Int16Array(wav.buffer.slice(wav.byteOffset + at, wav.byteOffset + wav.length));
  const rate = wav.readUInt32LE(24);
  const head = [...source.subarray(0, rate)].map((s) => s / 32768);
  const tail = [...source.subarray(source.length - rate)].map((s) => s / 32768);
  const script = readFileSync(join(pageDir, "zorvia.js"), "utf8");
  const [, start, end] = script.match(/"filename":"\/assets\/bg_sound\.mp3","start":(\d+),"end":(\d+)/);

  const context = await suite.browser.newContext();
  const page = await context.newPage();
  await page.goto(`${suite.server.url}loading.png`); // any page of the game's address, to fetch from
  const measured = await page.evaluate(async ({ start, end, rate, head, tail, length }) => {
    const data = await (await fetch("zorvia.data")).arrayBuffer();
    const decoder = new OfflineAudioContext(1, rate, rate);
    const decoded = (await decoder.decodeAudioData(data.slice(start, end))).getChannelData(0);
    // The shift that best lines the decoded second up with the source's.
    const misfit = (shift) => {
      let sum = 0;
      for (let i = 2048; i < rate - 2048; ++i) sum += (decoded[i + shift] - head[i]) ** 2;
      return sum;
    };
    let shift = 0, best = misfit(0);
    for (let s = -2048; s <= 2048; ++s) {
      const fit = misfit(s);
      if (fit < best) [shift, best] = [s, fit];
    }
    const rms = (values) => Math.sqrt(values.reduce((sum, v) => sum + v * v, 0) / values.length);
    const error = (from, theirs) =>
      rms(theirs.map((v, i) => decoded[from + i] - v)) / rms(theirs);
    const silent = (samples) => samples.findIndex((v) => Math.abs(v) > 1e-3);
    return {
      length: decoded.length - length, shift,
      headError: error(0, head), tailError: error(decoded.length - tail.length, tail),
      leadingSilence: silent(decoded) - silent(head),
      seam: Math.abs(decoded[decoded.length - 1] - decoded[0]), sourceSeam: Math.abs(tail.at(-1) - head[0]),
    };
  }, { start: Number(start), end: Number(end), rate, head, tail, length: source.length });
  console.log(`the music decoded by Chromium against its WAV: ${measured.length} samples longer, shifted by ` +
    `${measured.shift}, ${measured.leadingSilence} samples more leading silence; its error ${measured.headError.toFixed(3)} ` +
    `of the first second's level, ${measured.tailError.toFixed(3)} of the last's; the loop's seam a step of ` +
    `${measured.seam.toFixed(4)} (the WAV's ${measured.sourceSeam.toFixed(4)})`);
  // The encoder's delay and padding are gone: as long as its source and in
  // step with it, so the loop has neither a gap nor a click the WAV has not.
  assert.equal(measured.length, 0);
  assert.equal(measured.shift, 0);
  assert.ok(Math.abs(measured.leadingSilence) <= 2, `${measured.leadingSilence} samples more silence`);
  assert.ok(measured.headError < 0.3 && measured.tailError < 0.3, "the decoded music is not its source's");
  assert.ok(measured.seam <= measured.sourceSeam + 0.02, `a step of ${measured.seam} at the loop`);
  await context.close();
});
