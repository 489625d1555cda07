// The drawer fetched as the program needs it, on a first visit:
//  1. by the first picture the page has fetched its code and the files the
//     picture needs (the fonts, vornel.jpg), and nothing else: no other
//     picture, no question, no manifest, no icon; the rest comes during the
//     intro, once each, in the order the screens need it;
//  2. a file slower than the intro is waited for: its screen shows with
//     its picture, as on the desktop, only later;
//  3. a file that never comes (the site has it not; the connection drops
//     on every try) is missing, as from a drawer on disk: the screens are
//     the desktop's without that file, and the program says so in its own
//     words.
// Run by tests/web/browser_test.sh (harness/session.mjs).
import fs from 'node:fs';
import path from 'node:path';

import { holdingSite } from './harness/holding_site.mjs';
import { root, startSession } from './harness/session.mjs';

const session = await startSession();
const {check, desktop, consoleLines} = session;
const kTable = 'ALA\n12\nBARTEK\n9\nZOSIA\n8\nKUBA\n5\nOLA\n4\n' + '             \n0\n'.repeat(5);
const order = fs.readFileSync(path.join(root, 'platform/host/web/drawer_order.txt'), 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('#'));
const beforeMain = order.slice(0, order.indexOf('main'));
const later = order.slice(order.indexOf('main') + 1);
const sites = [];

// The page's files by when they were asked for: [{name, start}], in that
// order, names as the site's paths without the leading slash.
const fetched = (game) => game.page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => ({name: new URL(entry.name).pathname.slice(1), start: entry.startTime}))
    .sort((a, b) => a.start - b.start));

// A first visit on a site of its own, whose files are answered as
// `answers` says (holding_site.mjs).
async function firstVisit(answers = {}) {
  const site = await holdingSite(await session.newSite(), answers);
  sites.push(site);
  const game = await session.gamePage(async () => {}, site);
  await game.open();
  return {game, asked: site.asked};
}

// 1. The order.
{
  const {game} = await firstVisit();
  const firstPicture = await game.page.evaluate(() => Module.drabina.firstPicture);
  await game.playSteps(desktop.steps('tick\n'));
  const files = await fetched(game);
  const before = files.filter((file) => file.start < firstPicture).map((file) => file.name).sort();
  const expected = ['drabina.js', 'drabina.wasm', ...beforeMain.map((name) => `drabina/${name}`)].sort();
  check(JSON.stringify(before) === JSON.stringify(expected),
        `by the first picture the page fetched its code and the first picture's files only (${before.join(', ')})`);
  const drawerLater = files.filter((file) => file.start >= firstPicture && file.name.startsWith('drabina/'))
      .map((file) => file.name.slice('drabina/'.length));
  check(JSON.stringify(drawerLater) === JSON.stringify(later),
        `the rest of the drawer came after it, once each, in the screens' order (${drawerLater.join(', ')})`);
  // Where the engine fetches them at all.
  const extras = files.filter((file) => /manifest|icons\//.test(file.name));
  check(extras.every((file) => file.start >= firstPicture) && (extras.length > 0 || session.engine !== 'chromium'),
        `the manifest and the icons were fetched after the first picture (${extras.map((f) => f.name).join(', ')})`);
  await game.page.close();
}

// 2. Slow files: quillmarsh.jpg comes 3 s after the first picture, when
// the intro wanted it at 1.5 s; menu_wcisniete.jpg, which the menu loads
// after drawing menu.jpg, 8 s after the page asked for it.
{
  const {game} = await firstVisit({'/drabina/grafika/quillmarsh.jpg': {delay: 3000},
                                   '/drabina/grafika/menu_wcisniete.jpg': {delay: 8000}});
  await game.page.evaluate(() => {
    const draw = Module.drabina.draw;
    Module.drabina.draw = function () {
      if (!window.secondPictureAt) window.secondPictureAt = performance.now();
      return draw.apply(this, arguments);
    };
  });
  await game.waitFrames(3);
  const cards = desktop.run('slow', 'during-pause move 1 1\nsnap card-2\nduring-pause move 2 2\nsnap card-3\n' +
                            'tick\nsnap menu\n', kTable).snaps;
  const differing = await game.differingPixels(path.join(cards, 'card-2.png'), 1);
  check(differing === 0, `the intro's second picture, slower than the intro, shows when it has come (${differing} ` +
                         'pixels differ)');
  const [first, second] = await game.page.evaluate(() => [Module.drabina.firstPicture, window.secondPictureAt]);
  await game.playSteps(desktop.steps('tick\nsnap menu\n'), async () => {
    const menu = await game.differingPixels(path.join(cards, 'menu.png'));
    check(menu === 0, `the menu waited for its button sheet and shows as on the desktop (${menu} pixels differ)`);
  });
  check(second - first >= 3000, `the second picture was drawn once it had come, ${(second - first).toFixed(0)} ms after ` +
                                'the first');
  await game.page.close();
}

// 3. Files that never come.
{
  const {game, asked} = await firstVisit({'/drabina/grafika/quillmarsh.jpg': {status: 404},
                                          '/drabina/grafika/tytulowa.jpg': {drop: true}});
  const expected = desktop.run('missing', 'tick\nsnap menu\n', kTable,
                               {without: ['grafika/quillmarsh.jpg', 'grafika/tytulowa.jpg']}).snaps;
  await game.waitFrames(2);
  const differing = await game.differingPixels(path.join(expected, 'menu.png'), 1);
  check(differing === 0, `without the intro's two cards the next screen drawn is the menu, as on the desktop ` +
                         `(${differing} pixels differ)`);
  await game.playSteps(desktop.steps('tick\nclose\n'));
  await game.closingCardShown();
  const said = consoleLines.join('\n');
  check(said.includes('Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/quillmarsh.jpg' +
                      'Wystąpił błąd podczas wczytywania rysunku PROGDIR:grafika/tytulowa.jpg'),
        'the program says it could not load the two pictures, in its own words');
  const [notThere, dropped] = ['/drabina/grafika/quillmarsh.jpg', '/drabina/grafika/tytulowa.jpg'].map((f) => asked.get(f));
  // Both are asked for by the service worker too, when it tries to keep the set.
  check(dropped >= notThere + 2, `a file whose connection drops is asked for again, one the site has not is not ` +
                                 `(${dropped} and ${notThere} times)`);
  await game.page.close();
}

// The browser's own word on each file refused, not the page's.
for (let i = consoleLines.length - 1; i >= 0; i--) {
  if (/Failed to load resource|quillmarsh|tytulowa/.test(consoleLines[i]) &&
      !/rysunku/.test(consoleLines[i])) consoleLines.splice(i, 1);
}
for (const site of sites) await site.close();
await session.finish('drawer test');
