// The page's HTML copy of the screen (platform/host/web/mirror.js),
// played the way a blind player or a player without a mouse plays it: a
// whole game through the accessibility tree and keys alone (elements found
// by role and name, focus moved with Tab, buttons pressed with Enter and
// Space, a help by its own key), never a click on the canvas. After each
// help the focus is on the next control that takes a click; a control's key
// acts only while one of the game's buttons has the focus. On every screen
// the tree shows the heading, the controls with their names and states, the
// name field and the best results' table; axe-core finds no WCAG 2.1 A or
// AA violation; the focus outline lies over the canvas at the control's
// rectangle while the frame stays as the game drew it. A virtual screen
// reader listens all the way: what it says holds each question with its
// four answers, each help's result and the sum won, and is printed, first
// question to best results. Where the engine's driver reads no
// accessibility tree, the roles, names and states are the copy's elements'
// own. Run by tests/web/browser_test.sh (harness/session.mjs).
import fs from 'node:fs';
import path from 'node:path';

import { root, startSession } from './harness/session.mjs';

const kModules = path.join(root, 'tools/web/node_modules');
const kAxe = fs.readFileSync(path.join(kModules, 'axe-core/axe.min.js'), 'utf8');
const kReader = fs.readFileSync(path.join(kModules, '@guidepup/virtual-screen-reader/lib/esm/index.browser.js'),
                                'utf8');
const kWcag = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
const kTimeout = 30000;
// The golden screens' table: five names, so the best results are a table.
const kTable = 'ALA\n12\nBARTEK\n9\nZOSIA\n8\nKUBA\n5\nOLA\n4\n' + '             \n0\n'.repeat(5);

const session = await startSession();
const {check} = session;
const game = await session.gamePage();
const page = game.page;

await game.open();
await game.storeTable(kTable);
await game.open();
await page.evaluate(async (axe, reader) => {
  new Function(axe)();
  const module = await import(URL.createObjectURL(new Blob([reader], {type: 'text/javascript'})));
  window.reader = module.virtual;
  await window.reader.start({container: document.body});
}, kAxe, kReader);

// The copy's accessibility tree, flattened: one entry a node that is not
// bare text, with its role, name and state.
const treeRead = session.can('accessibility tree', 'the browser\'s own accessibility tree: the copy\'s elements are read');
async function tree() {
  if (!treeRead) return elementTree();
  const flat = [];
  const walk = (node) => {
    if (!node) return;
    if (!['StaticText', 'InlineTextBox', 'generic', 'none', 'paragraph', 'LabelText'].includes(node.role)) {
      flat.push({role: node.role, name: node.name || '', disabled: Boolean(node.disabled),
                 focused: Boolean(node.focused), value: node.value});
    }
    (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({root: await page.$('#opis'), interestingOnly: false}));
  return flat;
}
// The same from the copy's elements: their roles, their names from their
// labels, what they are labelled by or hold; hidden ones left out.
function elementTree() {
  return page.evaluate(() => {
    const kRoles = {H2: 'heading', BUTTON: 'button', INPUT: 'textbox', TABLE: 'table'};
    const text = (ids) => ids.split(' ').map((id) => document.getElementById(id).textContent).join(' ');
    return [...document.querySelectorAll('#opis *')].filter((node) => kRoles[node.tagName] && node.checkVisibility({
      visibilityProperty: true})).map((node) => ({
      role: node.getAttribute('role') || kRoles[node.tagName],
      name: node.getAttribute('aria-label') ||
            (node.getAttribute('aria-labelledby') && text(node.getAttribute('aria-labelledby'))) ||
            (node.labels && node.labels[0] ? node.labels[0].textContent : node.textContent),
      disabled: Boolean(node.disabled), focused: document.activeElement === node,
      value: node.tagName === 'INPUT' ? node.value : undefined,
    }));
  });
}
const named = (nodes, role) => nodes.filter((n) => n.role === role).map((n) => n.name);
const heading = () => page.$eval('#opis-naglowek', (h) => h.textContent);
const texts = () => page.$$eval('#opis-teksty p', (ps) => ps.map((p) => p.textContent));

// Waits for the screen whose heading `wanted` matches; the accessibility
// tree must show that heading.
async function screen(wanted) {
  await page.waitForFunction((source) => new RegExp(source).test(document.getElementById('opis-naglowek').textContent),
                             {timeout: kTimeout, polling: 20}, wanted.source);
  await game.waitState([2, 1]);
  const headings = named(await tree(), 'heading');
  check(headings.length === 1 && wanted.test(headings[0]), `the tree shows the heading ${headings.join(', ')}`);
}

const axeSummary = [];
async function noViolations(what) {
  const result = await page.evaluate((tags) => axe.run(document, {runOnly: {type: 'tag', values: tags}}), kWcag);
  const violations = result.violations.map((v) => `${v.id} (${v.nodes.length})`);
  axeSummary.push(`${what}: ${result.passes.length} rules passed, ${violations.length} violations` +
                  `${violations.length ? ': ' + violations.join(', ') : ''}, ${result.incomplete.length} to review`);
  check(violations.length === 0, `axe-core, WCAG 2.1 A and AA, ${what}: no violations ${violations.join(', ')}`);
}

// Tab until the control named `name` has the focus: keys alone reach it.
// Forwards or backwards, whichever reaches it without the focus leaving
// the page: under automation Firefox fires no click for Enter or Space
// once the focus has been out of the page and back.
async function tabTo(name) {
  for (let presses = 0; presses < 40; presses++) {
    const {focused, backwards} = await page.evaluate((wanted) => {
      const nameOf = (node) => node.getAttribute('aria-label') || (node.labels && node.labels[0] && node.labels[0].textContent);
      const order = [...document.querySelectorAll('button:not([disabled]), input, a[href]')]
          .filter((node) => node.checkVisibility());
      const at = order.indexOf(document.activeElement);
      return {focused: at >= 0 ? nameOf(order[at]) : null,
              backwards: order.findIndex((node) => nameOf(node) === wanted) < at};
    }, name);
    if (focused === name) return;
    if (backwards) await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    if (backwards) await page.keyboard.up('Shift');
  }
  throw new Error(`Tab never reached ${name}`);
}

// Presses a control found by role and name with the key given.
async function press(name, key = 'Enter') {
  check(session.lacks('aria selectors') ? (await tree()).some((n) => n.role === 'button' && n.name === name)
                                       : await page.$(`::-p-aria([name="${name}"][role="button"])`) !== null,
        `a button named ${name}`);
  await tabTo(name);
  await page.keyboard.press(key);
}

// What the player has heard, for the checks at the end.
const heard = {questions: [], helps: [], sums: []};

// 1. The intro, then the menu.
await screen(/^Drabina$/);
await noViolations('the intro');
await screen(/^Menu główne$/);
let nodes = await tree();
check(JSON.stringify(named(nodes, 'button')) === JSON.stringify(['Nowa gra', 'Najlepsze wyniki', 'Informacje', 'Koniec']),
      `the menu's buttons: ${named(nodes, 'button').join(', ')}`);
await noViolations('the menu');

// The focus outline: over the canvas at the button's rectangle, drawn by the
// page; the frame under it stays as it was.
const frameBefore = await page.evaluate(() => Array.from(
    document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data.slice(0, 640 * 480 * 4)));
await tabTo('Nowa gra');
const placed = await page.evaluate(() => {
  const button = document.activeElement.getBoundingClientRect(), canvas = document.getElementById('canvas');
  const box = canvas.getBoundingClientRect(), scale = box.width / canvas.width;
  return {left: button.left, top: button.top, width: button.width, height: button.height,
          want: {left: box.left + 132 * scale, top: box.top + 132 * scale, width: 296 * scale, height: 60 * scale},
          outline: getComputedStyle(document.activeElement).outlineStyle};
});
check(['left', 'top', 'width', 'height'].every((k) => Math.abs(placed[k] - placed.want[k]) < 0.5),
      `the focused button lies over the canvas at its rectangle (${JSON.stringify(placed)})`);
const outline = await page.screenshot({clip: {x: placed.left - 5, y: placed.top + placed.height / 2, width: 1, height: 1},
                                      encoding: 'base64'});
const yellow = await page.evaluate(async (png) => {
  const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
  const canvas = new OffscreenCanvas(1, 1);
  canvas.getContext('2d').drawImage(bitmap, 0, 0);
  const [r, g, b] = canvas.getContext('2d').getImageData(0, 0, 1, 1).data;
  return {yellow: r > 200 && g > 180 && b < 60, colour: [r, g, b].join(' ')};
}, outline);
check(placed.outline === 'solid' && yellow.yellow,
      `the focused button shows its yellow outline over the canvas (${placed.outline}, ${yellow.colour})`);
const frameAfter = await page.evaluate(() => Array.from(
    document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480).data.slice(0, 640 * 480 * 4)));
check(frameAfter.every((byte, i) => byte === frameBefore[i]), 'the focus outline is not in the frame');

// 2. The name: a labelled field that takes the typed name.
await press('Nowa gra');
await screen(/^Jak się nazywasz\?$/);
nodes = await tree();
const field = nodes.find((n) => n.role === 'textbox');
check(field && field.name === 'Imię' && field.focused, `the name field, labelled and focused: ${JSON.stringify(field)}`);
// The attribute, not the property, which WebKit lacks: a phone's Return key reads "go".
check(await page.$eval('#imie', (input) => input.getAttribute('enterkeyhint')) === 'go',
      'the name field\'s Return key says go');
await noViolations('the name');
await page.keyboard.type('ada');
await game.waitState([2]);
check(await page.$eval('#imie', (input) => input.value) === 'ada', 'the field shows the name as the game took it');
// Typed on past its eleven characters: the twelfth key starts the game,
// and keys typed on after it without a pause are still the name's, so T, 5
// and B once the question shows use no help and answer nothing. A pause of
// a second ends the run.
await page.keyboard.type('lbertyna');
for (let presses = 0; presses < 200 && !/^Pytanie 1 z 12 /.test(await heading()); presses++) {
  await page.keyboard.press('x');
}
await page.keyboard.type('t5b');
await new Promise((resolve) => setTimeout(resolve, 300));
await game.waitState([2]);
check(/^Pytanie 1 z 12 /.test(await heading()) &&
      (await tree()).filter((n) => n.role === 'button' && !/^[A-D]: /.test(n.name)).every((n) => !n.disabled),
      'T, 5 and B typed on after a full name use no help and answer nothing');
await new Promise((resolve) => setTimeout(resolve, 1100));

// 3. The game. Each question: its heading, four answers named by their
// texts, the helps with their state.
async function question(number) {
  await screen(new RegExp(`^Pytanie ${number} z 12 za `));
  nodes = await tree();
  const buttons = nodes.filter((n) => n.role === 'button');
  const answers = buttons.filter((b) => /^[A-D]: /.test(b.name));
  check(answers.length === 4 && answers.every((a, i) => a.name.startsWith('ABCD'[i] + ': ')),
        `question ${number}: four answers named by their texts (${answers.map((a) => a.name).join(' | ')})`);
  const helps = buttons.filter((b) => ['Pół na pół', 'Telefon do przyjaciela', 'Pytanie do publiczności'].includes(b.name));
  check(helps.length === 3, `question ${number}: the three helps as buttons`);
  const said = await texts();
  heard.questions.push({heading: await heading(), question: said.find((t) => /\?/.test(t)) || said[said.length - 2],
                        answers: answers.map((a) => a.name)});
  return helps;
}
// Uses a help: Tab to it and press `key`, or press its own `shortcut` key
// where the focus is. Then the focus is on the next control that still
// takes a click, as keyboard play moves it on the desktop, not back at the
// first answer.
async function help(name, number, {key = 'Enter', shortcut = null} = {}) {
  const before = (await texts()).length;
  if (shortcut) await page.keyboard.press(shortcut);
  else await press(name, key);
  await page.waitForFunction((n) => document.querySelectorAll('#opis-teksty p').length > n, {timeout: kTimeout}, before);
  const result = (await texts()).find((t) => t.startsWith(`${name}: `));
  check(Boolean(result), `question ${number}: ${name} says what it gave: ${result}`);
  heard.helps.push(result);
  nodes = await tree();
  const buttons = nodes.filter((n) => n.role === 'button');
  const used = buttons.findIndex((b) => b.name === name);
  check(used >= 0 && buttons[used].disabled, `question ${number}: ${name} is used`);
  const next = [...buttons.slice(used + 1), ...buttons.slice(0, used)].find((b) => !b.disabled);
  const focused = buttons.find((b) => b.focused);
  check(next && focused && focused.name === next.name,
        `question ${number}: after ${name} the focus is on the next that takes a click, ${next && next.name} ` +
        `(${focused ? focused.name : 'none'})`);
  return result;
}

// A control's letter or digit acts only while one of the game's buttons
// has the focus: typed with the focus on the page's own button, or on
// nothing, it leaves the question as it was.
async function lettersOffTheGameDoNothing(number) {
  const shown = async () => ({heading: await heading(), texts: await texts(),
                              buttons: (await tree()).filter((n) => n.role === 'button')
                                  .map((n) => `${n.name}${n.disabled ? ' (unavailable)' : ''}`)});
  const before = await shown();
  for (const [where, focus] of [['the page\'s button', () => document.getElementById('pelny-ekran').focus()],
                                ['nothing', () => document.activeElement.blur()]]) {
    await page.evaluate(focus);
    for (const key of ['b', 't', '5']) await page.keyboard.press(key);
    await new Promise((resolve) => setTimeout(resolve, 300));
    await game.waitState([2]);
    check(JSON.stringify(await shown()) === JSON.stringify(before),
          `question ${number}: B, T and 5 with the focus on ${where} do nothing`);
  }
}

let helps = await question(1);
check(helps.every((h) => !h.disabled), 'question 1: every help can be used');
await noViolations('a question');
await lettersOffTheGameDoNothing(1);
await tabTo(heard.questions[0].answers[0]);
const friend = await help('Telefon do przyjaciela', 1, {shortcut: 't'});
const right = friend.match(/Odpowiedź ([A-D])/)[1];
await press((await tree()).find((n) => n.role === 'button' && n.name.startsWith(`${right}: `)).name);

helps = await question(2);
check(helps.find((h) => h.name === 'Telefon do przyjaciela').disabled, 'question 2: the friend stays used');
await help('Pół na pół', 2, {key: 'Enter'});
nodes = await tree();
check(nodes.filter((n) => n.role === 'button' && /^[A-D]$/.test(n.name) && n.disabled).length === 2,
      'question 2: the two answers taken away are unavailable, their texts gone');
await help('Pytanie do publiczności', 2, {key: ' '});
await noViolations('a question with its helps used');
// From here on the first answer that can be chosen, until the game ends.
for (let number = 2; ; number++) {
  const choice = (await tree()).find((n) => n.role === 'button' && /^[A-D]: /.test(n.name) && !n.disabled);
  await press(choice.name);
  await screen(new RegExp(`^(Pytanie ${number + 1} z 12 za |Koniec gry$)`));
  if (await heading() === 'Koniec gry') break;
  await question(number + 1);
}

// 4. The end: the sum, and Esc back to the menu.
const sum = (await texts()).find((t) => t.startsWith('Twoja wygrana: '));
check(Boolean(sum), `the end says the sum: ${sum}`);
heard.sums.push(sum);
check(named(await tree(), 'button')[0] === 'Wróć do menu', 'the end leads back to the menu by a button');
await noViolations('the end of a game');
await page.keyboard.press('Escape');
await screen(/^Menu główne$/);

// 5. The best results as a table, read by the screen reader too.
await press('Najlepsze wyniki', ' ');
await screen(/^Najlepsze wyniki$/);
const rows = await page.$$eval('#opis-tabela tbody tr', (trs) => trs.map((tr) => tr.textContent));
// One right answer: the new name goes above the five empty rows of 0.
check(JSON.stringify(rows) === JSON.stringify(['1ALA', '2BARTEK', '3ZOSIA', '4KUBA', '5OLA', '6ADALBERTYNA']),
      `the best results' table: ${rows.join(' ')}`);
check((await tree()).some((n) => n.role === 'table' && n.name === 'Najlepsze wyniki'), 'the table is named by the heading');
await noViolations('the best results');
await page.evaluate(async () => {
  for (let i = 0; i < 60 && !/^end of table/.test(await reader.lastSpokenPhrase()); i++) await reader.next();
});
await page.keyboard.press('Escape');
await screen(/^Menu główne$/);

// 6. The information, which goes back to the menu by itself; then Koniec.
await press('Informacje');
await screen(/^Jak grać\?$/);
await noViolations('the information');
await screen(/^Menu główne$/);
await press('Koniec');
check(await game.closingCardShown(), 'Koniec, pressed with Enter, ends the game with the closing card');
await noViolations('the closing card');

// What the screen reader said, first question to the best results.
const log = await page.evaluate(() => reader.spokenPhraseLog());
await page.evaluate(() => reader.stop());
const first = log.findIndex((phrase) => phrase.includes('Pytanie 1 z 12'));
const last = log.findIndex((phrase, i) => i > first && /^end of table/.test(phrase));
const spoken = log.slice(first, last + 1);
const said = spoken.join('\n');
for (const q of heard.questions) {
  check([q.heading, q.question, ...q.answers].every((part) => said.includes(part)),
        `the screen reader said ${q.heading}: the question and its four answers`);
}
for (const result of [...heard.helps, ...heard.sums]) check(said.includes(result), `the screen reader said: ${result}`);
check(said.includes('ADA'), 'the screen reader read the table with the new name');
console.log('What the screen reader said, first question to the best results:\n  ' + spoken.join('\n  '));
console.log('axe-core (WCAG 2.1 A and AA) on every screen:\n  ' + axeSummary.join('\n  '));

await session.finish('accessibility test');
