// Start-up and frame figures of the game's page against the bare SDL2 page (the floor),
// measured in one run of headless Chromium:
//   node bench/web/measure.mjs GAME_SITE BARE_SITE
// - first frame, cold: a new browser context (empty cache, no service worker), from the
//   start of the navigation to the page's "twofold-first-frame" mark;
// - first frame, warm: the same context loaded a second time, with what the first load
//   left in the cache (and the game's service worker, once it is ready);
// - the game's second frame, cold: the first one to show the battle (to within a frame:
//   the page looks at Module.frameWork each time it paints);
// - transfer: every file the page fetched, each squeezed with gzip -9, summed;
// - the game's C++ work per frame while it plays itself (?autoplay), from Module.frameWork.
// The two pages take turns, so that a slower moment of the machine falls on both.
// Settings: RUNS (start-ups of each page, 7), AUTOPLAY_RUNS (3), AUTOPLAY_SECONDS (20),
// PORTS (two free ports, "8401,8402").
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const { chromium } = createRequire(join(root, "tests/browser/package.json"))("playwright-core");
const { startServer } = await import(join(root, "web/serve.mjs"));
const { kChromiumArgs, kChromiumPath } = await import(join(root, "tests/browser/chromium.mjs"));

const [gameSite, bareSite] = process.argv.slice(2);
if (!gameSite || !bareSite) {
  console.error("usage: node bench/web/measure.mjs GAME_SITE BARE_SITE");
  process.exit(2);
}
const runs = Number(process.env.RUNS || 7);
const autoplayRuns = Number(process.env.AUTOPLAY_RUNS || 3);
const autoplaySeconds = Number(process.env.AUTOPLAY_SECONDS || 20);
const [gamePort, barePort] = (process.env.PORTS || "8401,8402").split(",").map(Number);

const servers = [await startServer(bareSite, `127.0.0.1:${barePort}`), await startServer(gameSite, `127.0.0.1:${gamePort}`)];
const pages = [
  { name: "bare", url: `http://127.0.0.1:${barePort}/`, serviceWorker: false, served: recordServedFiles(servers[0], bareSite) },
  { name: "game", url: `http://127.0.0.1:${gamePort}/`, serviceWorker: true, served: recordServedFiles(servers[1], gameSite) },
];
for (const entry of pages) Object.assign(entry, { cold: [], warm: [], second: [], files: null });

const browser = await chromium.launch({
  executablePath: kChromiumPath,
  args: kChromiumArgs,
});

// Milliseconds from the start of the navigation to the first picture's mark. A page that
// stops or never marks fails the run with what it said.
async function firstFrame(page, url) {
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForFunction(() => performance.getEntriesByName("twofold-first-frame").length > 0, null, {
    timeout: 60000,
  });
  return page.evaluate(() => performance.getEntriesByName("twofold-first-frame")[0].startTime);
}

function watchPage(page, said) {
  page.on("console", (message) => said.push(`${message.type()}: ${message.text()}`));
  page.on("pageerror", (error) => said.push(`error: ${error.message}`));
}

// The files the server handed out while \`recording\` is set, each with its size and its
// size through gzip -9. Counted at the server, so that what the service worker fetches
// for itself (its own script, the files it keeps) is in too.
function recordServedFiles(server, site) {
  const record = { recording: false, names: new Set() };
  server.on("request", (request, response) => {
    if (!record.recording) return;
    const path = decodeURIComponent(new URL(request.url, "http://page").pathname);
    response.on("finish", () => {
      if (response.statusCode === 200) record.names.add(path.endsWith("/") ? path + "index.html" : path);
    });
  });
  record.files = () => {
    const files = new Map();
    for (const name of record.names) {
      const body = readFileSync(join(site, name));
      const squeezed = execFileSync("gzip", ["-9", "-c"], { input: body, maxBuffer: 64 << 20 });
      files.set(name.slice(1), { bytes: body.length, gzip: squeezed.length });
    }
    return files;
  };
  return record;
}

// Marks the paint after the game's second frame ran.
function watchSecondFrame() {
  const look = () => {
    const work = window.Module && window.Module.frameWork;
    if (work && work.frames >= 2) performance.mark("second-frame");
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// One cold start and one warm start of a page, in a context of their own.
async function startUp(entry, recordTransfer) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  if (entry.serviceWorker) await page.addInitScript(watchSecondFrame);
  const said = [];
  watchPage(page, said);
  entry.served.recording = recordTransfer;
  try {
    entry.cold.push(await firstFrame(page, entry.url));
    if (entry.serviceWorker) {
      await page.waitForFunction(() => performance.getEntriesByName("second-frame").length > 0, null, { timeout: 60000 });
      entry.second.push(await page.evaluate(() => performance.getEntriesByName("second-frame")[0].startTime));
    }
    // The game's next start is served by its service worker once it holds the files.
    if (entry.serviceWorker) await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    if (recordTransfer) {
      entry.served.recording = false;
      entry.files = entry.served.files();
    }
    entry.warm.push(await firstFrame(page, entry.url));
  } catch (error) {
    throw new Error(`${entry.name} page: ${error.message}\n${said.join("\n")}`);
  } finally {
    await context.close();
  }
}

// Milliseconds of the game's own work per frame while it plays itself.
async function autoplayWork(entry) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  const said = [];
  watchPage(page, said);
  try {
    await firstFrame(page, entry.url + "?autoplay");
    await page.waitForTimeout(autoplaySeconds * 1000);
    const work = await page.evaluate(() => Module.frameWork);
    if (!work || !(work.frames > 0)) throw new Error(`no frame work counted (${JSON.stringify(work)})`);
    return { perFrame: work.milliseconds / work.frames, frames: work.frames };
  } catch (error) {
    throw new Error(`${entry.name} page with autoplay: ${error.message}\n${said.join("\n")}`);
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const sum = (files, key) => [...files.values()].reduce((total, file) => total + file[key], 0);

try {
  for (let run = 0; run < runs; ++run) {
    const order = run % 2 === 0 ? pages : [...pages].reverse();
    for (const entry of order) await startUp(entry, run === 0);
  }
  const work = [];
  for (let run = 0; run < autoplayRuns; ++run) work.push(await autoplayWork(pages[1]));

  const [bare, game] = pages;
  const rows = [
    ["first frame, cold (ms)", median(bare.cold), median(game.cold), 0],
    ["first frame, warm (ms)", median(bare.warm), median(game.warm), 0],
    ["second frame, cold (ms)", null, median(game.second), 0],
    ["transfer, gzip -9 (KB)", sum(bare.files, "gzip") / 1000, sum(game.files, "gzip") / 1000, 1],
    ["C++ work per frame (ms)", null, median(work.map((w) => w.perFrame)), 2],
  ];
  const cell = (value, digits) => (value === null ? "-" : value.toFixed(digits));
  console.log(`\nmedians of ${runs} start-ups of each page, ${autoplayRuns} autoplay runs of ${autoplaySeconds} s`);
  console.log(`${"".padEnd(26)}${"bare".padStart(10)}${"game".padStart(10)}${"game/bare".padStart(11)}`);
  for (const [label, floor, value, digits] of rows) {
    const ratio = floor === null ? "-" : (value / floor).toFixed(2);
    console.log(`${label.padEnd(26)}${cell(floor, digits).padStart(10)}${cell(value, digits).padStart(10)}${ratio.padStart(11)}`);
  }
  console.log(`\nruns (ms): bare cold ${bare.cold.map((v) => v.toFixed(0)).join(" ")}; game cold ${game.cold.map((v) => v.toFixed(0)).join(" ")}`);
  console.log(`           bare warm ${bare.warm.map((v) => v.toFixed(0)).join(" ")}; game warm ${game.warm.map((v) => v.toFixed(0)).join(" ")}`);
  console.log(`           game second frame ${game.second.map((v) => v.toFixed(0)).join(" ")}`);
  console.log(`autoplay: ${work.map((w) => `${w.perFrame.toFixed(3)} ms over ${w.frames} frames`).join("; ")}`);
  for (const entry of pages) {
    console.log(`\nfiles of the ${entry.name} page (bytes, gzip -9 bytes):`);
    for (const [name, file] of [...entry.files].sort()) {
      console.log(`  ${name.padEnd(24)}${String(file.bytes).padStart(10)}${String(file.gzip).padStart(10)}`);
    }
    console.log(`  ${"total".padEnd(24)}${String(sum(entry.files, "bytes")).padStart(10)}${String(sum(entry.files, "gzip")).padStart(10)}`);
  }
} finally {
  await browser.close();
  for (const server of servers) server.close();
}
