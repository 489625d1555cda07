// The game's page in any engine, played as the headless host plays a replay
// script: each input when the game next waits for input (or pauses, for
// during-pause steps), each snap the frame at the first wait after the
// input before it. Frames are compared with PNG files in the page, pixel
// for pixel. The page's side of the host (platform/host/web/) tells
// its state in Module.drabina.state: 0 runs, 1 pauses, 2 waits for input,
// 3 has ended.
import fs from 'node:fs';

const kTimeout = 60000;
const kNamedKeys = {13: 'Enter', 8: 'Backspace', 9: 'Tab', 27: 'Escape', 127: 'Delete', 32: ' '};
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

export class GamePage {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.touch = false;  // clicks are taps
  }

  // Loads the game and waits for its first picture. A watcher keeps the
  // first three frames drawn and takes the snap frame when armed.
  async open() {
    await this.page.goto(this.url);
    await this.page.waitForFunction(() => window.Module && Module.drabina && Module.drabina.pictures > 0,
                                    {timeout: kTimeout});
    await this.page.evaluate(() => {
      const host = Module.drabina;
      const sleep = host.sleep, wake = host.wake, draw = host.draw;
      const frame = () => document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480);
      window.shown = [frame()];
      host.draw = function () {
        const result = draw.apply(this, arguments);
        if (window.shown.length < 3) window.shown.push(frame());
        return result;
      };
      window.snapAfter = 0;  // input events still to come before the snap
      window.snapWanted = false;
      window.snapped = null;
      host.wake = function () {
        // Input during a pause does not end it, so the frame is the one to
        // snap until the pause ends.
        if (window.snapAfter > 0 && --window.snapAfter === 0) {
          if (host.state === 1) window.snapped = frame();
          else window.snapWanted = true;
        }
        return wake.apply(this, arguments);
      };
      host.sleep = function () {
        if (window.snapWanted) {
          window.snapWanted = false;
          window.snapped = frame();
        }
        return sleep.apply(this, arguments);
      };
    });
  }

  waitState(states) {
    return this.page.waitForFunction((s) => s.includes(Module.drabina.state), {timeout: kTimeout, polling: 5},
                                     states);
  }

  // The snap is taken at the first wait after `events` more input events.
  arm(events) {
    return this.page.evaluate((n) => { window.snapped = null; window.snapAfter = n; }, events);
  }

  async canvasPoint(x, y) {
    const box = await (await this.page.$('#canvas')).boundingBox();
    return [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
  }

  // One step; true when it was input.
  async play(step, lastWasInput) {
    const page = this.page;
    if (step.command === 'snap') {
      if (lastWasInput) {
        await page.waitForFunction(() => window.snapped !== null, {timeout: kTimeout, polling: 5});
      } else {
        await page.evaluate(() => {
          window.snapped = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480);
        });
      }
      return false;
    }
    await this.waitState(step.duringPause ? [1] : [2]);
    switch (step.command) {
      case 'tick':
        for (let i = 0; i < step.count; i++) {
          await pause(120);
          await this.waitState([2]);
        }
        return false;
      case 'move':
        await this.arm(1);
        await page.mouse.move(...await this.canvasPoint(step.x, step.y));
        return true;
      case 'click':
        if (this.touch) {
          await this.arm(2);  // the finger's landing and its lifting
          await page.touchscreen.tap(...await this.canvasPoint(step.x, step.y));
          return true;
        }
      // fall through
      case 'rclick': {
        if (this.touch) throw new Error('a tap has no right button');
        await page.mouse.move(...await this.canvasPoint(step.x, step.y));
        await this.arm(2);
        const button = step.command === 'click' ? 'left' : 'right';
        await page.mouse.down({button});
        await page.mouse.up({button});
        return true;
      }
      case 'key':
        if (step.code >= 1 && step.code <= 26 && !kNamedKeys[step.code]) {
          await page.keyboard.down('Control');
          await this.arm(1);
          await page.keyboard.press(String.fromCharCode(96 + step.code));
          await page.keyboard.up('Control');
        } else {
          await this.arm(1);
          await page.keyboard.press(kNamedKeys[step.code] || String.fromCharCode(step.code));
        }
        return true;
      case 'close':
        await this.arm(1);
        await page.click('#zamknij');
        return true;
      default:
        throw new Error(`no way to play the script command ${step.command}`);
    }
  }

  // Plays the steps; `onSnap(name)` runs when each snap is taken.
  async playSteps(steps, onSnap = async () => {}) {
    let lastWasInput = false;
    for (const step of steps) {
      lastWasInput = await this.play(step, lastWasInput);
      if (step.command === 'snap') await onSnap(step.name);
    }
  }

  // Pixels of the last snap (or of the nth frame shown) that differ from a
  // PNG's; -1 when the PNG is not 640 × 480.
  differingPixels(pngFile, shown = -1) {
    const png = fs.readFileSync(pngFile).toString('base64');
    return this.page.evaluate(async (base64, shown) => {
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

  // Waits until the first `count` frames have been drawn.
  waitFrames(count) {
    return this.page.waitForFunction((n) => window.shown.length >= n, {timeout: kTimeout}, count);
  }

  // The table as the browser's storage holds it, or null: read from
  // IndexedDB itself, as emscripten's IDBFS stored it and storage.js does.
  storedTable() {
    return this.page.evaluate(() => new Promise((done) => {
      const opening = indexedDB.open('/zapis', 21);
      opening.onsuccess = () => {
        const database = opening.result;
        const got = database.transaction('FILE_DATA').objectStore('FILE_DATA').get('/zapis/higscore.dat');
        got.onsuccess = () => {
          database.close();
          done(got.result ? new TextDecoder('latin1').decode(got.result.contents) : null);
        };
        got.onerror = () => done(null);
      };
      opening.onerror = () => done(null);
    }));
  }

  // Writes the table into the browser's storage as IDBFS stored a file,
  // and waits until it is kept. The page reads it at its next load.
  storeTable(table) {
    return this.page.evaluate((text) => new Promise((done, fail) => {
      const opening = indexedDB.open('/zapis', 21);
      opening.onsuccess = () => {
        const database = opening.result;
        const writing = database.transaction('FILE_DATA', 'readwrite');
        const contents = Uint8Array.from(text, (c) => c.charCodeAt(0));
        writing.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 0o100666, contents}, '/zapis/higscore.dat');
        writing.oncomplete = () => {
          database.close();
          done();
        };
        writing.onabort = () => fail(writing.error);
      };
      opening.onerror = () => fail(opening.error);
    }), table);
  }

  // Whether the closing card replaced the game once the program ended.
  async closingCardShown() {
    await this.page.waitForFunction(() => Module.drabina.state === 3, {timeout: kTimeout});
    return this.page.evaluate(() => !document.getElementById('koniec').hidden &&
                                    document.getElementById('gra').hidden);
  }
}
