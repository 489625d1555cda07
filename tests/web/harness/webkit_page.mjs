// A page of WebKit's MiniBrowser, one window of a WebDriver session, with
// the part of puppeteer's Page the tests use: scripts run in the page as
// functions with their arguments, waits, keys, the mouse, a finger, the
// screen. Scripts to run before the page's own and the page's console go
// through the harness's script in the page (page_console.js), whose lines
// every call here takes and hands to `onLines`.
const kKeys = {Enter: '\uE007', Backspace: '\uE003', Tab: '\uE004', Escape: '\uE00C', Delete: '\uE017',
               Control: '\uE009', Shift: '\uE008', Space: ' '};
const kButtons = {left: 0, middle: 1, right: 2};
const kSlice = 5000;  // one wait's longest script, well within the driver's script timeout

const kRun = `
  const done = arguments[arguments.length - 1];
  const take = () => (window.drabinaHarnessTake ? window.drabinaHarnessTake() : []);
  const [source, args] = arguments;
  Promise.resolve().then(() => (0, eval)('(' + source + ')')(...args)).then(
      (value) => done({json: JSON.stringify(value), lines: take()}),
      (error) => done({error: String(error && error.stack || error), lines: take()}));`;

function keyOf(name) {
  return kKeys[name] || name;
}

export class WebKitPage {
  // `windows` switches the driver to a page's window (webkit.mjs).
  constructor(driver, handle, windows, onLines) {
    Object.assign(this, {driver, handle, windows, onLines});
    this.before = [];
    this.pointer = [0, 0];
    this.keyboard = {
      down: (key) => this.actions([{type: 'key', id: 'keys', actions: [{type: 'keyDown', value: keyOf(key)}]}]),
      up: (key) => this.actions([{type: 'key', id: 'keys', actions: [{type: 'keyUp', value: keyOf(key)}]}]),
      press: (key) => this.actions([{type: 'key', id: 'keys', actions: [{type: 'keyDown', value: keyOf(key)},
                                                                         {type: 'keyUp', value: keyOf(key)}]}]),
      type: async (text) => {
        for (const c of text) await this.keyboard.press(c);
      },
    };
    this.mouse = {
      move: (x, y) => {
        this.pointer = [Math.round(x), Math.round(y)];
        return this.actions([this.mouseActions([this.pointerAt()])]);
      },
      down: ({button = 'left'} = {}) => this.actions([this.mouseActions([{type: 'pointerDown', button: kButtons[button]}])]),
      up: ({button = 'left'} = {}) => this.actions([this.mouseActions([{type: 'pointerUp', button: kButtons[button]}])]),
    };
    this.touchscreen = {
      tap: (x, y) => {
        this.pointer = [Math.round(x), Math.round(y)];
        return this.actions([{type: 'pointer', id: 'finger', parameters: {pointerType: 'touch'},
                              actions: [this.pointerAt(), {type: 'pointerDown', button: 0},
                                        {type: 'pointerUp', button: 0}]}]);
      },
    };
  }

  pointerAt() {
    return {type: 'pointerMove', origin: 'viewport', x: this.pointer[0], y: this.pointer[1], duration: 0};
  }

  mouseActions(actions) {
    return {type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions};
  }

  async actions(actions) {
    await this.windows.focus(this);
    await this.driver.actions(actions);
  }

  async evaluate(fn, ...args) {
    await this.windows.focus(this);
    const result = await this.driver.executeAsync(kRun, [fn.toString(), args]);
    this.onLines(result.lines);
    if (result.error !== undefined) throw new Error(`in the page: ${result.error}`);
    return result.json === undefined ? undefined : JSON.parse(result.json);
  }

  // Waits in slices, each one script polling in the page, so that a wait
  // outlives the driver's script timeout and a reload in between.
  async waitForFunction(fn, {timeout = 30000, polling = 16} = {}, ...args) {
    const end = Date.now() + timeout;
    const poll = async (source, every, slice, given) => {
      const test = (0, eval)('(' + source + ')');
      const until = performance.now() + slice;
      for (;;) {
        if (await test(...given)) return true;
        if (performance.now() > until) return false;
        await new Promise((next) => setTimeout(next, every === 'raf' ? 16 : every));
      }
    };
    for (;;) {
      const left = end - Date.now();
      let met = false;
      try {
        met = await this.evaluate(poll, fn.toString(), polling, Math.max(0, Math.min(kSlice, left)), args);
      } catch (error) {
        if (!error.webdriver) throw error;  // the page went while its script ran: try the next one
      }
      if (met) return;
      if (Date.now() >= end) throw new Error(`waiting for ${fn.toString().slice(0, 200)}: timed out after ${timeout} ms`);
    }
  }

  // Runs `fn` with its arguments before the page's own scripts, on every
  // load of this page from the next on.
  evaluateOnNewDocument(fn, ...args) {
    this.before.push(`(${fn.toString()})(...${JSON.stringify(args)})`);
  }

  async goto(url) {
    await this.windows.focus(this);
    if (this.before.length > 0) {
      // The scripts wait in the tab's session storage of the page's origin.
      const origin = new URL(url).origin;
      const here = await this.evaluate(() => location.origin).catch(() => null);
      if (here !== origin) await this.driver.call('POST', '/url', {url: `${origin}/drabina-harness-blank`});
      await this.evaluate((scripts) => sessionStorage.setItem('drabina-harness-console-before', scripts),
                          JSON.stringify(this.before));
    }
    await this.driver.call('POST', '/url', {url});
    await this.evaluate(() => null);  // the console of the load
  }

  $eval(selector, fn, ...args) {
    return this.evaluate((s, source, given) => (0, eval)('(' + source + ')')(document.querySelector(s), ...given),
                         selector, fn.toString(), args);
  }

  $$eval(selector, fn, ...args) {
    return this.evaluate((s, source, given) =>
      (0, eval)('(' + source + ')')([...document.querySelectorAll(s)], ...given), selector, fn.toString(), args);
  }

  // An element's handle: its box, as the page lays it out now.
  async $(selector) {
    const found = await this.evaluate((s) => document.querySelector(s) !== null, selector);
    if (!found) return null;
    return {
      boundingBox: () => this.evaluate((s) => {
        const box = document.querySelector(s).getBoundingClientRect();
        return {x: box.x, y: box.y, width: box.width, height: box.height};
      }, selector),
    };
  }

  async click(selector) {
    const [x, y] = await this.evaluate((s) => {
      const element = document.querySelector(s);
      element.scrollIntoView({block: 'center'});
      const box = element.getBoundingClientRect();
      return [box.x + box.width / 2, box.y + box.height / 2];
    }, selector);
    await this.mouse.move(x, y);
    await this.mouse.down();
    await this.mouse.up();
  }

  // The window's picture, or the part of it in `clip`, as PNG in base64.
  async screenshot({clip, encoding} = {}) {
    if (encoding !== 'base64') throw new Error('screenshots come in base64 only');
    await this.windows.focus(this);
    const whole = await this.driver.call('GET', '/screenshot');
    if (!clip) return whole;
    return this.evaluate(async (png, {x, y, width, height}) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const canvas = document.createElement('canvas');
      canvas.width = Math.max(1, Math.round(width));
      canvas.height = Math.max(1, Math.round(height));
      canvas.getContext('2d').drawImage(bitmap, Math.round(x), Math.round(y), canvas.width, canvas.height, 0, 0,
                                        canvas.width, canvas.height);
      return canvas.toDataURL('image/png').split(',')[1];
    }, whole, clip);
  }

  bringToFront() {
    return this.windows.focus(this);
  }

  close() {
    return this.windows.close(this);
  }
}
