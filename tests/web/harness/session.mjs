// One browser test file's run in one engine: the browser build served, the
// engine started (engines.mjs), the desktop build beside it, and the checks
// counted; what the engine cannot do is skipped with its reason. Run by
// tests/web/browser_test.sh, which gives, in the environment:
//   DRABINA_ENGINE        chromium, firefox or webkit
//   DRABINA_WEB_BUILD     the browser build's folder (tools/web/build.sh)
//   DRABINA_REPLAY        the desktop's drabina-replay
//   DRABINA_SCRIPT_STEPS  the desktop's drabina_script_steps
//   DRABINA_TEST_WORK     a scratch folder
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Desktop } from './desktop.mjs';
import { launchEngine } from './engines.mjs';
import { GamePage } from './game_page.mjs';
import { serve } from './server.mjs';
import { instrumentedBuild } from './webkit.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
// The clock the screenshots were made with: a page opened with it draws as they do.
export const kClock = 1767225600;

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the browser tests through tests/web/browser_test.sh`);
  return value;
}

export async function startSession() {
  const work = required('DRABINA_TEST_WORK');
  const engine = required('DRABINA_ENGINE');
  let failures = 0, skips = 0;
  const check = (ok, what) => {
    console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
    if (!ok) failures++;
  };
  const browser = await launchEngine(engine, work, (error) => check(false, `no error on the page: ${error.message}`));
  const build = engine === 'webkit' ? instrumentedBuild(required('DRABINA_WEB_BUILD'), work)
                                    : required('DRABINA_WEB_BUILD');
  let server = await serve(build);
  const others = [];
  const desktop = new Desktop({root, replayTool: required('DRABINA_REPLAY'), stepsTool: required('DRABINA_SCRIPT_STEPS'),
                               work, clock: kClock});
  return {
    check,
    desktop,
    engine,
    // The folder served: the build, as the engine's pages need it.
    build,
    consoleLines: browser.consoleLines,
    // Whether the engine can do `feature` (engines.mjs); when it cannot,
    // says that `what` is skipped, and why.
    can(feature, what) {
      const reason = browser.lacks(feature);
      if (reason) {
        console.log(`skipped: ${what} (${reason})`);
        skips++;
      }
      return !reason;
    },
    // Why the engine cannot do `feature`, or null; says nothing.
    lacks: browser.lacks,
    // A new page of the game, at the screenshots' clock; `prepare(page)`
    // may change the browser before the page loads. `site` is the server
    // (the session's own unless given).
    async gamePage(prepare = async () => {}, site = server) {
      const page = await browser.newPage();
      await prepare(page);
      return new GamePage(page, `${site.url}?zegar=${kClock}`);
    },
    // The bytes the session's server has sent, by path, since it started.
    get sent() {
      return server.sent;
    },
    // Stops the session's server, as a site that goes offline; with a
    // folder, serves that folder instead on the same port, the same origin.
    async restartServer(folder) {
      await server.close();
      if (folder) server = await serve(folder, server.port);
    },
    // Another server, on a port and so an origin of its own: a browser's
    // storage and service workers as on a first visit.
    async newSite(folder = build) {
      const site = await serve(folder);
      others.push(site);
      return site;
    },
    // Checks the console, closes everything and ends the process with the verdict.
    async finish(name) {
      await browser.close();
      const troubles = browser.consoleLines.filter((line) => /error|abort|warning/i.test(line));
      check(troubles.length === 0, `no errors or warnings on the console: ${troubles.join(' / ')}`);
      // code.js says so when the code could not compile as it came.
      const fallbacks = browser.consoleLines.filter((line) => /ArrayBuffer/.test(line));
      check(fallbacks.length === 0, `the code compiled while it streamed in: ${fallbacks.join(' / ')}`);
      for (const site of [server, ...others]) await site.close();
      const skipped = skips ? `, ${skips} skipped` : '';
      console.log(`${name} in ${engine} (${browser.version}): ${failures === 0 ? 'passed' : `${failures} failed`}${skipped}`);
      process.exit(failures === 0 ? 0 : 1);
    },
  };
}
