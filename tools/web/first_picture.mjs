// The first picture in each engine the page is tested in, beside
// Chromium's: page load to the first intro picture on the canvas, and to
// the bare page's picture (bare.html), median of RUNS loads each, every
// load on a site of its own, so nothing is cached and no worker answers.
// The engines are the browser tests' (tests/web/harness/engines.mjs);
// WebKit's needs DISPLAY (measure.sh starts Xvfb). Usage:
//   node first_picture.mjs FOLDER RUNS
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { kEngines, launchEngine } from '../../tests/web/harness/engines.mjs';
import { serve } from '../../tests/web/harness/server.mjs';

const [folder, runsText] = process.argv.slice(2);
const runs = Number(runsText);
const kClock = 1767225600;
const kTimeout = 60000;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from the page's start to `drawnAt`'s answer, on a fresh site.
async function load(browser, file, drawnAt) {
  const site = await serve(folder);
  const page = await browser.newPage();
  await page.goto(`${site.url}${file}`);
  await page.waitForFunction(drawnAt, {timeout: kTimeout});
  const at = await page.evaluate(drawnAt);
  await page.close();
  await site.close();
  return at;
}

const figures = [];
for (const engine of kEngines) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'drabina-first-picture-'));
  const browser = await launchEngine(engine, work, (error) => { throw error; });
  const game = [], bare = [];
  for (let run = 0; run < runs; run++) {
    game.push(await load(browser, `?zegar=${kClock}`,
                         () => window.Module && Module.drabina && Module.drabina.pictures > 0 && Module.drabina.firstPicture));
    bare.push(await load(browser, 'bare.html', () => window.bare && bare.drawnAt));
  }
  await browser.close();
  fs.rmSync(work, {recursive: true, force: true});
  figures.push({engine, version: browser.version, game: median(game), bare: median(bare), samples: game});
}

const chromium = figures[0];
console.log(`\nfirst picture in each engine (median of ${runs} loads, each on a fresh site):`);
console.log(`${'engine'.padEnd(34)} ${'game'.padStart(9)} ${'× Chromium'.padStart(11)} ${'bare page'.padStart(10)} ` +
            `${'× Chromium'.padStart(11)}`);
for (const {engine, version, game, bare} of figures) {
  console.log(`${`${engine} (${version})`.padEnd(34)} ${`${game.toFixed(0)} ms`.padStart(9)} ` +
              `${(game / chromium.game).toFixed(2).padStart(11)} ${`${bare.toFixed(0)} ms`.padStart(10)} ` +
              `${(bare / chromium.bare).toFixed(2).padStart(11)}`);
}
console.log(`(samples, game: ${figures.map(({engine, samples}) => `${engine} ${samples.map((v) => v.toFixed(0)).join(' ')}`)
                                      .join('; ')})`);
