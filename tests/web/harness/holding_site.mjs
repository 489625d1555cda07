// A site in front of another that answers some of its files as a poor
// network would: later than asked, not at all (404), or by dropping the
// connection; it counts the times each path is asked for. For the drawer's
// tests (drawer_test.mjs), in every engine alike.
import http from 'node:http';

// `answers` maps a path ("/drabina/grafika/menu.jpg") to {delay: ms},
// {status: 404} or {drop: true}. Gives {url, asked, close}.
export async function holdingSite(site, answers) {
  const asked = new Map();
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const file = new URL(request.url, site.url).pathname;
    asked.set(file, (asked.get(file) || 0) + 1);
    const answer = answers[file] || {};
    if (answer.status) {
      response.writeHead(answer.status, {'Content-Length': 0}).end();
      return;
    }
    if (answer.drop) {
      request.socket.destroy();
      return;
    }
    setTimeout(() => {
      const headers = {...request.headers, host: new URL(site.url).host};
      const upstream = http.request(new URL(request.url, site.url), {method: request.method, headers}, (reply) => {
        response.writeHead(reply.statusCode, reply.headers);
        reply.pipe(response);
      });
      upstream.on('error', () => request.socket.destroy());
      request.pipe(upstream);
    }, answer.delay || 0);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    asked,
    close: () => new Promise((closed) => {
      for (const socket of sockets) socket.destroy();
      server.close(closed);
    }),
  };
}
