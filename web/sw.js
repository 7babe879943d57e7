// The service worker: keeps every file of one build in a cache of its own, so that the game starts from the
// device with no network, and answers the page from that cache alone, so that the files of two builds are
// never mixed. A new build (a new sw.js, made with the build's file list) fills its cache whole, checking
// every file against the hash it was built with, and waits until the page lets it take over; then the old
// build's cache goes. A language's own package (ovix-lang-CODE.data) is kept only once the page has asked
// for it: a player needs one language, not all of them. Made from web/sw.js by web/ServiceWorker.cmake: the
// list below is filled in.
'use strict';
const BUILD = '@OVIX_BUILD@';
// Path and SHA-256 of every file of the build.
const FILES = @OVIX_FILES@;
const CACHE = 'ovix-' + BUILD;
// What every player needs, stored when the build is installed.
const WHOLE = FILES.filter(([path]) => !/^ovix-lang-/.test(path));
const PREFIX = 'ovix-';

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// Fetches one file, the browser's HTTP cache checked with the server first, and makes sure it is this build's.
async function fetchChecked(path, sha256) {
  const response = await fetch(path, { cache: 'no-cache' });
  if (!response.ok) throw new Error(path + ': ' + response.status);
  const bytes = await response.clone().arrayBuffer();
  const actual = hex(await crypto.subtle.digest('SHA-256', bytes));
  if (actual !== sha256) throw new Error(path + ' is not the file of build ' + BUILD);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // All files or none: a cache filled in part is thrown away and the install fails (tried again later).
    const responses = [];
    try {
      for (const [path, sha256] of WHOLE) responses.push([path, await fetchChecked(path, sha256)]);
    } catch (error) {
      console.log('OVIX: the new version could not be stored: ' + error.message);
      throw error;
    }
    await caches.delete(CACHE);
    const cache = await caches.open(CACHE);
    for (const [path, response] of responses) await cache.put(path, response);
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
  if (event.data === 'build') event.source.postMessage({ build: BUILD });
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page is index.html whatever its query (?replay=, ?headless=...); the rest by path alone.
  const scope = new URL(self.registration.scope);
  let path = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (path === '' || request.mode === 'navigate') path = 'index.html';
  if (path === null || !FILES.some(([name]) => name === path)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const cached = await cache.match(path);
    if (cached) return cached;
    const file = FILES.find(([name]) => name === path);
    if (WHOLE.includes(file)) return fetch(request);
    // A language's package, first asked for: kept once it is whole and this build's.
    const response = await fetchChecked(path, file[1]);
    await cache.put(path, response.clone());
    return response;
  })());
});
