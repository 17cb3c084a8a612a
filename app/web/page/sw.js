// Keeps the game playable offline: every file of the build is cached under the build's
// own version, and a new build's worker replaces the old cache when it takes over.
'use strict';
const VERSION = '@BUILD_VERSION@';
const CACHE = 'birdclaw-' + VERSION;
const FILES = [@BUILD_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('birdclaw-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The cache first, then the network (and what came from it is kept); the page itself
// whatever its settings in the query.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const navigate = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(navigate ? './' : request, {ignoreSearch: navigate}).then((hit) => hit ||
      fetch(request).then((response) => {
        if (response.ok && !navigate) cache.put(request, response.clone());
        return response;
      }))));
});
