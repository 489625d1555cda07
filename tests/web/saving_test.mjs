// The table in the browser's storage, shared by the page's tabs:
//  1. two tabs that both read the table before either saves keep every
//     result, whichever saves last;
//  2. a save whose file the storage refuses to take is not reported as
//     kept: the closing card says the results were not saved, and the
//     stored table is the old one;
//  3. where the page cannot read the storage's files while the code comes,
//     the program still starts with the stored table.
// Run by tests/web/browser_test.sh (harness/session.mjs).
import { startSession } from './harness/session.mjs';

// Rows below every result a game can give, so that results never push one
// another out of the table.
const kTable = 'ALA\n3\n' + '             \n-1\n'.repeat(9);
// From the menu: a game under `name` lost on its first question, the prize,
// the menu, and the page's close button.
const game = (name) => `tick\nclick 300 160\n${[...name].map((c) => `key ${c}\n`).join('')}key 13\n` +
                       'click 150 400\nclick 320 240\nclose\n';

const session = await startSession();
const {check, desktop} = session;

// 1. Two tabs.
const first = await session.gamePage();
await first.open();
await first.storeTable(kTable);
await first.open();
const second = await session.gamePage();
await second.open();
for (const [tab, name] of [[first, 'aa'], [second, 'bb']]) {
  await tab.page.bringToFront();
  await tab.playSteps(desktop.steps(game(name)));
  check(await tab.closingCardShown(), `tab ${name}: the closing card follows the game`);
}
const both = 'ALA\n3\nAA\n0\nBB\n0\n' + '             \n-1\n'.repeat(7);
check(await second.storedTable() === both, 'two tabs that read the table before either saved keep both results');
const reloaded = await session.gamePage();
await reloaded.open();
check(await reloaded.storedTable() === both, 'a new tab reads both results');

// 2. Storage that takes no more bytes.
const refusing = await session.gamePage();
await refusing.open();
await refusing.page.evaluate(() => {
  const write = FS.write;
  FS.write = function (stream) {
    if (stream.path.startsWith('/zapis/')) throw new FS.ErrnoError(51);  // no space left
    return write.apply(this, arguments);
  };
});
await refusing.playSteps(desktop.steps(game('cc')));
check(await refusing.closingCardShown(), 'a refused save: the closing card follows the game');
check(await refusing.page.evaluate(() => document.getElementById('zapisane').hidden &&
                                         !document.getElementById('niezapisane').hidden),
      'a refused save: the closing card says the results were not saved');
const after = await session.gamePage();
await after.open();
check(await after.storedTable() === both, 'a refused save: the stored table is the one before it');

// 3. The early read refused.
const unread = await session.gamePage();
await unread.page.evaluateOnNewDocument(() => {
  const getAll = IDBObjectStore.prototype.getAll;
  IDBObjectStore.prototype.getAll = function () {
    if (!window.earlyReadRefused) {
      window.earlyReadRefused = true;
      throw new DOMException('refused', 'UnknownError');
    }
    return getAll.apply(this, arguments);
  };
});
await unread.open();
check(await unread.page.evaluate(() => window.earlyReadRefused) && await unread.storedTable() === both,
      'an early read refused: the program starts with the stored table all the same');

await session.finish('saving test');
