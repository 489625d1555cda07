// How long the page takes to say that a result was not saved when the
// browser's storage is full (each write's transaction aborted, as
// Chromium's QuotaExceededError comes): from the wrong answer that ends a
// game to the note under the game, and from the page's close button to the
// closing card. Prints both, or that the page said nothing within a
// minute. Run through the browser tests' runner, which builds the page:
//   DRABINA_ENGINES=chromium tests/web/browser_test.sh tools/web/not_saved_time.mjs
// or, for another build, with the runner's environment set by hand
// (DRABINA_WEB_BUILD the build's folder; see tests/web/harness/session.mjs).
import { meddle } from '../../tests/web/harness/storage_faults.mjs';
import { startSession } from '../../tests/web/harness/session.mjs';

const kGiveUp = 60000;
const session = await startSession();
const tab = await session.gamePage();
await tab.open();
await meddle(tab, 'abort');
const said = async (what) => {
  const began = Date.now();
  const shown = await tab.page.waitForFunction(what, {timeout: kGiveUp, polling: 10}).then(() => true, () => false);
  return shown ? `${Date.now() - began} ms` : `nothing within ${kGiveUp / 1000} s`;
};
await tab.playSteps(session.desktop.steps('tick\nclick 300 160\nkey n\nkey 13\nclick 150 400\n'));
const atTheEnd = await said(() => {
  const note = document.getElementById('zapis-nieudany');
  return note !== null && !note.hidden;
});
// A page whose save hangs never waits for the click again.
const goesOn = await tab.page.waitForFunction(() => Module.drabina.state === 2, {timeout: kGiveUp})
  .then(() => true, () => false);
let atTheClose = 'never: the program hung in the save on the prize screen';
if (goesOn) {
  await tab.playSteps(session.desktop.steps('click 320 240\nclose\n'));
  atTheClose = await said(() => !document.getElementById('koniec').hidden &&
                                !document.getElementById('niezapisane').hidden);
}
console.log(`a full storage, ${session.engine}: the game's end to the note that the result was not saved: ${atTheEnd}; ` +
            `the close button to the closing card saying so: ${atTheClose}`);
await session.finish('not saved time');
