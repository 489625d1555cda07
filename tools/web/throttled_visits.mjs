// A phone's visits, as Chromium's DevTools throttle them (see measure.sh):
// each preset's network and slower CPU, the build served raw and served
// compressed, every figure beside its floors in the same run, the pages
// interleaved:
//   - a first visit, from a fresh browser context, to the first intro
//     picture, beside floor (a), a bare page that fetches the same picture
//     and draws it (bare.html), and floor (b), the same page also fetching
//     and compiling the game's drabina.wasm; the bytes that had arrived by
//     the first picture; and from the first picture to the menu waiting
//     for input (the intro's pauses are 7.5 s of it);
//   - a return visit once the service worker keeps the build, to the first
//     picture, beside the bare page with its files at hand (the same CPU,
//     no network in the way).
// The network throttling adds latency to each request and shares the
// throughput; it models no DNS, TCP or TLS set-up, hence the floors.
const kPresets = [
  {name: 'Slow 4G', latency: 150, down: 1.6e6, up: 750e3, cpu: 4},
  {name: 'Fast 4G', latency: 60, down: 9e6, up: 1.5e6, cpu: 4},
];
const kTimeout = 120000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Throttles a page, or a service worker's target, to `preset`; a null
// network leaves its network as it is.
async function throttle(session, preset, {network = true} = {}) {
  await session.send('Network.enable');
  if (network) {
    await session.send('Network.emulateNetworkConditions', {
      offline: false, latency: preset.latency, downloadThroughput: preset.down / 8, uploadThroughput: preset.up / 8});
  }
  await session.send('Emulation.setCPUThrottlingRate', {rate: preset.cpu}).catch(() => {});
}

// A fresh context whose pages, and whose service workers, are throttled.
async function throttledContext(browser, preset, options) {
  const context = await browser.createBrowserContext();
  context.on('targetcreated', async (target) => {
    if (target.type() !== 'service_worker') return;
    const session = await target.createCDPSession().catch(() => null);
    if (session) await throttle(session, preset, options).catch(() => {});
  });
  const newPage = async () => {
    const page = await context.newPage();
    await throttle(await page.createCDPSession(), preset, options);
    return page;
  };
  return {context, newPage};
}

// Bytes (headers included) of the page and the files that had arrived by
// the page's clock `at`.
function bytesBy(page, at) {
  return page.evaluate((at) => performance.getEntries()
      .filter((entry) => (entry.entryType === 'navigation' || entry.entryType === 'resource') && entry.responseEnd <= at)
      .reduce((sum, entry) => sum + (entry.transferSize || 0), 0), at);
}

async function bareLoad(browser, preset, address, options) {
  const {context, newPage} = await throttledContext(browser, preset, options);
  const page = await newPage();
  await page.goto(address, {timeout: kTimeout});
  await page.waitForFunction(() => window.bare.drawnAt > 0, {timeout: kTimeout});
  const at = await page.evaluate(() => window.bare.drawnAt);
  await context.close();
  return at;
}

const firstPicture = async (page) => {
  await page.waitForFunction(() => window.Module && Module.drabina && Module.drabina.pictures > 0,
                             {timeout: kTimeout});
  return page.evaluate(() => Module.drabina.firstPicture);
};

// The game's first visit and, once its service worker keeps the build, a
// return visit.
async function gameVisits(browser, preset, base, clock) {
  const {context, newPage} = await throttledContext(browser, preset);
  const page = await newPage();
  await page.goto(`${base}?zegar=${clock}`, {timeout: kTimeout});
  const first = await firstPicture(page);
  const bytes = await bytesBy(page, first);
  // The intro reads no input: its first wait for input is the menu's.
  const menu = await (await page.waitForFunction(() => Module.drabina.state === 2 && performance.now(),
                                                 {timeout: kTimeout, polling: 10})).jsonValue();
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && registration.active && registration.active.state === 'activated';
  }, {timeout: kTimeout, polling: 100});
  await page.close();
  const again = await newPage();
  await again.goto(`${base}?zegar=${clock}`, {timeout: kTimeout});
  const returned = await firstPicture(again);
  const controlled = await again.evaluate(() => navigator.serviceWorker.controller !== null);
  await context.close();
  if (!controlled) throw new Error('the return visit was not served by the service worker');
  return {first, bytes, menu: menu - first, returned};
}

// {preset, served, first, floorA, floorB, bytes, menu, returned, floorReturn} medians for
// each preset and way of serving; `sites` maps each way of serving ('raw',
// 'compressed') to its address.
export async function measureThrottled(browser, sites, runs, clock) {
  const samples = new Map();
  const sample = (key, name, value) => {
    if (!samples.has(key)) samples.set(key, {});
    (samples.get(key)[name] ||= []).push(value);
  };
  for (let run = 0; run < runs; run++) {
    for (const preset of kPresets) {
      for (const [served, base] of Object.entries(sites)) {
        const key = `${preset.name}|${served}`;
        sample(key, 'floorA', await bareLoad(browser, preset, `${base}bare.html`));
        sample(key, 'floorB', await bareLoad(browser, preset, `${base}bare.html?code=drabina.wasm`));
        const visits = await gameVisits(browser, preset, base, clock);
        for (const [name, value] of Object.entries(visits)) sample(key, name, value);
        sample(key, 'floorReturn', await bareLoad(browser, preset, `${base}bare.html`, {network: false}));
      }
    }
  }
  return [...samples.entries()].map(([key, figures]) => {
    const [preset, served] = key.split('|');
    const medians = Object.fromEntries(Object.entries(figures).map(([name, values]) => [name, median(values)]));
    return {preset, cpu: kPresets.find((p) => p.name === preset).cpu, served, ...medians, samples: figures};
  });
}

// The table of measureThrottled's rows.
export function throttledTable(rows, runs) {
  const s = (ms) => `${(ms / 1000).toFixed(2)} s`;
  const ratio = (a, b) => (b > 0 ? (a / b).toFixed(2) : '-');
  const columns = [['visit', 32], ['1st picture', 12], ['floor (a)', 10], ['floor (b)', 10], ['/ (b)', 6],
                   ['kB by 1st', 10], ['1st → menu', 11], ['return', 8], ['bare, at hand', 14], ['ratio', 6]];
  const line = (cells) => cells.map((cell, i) => (i === 0 ? String(cell).padEnd(columns[i][1]) :
                                                  String(cell).padStart(columns[i][1]))).join(' ');
  const out = [`throttled visits (median of ${runs}; return: once the service worker keeps the build)`,
               line(columns.map(([name]) => name))];
  for (const row of rows) {
    out.push(line([`${row.preset}, CPU ${row.cpu}×, ${row.served}`, s(row.first), s(row.floorA), s(row.floorB),
                   ratio(row.first, row.floorB), (row.bytes / 1000).toFixed(0), s(row.menu), s(row.returned),
                   s(row.floorReturn), ratio(row.returned, row.floorReturn)]));
  }
  for (const row of rows) {
    out.push(`  ${row.preset}, ${row.served} samples: first ${row.samples.first.map((v) => v.toFixed(0)).join(' ')}; ` +
             `(b) ${row.samples.floorB.map((v) => v.toFixed(0)).join(' ')}; ` +
             `return ${row.samples.returned.map((v) => v.toFixed(0)).join(' ')} ms`);
  }
  return out.join('\n');
}
