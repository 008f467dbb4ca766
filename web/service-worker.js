// Keeps the site's own files so that both pages, the child's and the teacher's, open without a
// network once either has been loaded, and at once on a slow one: every request is answered from
// the kept files, and each start of a page fetches a new version in the background for the next.
const kCache = 'dondon-web-2';
const kFiles = [
  './', 'index.html', 'page.css', 'dondon-web.js', 'dondon-web.wasm', 'dondon.webmanifest',
  'icons/dondon-192.png', 'icons/dondon-512.png',
  'sensei.html', 'sensei.css', 'dondon-report-web.js', 'dondon-report-web.wasm',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The whole site fetched again and kept only when every file came: the program's .js and .wasm
// must stay of one version.
async function update() {
  const responses = await Promise.all(kFiles.map((file) => fetch(file, { cache: 'no-cache' })));
  if (!responses.every((response) => response.ok)) return;
  const cache = await caches.open(kCache);
  await Promise.all(kFiles.map((file, i) => cache.put(file, responses[i])));
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((kept) => {
      if (kept === undefined) return fetch(event.request);
      if (event.request.mode === 'navigate') event.waitUntil(update().catch(() => {}));
      return kept;
    }),
  );
});
