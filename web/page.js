// The page around the game: hands emscripten the canvas, keeps the store's storage,
// and installs the service worker that lets the game start with no network.
"use strict";

var statusLine = document.getElementById("status");

var Module = {
  canvas: document.getElementById("canvas"),
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  onRuntimeInitialized: function () { statusLine.remove(); },
  onAbort: function (what) { statusLine.textContent = "Twofold stopped: " + what; },
};

// A phone held sideways would show the game small between bars (a desktop window wider
// than tall keeps them: it is the usual shape of a desktop). The page's style covers the
// game with a request to turn the phone upright (#turn), and the game, which reads
// Module.turnedSideways every frame, stands still meanwhile.
var sideways = window.matchMedia("(orientation: landscape) and (pointer: coarse)");
function noteSideways() { Module.turnedSideways = sideways.matches; }
noteSideways();
if (sideways.addEventListener) sideways.addEventListener("change", noteSideways);
else if (sideways.addListener) sideways.addListener(noteSideways);

// The state of the game as the driver's dump, for tests and bug reports.
window.twofoldDump = function () {
  if (!Module.calledRun || !Module._twofold_dump) return null;
  return JSON.parse(Module.UTF8ToString(Module._twofold_dump()));
};

// The page's own install button, offered only when the browser says the game can be
// installed (beforeinstallprompt); the style shows it on the game's home screen only.
// The browser's own offer (a bar over the game on a phone) is held back for it. An offer
// is good for one prompt: after that, or once installed, the button goes.
var installButton = document.getElementById("install");
var installOffer = null;
function withdrawInstall() {
  installOffer = null;
  installButton.hidden = true;
}
window.addEventListener("beforeinstallprompt", function (event) {
  event.preventDefault();
  installOffer = event;
  installButton.hidden = false;
});
installButton.addEventListener("click", function () {
  var offer = installOffer;
  withdrawInstall();
  if (offer) Promise.resolve(offer.prompt()).catch(function (error) { console.warn("No install dialog: " + error); });
});
window.addEventListener("appinstalled", withdrawInstall);

// The saved game lives in localStorage: ask the browser not to clear it under pressure.
if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

// A new build is fetched in the background and used from the next start on.
if ("serviceWorker" in navigator && window.isSecureContext) {
  window.addEventListener("load", function () {
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("No offline play: " + error);
    });
  });
}
