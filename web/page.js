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
