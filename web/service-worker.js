// Keeps the site's own files so that both pages, the child's and the teacher's, open without a
// network once either has been loaded.
const kCache = 'dondon-web-2';
const kFiles = [
  './', 'index.html', 'page.css', 'dondon-web.js', 'dondon-web.wasm',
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

// The site's own files from the network when it answers (a new version is taken up), else kept.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        const copy = response.clone();
        if (response.ok) caches.open(kCache).then((cache) => cache.put(event.request, copy));
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true })),
  );
});
