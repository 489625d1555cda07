// The build served compressed, as a static host with gzip_static and
// brotli_static serves it (tools/web/serve.sh, tools/web/static_server.py):
//  1. beside the page, its code and its worker lie their .br and .gz; every
//     such copy decodes to the file beside it and is smaller; the icons,
//     compressed already, have none;
//  2. served so, the page and its code go brotli-encoded (gzip where brotli
//     is not taken), every answer for such a file says it varies with
//     Accept-Encoding, a file asked for again with the date it was fetched
//     is not sent again, and the game plays to the menu as its golden
//     screen shows it, its code compiled as it streamed in.
// Run by tests/web/browser_test.sh (harness/session.mjs).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import zlib from 'node:zlib';

import { root, startSession } from './harness/session.mjs';

const session = await startSession();
const {check, desktop} = session;
const build = session.build;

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

// 2. Served as a static host serves them: the server's answers, then a
// page in the engine.
const port = await new Promise((free) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const {port: taken} = probe.address();
    probe.close(() => free(taken));
  });
});
const server = spawn('python3', [path.join(root, 'tools/web/static_server.py'), session.build, String(port),
                                 '--compressed'], {stdio: 'inherit'});
const site = {url: `http://127.0.0.1:${port}/`};
for (let tries = 0; tries < 100; tries++) {
  if (await fetch(site.url).then(() => true, () => false)) break;
  await new Promise((done) => setTimeout(done, 50));
}
const asked = async (file, encodings, headers = {}) => {
  const answer = await fetch(`${site.url}${file}`, {headers: {'Accept-Encoding': encodings, ...headers}});
  await answer.arrayBuffer();
  return {status: answer.status, encoding: answer.headers.get('content-encoding'), vary: answer.headers.get('vary'),
          modified: answer.headers.get('last-modified')};
};
const answers = [];
for (const file of ['', 'drabina.js', 'drabina.wasm']) answers.push([file || 'index.html', await asked(file, 'gzip, br')]);
check(answers.every(([, answer]) => answer.encoding === 'br' && answer.vary === 'Accept-Encoding'),
      `the page and its code go brotli-encoded, varying with Accept-Encoding (${JSON.stringify(answers)})`);
const gzip = await asked('drabina.wasm', 'gzip');
const plain = await asked('drabina.wasm', 'identity');
const again = await asked('drabina.wasm', 'gzip', {'If-Modified-Since': gzip.modified});
check(gzip.encoding === 'gzip' && plain.encoding === null && plain.vary === 'Accept-Encoding' && again.status === 304,
      `gzip where brotli is not taken, the file itself where neither is, and 304 for a file the browser has ` +
      `(${gzip.encoding}, ${plain.encoding}, ${again.status})`);

const game = await session.gamePage(async () => {}, site);
await game.open();
const menu = 'tick\nmove 300 160\nsnap menu\n';
await game.playSteps(desktop.steps(menu), async () => {
  const differing = await game.differingPixels(path.join(root, 'docs/screenshots/2-menu.png'));
  check(differing === 0, `served compressed, the menu equals docs/screenshots/2-menu.png (${differing} pixels differ)`);
});
server.kill();

await session.finish('compressed test');
