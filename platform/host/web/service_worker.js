// The page's files kept for playing offline: one cache a build, named by
// the build's version, holding its whole set (page, drabina.js,
// drabina.wasm, the drawer, manifest, icons), each file fetched past the
// browser's cache and checked against this build's own hash. A page is
// served from one cache only, so it never gets one build's drabina.js
// beside another's drabina.wasm. A new build is a new worker: it fills its
// cache and waits; the page tells it when to take over (offline.js), and
// it drops the older caches then. A worker that cannot fill its cache (no
// network, a full disk) is dropped by the browser, and the page plays
// online. The player's table is in IndexedDB, never here.
//
// The build folder's copy is stamped with its files (tools/web/stamp_service_worker.py).
const kBuild = {"version": "unstamped", "files": {}};
const kCache = 'drabina-' + kBuild.version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => Promise.all(
      Object.entries(kBuild.files).map(([file, integrity]) =>
        fetch(new Request(file, {cache: 'no-cache', integrity})).then((response) => {
          if (!response.ok) throw new Error(`${file}: ${response.status}`);
          return cache.put(file, response);
        }))))
    .catch((error) => caches.delete(kCache).then(() => { throw error; })));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('drabina-') && name !== kCache).map((name) => caches.delete(name)))));
});

// The file of this build a request asks for, or null: the page's own
// address is its index.html, whatever its query.
function keptFile(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  let file = url.pathname.slice(scope.pathname.length);
  if (request.mode === 'navigate' && file === '') file = 'index.html';
  return Object.hasOwn(kBuild.files, file) ? file : null;
}

self.addEventListener('fetch', (event) => {
  const file = keptFile(event.request);
  if (file === null) return;
  event.respondWith(caches.open(kCache)
                        .then((cache) => cache.match(file))
                        .then((kept) => kept || fetch(event.request)));
});
