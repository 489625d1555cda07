// The browser build played in headless Chromium, checked against the
// desktop frame for frame:
//  1. tools/screenshots.replay's input gives the screens in docs/screenshots/,
//     pixel for pixel;
//  2. a game played to its end keeps the player's name over a reload, and
//     the best results show it as the desktop does for the same input;
//  3. a click during the intro is acted on after it;
//  4. with the browser's storage blocked the game plays, and the page says
//     once that results will not be kept;
// and the page's text, kept back at the start, shows with the first picture.
// Run by tests/web/browser_test.sh (harness/session.mjs).
import fs from 'node:fs';
import path from 'node:path';

import { root, startSession } from './harness/session.mjs';

// The golden screens' table (tests/scenario/golden_screens_test.cpp).
const kTable = 'ALA\n12\nBARTEK\n9\nZOSIA\n8\nKUBA\n5\nOLA\n4\n' + '             \n0\n'.repeat(5);

const session = await startSession();
const {check, desktop} = session;
const game = await session.gamePage();

// 1. The screenshots. The golden screens' table goes into the page's storage first.
await game.open();
check(await game.page.evaluate(() => ['header', 'footer', '.przyciski'].every((part) =>
  getComputedStyle(document.querySelector(part)).display !== 'none')), 'the page\'s text shows once the first picture does');
await game.storeTable(kTable);
await game.open();
const screenshots = fs.readFileSync(path.join(root, 'tools/screenshots.replay'), 'utf8');
let goldens = 0;
await game.playSteps(desktop.steps(screenshots), async (name) => {
  goldens++;
  const differing = await game.differingPixels(path.join(root, 'docs/screenshots', `${name}.png`));
  check(differing === 0, `screen ${name} equals docs/screenshots/${name}.png (${differing} pixels differ)`);
});
check(goldens === fs.readdirSync(path.join(root, 'docs/screenshots')).filter((f) => f.endsWith('.png')).length,
      `every golden screen compared (${goldens})`);
check(await game.closingCardShown(), 'the closing card follows Koniec');
check(await game.differingPixels(path.join(root, 'docs/screenshots/2-menu.png'), 0) > 100000,
      'the comparison sees a different screen: the intro is not the menu');
const afterScreenshots = desktop.run('screenshots', screenshots, kTable).table;
check(await game.storedTable() === afterScreenshots, 'the stored table is the one the desktop saves');

// 2. A game to its end: a wrong first answer, back to the menu, Koniec.
// With the three cards of the intro, every picture of the drawer has been
// compared with the desktop's decoding.
// The name comes through the name entry's whole key table: letters,
// Backspace (8), Ctrl-B (2, a space) and Return (13).
const played = 'tick\nclick 300 160\nkey w\nkey e\nkey x\nkey 8\nkey b\nkey 2\nkey k\nkey 13\nclick 150 400\nsnap end\n' +
    'click 320 240\nclick 300 420\n';
const desktopGame = desktop.run('game', 'during-pause move 1 1\nsnap card-2\nduring-pause move 2 2\nsnap card-3\n' + played,
                                afterScreenshots);
await game.open();
await game.waitFrames(3);
for (const card of [2, 3]) {
  const differing = await game.differingPixels(path.join(desktopGame.snaps, `card-${card}.png`), card - 1);
  check(differing === 0, `intro card ${card} as on the desktop (${differing} pixels differ)`);
}
await game.playSteps(desktop.steps(played), async (name) => {
  const differing = await game.differingPixels(path.join(desktopGame.snaps, `${name}.png`));
  check(differing === 0, `the game's end as on the desktop (${differing} pixels differ)`);
});
check(await game.closingCardShown(), 'the closing card follows a game and Koniec');
check(desktopGame.table.includes('WEB K\n'), 'the desktop table holds the name WEB K');
check(await game.storedTable() === desktopGame.table, 'the stored table is the one the desktop saves after the game');
const best = 'tick\nclick 300 290\nsnap best\n';
await game.open();
await game.playSteps(desktop.steps(best), async () => {
  const expected = desktop.run('best', best, desktopGame.table).snaps;
  const differing = await game.differingPixels(path.join(expected, 'best.png'));
  check(differing === 0, `after a reload the best results show the name as on the desktop (${differing} pixels differ)`);
});

// 3. A click during the intro (the best results button) is acted on after it.
const introClick = 'during-pause click 300 290\ntick\nsnap after-intro\n';
await game.open();
await game.playSteps(desktop.steps(introClick), async () => {
  const expected = desktop.run('intro-click', introClick, desktopGame.table).snaps;
  const differing = await game.differingPixels(path.join(expected, 'after-intro.png'));
  check(differing === 0, `a click during the intro opens the best results after it (${differing} pixels differ)`);
});

// 4. Storage that refuses: IndexedDB throws, as in some private windows.
const blocked = await session.gamePage((page) => page.evaluateOnNewDocument(() => {
  IDBFactory.prototype.open = () => { throw new DOMException('storage blocked', 'SecurityError'); };
}));
await blocked.open();
const noteText = () => blocked.page.evaluate(() => {
  const note = document.getElementById('bez-zapisu');
  return note.hidden ? '' : note.textContent;
});
check((await noteText()).includes('wyniki nie zostaną zachowane'), 'blocked storage: the page says results will not be kept');
await blocked.playSteps(desktop.steps('tick\nclose\n'));
check(await blocked.closingCardShown(),
      'blocked storage: the game plays, and the page\'s close button ends it with the closing card');
check(await blocked.page.evaluate(() => document.getElementById('zapisane').hidden &&
                                        document.querySelectorAll('#bez-zapisu:not([hidden])').length === 1),
      'blocked storage: the closing card claims no saved results, the note is there once');

await session.finish('browser test');
