// Measures the browser build in headless Chromium, each figure beside its
// floor, and prints one table (see measure.sh). Usage:
//   node measure.mjs URL RUNS DESKTOP_CLICK_MICROSECONDS
// URL serves the build and bare.html, a page that only draws one decoded
// 640 × 480 JPEG into a canvas.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const puppeteer = createRequire(import.meta.url)('puppeteer-core');
const [url, runsText, desktopClick] = process.argv.slice(2);
const runs = Number(runsText);
const kClock = 1767225600;  // with it the first answer is C, the second B (tools/screenshots.replay)
const kTimeout = 60000;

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

// Bytes received over the network by a page, as Chromium counts them.
async function countBytes(page) {
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  const counted = {bytes: 0};
  session.on('Network.loadingFinished', (event) => { counted.bytes += event.encodedDataLength; });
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

// CPU over ten idle seconds: the page's main thread and all of Chromium.
async function idleCpu(page) {
  await pause(3000);  // contexts closed before this one finish closing
  const before = await page.metrics();
  const cpuBefore = chromiumCpuSeconds();
  await pause(10000);
  const after = await page.metrics();
  return {page: (after.TaskDuration - before.TaskDuration) / 10 * 100,
          chromium: (chromiumCpuSeconds() - cpuBefore) / 10 * 100};
}

const game = {load: [], click: [], bytes: 0, idle: null};
const bare = {load: [], idle: null};

for (let run = 0; run < runs; run++) {
  // The bare page: one JPEG fetched, decoded and drawn.
  {
    const {context, page} = await freshPage();
    await page.goto(`${url}bare.html`);
    await page.waitForFunction(() => window.drawnAt > 0, {timeout: kTimeout});
    bare.load.push(await page.evaluate(() => window.drawnAt));
    // Idle once Chromium has settled after its start.
    if (run === runs - 1) bare.idle = await idleCpu(page);
    await context.close();
  }
  // The game: load to the first intro picture; on the first run a whole
  // game's bytes and the idle menu; then the two answers' clicks.
  const {context, page} = await freshPage();
  const counted = await countBytes(page);
  await page.goto(`${url}?zegar=${kClock}`);
  await page.waitForFunction(() => window.Module && Module.drabina && Module.drabina.pictures > 0,
                             {timeout: kTimeout});
  game.load.push(await page.evaluate(() => Module.drabina.firstPicture));
  await page.waitForFunction(() => Module.drabina.state === 2, {timeout: kTimeout});  // the menu
  if (run === runs - 1) game.idle = await idleCpu(page);
  // The time from a button press to the first frame drawn after it.
  await page.evaluate(() => {
    const draw = Module.drabina.draw;
    window.pressedAt = 0;
    window.clickTimes = [];
    document.getElementById('canvas').addEventListener('mousedown', () => { window.pressedAt = performance.now(); }, true);
    Module.drabina.draw = function () {
      const result = draw.apply(this, arguments);
      if (window.pressedAt > 0) {
        window.clickTimes.push(performance.now() - window.pressedAt);
        window.pressedAt = 0;
      }
      return result;
    };
  });
  const box = await (await page.$('#canvas')).boundingBox();
  const click = async (x, y) => {
    await page.waitForFunction(() => Module.drabina.state === 2, {timeout: kTimeout, polling: 5});
    await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5);
  };
  const key = async (name) => {
    await page.waitForFunction(() => Module.drabina.state === 2, {timeout: kTimeout, polling: 5});
    await page.keyboard.press(name);
  };
  await click(300, 160);
  for (const name of ['p', 'o', 'm', 'i', 'a', 'r', 'Enter']) await key(name);
  await page.evaluate(() => { window.clickTimes = []; });
  await click(150, 450);  // C, right: the second question
  await click(430, 400);  // B, right: the third question
  await page.waitForFunction(() => window.clickTimes.length === 2, {timeout: kTimeout});
  game.click.push(...await page.evaluate(() => window.clickTimes));
  if (run === 0) {
    // To the end: the page's close button, as the window's close gadget.
    await page.waitForFunction(() => Module.drabina.state === 2, {timeout: kTimeout, polling: 5});
    await page.click('#zamknij');
    await page.waitForFunction(() => Module.drabina.state === 3, {timeout: kTimeout});
    game.bytes = counted.bytes;
  }
  await context.close();
}
await browser.close();
fs.rmSync(profile, {recursive: true, force: true});

const ms = (value) => `${value.toFixed(1)} ms`;
const rows = [
  ['page load to first intro picture (median)', ms(median(game.load)), 'bare page, one JPEG drawn', ms(median(bare.load))],
  ['click to next question drawn (median)', ms(median(game.click)), 'desktop build (headless host)',
   `${(Number(desktopClick) / 1000).toFixed(2)} ms`],
  ['bytes for a whole game', `${game.bytes} B`, 'goal', '1500000 B'],
  ['idle on the menu, page main thread', `${game.idle.page.toFixed(2)} %`, 'bare page idle', `${bare.idle.page.toFixed(2)} %`],
  ['idle on the menu, all of Chromium', `${game.idle.chromium.toFixed(2)} %`, 'bare page idle',
   `${bare.idle.chromium.toFixed(2)} %`],
];
for (const row of rows) console.log(`${row[0].padEnd(44)} ${row[1].padStart(12)}   ${row[2].padEnd(30)} ${row[3].padStart(12)}`);
console.log(`(${runs} runs; samples: load ${game.load.map((v) => v.toFixed(0)).join(' ')}; ` +
            `click ${game.click.map((v) => v.toFixed(1)).join(' ')})`);
