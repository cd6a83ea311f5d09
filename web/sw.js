// Keeps the page's files for a visit without a network. The hashed files never change under
// their names, so they are answered from the copy; the page itself is asked of the server first
// and the copy stands in when the server cannot be reached. A new build is a new copy, and the
// old one goes once the new one is in place.
"use strict";
const copy = "wallbreaker-__WB_VERSION__";
const kept = __WB_KEPT__;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(copy).then((cache) => cache.addAll(kept)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("wallbreaker-") && name !== copy).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).catch(() => caches.match("./", {cacheName: copy})));
    return;
  }
  event.respondWith(caches.match(request, {cacheName: copy, ignoreSearch: true}).then((hit) => hit || fetch(request)));
});
