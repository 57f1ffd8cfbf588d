// Offline play after the first visit: every file of the site is answered from the network when
// it can be and kept in the cache; without a network the cached copy answers.
'use strict';
const CACHE = 'mirel-site';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll([
    './', 'index.html', 'page.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
    'mirel.js', 'mirel.wasm', 'mirel-start.js', 'mirel-start.data', 'mirel-audio.js', 'mirel-audio.data', 'mirel-story.js',
    'mirel-story.data',
    // The pictures' package of the other density is cached when a screen first asks for it.
  ])).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true }).then((cached) => cached || Response.error())));
});
