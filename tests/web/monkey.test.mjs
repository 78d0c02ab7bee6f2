// The page under a monkey: a short randomised run of taps, drags, touches,
// keys, trips to the background and resizes over the title, level select
// and experiments (lib/monkey.mjs), failing on any console error, page error
// or a game that stops answering. It runs seed 1 unless told otherwise, so
// that a landing does not hang on the luck of a draw, and prints it; a
// failing run prints its seed and every event it sent.
//   ZORVIA_WEB_MONKEY_SEED=N      that seed (random: a fresh one each run)
//   ZORVIA_WEB_MONKEY_EVENTS=N    events in each of its three legs (default 65)
//   ZORVIA_WEB_MONKEY_REPLAY=FILE the events of a failing run's report, sent again
import { randomInt } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { Monkey, MonkeyFailure, parseEvents } from "./lib/monkey.mjs";
import { pageSuite, repo } from "./lib/page.mjs";

const out = join(repo, "build-webtest", "web");
const suite = pageSuite(out);

test("the page under a monkey answers throughout, with nothing on its console", async () => {
  const env = process.env;
  const asked = env.ZORVIA_WEB_MONKEY_SEED ?? "1";
  const seed = asked === "random" ? randomInt(1, 2 ** 31) : Number(asked);
  const replay = env.ZORVIA_WEB_MONKEY_REPLAY;
  const run = replay ? `the events of ${replay}` : `seed ${seed}`;
  console.log(`web monkey: ${run}`);
  const context = await suite.browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true });
  const monkey = new Monkey(context, suite.server.url);
  const started = Date.now();
  try {
    if (replay) await monkey.replay(parseEvents(readFileSync(replay, "utf8")));
    else await monkey.run(seed, env.ZORVIA_WEB_MONKEY_EVENTS ? { events: Number(env.ZORVIA_WEB_MONKEY_EVENTS) } : {});
  } catch (error) {
    const report = monkey.report(run, error);
    await monkey.game?.page.screenshot({ path: join(out, "monkey-failure.png"), timeout: 10000 }).catch(() => {});
    const file = join(out, "monkey-failure.txt");
    const log = (monkey.game?.events ?? []).map((e) => `${JSON.stringify(e)}\n`).join("");
    writeFileSync(join(out, "monkey-failure.log"), log);
    writeFileSync(file, `# ${report.split("\n")[0]}\n${monkey.sent.join("\n")}\n`);
    const cause = error instanceof MonkeyFailure ? undefined : error;
    throw new MonkeyFailure(`${report}\n(the events are in ${file})`, { cause });
  } finally {
    writeFileSync(join(out, "monkey.txt"), `${monkey.sent.join("\n")}\n`);
    await context.close();
  }
  console.log(`web monkey: ${run}: ${monkey.summary()}; ${((Date.now() - started) / 1000).toFixed(1)} s`);
});
