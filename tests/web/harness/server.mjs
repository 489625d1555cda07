// Serves a folder on a port of 127.0.0.1, as any static web server would:
// a .wasm file loads only over HTTP, with its own content type, and a file
// the browser has already is not sent again (ETag). It counts
// the bytes it sends, file by file, and can be stopped and started again
// on the same port (the same origin) with another folder, as a site that
// goes offline or gets a new build.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.gz': 'application/gzip',
};

// Gives {url, port, sent, close}: url ends with a slash; sent maps each
// path asked for to the bytes sent for it; close() stops answering at once.
// `port` 0 takes a free one.
export async function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const sent = new Map();
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let file = path.join(root, path.normalize(wanted));
    if (!file.startsWith(root)) file = root;  // nothing outside the folder
    if (wanted.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const tag = `"${crypto.createHash('sha256').update(bytes).digest('base64url')}"`;
      const same = request.headers['if-none-match'] === tag;
      sent.set(wanted, (sent.get(wanted) || 0) + (same ? 0 : bytes.length));
      response.writeHead(same ? 304 : 200,
                         {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream', 'ETag': tag});
      response.end(same ? undefined : bytes);
    });
  });
  await new Promise((listening) => server.listen(port, '127.0.0.1', listening));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    sent,
    close: () => new Promise((closed) => {
      server.close(closed);
      server.closeAllConnections();
    }),
  };
}
