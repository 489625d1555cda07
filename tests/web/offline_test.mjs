// The page installed and played offline:
//  1. installable: Chromium finds nothing against installing it, and the
//     manifest gives the Polish names, the icons, the display and the
//     orientation;
//  2. after one visit, a second one fetches nothing but the service
//     worker's own check for an update; with the server stopped, a reload
//     plays a whole game and the table is kept;
//  3. a new build served over the old one: a page in a game keeps its
//     build, the new one takes over between games, and the next visit runs
//     the new build whole, never one build's drabina.js beside another's
//     drabina.wasm; the table survives;
//  4. a worker that cannot keep the set, the disk being full, leaves the
//     game playing online.
// Run by tests/web/browser_test.sh (harness/session.mjs).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { root, startSession } from './harness/session.mjs';

const session = await startSession();
const {check, desktop} = session;
const build = session.build;
const work = process.env.DRABINA_TEST_WORK;
const kTable = 'ALA\n12\nBARTEK\n9\nZOSIA\n8\nKUBA\n5\nOLA\n4\n' + '             \n0\n'.repeat(5);
const kGame = 'tick\nclick 300 160\nkey o\nkey f\nkey f\nkey 13\nclick 150 400\nclick 320 240\nclick 300 420\n';

const versionOf = (folder) =>
  JSON.parse(/^const kBuild = (.*);$/m.exec(fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8'))[1]).version;

// What the page's service worker keeps: {controlled, caches: {name: files}}.
const kept = (game) => game.page.evaluate(async () => {
  const caches_ = {};
  for (const name of await caches.keys()) {
    caches_[name] = (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname).sort();
  }
  return {controlled: navigator.serviceWorker.controller !== null, caches: caches_};
});
const registrationState = (game) => game.page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration ? {waiting: registration.waiting !== null, active: registration.active !== null,
                         installing: registration.installing !== null} : null;
});

// 1. Installable, on a site of its own: the session's stays unvisited.
if (session.can('devtools', 'Chromium would install the page, and reads its manifest without errors')) {
  const installing = await session.gamePage(async () => {}, await session.newSite());
  await installing.open();
  const protocol = await installing.page.createCDPSession();
  const {installabilityErrors} = await protocol.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
        `Chromium would install the page (${installabilityErrors.map((error) => error.errorId).join(', ')})`);
  const {errors: manifestErrors} = await protocol.send('Page.getAppManifest');
  check(manifestErrors.length === 0, `the manifest reads without errors (${JSON.stringify(manifestErrors)})`);
  await installing.page.close();
}
const manifest = JSON.parse(fs.readFileSync(path.join(build, 'manifest.webmanifest'), 'utf8'));
check(manifest.lang === 'pl' && manifest.short_name === 'Drabina' && /^Drabina/.test(manifest.name),
      `the manifest's names are Polish (${manifest.name} / ${manifest.short_name})`);
check(['standalone', 'fullscreen'].includes(manifest.display) && manifest.orientation === 'landscape' &&
      /^#[0-9a-f]{6}$/i.test(manifest.theme_color) && /^#[0-9a-f]{6}$/i.test(manifest.background_color),
      'the manifest shows the game on its own, sideways, in the page\'s colours');
const pngSize = (file) => {
  const bytes = fs.readFileSync(file);
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
};
const icons = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose} ${pngSize(path.join(build, icon.src))}`);
check(['192x192 any 192x192', '512x512 any 512x512', '512x512 maskable 512x512'].every((icon) => icons.includes(icon)),
      `icons of 192 and 512 pixels, and a maskable one, each of its size (${icons.join('; ')})`);

// 2. Offline. The first visit, then the worker has the set.
const game = await session.gamePage();
await game.open();
await game.storeTable(kTable);
await game.page.evaluate(() => navigator.serviceWorker.ready);
const firstVisitBytes = [...session.sent.values()].reduce((sum, bytes) => sum + bytes, 0);
const versionA = versionOf(build);
const setOf = (folder) => Object.keys(JSON.parse(/^const kBuild = (.*);$/m.exec(
    fs.readFileSync(path.join(folder, 'service_worker.js'), 'utf8'))[1]).files).map((file) => `/${file}`).sort();
let seen = await kept(game);
check(JSON.stringify(seen.caches) === JSON.stringify({[`drabina-${versionA}`]: setOf(build)}),
      `after the first visit one cache holds the build's whole set (${JSON.stringify(seen.caches)})`);
console.log(`   the first visit: ${firstVisitBytes} bytes from the server`);

session.sent.clear();
await game.open();
seen = await kept(game);
// The browser checks for a new worker once the page has loaded, by itself.
await game.page.waitForFunction(() => Module.drabina.state === 2);
await new Promise((done) => setTimeout(done, 3000));
const secondVisit = [...session.sent.entries()];
console.log(`   the second visit: ${secondVisit.map(([file, bytes]) => `${file} ${bytes} bytes`).join(', ')}`);
check(seen.controlled && secondVisit.every(([file]) => file === '/service_worker.js'),
      'a second visit fetches nothing but the service worker\'s check for an update');

await session.restartServer();
const offline = desktop.run('offline', kGame, kTable);
await game.open();
await game.playSteps(desktop.steps(kGame));
check(await game.closingCardShown(), 'with the server stopped, a whole game plays to the closing card');
check(await game.storedTable() === offline.table, 'the table of the game played offline is kept');

// 3. A new build over the old one: its files changed as a new build's
// would, .wasm and .js included, and its worker stamped anew.
const newBuild = path.join(work, 'new-build');
fs.cpSync(build, newBuild, {recursive: true});
fs.appendFileSync(path.join(newBuild, 'index.html'), '<!-- nowa wersja -->\n');
fs.appendFileSync(path.join(newBuild, 'drabina.js'), '\n// nowa wersja\n');
const kSectionName = Buffer.from('nowa-wersja');
// A custom section: id 0, its size, the name's size and the name.
fs.appendFileSync(path.join(newBuild, 'drabina.wasm'),
                  Buffer.concat([Buffer.from([0, kSectionName.length + 1, kSectionName.length]), kSectionName]));
execFileSync('python3', [path.join(root, 'tools/web/stamp_service_worker.py'), newBuild]);
execFileSync('node', [path.join(root, 'tools/web/precompress.mjs'), newBuild]);
const versionB = versionOf(newBuild);

// Which build each of the page's files came from, as the page got them.
const builds = [];
const responsesSeen = session.can('network responses', 'which build each of the page\'s files came from');
if (responsesSeen) game.page.on('response', async (response) => {
  const file = new URL(response.url()).pathname;
  if (!['/', '/drabina.js', '/drabina.wasm'].includes(file)) return;
  const text = (await response.buffer().catch(() => Buffer.from('unread'))).toString('latin1');
  builds.push(`${file} ${text.includes('nowa wersja') || text.includes('nowa-wersja') ? 'new' : 'old'}`);
});
const threeFiles = async () => {
  for (let tries = 0; tries < 100 && builds.length < 3; tries++) await new Promise((done) => setTimeout(done, 50));
  return builds.splice(0).sort();
};

// The old build, from the worker, in a game when the new one is found.
const inGame = 'tick\nclick 300 160\nkey n\nkey 13\n';
const endGame = 'click 150 400\nclick 320 240\n';
await game.open();
await game.playSteps(desktop.steps(inGame));
await session.restartServer(newBuild);
await game.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
await game.page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
                                {timeout: 60000});
await game.playSteps(desktop.steps('tick 3\n'));
check(JSON.stringify(await registrationState(game)) === '{"waiting":true,"active":true,"installing":false}',
      'the new build waits while a game is under way');
await game.playSteps(desktop.steps(endGame));
await game.page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting === null,
                                {timeout: 60000});
await game.page.waitForFunction((name) => caches.keys().then((names) => names.join() === name), {timeout: 60000},
                                `drabina-${versionB}`);
check(true, 'between games the new build took over and the old cache went');
if (responsesSeen) {
  const inGameFiles = await threeFiles();
  check(inGameFiles.length === 3 && inGameFiles.every((file) => file.endsWith('old')),
        `the page in the game had the old build's files only (${inGameFiles.join(', ')})`);
}
const tableBefore = await game.storedTable();
await game.open();
await game.page.waitForFunction(() => Module.drabina.state === 2, {timeout: 60000});
if (responsesSeen) {
  const nextFiles = await threeFiles();
  check(nextFiles.length === 3 && nextFiles.every((file) => file.endsWith('new')),
        `the next visit has the new build's files only (${nextFiles.join(', ')})`);
}
check(await game.page.evaluate(() => new XMLSerializer().serializeToString(document).includes('nowa wersja')),
      'the next visit runs the new build');
check(tableBefore !== null && await game.storedTable() === tableBefore, 'the table survives the update');
await game.page.close();

// 4. A disk too full for the set: the worker fails to install, and the
// game plays online.
if (session.can('devtools', 'a full disk: the worker fails to install, and the game plays online')) {
  const fullSite = await session.newSite();
  const full = await session.gamePage(async (page) => {
    const protocol_ = await page.createCDPSession();
    await protocol_.send('Storage.overrideQuotaForOrigin', {origin: new URL(fullSite.url).origin, quotaSize: 200000});
    // The worker's states from the start: a first worker that fails to
    // install takes its registration with it.
    await page.evaluateOnNewDocument(() => {
      const register = navigator.serviceWorker.register.bind(navigator.serviceWorker);
      navigator.serviceWorker.register = (...args) => register(...args).then((registration) => {
        const worker = registration.installing;
        const seen = () => { window.workerState = worker.state; };
        seen();
        worker.addEventListener('statechange', seen);
        return registration;
      });
    });
  }, fullSite);
  await full.open();
  await full.page.waitForFunction(() => ['redundant', 'activated'].includes(window.workerState), {timeout: 60000});
  check(await full.page.evaluate(() => window.workerState) === 'redundant', 'a full disk: the worker fails to install');
  seen = await kept(full);
  check(!seen.controlled && Object.keys(seen.caches).length === 0, 'a full disk: no worker, no cache left behind');
  const online = desktop.run('online', kGame, kTable);
  await full.storeTable(kTable);
  await full.open();
  await full.playSteps(desktop.steps(kGame));
  check(await full.closingCardShown(), 'a full disk: the game plays online to the closing card');
  check(await full.storedTable() === online.table, 'a full disk: the table is kept');
}

await session.finish('offline test');
