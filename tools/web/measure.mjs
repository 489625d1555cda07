// Measures the browser build in headless Chromium, each figure beside its
// floor, and prints its tables (see measure.sh). Usage:
//   node measure.mjs URL ISOLATED_URL COMPRESSED_URL RUNS FOLDER
// URL serves the build, bare.html (the floors' page) and empty_page.html
// (an empty program on the game's runtime) as any static host
// would, ISOLATED_URL the same cross-origin isolated, whose finer clock
// times the clicks, COMPRESSED_URL the same with the .br and .gz files
// beside each file sent to a browser that takes them; FOLDER is what they
// serve, for the compressed sizes. MEASURE_THROTTLED_RUNS sets the
// throttled visits of each kind (default 5, 0 for none;
// throttled_visits.mjs). MEASURE_TRACE=FILE also writes a Chromium
// performance trace of the last load of the game to FILE.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { measureThrottled, throttledTable } from './throttled_visits.mjs';

const puppeteer = createRequire(import.meta.url)('puppeteer-core');
const [url, isolatedUrl, compressedUrl, runsText, folder] = process.argv.slice(2);
const runs = Number(runsText);
const throttledRuns = Number(process.env.MEASURE_THROTTLED_RUNS ?? 5);
const kClock = 1767225600;
// Frame pixels of two right answers and a wrong one under that clock: B, B,
// then A. MEASURE_ANSWERS gives others for an older build's questions.
const answers = (process.env.MEASURE_ANSWERS || '430,400 430,400 100,400').split(' ').map((at) => at.split(',').map(Number));
const kTimeout = 60000;
const kIdleSeconds = 5;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'drabina-measure-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true, defaultViewport: {width: 800, height: 700},
  args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         `--user-data-dir=${profile}`]});

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// A page in a context of its own: nothing cached, nothing stored.
async function freshPage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  return {context, page};
}

// What a page fetched over the network: bytes as Chromium counts them, by
// address; `at` snapshots the sum so far.
async function countBytes(page) {
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  const counted = {bytes: 0, files: new Map()};
  const addresses = new Map();
  session.on('Network.requestWillBeSent', (event) => addresses.set(event.requestId, event.request.url));
  session.on('Network.loadingFinished', (event) => {
    counted.bytes += event.encodedDataLength;
    const address = addresses.get(event.requestId);
    if (address) counted.files.set(address, (counted.files.get(address) || 0) + event.encodedDataLength);
  });
  return counted;
}

// CPU seconds of Chromium's processes (every one: the page's renderer, the
// browser and its helpers), from /proc.
function chromiumCpuSeconds() {
  const tick = 100;  // USER_HZ
  let total = 0;
  for (const pid of fs.readdirSync('/proc').filter((name) => /^[0-9]+$/.test(name))) {
    try {
      const command = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!command.includes(profile)) continue;
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      total += (Number(fields[11]) + Number(fields[12])) / tick;
    } catch {
      // the process ended meanwhile
    }
  }
  return total;
}

// CPU over idle seconds, in percent of a core: the page's main thread and
// all of Chromium; and the milliseconds of script the page ran meanwhile,
// the program's included, which tell its wakes from the browser's own work
// (a garbage collection, say).
async function idleCpu(page, settle = 1000) {
  await pause(settle);
  const before = await page.metrics();
  const cpuBefore = chromiumCpuSeconds();
  await pause(kIdleSeconds * 1000);
  const after = await page.metrics();
  return {page: (after.TaskDuration - before.TaskDuration) / kIdleSeconds * 100,
          chromium: (chromiumCpuSeconds() - cpuBefore) / kIdleSeconds * 100,
          script: (after.ScriptDuration - before.ScriptDuration) * 1000};
}

// Times from a press on the canvas to the end of the first drawing after
// it, whichever function draws (`drawer` names it on the page's window),
// and the pixels that drawing put on the canvas.
function timeClicks(page, drawer) {
  return page.evaluate((drawer) => {
    const [owner, name] = drawer === 'bare' ? [window.bare, 'draw'] : [Module.drabina, 'draw'];
    const draw = owner[name];
    window.pressedAt = 0;
    window.clickTimes = [];
    window.clickPixels = [];
    document.getElementById('canvas').addEventListener('mousedown', () => { window.pressedAt = performance.now(); }, true);
    owner[name] = function (...args) {
      const result = draw.apply(this, args);
      if (window.pressedAt > 0) {
        window.clickTimes.push(performance.now() - window.pressedAt);
        // A build that draws the whole frame passes no rectangles.
        const rects = args[3] || (drawer === 'bare' ? window.bare.rect : [0, 0, args[1], args[2]]);
        let pixels = 0;
        for (let i = 0; i < rects.length; i += 4) pixels += rects[i + 2] * rects[i + 3];
        window.clickPixels.push(pixels);
        window.pressedAt = 0;
      }
      return result;
    };
  }, drawer);
}

const game = {load: [], click: [], pixels: [], bytes: 0, firstVisit: null, idle: {}};
const bare = {load: [], click: [], pixels: 0, idle: null};
const emptyPage = {load: []};

async function mustBeIsolated(page) {
  if (!await page.evaluate(() => window.crossOriginIsolated)) throw new Error(`${page.url()} is not cross-origin isolated`);
}

// The bare page: one JPEG fetched, decoded and drawn; on the isolated
// server, rectangles on presses.
async function visitBare(base, {clicks, idle}) {
  const {context, page} = await freshPage();
  await page.goto(`${base}bare.html`);
  await page.waitForFunction(() => window.bare.drawnAt > 0, {timeout: kTimeout});
  if (!clicks) bare.load.push(await page.evaluate(() => window.bare.drawnAt));
  // Idle once Chromium has settled after its start.
  if (idle) bare.idle = await idleCpu(page, 3000);
  if (clicks) {
    await mustBeIsolated(page);
    await timeClicks(page, 'bare');
    const box = await (await page.$('#canvas')).boundingBox();
    for (let i = 0; i < 3; i++) {
      await page.mouse.click(box.x + 150.5, box.y + 450.5);
      await pause(50);
    }
    bare.click.push(...await page.evaluate(() => window.clickTimes));
    bare.pixels = await page.evaluate(() => window.clickPixels[0]);
  }
  await context.close();
}

// The empty program: load to its main, what the runtime alone takes.
async function visitEmptyPage(base) {
  const {context, page} = await freshPage();
  await page.goto(`${base}empty_page.html`);
  await page.waitForFunction(() => window.emptyPageMainAt, {timeout: kTimeout});
  emptyPage.load.push(await page.evaluate(() => window.emptyPageMainAt));
  await context.close();
}

// The game: load to the first intro picture, or on the isolated server the
// two answers' clicks; with `idle` the idle screens too, with `bytes` a
// whole game's bytes.
async function visitGame(base, {clicks, idle, bytes, trace}) {
  const {context, page} = await freshPage();
  const counted = await countBytes(page);
  if (trace) {
    await page.tracing.start({path: trace, screenshots: false,
                              categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8',
                                           'v8.execute', 'disabled-by-default-v8.compile', 'blink', 'loading',
                                           'netlog', 'toplevel']});
  }
  await page.goto(`${base}?zegar=${kClock}`);
  await page.waitForFunction(() => window.Module && Module.drabina && Module.drabina.pictures > 0,
                             {timeout: kTimeout});
  if (!clicks) game.load.push(await page.evaluate(() => Module.drabina.firstPicture));
  if (trace) await page.tracing.stop();
  await page.waitForFunction(() => Module.drabina.state === 2 && (!document.getElementById('opis-naglowek') ||
                                   document.getElementById('opis-naglowek').textContent === 'Menu główne'),
                             {timeout: kTimeout});
  if (bytes) game.firstVisit = new Map(counted.files);
  const box = await (await page.$('#canvas')).boundingBox();
  // A pixel of the frame, wherever the canvas is shown and at whatever scale.
  const point = (x, y) => [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
  const waiting = () => page.waitForFunction(() => Module.drabina.state === 2, {timeout: kTimeout, polling: 5});
  const click = async (x, y) => {
    await waiting();
    await page.mouse.click(...point(x, y));
  };
  // Where the page has the screen's HTML copy, each step's screen is checked.
  const described = (await page.$('#opis-naglowek')) !== null;
  const heading = async (expected) => {
    await waiting();
    if (!described) return;
    const shown = await page.$eval('#opis-naglowek', (node) => node.textContent);
    if (!shown.startsWith(expected)) throw new Error(`expected "${expected}…", the page shows "${shown}"`);
  };
  const key = async (name) => {
    await waiting();
    await page.keyboard.press(name);
  };
  const idleOn = async (screen) => {
    if (!idle) return;
    await waiting();
    game.idle[screen] = await idleCpu(page);
  };
  await page.mouse.move(...point(600, 40));
  await idleOn('menu');
  await page.mouse.move(...point(300, 225));  // the second button, which only lights
  await idleOn('menu, on a button');
  await click(300, 160);
  await idleOn('name entry');
  for (const name of ['p', 'o', 'm', 'i', 'a', 'r', 'Enter']) await key(name);
  await heading('Pytanie 1');
  await idleOn('question');
  if (clicks) {
    await mustBeIsolated(page);
    await timeClicks(page, 'game');
  }
  await click(...answers[0]);  // right: the second question
  await heading('Pytanie 2');
  await click(...answers[1]);  // right: the third question
  await heading('Pytanie 3');
  if (clicks) {
    await page.waitForFunction(() => window.clickTimes.length === 2, {timeout: kTimeout});
    game.click.push(...await page.evaluate(() => window.clickTimes));
    game.pixels.push(...await page.evaluate(() => window.clickPixels));
  }
  if (idle) {
    await click(...answers[2]);  // wrong: the end of the game
    await heading('Koniec gry');
    await idleOn('end of a game');
    await click(320, 240);
    await click(300, 290);
    await idleOn('best results');
  }
  if (bytes) {
    // To the end: the page's close button, as the window's close gadget.
    await waiting();
    await page.click('#zamknij');
    await page.waitForFunction(() => Module.drabina.state === 3, {timeout: kTimeout});
    game.bytes = counted.bytes;
  }
  await context.close();
}

for (let run = 0; run < runs; run++) {
  const last = run === runs - 1;
  await visitBare(url, {idle: last});
  await visitBare(isolatedUrl, {clicks: true});
  await visitEmptyPage(url);
  await visitGame(url, {idle: last, bytes: run === 0, trace: last && process.env.MEASURE_TRACE});
  await visitGame(isolatedUrl, {clicks: true});
}
const throttled = throttledRuns > 0 ?
    await measureThrottled(browser, {raw: url, compressed: compressedUrl}, throttledRuns, kClock) : [];
await browser.close();
fs.rmSync(profile, {recursive: true, force: true});

const ratio = (a, b) => (b > 0 ? (a / b).toFixed(2) : '-');
const ms = (value) => `${value.toFixed(2)} ms`;
const percent = (value) => `${value.toFixed(3)} %`;
const rows = [
  ['page load to first intro picture (median)', median(game.load), 'bare page, one JPEG drawn', median(bare.load), ms],
  ['empty program on the runtime, load to main', median(emptyPage.load), 'bare page, one JPEG drawn',
   median(bare.load), ms],
  ['click to next question drawn (median)', median(game.click), 'bare page, one rectangle drawn', median(bare.click),
   ms],
];
for (const [screen, figures] of Object.entries(game.idle)) {
  rows.push([`idle, page main thread: ${screen}`, figures.page, 'bare page idle', bare.idle.page, percent]);
}
if (game.idle.menu) {
  rows.push(['idle, all of Chromium: menu', game.idle.menu.chromium, 'bare page idle', bare.idle.chromium, percent]);
}
console.log(`${'measure'.padEnd(46)} ${'game'.padStart(12)}   ${'floor'.padEnd(31)} ${'floor'.padStart(12)} ${'ratio'.padStart(6)}`);
for (const [what, value, floorName, floor, unit] of rows) {
  console.log(`${what.padEnd(46)} ${unit(value).padStart(12)}   ${floorName.padEnd(31)} ${unit(floor).padStart(12)} ` +
              `${ratio(value, floor).padStart(6)}`);
}
console.log(`${'bytes for a whole game'.padEnd(46)} ${`${game.bytes} B`.padStart(12)}   ${'goal'.padEnd(31)} ` +
            `${'1500000 B'.padStart(12)}`);
console.log(`\nscript run while idle (ms in ${kIdleSeconds} s): ` +
            Object.entries(game.idle).map(([screen, figures]) => `${screen} ${figures.script.toFixed(2)}`).join(', ') +
            `; bare page ${bare.idle.script.toFixed(2)}`);

// The first visit, file by file: as fetched, and as a static server would
// send each file compressed (gzip -9, brotli -q 11).
console.log(`\nfirst visit, to the menu:\n${'file'.padEnd(20)} ${'fetched'.padStart(10)} ${'raw'.padStart(10)} ` +
            `${'gzip'.padStart(10)} ${'brotli'.padStart(10)}`);
const total = {fetched: 0, raw: 0, gzip: 0, brotli: 0};
for (const [address, fetched] of game.firstVisit) {
  const name = new URL(address).pathname.replace(/^\//, '') || 'index.html';
  const file = path.join(folder, name);
  const bytes = fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0);
  const sizes = {fetched, raw: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length,
                 brotli: zlib.brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11}}).length};
  for (const key of Object.keys(total)) total[key] += sizes[key];
  console.log(`${name.padEnd(20)} ${String(sizes.fetched).padStart(10)} ${String(sizes.raw).padStart(10)} ` +
              `${String(sizes.gzip).padStart(10)} ${String(sizes.brotli).padStart(10)}`);
}
console.log(`${'all'.padEnd(20)} ${String(total.fetched).padStart(10)} ${String(total.raw).padStart(10)} ` +
            `${String(total.gzip).padStart(10)} ${String(total.brotli).padStart(10)}   (goal: under 1500000 raw)`);
if (throttled.length > 0) console.log(`\n${throttledTable(throttled, throttledRuns)}`);
console.log(`\n(${runs} runs; samples: load ${game.load.map((v) => v.toFixed(0)).join(' ')}; ` +
            `click ${game.click.map((v) => v.toFixed(2)).join(' ')} ms, ` +
            `${game.pixels.join(' ')} pixels drawn; bare click ${bare.click.map((v) => v.toFixed(2)).join(' ')} ms, ` +
            `${bare.pixels} pixels)`);
