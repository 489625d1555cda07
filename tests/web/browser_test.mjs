// The browser build played in headless Chromium, checked against the
// desktop frame for frame:
//  1. tools/screenshots.replay's input gives the screens in docs/screenshots/,
//     pixel for pixel;
//  2. a game played to its end keeps the player's name over a reload, and
//     the best results show it as the desktop does for the same input;
//  3. a click during the intro is acted on after it;
//  4. with the browser's storage blocked the game plays, and the page says
//     once that results will not be kept.
// Usage: node browser_test.mjs URL DRABINA_REPLAY WORK_DIR
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const puppeteer = createRequire(path.join(root, 'tools/web/package.json'))('puppeteer-core');
const [url, replayTool, work] = process.argv.slice(2);
const kClock = 1767225600;  // the clock the screenshots were made with
const page_url = `${url}?zegar=${kClock}`;
// The golden screens' table (tests/scenario/golden_screens_test.cpp).
const kTable = 'ALA\n12\nBARTEK\n9\nZOSIA\n8\nKUBA\n5\nOLA\n4\n' + '             \n0\n'.repeat(5);
const kTimeout = 60000;

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures++;
}

// A replay script: one command a line (shell/platform/host/script.h).
function parseScript(text) {
  return text.split('\n').map((line) => line.replace(/#.*/, '').trim()).filter((line) => line).map((line) => {
    const words = line.split(/\s+/);
    const duringPause = words[0] === 'during-pause';
    if (duringPause) words.shift();
    return {duringPause, command: words[0], args: words.slice(1)};
  });
}

// The desktop's frames for a script: drabina-replay on a drawer of its own
// that holds `table`; gives the folder of snaps and the table it left.
function desktopRun(name, script, table) {
  const drawer = path.join(work, `desktop-${name}`);
  fs.cpSync(path.join(root, 'data'), drawer, {recursive: true});
  fs.writeFileSync(path.join(drawer, 'higscore.dat'), table);
  const scriptFile = path.join(work, `${name}.replay`);
  fs.writeFileSync(scriptFile, script);
  const snaps = path.join(drawer, 'snaps');
  fs.mkdirSync(snaps);
  const run = spawnSync(replayTool, ['--progdir', drawer, '--clock', String(kClock), '--snap-dir', snaps, scriptFile],
                        {stdio: ['ignore', 'ignore', 'pipe']});
  // 3: the script ended while the game still waited, as scripts that stop on a screen do.
  if (run.status !== 0 && run.status !== 3) throw new Error(`${replayTool} ${name}: status ${run.status} ${run.error || ''} ${run.stderr}`);
  return {snaps, table: fs.readFileSync(path.join(drawer, 'higscore.dat'), 'latin1')};
}

const kFlags = ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--user-data-dir=${fs.mkdtempSync(path.join(work, 'profile-'))}`];
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: kFlags,
                                        defaultViewport: {width: 1400, height: 1200}});
const consoleLines = [];
async function newPage() {
  const opened = await browser.newPage();
  opened.on('console', (message) => consoleLines.push(message.text()));
  opened.on('pageerror', (error) => check(false, `no error on the page: ${error.message}`));
  return opened;
}
let page = await newPage();

// Loads the game; a watcher takes the frame at the first wait after the
// input it is armed for (as the replay tool's snaps are taken).
async function open() {
  await page.goto(page_url);
  await page.waitForFunction(() => window.Module && Module.drabina && Module.drabina.pictures > 0,
                             {timeout: kTimeout});
  await page.evaluate(() => {
    const host = Module.drabina;
    const sleep = host.sleep, wake = host.wake, draw = host.draw;
    window.shown = [document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480)];
    host.draw = function () {
      const result = draw.apply(this, arguments);
      if (window.shown.length < 3) window.shown.push(document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480));
      return result;
    };
    window.snapAfter = 0;      // input events still to come before the snap
    window.snapWanted = false;
    window.snapped = null;
    host.wake = function () {
      if (window.snapAfter > 0 && --window.snapAfter === 0) window.snapWanted = true;
      return wake.apply(this, arguments);
    };
    host.sleep = function () {
      if (window.snapWanted) {
        window.snapWanted = false;
        window.snapped = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480);
      }
      return sleep.apply(this, arguments);
    };
  });
}

const waitState = (states) => page.waitForFunction((s) => s.includes(Module.drabina.state), {timeout: kTimeout,
                                                                                                polling: 5}, states);
const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const arm = (events) => page.evaluate((n) => { window.snapped = null; window.snapAfter = n; }, events);

async function canvasPoint(x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
}

// One script line, as the headless host carries it out: input when the
// program next waits for input (or pauses, for during-pause lines).
async function play(line, lastWasInput) {
  const {command, args} = line;
  if (command === 'snap') {
    if (lastWasInput) await page.waitForFunction(() => window.snapped !== null, {timeout: kTimeout, polling: 5});
    else await page.evaluate(() => { window.snapped = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480); });
    return false;
  }
  await waitState(line.duringPause ? [1] : [2]);
  if (command === 'tick') {
    for (let i = 0; i < Number(args[0] || 1); i++) {
      await pause(120);
      await waitState([2]);
    }
    return false;
  }
  if (command === 'move') {
    await arm(1);
    await page.mouse.move(...await canvasPoint(Number(args[0]), Number(args[1])));
  } else if (command === 'click' || command === 'rclick') {
    await page.mouse.move(...await canvasPoint(Number(args[0]), Number(args[1])));
    await arm(2);
    const button = command === 'click' ? 'left' : 'right';
    await page.mouse.down({button});
    await page.mouse.up({button});
  } else if (command === 'key') {
    const code = /^[0-9]+$/.test(args[0]) ? Number(args[0]) : args[0].charCodeAt(0);
    const named = {13: 'Enter', 8: 'Backspace', 9: 'Tab', 27: 'Escape', 127: 'Delete', 32: 'Space'};
    if (code >= 1 && code <= 26 && !named[code]) {
      await page.keyboard.down('Control');
      await arm(1);
      await page.keyboard.press(String.fromCharCode(96 + code));
      await page.keyboard.up('Control');
    } else {
      await arm(1);
      await page.keyboard.press(named[code] || String.fromCharCode(code));
    }
  } else if (command === 'close') {
    await arm(1);
    await page.click('#zamknij');
  } else {
    throw new Error(`unknown script command ${command}`);
  }
  return true;
}

async function playScript(text, onSnap) {
  let lastWasInput = false;
  for (const line of parseScript(text)) {
    lastWasInput = await play(line, lastWasInput);
    if (line.command === 'snap') await onSnap(line.args[0]);
  }
}

// Pixels of the last snap (or of the nth frame shown) that differ from a
// PNG's, compared in the page.
async function differingPixels(pngFile, shown = -1) {
  const png = fs.readFileSync(pngFile).toString('base64');
  return page.evaluate(async (base64, shown) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                           {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    if (bitmap.width !== 640 || bitmap.height !== 480) return -1;
    const canvas = new OffscreenCanvas(640, 480);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const expected = context.getImageData(0, 0, 640, 480).data;
    const seen = (shown < 0 ? window.snapped : window.shown[shown]).data;
    let differing = 0;
    for (let i = 0; i < expected.length; i += 4) {
      if (expected[i] !== seen[i] || expected[i + 1] !== seen[i + 1] || expected[i + 2] !== seen[i + 2]) differing++;
    }
    return differing;
  }, png, shown);
}

async function storedTable() {
  return page.evaluate(() => {
    try {
      return new TextDecoder('latin1').decode(FS.readFile('/zapis/higscore.dat'));
    } catch (error) {
      return null;
    }
  });
}

async function closingCardShown() {
  await page.waitForFunction(() => Module.drabina.state === 3, {timeout: kTimeout});
  return page.evaluate(() => !document.getElementById('koniec').hidden && document.getElementById('gra').hidden);
}

// 1. The screenshots. The golden screens' table goes into the page's storage first.
await open();
await page.evaluate((table) => new Promise((done, fail) => {
  FS.writeFile('/zapis/higscore.dat', table);
  FS.syncfs(false, (error) => (error ? fail(error) : done()));
}), kTable);
await open();
const screenshots = fs.readFileSync(path.join(root, 'tools/screenshots.replay'), 'utf8');
let goldens = 0;
await playScript(screenshots, async (name) => {
  goldens++;
  const differing = await differingPixels(path.join(root, 'docs/screenshots', `${name}.png`));
  check(differing === 0, `screen ${name} equals docs/screenshots/${name}.png (${differing} pixels differ)`);
});
check(goldens === fs.readdirSync(path.join(root, 'docs/screenshots')).filter((f) => f.endsWith('.png')).length,
      `every golden screen compared (${goldens})`);
check(await closingCardShown(), 'the closing card follows Koniec');
check(await differingPixels(path.join(root, 'docs/screenshots/2-menu.png'), 0) > 100000,
      'the comparison sees a different screen: the intro is not the menu');
const afterScreenshots = desktopRun('screenshots', screenshots, kTable).table;
check(await storedTable() === afterScreenshots, 'the stored table is the one the desktop saves');

// 2. A game to its end: a wrong first answer, back to the menu, Koniec.
// With the three cards of the intro, every picture of the drawer has been
// compared with the desktop's decoding.
// The name comes through the name entry's whole key table: letters,
// Backspace (8), Ctrl-B (2, a space) and Return (13).
const game = 'tick\nclick 300 160\nkey w\nkey e\nkey x\nkey 8\nkey b\nkey 2\nkey k\nkey 13\nclick 150 400\nsnap end\n' +
    'click 320 240\nclick 300 420\n';
const desktopGame = desktopRun('game', 'during-pause move 1 1\nsnap card-2\nduring-pause move 2 2\nsnap card-3\n' + game,
                               afterScreenshots);
await open();
await page.waitForFunction(() => window.shown.length === 3, {timeout: kTimeout});
for (const card of [2, 3]) {
  const differing = await differingPixels(path.join(desktopGame.snaps, `card-${card}.png`), card - 1);
  check(differing === 0, `intro card ${card} as on the desktop (${differing} pixels differ)`);
}
await playScript(game, async (name) => {
  const differing = await differingPixels(path.join(desktopGame.snaps, `${name}.png`));
  check(differing === 0, `the game's end as on the desktop (${differing} pixels differ)`);
});
check(await closingCardShown(), 'the closing card follows a game and Koniec');
check(desktopGame.table.includes('WEB K\n'), 'the desktop table holds the name WEB K');
check(await storedTable() === desktopGame.table, 'the stored table is the one the desktop saves after the game');
const best = 'tick\nclick 300 290\nsnap best\n';
await open();
await playScript(best, async () => {
  const expected = desktopRun('best', best, desktopGame.table).snaps;
  const differing = await differingPixels(path.join(expected, 'best.png'));
  check(differing === 0, `after a reload the best results show the name as on the desktop (${differing} pixels differ)`);
});

// 3. A click during the intro (the best results button) is acted on after it.
const introClick = 'during-pause click 300 290\ntick\nsnap after-intro\n';
await open();
await playScript(introClick, async () => {
  const expected = desktopRun('intro-click', introClick, desktopGame.table).snaps;
  const differing = await differingPixels(path.join(expected, 'after-intro.png'));
  check(differing === 0, `a click during the intro opens the best results after it (${differing} pixels differ)`);
});

// 4. Storage that refuses: IndexedDB throws, as in some private windows.
page = await newPage();
await page.evaluateOnNewDocument(() => {
  IDBFactory.prototype.open = () => { throw new DOMException('storage blocked', 'SecurityError'); };
});
await open();
const noteText = () => page.evaluate(() => {
  const note = document.getElementById('bez-zapisu');
  return note.hidden ? '' : note.textContent;
});
check((await noteText()).includes('wyniki nie zostaną zachowane'), 'blocked storage: the page says results will not be kept');
await playScript('tick\nclose\n', async () => {});
check(await closingCardShown(), 'blocked storage: the game plays, and the page\'s close button ends it with the closing card');
check(await page.evaluate(() => document.getElementById('zapisane').hidden &&
                                document.querySelectorAll('#bez-zapisu:not([hidden])').length === 1),
      'blocked storage: the closing card claims no saved results, the note is there once');

const troubles = consoleLines.filter((line) => /error|abort|warning/i.test(line));
check(troubles.length === 0, `no errors or warnings on the console: ${troubles.join(' / ')}`);
await browser.close();
console.log(failures === 0 ? 'browser test: passed' : `browser test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
