// WebKit: Debian's WebKitWebDriver driving MiniBrowser (webkit2gtk-driver,
// libwebkit2gtk-4.1-0) on the X display the caller gives (DISPLAY; Xvfb in
// browser_test.sh). With no window manager the keyboard's focus is the
// window under the pointer, which stays in the screen's middle: the
// screen must be small enough for the windows, at its corner, to hold it
// (kViewport with the window's bars). MiniBrowser makes a session only when started with
// --automation. Each page is a window of its own: a second tab is a hidden
// page where input actions never return. The driver reads no console, so
// the page served is the build with the harness's script put first into
// index.html (page_console.js) and its service worker stamped anew.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { WebDriver } from './webdriver.mjs';
import { WebKitPage } from './webkit_page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const kViewport = {width: 1400, height: 1200};

function freePort() {
  return new Promise((given) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => given(port));
    });
  });
}

// The build as WebKit's pages are served it: a copy with the console's
// script first in the page.
export function instrumentedBuild(build, work) {
  const copy = fs.mkdtempSync(path.join(work, 'webkit-build-'));
  fs.cpSync(build, copy, {recursive: true});
  const page = path.join(copy, 'index.html');
  const script = fs.readFileSync(path.join(here, 'page_console.js'), 'utf8');
  const html = fs.readFileSync(page, 'utf8');
  const at = html.indexOf('<meta charset="utf-8">\n') + '<meta charset="utf-8">\n'.length;
  fs.writeFileSync(page, `${html.slice(0, at)}<script>\n${script}</script>\n${html.slice(at)}`);
  execFileSync('python3', [path.join(root, 'tools/web/stamp_service_worker.py'), copy], {stdio: 'ignore'});
  execFileSync('node', [path.join(root, 'tools/web/precompress.mjs'), copy], {stdio: 'ignore'});
  return copy;
}

// Gives {newPage, consoleLines, version, close}, as the other engines'
// launchers do.
export async function launchWebKit(work, onPageError) {
  if (!process.env.DISPLAY) throw new Error('WebKit needs an X display: run the tests through tests/web/browser_test.sh');
  const port = await freePort();
  const process_ = spawn('WebKitWebDriver', [`--port=${port}`], {stdio: ['ignore', 'ignore', 'pipe']});
  // The driver outlives a test that throws unless ended with it; MiniBrowser ends with the driver.
  process.on('exit', () => process_.kill());
  let driverErrors = '';
  process_.stderr.on('data', (bytes) => { driverErrors += bytes; });
  const driver = new WebDriver(`http://127.0.0.1:${port}`);
  for (let tries = 0; ; tries++) {
    try {
      await driver.call('GET', '/status');
      break;
    } catch {
      if (tries === 100) throw new Error(`WebKitWebDriver did not start: ${driverErrors}`);
      await new Promise((next) => setTimeout(next, 100));
    }
  }
  const capabilities = await driver.start({
    'browserName': 'MiniBrowser',
    'webkitgtk:browserOptions': {binary: kMiniBrowser, args: ['--automation']},
  });
  await driver.call('POST', '/timeouts', {script: 60000});

  const consoleLines = [];
  const onLines = (lines) => {
    for (const [kind, text] of lines || []) {
      if (kind === 'error') onPageError(new Error(text));
      else consoleLines.push(text);
    }
  };
  const pages = [];
  let current = null;  // the page whose window the driver's commands go to
  const unused = [await driver.call('GET', '/window')];  // the session's first window
  const windows = {
    async focus(page) {
      if (current === page) return;
      await driver.call('POST', '/window', {handle: page.handle});
      current = page;
    },
    async close(page) {
      await windows.focus(page);
      await page.evaluate(() => null).catch(() => {});  // its last console lines
      // The session ends with its last window: a blank one stays for the next page.
      if (pages.length === 1 && unused.length === 0) {
        unused.push((await driver.call('POST', '/window/new', {type: 'window'})).handle);
      }
      await driver.call('DELETE', '/window');
      pages.splice(pages.indexOf(page), 1);
      current = null;
      // The driver acts on no window until told of one: a new one is made from a window that is there.
      const left = pages[0] ? pages[0].handle : unused[unused.length - 1];
      if (left) await driver.call('POST', '/window', {handle: left});
    },
  };
  // The window's inner size: the window's own bars take what the viewport lacks.
  async function sized(page) {
    await driver.call('POST', '/window/rect', kViewport);
    const inner = await page.evaluate(() => [innerWidth, innerHeight]);
    await driver.call('POST', '/window/rect', {width: 2 * kViewport.width - inner[0],
                                               height: 2 * kViewport.height - inner[1]});
  }
  async function newPage() {
    const handle = unused.pop() || (await driver.call('POST', '/window/new', {type: 'window'})).handle;
    const page = new WebKitPage(driver, handle, windows, onLines);
    pages.push(page);
    await windows.focus(page);
    await sized(page);
    return page;
  }
  return {
    newPage,
    consoleLines,
    version: `MiniBrowser/${capabilities.browserVersion}`,
    async close() {
      for (const page of pages) await page.evaluate(() => null).catch(() => {});
      await driver.end().catch(() => {});
      process_.kill();
    },
  };
}
