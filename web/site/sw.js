// The page's service worker: every file of the page kept in the browser's cache at the first
// visit (both languages' texts and the calendar-file writer among them), and the page served from
// there, so that from then on it loads, switches its language and makes a calendar file with no
// network. The build writes into the copy it serves the list of the files and a digest of their
// contents (precache.mjs): a new build is a new worker, which keeps the new files at once but
// takes over, dropping the old ones, only once no tab shows the page any more, so that a page
// never mixes one build's files with another's (a form's scripts load after the page's).
const FILES = [];
const VERSION = '';
const PREFIX = 'korean-lunisolar-page-';
const CACHE = `${PREFIX}${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the browser's HTTP cache, so that the files kept are this build's.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    // The page of the first visit, too, served from here from now on.
    await self.clients.claim();
  })());
});

// A file of the page from the cache, the page itself at any of its addresses (?month=2027-02 is
// the folder's index.html); anything else, or a file missing from the cache, from the network.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () =>
    (await caches.match(request, { ignoreSearch: true, cacheName: CACHE })) ?? fetch(request))());
});
