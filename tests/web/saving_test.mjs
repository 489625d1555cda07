// The table in the browser's storage, shared by the page's tabs:
//  1. a result is stored on the end screen: a tab closed, loaded again or
//     led away there keeps it;
//  2. two tabs saving at once take turns: while the first tab's store is
//     held back the second's save waits, and both results are kept, with
//     Web Locks and with the page's own lock where it has none; the closing
//     card says the results are saved;
//  3. a storage that refuses the write (full: the transaction's abort) or
//     never answers: the save ends within seconds, the page says so under
//     the game and through the live region, the game goes on, another tab's
//     save goes ahead, the stored table is the old one; a later save that
//     is kept makes good, else the closing card says the results were not
//     saved;
//  4. no IndexedDB, or one that fails to open: the page says so at the
//     start, the game plays, the closing card says not saved;
//  5. a save whose file the program cannot write is not reported as kept;
//  6. where the page cannot read the storage's files while the code comes,
//     the program still starts with the stored table.
// Run by tests/web/browser_test.sh (harness/session.mjs).
import { meddle } from './harness/storage_faults.mjs';
import { startSession } from './harness/session.mjs';

// Rows below every result a game can give, so that results never push one
// another out of the table.
const kRows = (count) => '             \n-1\n'.repeat(count);
const kTable = 'ALA\n3\n' + kRows(9);
// From the menu: a game under `name` lost on its first question, which
// ends on the prize, where the result is saved; then the menu and the
// page's close button.
const toEnd = (name) => `tick\nclick 300 160\n${[...name].map((c) => `key ${c}\n`).join('')}key 13\nclick 150 400\n`;
const kLeave = 'click 320 240\nclose\n';
const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const kSaysWithin = 5000;  // a few seconds: the storage's part of a turn and more

const session = await startSession();
const {check, desktop} = session;

// What the page says of its saves: the note under the game and the live region.
const saying = (tab) => tab.page.evaluate(() => ({
  note: !document.getElementById('zapis-nieudany').hidden,
  said: document.getElementById('komunikaty').textContent,
}));
const cardSays = (tab) => tab.page.evaluate(() => ({
  saved: !document.getElementById('zapisane').hidden,
  notSaved: !document.getElementById('niezapisane').hidden,
}));
async function storedNow() {
  const reader = await session.gamePage();
  await reader.open();
  const table = await reader.storedTable();
  await reader.page.close();
  return table;
}
const row = (name) => `${name.toUpperCase()}\n0\n`;

// 1. Stored on the end screen, however the tab is left there.
const stored = await session.gamePage();
await stored.open();
await stored.storeTable(kTable);
for (const [how, leave] of [['closed', (tab) => tab.page.close()],
                           ['loaded again', (tab) => tab.page.goto(tab.url)],
                           ['led away', (tab) => tab.page.goto('about:blank')]]) {
  const tab = await session.gamePage();
  await tab.open();
  const name = {closed: 'ca', 'loaded again': 'cb', 'led away': 'cc'}[how];
  await tab.playSteps(desktop.steps(toEnd(name)));
  await tab.waitState([2]);  // the prize, the save done
  await leave(tab);
  const table = await storedNow();
  check(table !== null && table.includes(row(name)), `a tab ${how} on the prize keeps its result`);
  if (how !== 'closed') await tab.page.close();
}
await stored.page.close();

// 2. Two tabs at once, each having read the table before either saves.
for (const [what, prepare] of [['Web Locks', async () => {}],
                               ['no Web Locks', (page) => page.evaluateOnNewDocument(() => {
                                 Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined});
                               })]]) {
  const reset = await session.gamePage();
  await reset.open();
  await reset.storeTable(kTable);
  await reset.page.close();
  const first = await session.gamePage(prepare), second = await session.gamePage(prepare);
  await first.open();
  await second.open();
  check(await first.page.evaluate(() => !navigator.locks) === (what === 'no Web Locks'), `${what}: as the page sees it`);
  // The second waits on its name screen, so that its save follows the
  // first's at once: the first's turn lasts a few seconds at most.
  const secondsGame = toEnd('bb').split('key 13\n');
  await second.page.bringToFront();
  await second.playSteps(desktop.steps(secondsGame[0]));
  await meddle(first, 'hold');
  await first.page.bringToFront();
  await first.playSteps(desktop.steps(toEnd('aa')));
  await first.page.waitForFunction(() => window.writesHeld > 0, {timeout: 60000});
  await second.page.bringToFront();
  await second.playSteps(desktop.steps('key 13\n' + secondsGame[1]));
  // Its save has begun: it asks for the lock, or, with no lock to ask
  // for, would be over within this time had it not waited.
  if (what === 'Web Locks') {
    await second.page.waitForFunction(async () => (await navigator.locks.query()).pending.length > 0,
                                      {timeout: 2000, polling: 20}).catch(() => {});
  }
  await pause(500);
  await first.page.evaluate(() => window.letWritesGo());
  for (const [tab, name] of [[first, 'aa'], [second, 'bb']]) {
    await tab.page.bringToFront();
    await tab.playSteps(desktop.steps(kLeave));
    check(await tab.closingCardShown(), `${what}, tab ${name}: the closing card follows the game`);
    const card = await cardSays(tab);
    check(card.saved && !card.notSaved, `${what}, tab ${name}: the closing card says the results are saved`);
  }
  const both = 'ALA\n3\nAA\n0\nBB\n0\n' + kRows(7);
  check(await storedNow() === both, `${what}: two tabs saving at once keep both results`);
  await first.page.close();
  await second.page.close();
}

// 3. A storage that refuses, and one that never answers.
const refusals = [['a full storage', 'abort'], ['a storage that never answers', 'never']];
for (const [what, how] of refusals) {
  const reset = await session.gamePage();
  await reset.open();
  await reset.storeTable(kTable);
  await reset.page.close();
  const tab = await session.gamePage();
  await tab.open();
  // A full storage aborts the write's transaction (Chromium's
  // QuotaExceededError); the page's own abort stands for it in every engine,
  // as no engine's driver here sets a quota the storage heeds.
  await meddle(tab, how);
  await tab.page.bringToFront();
  await tab.playSteps(desktop.steps(toEnd('da')));
  const began = Date.now();
  await tab.page.waitForFunction(() => !document.getElementById('zapis-nieudany').hidden, {timeout: 60000})
    .catch(() => {});
  const took = Date.now() - began;
  const said = await saying(tab);
  check(said.note && took < kSaysWithin, `${what}: the page says within seconds that the result was not saved (${took} ms)`);
  check(said.said.includes('Nie udało się zapisać wyniku'), `${what}: the live region says so too`);
  await tab.waitState([2]);
  check(true, `${what}: the game goes on to wait on the prize`);
  // Another tab's save goes ahead: the lock was let go.
  const other = await session.gamePage();
  await other.open();
  await other.playSteps(desktop.steps(toEnd('db')));
  await other.waitState([2]);
  const after = await storedNow();
  check(after === 'ALA\n3\nDB\n0\n' + kRows(8), `${what}: another tab's save goes ahead, and the stored table lost nothing`);
  await other.page.close();
  if (how === 'abort') {
    // A later save that is kept takes the refused result along.
    await tab.page.evaluate(() => window.letWritesGo());
    await tab.page.bringToFront();
    await tab.playSteps(desktop.steps('click 320 240\n' + toEnd('dc').slice('tick\n'.length)));
    await tab.page.waitForFunction(() => document.getElementById('zapis-nieudany').hidden, {timeout: 60000})
      .catch(() => {});
    const made = await saying(tab);
    check(!made.note && made.said.includes('Wyniki zostały zapisane'), `${what}, then a kept save: the page says the results are saved`);
    await tab.playSteps(desktop.steps(kLeave));
    check(await tab.closingCardShown(), `${what}, then a kept save: the closing card follows`);
    const card = await cardSays(tab);
    check(card.saved && !card.notSaved, `${what}, then a kept save: the closing card says the results are saved`);
    check(await storedNow() === 'ALA\n3\nDB\n0\nDA\n0\nDC\n0\n' + kRows(6),
          `${what}, then a kept save: the refused result is stored with the later one`);
  } else {
    await tab.playSteps(desktop.steps(kLeave));
    check(await tab.closingCardShown(), `${what}: the closing card follows`);
    const card = await cardSays(tab);
    check(!card.saved && card.notSaved, `${what}: the closing card says the results were not saved`);
  }
  await tab.page.close();
}

// 4. No storage at all.
for (const [what, prepare] of [
  ['no IndexedDB', (page) => page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', {get: () => undefined});
  })],
  ['an IndexedDB that fails to open', (page) => page.evaluateOnNewDocument(() => {
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (name) { return open.call(this, name, 1); };  // older than it is
  })]]) {
  const tab = await session.gamePage(prepare);
  await tab.open();
  check(await tab.page.evaluate(() => !document.getElementById('bez-zapisu').hidden), `${what}: the page says so at the start`);
  await tab.playSteps(desktop.steps(toEnd('ea') + kLeave));
  check(await tab.closingCardShown(), `${what}: the game plays to the closing card`);
  const card = await cardSays(tab);
  check(!card.saved && card.notSaved, `${what}: the closing card says the results were not saved`);
  await tab.page.close();
}

// 5. The program's own write refused.
const refusing = await session.gamePage();
await refusing.open();
const before = await refusing.storedTable();
await refusing.page.evaluate(() => {
  const write = FS.write;
  FS.write = function (stream) {
    if (stream.path.startsWith('/zapis/')) throw new FS.ErrnoError(51);  // no space left
    return write.apply(this, arguments);
  };
});
await refusing.playSteps(desktop.steps(toEnd('fa') + kLeave));
check(await refusing.closingCardShown(), 'a file that cannot be written: the closing card follows the game');
const refusedCard = await cardSays(refusing);
check(!refusedCard.saved && refusedCard.notSaved, 'a file that cannot be written: the closing card says not saved');
check(await storedNow() === before, 'a file that cannot be written: the stored table is the one before it');
await refusing.page.close();

// 6. The early read refused.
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
const started = await unread.page.evaluate(() => window.earlyReadRefused &&
                                                  new TextDecoder('latin1').decode(FS.readFile('/zapis/higscore.dat')));
check(started === before && await unread.storedTable() === before,
      'an early read refused: the program starts with the stored table all the same');

await session.finish('saving test');
