// The page's service worker: after one visit the game starts and plays with
// the network off. Every file of the page is cached under this build's name
// (a hash of them all, written by the web build) and served from the cache
// first. A new build's worker fills its cache while the old one's pages play
// on with theirs, takes over once they are all closed (a game in progress
// never mixes two builds' files), and then removes the caches before it.
const build = "@ZORVIA_PAGE_BUILD@";
const files = [@ZORVIA_PAGE_FILES@];
const cacheName = `zorvia-${build}`;

self.addEventListener("install", (event) => {
  // Asked of the server again, not of the browser's own cache, which may
  // hold a build before; a file unchanged comes back as "not modified".
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, { cache: "no-cache" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("zorvia-") && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's address carries the game's options (?experiment=9): any of
// them opens the one cached page.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: event.request.mode === "navigate" }))
    .then((cached) => cached || fetch(event.request)));
});
