// Keeps the game's files so that it starts and plays with no network. Each build has
// its own cache, named after the build's contents: a new build is fetched whole in the
// background while the old one keeps playing, takes over once it is complete, and the
// old cache is dropped. The page uses it from its next start.
"use strict";

const build = "__BUILD__";
const files = __FILES__;
const cacheName = "twofold-" + build;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name.startsWith("twofold-") && name !== cacheName).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

// The game's own files come from the cache; anything else goes to the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(cacheName).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)),
    ),
  );
});
