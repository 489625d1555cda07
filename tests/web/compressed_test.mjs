// The build served compressed, as a static host with gzip_static and
// brotli_static serves it (tools/web/serve.sh, tools/web/static_server.py):
//  1. beside the page, its code and its worker lie their .br and .gz; every
//     such copy decodes to the file beside it and is smaller; the icons,
//     compressed already, have none;
//  2. served so, the page and its code come brotli-encoded, every answer
//     for such a file says it varies with Accept-Encoding, and the game
//     plays to the menu as its golden screen shows it, its code compiled
//     as it streamed in; a file asked for again with the date it was
//     fetched is not sent again.
// Run by tests/web/browser_test.sh (harness/session.mjs).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import zlib from 'node:zlib';

import { root, startSession } from './harness/session.mjs';

const session = await startSession();
const {check, desktop} = session;
const build = process.env.DRABINA_WEB_BUILD;

// 1. The copies.
const files = fs.readdirSync(build, {recursive: true}).filter((file) => fs.statSync(path.join(build, file)).isFile());
const kDecoders = {'.br': zlib.brotliDecompressSync, '.gz': zlib.gunzipSync};
const copies = files.filter((file) => Object.keys(kDecoders).includes(path.extname(file)) && !file.endsWith('.tar.gz'));
const wrong = copies.filter((copy) => {
  const original = copy.slice(0, -3);
  return !files.includes(original) ||
         !kDecoders[path.extname(copy)](fs.readFileSync(path.join(build, copy))).equals(
             fs.readFileSync(path.join(build, original)));
});
check(copies.length > 0 && wrong.length === 0, `every compressed copy decodes to the file beside it (${wrong.join(', ')})`);
const textual = ['index.html', 'drabina.js', 'drabina.wasm', 'service_worker.js', 'manifest.webmanifest'];
const missing = textual.flatMap((file) => ['.br', '.gz'].map((suffix) => file + suffix)).filter((c) => !copies.includes(c));
check(missing.length === 0, `the page, its code and the worker have both copies (missing: ${missing.join(', ')})`);
const larger = copies.filter((copy) => fs.statSync(path.join(build, copy)).size >=
                                       fs.statSync(path.join(build, copy.slice(0, -3))).size);
check(larger.length === 0, `every compressed copy is smaller than its file (not: ${larger.join(', ')})`);
const iconCopies = copies.filter((copy) => /\.png\./.test(copy));
check(iconCopies.length === 0, `the icons, compressed already, have no copies (${iconCopies.join(', ')})`);

// 2. Served as a static host serves them.
const port = await new Promise((free) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const {port: taken} = probe.address();
    probe.close(() => free(taken));
  });
});
const server = spawn('python3', [path.join(root, 'tools/web/static_server.py'), build, String(port), '--compressed'],
                     {stdio: 'inherit'});
const site = {url: `http://127.0.0.1:${port}/`};
for (let tries = 0; tries < 100; tries++) {
  if (await fetch(site.url).then(() => true, () => false)) break;
  await new Promise((done) => setTimeout(done, 50));
}
const game = await session.gamePage(async () => {}, site);
const answers = new Map();
game.page.on('response', (response) => {
  const file = new URL(response.url()).pathname.slice(1) || 'index.html';
  answers.set(file, {encoding: response.headers()['content-encoding'], vary: response.headers().vary});
});
await game.open();
const menu = 'tick\nmove 300 160\nsnap menu\n';
await game.playSteps(desktop.steps(menu), async () => {
  const differing = await game.differingPixels(path.join(root, 'docs/screenshots/2-menu.png'));
  check(differing === 0, `served compressed, the menu equals docs/screenshots/2-menu.png (${differing} pixels differ)`);
});
const seen = ['index.html', 'drabina.js', 'drabina.wasm'].map((file) => `${file} ${JSON.stringify(answers.get(file))}`);
check(['index.html', 'drabina.js', 'drabina.wasm'].every((file) => answers.get(file) &&
      answers.get(file).encoding === 'br' && /accept-encoding/i.test(answers.get(file).vary)),
      `the page and its code came brotli-encoded, varying with Accept-Encoding (${seen.join('; ')})`);
const first = await fetch(`${site.url}drabina.wasm`, {headers: {'Accept-Encoding': 'gzip'}});
const again = await fetch(`${site.url}drabina.wasm`, {headers: {'Accept-Encoding': 'gzip',
                                                                 'If-Modified-Since': first.headers.get('last-modified')}});
check(first.headers.get('content-encoding') === 'gzip' && again.status === 304,
      `gzip where brotli is not taken, and 304 for a file the browser has (${first.headers.get('content-encoding')}, ` +
      `${again.status})`);
server.kill();

await session.finish('compressed test');
