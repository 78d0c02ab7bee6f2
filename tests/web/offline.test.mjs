// The page installed and played offline, as a classroom's tablet has it:
// its manifest and icons as the browser reads them, its service worker in
// control, and a browser that opened it once starting it and playing the
// tornado from level select to its explanation the next day with the network
// off, after a reload and in a fresh tab; a new build taken up at the next
// visit, not under a game in progress. On plain HTTP from another machine
// the page says it will not play offline. Each step waits on the game's event
// log, its own clock or the page's state, never on the wall clock.
//   node --test tests/web/offline.test.mjs   (after scripts/web)
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { Game, launchBrowser, launchProfile, pageDir, servePage } from "./lib/page.mjs";
import { correct, openTornado, playTornado } from "./lib/tornado.mjs";

const viewport = { width: 1024, height: 768 };

// Resolves once the page's service worker controls it, with its cache's
// name and the files in it.
function controlled(page) {
  return page.evaluate(async () => {
    if (!navigator.serviceWorker.controller)
      await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done, { once: true }));
    const names = await caches.keys();
    const files = names.length === 1 ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
    return { names, files };
  });
}

// The page served, and a browser profile of its own, for one test: both go
// when it ends, whether it passed or not, and so do the browsers it opens
// (`own` them).
async function setUp(t, dir = pageDir) {
  const server = await servePage(dir);
  const profile = mkdtempSync(join(tmpdir(), "zorvia-profile-"));
  const owned = [];
  t.after(async () => {
    for (const browser of owned) await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  });
  return { server, profile, own: (browser) => (owned.push(browser), browser) };
}

test("the page is installable: its manifest, its icons, and its service worker in control", { timeout: 60000 }, async (t) => {
  const { server, profile, own } = await setUp(t);
  // Not a private window's context, where Chromium installs nothing.
  const context = own(await launchProfile(profile, { viewport }));
  const game = await Game.open(context, server.url);
  await game.pageOp("first frame");
  const cdp = await context.newCDPSession(game.page);
  const { url, errors, data } = await cdp.send("Page.getAppManifest");
  assert.equal(url, `${server.url}manifest.webmanifest`);
  assert.deepEqual(errors, [], "the manifest's errors");
  const manifest = JSON.parse(data);
  assert.equal(manifest.short_name, "Zorvia");
  assert.ok(["fullscreen", "standalone"].includes(manifest.display), manifest.display);
  assert.equal(manifest.orientation, "landscape");
  for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/);
  // Each icon loads, and is of the size it says.
  const sizes = await game.page.evaluate((icons) => Promise.all(icons.map(async (icon) => {
    const image = new Image();
    image.src = icon.src;
    await image.decode();
    return { said: icon.sizes, is: `${image.naturalWidth}x${image.naturalHeight}` };
  })), manifest.icons);
  assert.deepEqual(sizes.map((s) => s.said), ["192x192", "512x512"]);
  for (const { said, is } of sizes) assert.equal(is, said);
  const { names, files } = await controlled(game.page);
  assert.equal(names.length, 1, `the caches: ${names}`);
  for (const file of ["/", "/index.html", "/zorvia.js", "/zorvia.wasm", "/zorvia.data", "/loading.png", "/icon-192.png"])
    assert.ok(files.includes(file), `${file} is not cached: ${files}`);
  assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  assert.ok(!(await game.page.isVisible("#not-offline")), "the page said it would not play offline");
  assert.deepEqual(game.problems, []);
});

test("opened once, the page starts and plays the next day with the network off, reloaded and in a fresh tab", { timeout: 180000 }, async (t) => {
  const { server, profile, own } = await setUp(t);
  const once = own(await launchProfile(profile, { viewport }));
  const first = await Game.open(once, server.url);
  await first.pageOp("first frame");
  await controlled(first.page);
  await once.close();
  // The server goes, and the browser is offline too.
  server.close();
  const context = own(await launchProfile(profile, { viewport }));
  await context.setOffline(true);
  const game = await Game.open(context, server.url, { seed: "3" });
  await game.scene("MainScreen");
  await game.click(512, 230); // play: the safety notice, then level select
  await openTornado(game, await game.scene("LevelScene"));
  await playTornado(game, { taps: 2 });
  const effects = game.events.filter((e) => e.type === "effect").map((e) => e.file);
  assert.equal(effects.filter((f) => f === correct).length, 4, `four correct drops and the finale: ${effects}`);
  assert.deepEqual(game.problems, []);
  // Reloaded, and in a fresh tab: the game starts again.
  const frames = game.count("page", "first frame");
  await game.page.reload();
  await game.pageOp("first frame", frames + 1);
  await game.scene("MainScreen", 2);
  const tab = await Game.open(context, server.url);
  await tab.scene("MainScreen");
  assert.deepEqual([...game.problems, ...tab.problems], []);
});

test("a new build is taken up at the next visit, not by a game in progress", { timeout: 90000 }, async (t) => {
  // The page in a folder of its own, where the next build is made by hand:
  // its worker names another build, and its page is marked.
  const dir = mkdtempSync(join(tmpdir(), "zorvia-page-"));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  cpSync(pageDir, dir, { recursive: true });
  const { server, profile, own } = await setUp(t, dir);
  const context = own(await launchProfile(profile, { viewport }));
  const playing = await Game.open(context, server.url, { experiment: "9" });
  await playing.pageOp("first frame");
  const [old] = (await controlled(playing.page)).names;

  const worker = readFileSync(join(dir, "sw.js"), "utf8");
  writeFileSync(join(dir, "sw.js"), worker.replace(/const build = "([0-9a-f]+)"/, 'const build = "$1-next"'));
  writeFileSync(join(dir, "index.html"), `${readFileSync(join(dir, "index.html"), "utf8")}<!-- the next build -->\n`);
  // The browser looks for a new worker; it fills its cache and waits.
  const waiting = await playing.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const installing = registration.installing || registration.waiting;
    if (installing.state !== "installed")
      await new Promise((done) => installing.addEventListener("statechange", () => installing.state === "installed" && done()));
    return { names: await caches.keys(), waiting: !!registration.waiting };
  });
  assert.deepEqual(waiting, { names: [old, `${old}-next`], waiting: true });
  // The game in progress plays on with its own build's files.
  await playing.scene("Level4");
  const from = await playing.frame();
  await playing.after(0.5);
  assert.ok((await playing.frame()) > from, "the game in progress stopped");
  assert.deepEqual(playing.problems, []);
  await playing.page.close();

  // The next visit is the new build's, and the old build's cache is gone.
  const next = await Game.open(context, server.url);
  await next.pageOp("first frame");
  const taken = await next.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (registration.active.state !== "activated")
      await new Promise((done) => registration.active.addEventListener("statechange", () => registration.active.state === "activated" && done()));
    return { names: await caches.keys(), page: [...document.childNodes].some((node) => node.nodeType === Node.COMMENT_NODE && node.data.includes("the next build")) };
  });
  assert.deepEqual(taken, { names: [`${old}-next`], page: true });
  assert.deepEqual(next.problems, []);
});

test("on plain HTTP from another machine the page plays, and says it will not play offline", { timeout: 60000 }, async (t) => {
  const { server, own } = await setUp(t);
  // The page as a tablet on the classroom's network reaches it: by a name
  // that is not this machine's, so not a secure context.
  const browser = own(await launchBrowser([`--host-resolver-rules=MAP classroom.example 127.0.0.1`]));
  const context = await browser.newContext({ viewport });
  const game = await Game.open(context, `http://classroom.example:${server.port}/`);
  await game.scene("MainScreen");
  const notice = game.page.locator("#not-offline");
  await notice.waitFor({ state: "visible" });
  assert.match(await notice.innerText(), /HTTPS/);
  assert.equal(await game.page.evaluate(() => window.isSecureContext), false);
  // Its first touch is the game's, and takes the line away.
  await game.click(512, 230);
  await game.scene("LevelScene");
  assert.ok(!(await notice.isVisible()));
  assert.deepEqual(game.problems, []);
});
