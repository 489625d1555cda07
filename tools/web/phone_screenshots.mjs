// Pictures of the page on a phone as Chromium emulates one, held upright
// and sideways: the menu, the name screen with the phone keyboard's field
// focused and a name typed, and the first question. The README shows them.
//   tools/web/build.sh && node tools/web/phone_screenshots.mjs [BUILD_DIR] [OUT_DIR]
// (defaults build-web/ and docs/screenshots/phone/).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium } from '../../tests/web/harness/chromium.mjs';
import { GamePage } from '../../tests/web/harness/game_page.mjs';
import { emulatePhone, kSideways, kUpright, PhoneKeyboard } from '../../tests/web/harness/phone.mjs';
import { serve } from '../../tests/web/harness/server.mjs';
import { kClock, root } from '../../tests/web/harness/session.mjs';

const build = process.argv[2] || path.join(root, 'build-web');
const out = process.argv[3] || path.join(root, 'docs/screenshots/phone');
fs.mkdirSync(out, {recursive: true});
const server = await serve(build);
const chromium = await launchChromium(fs.mkdtempSync(path.join(os.tmpdir(), 'drabina-phone-')), (error) => {
  throw error;
});

for (const [held, viewport] of [['upright', kUpright], ['sideways', kSideways]]) {
  const page = await chromium.newPage();
  await emulatePhone(page, viewport);
  const game = new GamePage(page, `${server.url}?zegar=${kClock}`);
  game.touch = true;
  await game.open();
  const shot = (what) => page.screenshot({path: path.join(out, `${held}-${what}.jpg`), type: 'jpeg', quality: 85});
  // The intro's last card gives way to the menu at the next tick.
  await game.waitState([2]);
  await new Promise((done) => setTimeout(done, 120));
  await game.waitState([2]);
  await shot('menu');
  await page.touchscreen.tap(...await game.canvasPoint(300, 160));
  await page.waitForSelector('#imie');
  await game.waitState([2]);
  await new PhoneKeyboard(page).insert('zosia');
  await page.waitForFunction(() => document.getElementById('imie').value === 'zosia');
  await game.waitState([2]);
  await shot('name');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => /^Pytanie 1 /.test(document.getElementById('opis-naglowek').textContent));
  await game.waitState([2]);
  await shot('question');
  await page.close();
}
await chromium.browser.close();
await server.close();
console.log(`phone screenshots in ${out}`);
