// The game on a phone, in Chromium's phone emulation (touch, three screen
// pixels to the page's pixel), checked against the desktop frame for frame:
//  1. the share of the page the game covers, held upright and sideways and
//     on desktop screens, refitted at once as the page's size changes;
//  2. a finger lights the menu's buttons as the pointer does, and lifting
//     it clicks; a finger on the game scrolls nothing, and no mouse events
//     follow a tap;
//  3. a whole game by taps alone, the name typed through the page's text
//     field as a phone's keyboard types (composition, correction, its own
//     delete key, Polish letters, text the game's keys lack, a paste); the
//     field is there on the name screen only; the table is stored and the
//     best results show the name as the desktop does; letters the game
//     ignores deleted from a composition take back nothing it took, and a
//     long text committed at once gives only the keys that can matter;
//  4. a tablet's own keyboard types as on the desktop, and a word longer
//     than the name stops at eleven characters as the desktop's keys do;
//  5. where there is no emulation, a tap of the engine's own touch input
//     presses the game's button once, through touch events where the
//     engine gives them and through the mouse's otherwise, never both; and
//     over the game no zoom, no selection, no long-press menu.
// Parts 1 to 4 need Chromium's emulation. Run by tests/web/browser_test.sh (harness/session.mjs).
import { startSession } from './harness/session.mjs';
import { emulatePhone, kSideways, kUpright, PhoneKeyboard } from './harness/phone.mjs';

// The golden screens' table (tests/scenario/golden_screens_test.cpp).
const kTable = 'ALA\n12\nBARTEK\n9\nZOSIA\n8\nKUBA\n5\nOLA\n4\n' + '             \n0\n'.repeat(5);

const session = await startSession();
const {check, desktop} = session;
const nextFrame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
// The page's scroll once three frames in a row have left it where it is.
const scrollSettled = (page) => page.evaluate(() => new Promise((done) => {
  let last = NaN, still = 0;
  const look = () => {
    still = scrollY === last ? still + 1 : 0;
    last = scrollY;
    if (still >= 3) done(scrollY);
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}));

// Plays `lines`, a replay script's, on the desktop and on the page, and
// compares every snap. A line `phone NAME` is the page's alone: it runs
// actions[NAME], which leaves the game waiting for input; a line
// `desktop COMMAND` is the desktop's alone, what the phone's action does
// there.
async function playBoth(game, name, lines, actions = {}, table = kTable) {
  const desktopScript = lines.filter((line) => !line.startsWith('phone ')).map((line) => line.replace(/^desktop /, ''));
  const expected = desktop.run(name, desktopScript.join('\n') + '\n', table);
  const compare = async (snap) => {
    const differing = await game.differingPixels(`${expected.snaps}/${snap}.png`);
    check(differing === 0, `${name}: the frame at ${snap} as on the desktop (${differing} pixels differ)`);
  };
  let steps = [];
  const playSteps = async () => {
    if (steps.length > 0) await game.playSteps(desktop.steps(steps.join('\n') + '\n'), compare);
    steps = [];
  };
  for (const line of lines) {
    if (line.startsWith('phone ')) {
      await playSteps();
      await actions[line.slice('phone '.length)]();
    } else if (!line.startsWith('desktop ')) {
      steps.push(line);
    }
  }
  await playSteps();
  return expected;
}

// The pages of this run share the browser's storage: the table goes in first.
const storing = await session.gamePage();
await storing.open();
await storing.storeTable(kTable);
await storing.page.close();

// 1. The share of the page the game covers. Each case: the page's size,
// its screen pixels per page pixel, and the screen pixels the game gives a
// frame pixel — a whole number where that fills the limiting side well,
// else the fraction that fills it.
if (session.can('phone emulation', 'the share of the page the game covers on phones and screens')) {
  const kFits = [
    {what: 'a phone held upright', viewport: kUpright, scale: 1170 / 640},
    {what: 'a phone held sideways', viewport: kSideways, scale: 1170 / 480},
    {what: 'a phone held sideways, its browser\'s bars shown', viewport: {...kSideways, height: 340}, scale: 2},
    // Each size comes after another size: Chromium's emulation tells a page
    // nothing when only the ratio changes.
    {what: 'a 1366 × 768 screen', viewport: {width: 1366, height: 768, deviceScaleFactor: 1}, scale: 768 / 480},
    {what: 'a 1920 × 1080 screen', viewport: {width: 1920, height: 1080, deviceScaleFactor: 1}, scale: 2},
    {what: 'a 1366 × 768 screen at ratio 2', viewport: {width: 1366, height: 768, deviceScaleFactor: 2}, scale: 3},
    {what: 'a 3840 × 2160 screen', viewport: {width: 3840, height: 2160, deviceScaleFactor: 1}, scale: 4},
    {what: 'a 1920 × 1080 screen at ratio 2', viewport: {width: 1920, height: 1080, deviceScaleFactor: 2}, scale: 4},
    {what: 'a 3840 × 2160 screen at ratio 2', viewport: {width: 3840, height: 2160, deviceScaleFactor: 2}, scale: 9},
  ];
  const fitting = await session.gamePage((page) => emulatePhone(page, kUpright));
  await fitting.open();
  for (const fit of kFits) {
    // Mobile and touch set anew reload the page; the rest refits it as it stands.
    await fitting.page.setViewport({isMobile: false, hasTouch: false, ...fit.viewport});
    await fitting.page.waitForFunction(() => window.Module && Module.drabina && Module.drabina.pictures > 0);
    await nextFrame(fitting.page);
    const seen = await fitting.page.evaluate(() => {
      const canvas = document.getElementById('canvas').getBoundingClientRect();
      const text = document.querySelector('header').getBoundingClientRect();
      return {width: canvas.width, height: canvas.height, top: canvas.top, textTop: text.top,
              pageWidth: document.documentElement.clientWidth, pageHeight: innerHeight, ratio: devicePixelRatio,
              rendering: getComputedStyle(document.getElementById('canvas')).imageRendering};
    });
    const scale = seen.height * seen.ratio / 480;
    const widthShare = seen.width / seen.pageWidth, heightShare = seen.height / seen.pageHeight;
    const whole = Number.isInteger(fit.scale);
    console.log(`   ${fit.what}: ${seen.width.toFixed(1)} × ${seen.height.toFixed(1)} page pixels, ` +
                `${Math.round(100 * widthShare)} % of the width, ${Math.round(100 * heightShare)} % of the height, ` +
                `${scale.toFixed(3)} screen pixels a frame pixel`);
    check(Math.abs(scale - fit.scale) < 0.01 && Math.abs(seen.width * seen.ratio / 640 - fit.scale) < 0.01,
          `${fit.what}: the game at ${fit.scale.toFixed(3)} screen pixels a frame pixel`);
    check(seen.rendering === (whole ? 'pixelated' : 'auto'),
          `${fit.what}: ${whole ? 'crisp pixels' : 'smoothed'} (${seen.rendering})`);
    check(Math.max(widthShare, heightShare) >= (whole ? 0.85 : 0.995) && widthShare <= 1 && heightShare <= 1,
          `${fit.what}: the game fills the limiting side ${whole ? 'well' : 'whole'}`);
    check(seen.top === 0 && seen.textTop >= seen.height, `${fit.what}: the game comes first, the page's text below it`);
  }
  await fitting.page.close();
}

// 2. A finger on the menu: resting lights the button under it, moving
// lights the next, lifting clicks there. No mouse events follow; a finger
// drawn over the game scrolls nothing, and beside it scrolls the page.
if (session.can('phone emulation', 'a finger on the menu')) {
  const finger = await session.gamePage((page) => emulatePhone(page));
  await finger.open();
  await finger.page.evaluate(() => {
    window.mouseEvents = 0;
    for (const type of ['mousedown', 'mouseup', 'mousemove', 'click']) {
      document.getElementById('canvas').addEventListener(type, () => window.mouseEvents++);
    }
  });
  const touch = (game, how, x, y) => async () => {
    await game.waitState([2]);
    if (how === 'end') await game.page.touchscreen.touchEnd();
    else await game.page.touchscreen[how === 'start' ? 'touchStart' : 'touchMove'](...await game.canvasPoint(x, y));
    await game.waitState([2]);
  };
  const scrolledBy = async (x, fromY, toY) => {
    await finger.page.touchscreen.touchStart(x, fromY);
    await finger.page.touchscreen.touchMove(x, (fromY + toY) / 2);
    await finger.page.touchscreen.touchMove(x, toY);
    await finger.page.touchscreen.touchEnd();
    // A fling goes on after the finger lifts: the page is read, and put
    // back, once it has stopped, or the next touch lands off its mark.
    const y = await scrollSettled(finger.page);
    await finger.page.evaluate(() => scrollTo(0, 0));
    await scrollSettled(finger.page);
    return y;
  };
  await playBoth(finger, 'finger', [
    'tick', 'phone drag',
    'desktop move 300 160', 'phone rest', 'snap rest',
    'desktop move 300 290', 'phone move', 'snap moved',
    'desktop click 300 290', 'phone lift', 'snap best',
  ], {
    drag: async () => {
      const [left, top] = await finger.canvasPoint(60, 100);
      const [, bottom] = await finger.canvasPoint(60, 400);
      check(await scrolledBy(left, bottom, top) === 0, 'a finger drawn over the game scrolls nothing');
      const box = await (await finger.page.$('#canvas')).boundingBox();
      check(await scrolledBy(box.x / 2, bottom, top) > 0, 'a finger drawn beside the game scrolls the page');
      await finger.waitState([2]);
    },
    rest: touch(finger, 'start', 300, 160),
    move: touch(finger, 'move', 300, 290),
    lift: touch(finger, 'end'),
  });
  check(await finger.page.evaluate(() => window.mouseEvents) === 0, 'no mouse events follow the touches');
    await finger.page.close();
}

// The page's text field, and its edits, each taken by the game before the next.
const field = (game) => game.page.evaluate(() => {
  const input = document.getElementById('imie');
  if (!input) return {shown: false, focused: false, value: ''};
  return {shown: true, focused: document.activeElement === input, value: input.value};
});
const edits = (game, ...actions) => async () => {
  for (const action of actions) {
    await game.waitState([2]);
    await action();
  }
  await game.waitState([2]);
};

// 3. A whole game by taps, the name typed on the phone's keyboard.
if (session.can('phone emulation', 'a whole game by taps, the name typed on the phone\'s keyboard')) {
  const tapped = await session.gamePage((page) => emulatePhone(page));
  await tapped.open();
  tapped.touch = true;
  const keyboard = new PhoneKeyboard(tapped.page);
  const kParagraph = 'Ala ma kota, a kot ma Alę. '.repeat(20);
  const played = await playBoth(tapped, 'taps', [
    'tick', 'phone menu', 'click 300 160', 'phone name screen',
    // A word composed, then corrected: back to where the words part, then the correction.
    'desktop key z', 'desktop key o', 'desktop key l', 'desktop key w', 'phone compose zolw',
    ...['8', '8', '8', '8', '251', '243', '238', 'w'].map((key) => `desktop key ${key}`), 'phone correct to żółw',
    'desktop key i', 'desktop key k', 'phone type ik',
    // A composition that shrinks, then is committed as it stands.
    'desktop key 50', 'desktop key x', 'desktop key 8', 'phone compose 2x then 2',
    'desktop key 8', 'phone delete',
    'desktop key 57', 'phone type 9',
    'phone type what the keys lack', 'phone paste',
    'snap name', 'phone check name',
    'desktop key 13', 'phone enter', 'snap game', 'phone game',
    'click 150 400', 'snap end', 'click 320 240', 'click 300 290', 'snap best', 'click 300 300', 'click 300 420',
  ], {
    'menu': async () => check(!(await field(tapped)).shown, 'on the menu there is no text field'),
    'name screen': async () => {
      await tapped.waitState([2]);
      const seen = await field(tapped);
      check(seen.shown && seen.focused && seen.value === '',
            `the name screen focuses the page's empty text field (${JSON.stringify(seen)})`);
      const [box, canvas] = await tapped.page.evaluate(() => ['imie', 'canvas'].map(
          (id) => document.getElementById(id).getBoundingClientRect().toJSON()));
      const inFrame = [(box.left - canvas.x) * 640 / canvas.width, (box.top - canvas.y) * 480 / canvas.height,
                       (box.right - canvas.x) * 640 / canvas.width, (box.bottom - canvas.y) * 480 / canvas.height];
      check(inFrame[0] <= 200 && inFrame[1] <= 306 && inFrame[2] >= 365 && inFrame[3] >= 325,
            `the text field lies over the name's eleven cells (${inFrame.map(Math.round).join(', ')} in the frame)`);
    },
    'compose zolw': edits(tapped, ...['z', 'zo', 'zol', 'zolw'].map((text) => () => keyboard.compose(text))),
    'correct to żółw': edits(tapped, () => keyboard.insert('żółw')),
    'type ik': edits(tapped, () => keyboard.insert('ik')),
    'compose 2x then 2': edits(tapped, () => keyboard.compose('2x'), () => keyboard.compose('2'),
                               () => keyboard.insert('2')),
    'delete': edits(tapped, () => keyboard.deleteBackward()),
    'type 9': edits(tapped, () => keyboard.insert('9')),
    'type what the keys lack': edits(tapped, ...['😀', 'кот', '€'].map((text) => () => keyboard.insert(text))),
    'paste': edits(tapped, async () => {
      await tapped.page.browserContext().overridePermissions(new URL(tapped.url).origin,
                                                              ['clipboard-read', 'clipboard-sanitized-write']);
      await tapped.page.evaluate((text) => navigator.clipboard.writeText(text), kParagraph);
      check(await tapped.page.evaluate(() => navigator.clipboard.readText()) === kParagraph, 'a paragraph to paste');
      await keyboard.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', windowsVirtualKeyCode: 86, key: 'v',
                                                     modifiers: 2, commands: ['paste']});
      await keyboard.send('Input.dispatchKeyEvent', {type: 'keyUp', windowsVirtualKeyCode: 86, key: 'v', modifiers: 2});
    }),
    'check name': async () => {
      await tapped.page.waitForFunction(() => document.getElementById('imie').value === 'wik9', {timeout: 5000})
          .catch(() => {});
      const seen = await field(tapped);
      check(seen.value === 'wik9', `the field holds the game's name as typed, nothing the game did not take (${seen.value})`);
    },
    'enter': edits(tapped, () => tapped.page.keyboard.press('Enter')),
    'game': async () => {
      const seen = await field(tapped);
      check(!seen.shown && !seen.focused, 'once the game begins the text field is gone, and the keyboard with it');
    },
  });
  check(await tapped.closingCardShown(), 'the closing card follows Koniec, tapped');
  check(played.table.includes('WIK9\n'), 'the desktop table holds WIK9');
  check(await tapped.storedTable() === played.table, 'the stored table is the one the desktop saves after the same game');
  await tapped.page.close();

  // Letters the game ignores in a composition (q, v, ą): deleting them
  // takes back nothing the game took. Then a long text committed at once
  // (a clipboard suggestion, dictation): the game takes the keys that can
  // still matter, the name's last eight letters and the key that starts
  // the game, and the page does not freeze.
  const composing = await session.gamePage((page) => emulatePhone(page));
  await composing.open();
  composing.touch = true;
  const ime = new PhoneKeyboard(composing.page);
  const kLong = 'a'.repeat(320000);
  let took = 0;
  const composed = await playBoth(composing, 'ignored letters', [
    'tick', 'click 300 160',
    'desktop key k', 'desktop key a', 'desktop key s', 'desktop key q', 'phone compose kasq', 'phone compose kas',
    'desktop key v', 'desktop key 226', 'phone compose kasvą', 'phone compose kas then commit',
    'snap name', 'phone check kas',
    ...Array(9).fill('desktop key a'), 'phone commit a long text',
    'snap game', 'click 150 400', 'click 320 240', 'click 300 420',
  ], {
    'compose kasq': edits(composing, () => ime.compose('kasq')),
    'compose kas': edits(composing, () => ime.compose('kas')),
    'compose kasvą': edits(composing, () => ime.compose('kasvą')),
    'compose kas then commit': edits(composing, () => ime.compose('kas'), () => ime.insert('kas')),
    'check kas': async () => {
      await composing.page.waitForFunction(() => document.getElementById('imie').value === 'kas', {timeout: 5000})
          .catch(() => {});
      const seen = await field(composing);
      check(seen.value === 'kas', `deleting q, v and ą took back nothing the game took (the name is ${seen.value})`);
    },
    'commit a long text': async () => {
      const began = Date.now();
      await ime.insert(kLong);
      await composing.waitState([2]);
      took = Date.now() - began;
      check(!(await field(composing)).shown, 'a long text committed at once starts the game at its twelfth key');
    },
  });
  console.log(`   ${kLong.length} characters committed at once: ${took} ms to the game's next wait`);
  check(await composing.closingCardShown(), 'ignored letters: the closing card follows Koniec');
  check(composed.table.includes('KASAAAAAAAA\n'), 'the desktop table holds KASAAAAAAAA');
  check(await composing.storedTable() === composed.table, 'ignored letters: the stored table is the desktop\'s');
  await composing.page.close();
}

// 4. A tablet's keyboard, and a word longer than the name.
if (session.can('phone emulation', 'a tablet\'s keyboard, and a word longer than the name')) {
  const tablet = await session.gamePage((page) => emulatePhone(page));
  await tablet.open();
  tablet.touch = true;
  const tabletKeys = new PhoneKeyboard(tablet.page);
  const kLongWord = 'konstantynopolitańczyk';
  await playBoth(tablet, 'tablet', [
    'tick', 'click 300 160',
    'desktop key a', 'desktop key b', 'desktop key 2', 'desktop key c', 'desktop key 8', 'phone keys', 'snap typed',
    ...[...kLongWord].map((c) => `desktop key ${c === 'ń' ? 239 : c}`), 'phone long word', 'snap game',
  ], {
    'keys': edits(tablet, () => tablet.page.keyboard.type('ab'), async () => {
      await tablet.page.keyboard.down('Control');
      await tablet.page.keyboard.press('b');
      await tablet.page.keyboard.up('Control');
    }, () => tablet.page.keyboard.type('c'), () => tablet.page.keyboard.press('Backspace')),
    'long word': edits(tablet, () => tabletKeys.insert(kLongWord)),
  });
  check(!(await field(tablet)).shown, 'the twelfth character began the game: the text field is gone');
  await tablet.page.close();
}

// 5. A tap as the engine's driver gives one, on a page as it opens (no
// phone emulated): the best results' button, whose screen a second click
// would leave for the menu.
if (session.lacks('phone emulation')) {
  const tapping = await session.gamePage();
  await tapping.open();
  await tapping.page.evaluate(() => {
    window.tapEvents = {touch: 0, mouse: 0};
    for (const type of ['touchstart', 'touchend', 'mousedown', 'mouseup']) {
      document.getElementById('canvas').addEventListener(type, () => window.tapEvents[type.slice(0, 5)]++);
    }
  });
  await tapping.playSteps(desktop.steps('tick\n'));
  await tapping.waitState([2]);
  await tapping.page.touchscreen.tap(...await tapping.canvasPoint(300, 290));
  await tapping.page.waitForFunction(() => document.getElementById('opis-naglowek').textContent === 'Najlepsze wyniki',
                                     {timeout: 30000});
  // Whatever else the tap sent has reached the game once it waits again.
  await new Promise((done) => setTimeout(done, 500));
  await tapping.waitState([2]);
  await tapping.page.evaluate(() => {
    window.snapped = document.getElementById('canvas').getContext('2d').getImageData(0, 0, 640, 480);
  });
  const tappedBest = desktop.run('tap', 'tick\nclick 300 290\nsnap best\n', kTable).snaps;
  const tapDiffering = await tapping.differingPixels(`${tappedBest}/best.png`);
  check(tapDiffering === 0, `a tap opens the best results as a click does on the desktop (${tapDiffering} pixels differ)`);
  const events = await tapping.page.evaluate(() => window.tapEvents);
  check((events.touch === 2 && events.mouse === 0) || (events.touch === 0 && events.mouse === 2),
        `the tap came as touch events or as mouse events, never both (${JSON.stringify(events)})`);
  console.log(`   a tap in ${session.engine} came as ${events.touch ? 'touch' : 'mouse'} events`);
  await tapping.page.close();
}

// In every engine: the prefixed property where the unprefixed one is missing.
const styled = await session.gamePage();
await styled.open();
check(await styled.page.evaluate(() => {
  const canvas = document.getElementById('canvas');
  const style = getComputedStyle(canvas);
  const menu = new MouseEvent('contextmenu', {cancelable: true});
  canvas.dispatchEvent(menu);
  return style.touchAction === 'none' &&
         (style.userSelect || style.webkitUserSelect) === 'none' && menu.defaultPrevented &&
         /width=device-width/.test(document.querySelector('meta[name=viewport]').content);
}), 'over the game no zoom, no selection, no long-press menu');
await styled.page.close();

await session.finish('phone test');
