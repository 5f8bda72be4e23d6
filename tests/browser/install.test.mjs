// The web build as an app a phone or a desktop can install: Chromium reads the manifest
// without complaint, finds nothing that stops the installation, and the icons it offers
// are the pictures the manifest and the page promise. Needs the site built by scripts/web.
//
//   cd tests/browser && node --test install.test.mjs
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { mkdtemp, readdir, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";
import { kChromiumArgs, kChromiumPath } from "./chromium.mjs";

import { startServer } from "../../web/serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = join(here, "..", "..", "build", "web", "site");
// Port 0: the system picks a free port, so that two checkouts can test at once.
const address = process.env.TWOFOLD_INSTALL_TEST_ADDRESS || "127.0.0.1:0";
const pageColour = [0x1b, 0x1d, 0x2a, 255];

let server;
let profile;
let context;
let page;
let cdp;
let origin;

before(async () => {
  assert.ok(existsSync(join(site, "index.html")), `no web site in ${site}: build it with scripts/web first`);
  server = await startServer(site, address);
  origin = `http://${address.slice(0, address.lastIndexOf(":"))}:${server.address().port}`;
  // A browser profile of its own: Chromium installs nothing from an incognito window,
  // which is what a plain new context is.
  profile = await mkdtemp(join(tmpdir(), "twofold-install-"));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromiumPath,
    args: kChromiumArgs,
    viewport: { width: 390, height: 844 },
    isMobile: true,
    hasTouch: true,
  });
  page = context.pages()[0] ?? (await context.newPage());
  cdp = await context.newCDPSession(page);
  await page.goto(`${origin}/`, { waitUntil: "load" });
});

after(async () => {
  await context?.close();
  await new Promise((done) => (server ? server.close(done) : done()));
  if (profile) await rm(profile, { recursive: true, force: true });
});

async function manifest() {
  return JSON.parse(await readFile(join(site, "manifest.webmanifest"), "utf8"));
}

test("Chromium reads the manifest without errors and finds the app installable", { timeout: 60000 }, async () => {
  const read = await cdp.send("Page.getAppManifest");
  assert.equal(read.url, `${origin}/manifest.webmanifest`);
  assert.deepEqual(read.errors, [], "errors in the manifest");
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, [], "what stops the installation");
});

test("the manifest says how the installed app starts and looks", { timeout: 10000 }, async () => {
  const app = await manifest();
  assert.equal(app.name, "Twofold");
  assert.equal(app.short_name, "Twofold");
  assert.equal(app.start_url, "./");
  assert.equal(app.scope, "./");
  assert.equal(app.display, "standalone");
  assert.equal(app.orientation, "portrait");
  assert.equal(app.background_color, "#1b1d2a");
  assert.equal(app.theme_color, "#1b1d2a");
  const purposes = app.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
  assert.deepEqual(purposes, ["192x192 any", "192x192 maskable", "512x512 any", "512x512 maskable"]);
});

test("the page's head carries the app's colour, viewport and icons", { timeout: 10000 }, async () => {
  const head = await page.evaluate(() => {
    const content = (name) => document.querySelector(`meta[name="${name}"]`)?.content;
    const href = (rel) => document.querySelector(`link[rel="${rel}"]`)?.getAttribute("href");
    return {
      themeColour: content("theme-color"),
      viewport: content("viewport"),
      manifest: href("manifest"),
      icon: href("icon"),
      touchIcon: href("apple-touch-icon"),
    };
  });
  assert.equal(head.themeColour, "#1b1d2a");
  assert.match(head.viewport, /width=device-width/);
  assert.match(head.viewport, /viewport-fit=cover/);
  assert.equal(head.manifest, "manifest.webmanifest");
  assert.equal(head.icon, "icon-192.png");
  assert.equal(head.touchIcon, "apple-touch-icon.png");
});

// Decodes each icon in the page, as the browser will, and reads the pixels that tell the
// kinds apart: a transparent corner on a tile, the page's colour over the whole square
// where a launcher's mask may cut.
test("every icon decodes at its size with the edges its purpose needs", { timeout: 30000 }, async () => {
  const app = await manifest();
  const icons = [
    ...app.icons.map((icon) => ({ src: icon.src, size: Number(icon.sizes.split("x")[0]), purpose: icon.purpose })),
    { src: "apple-touch-icon.png", size: 180, purpose: "touch" },
  ];
  for (const icon of icons) {
    const seen = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data);
      const w = image.naturalWidth;
      const h = image.naturalHeight;
      // The corner, the edge's middle, and a point just outside the central 80% circle.
      return { w, h, corner: at(0, 0), edge: at(Math.floor(w / 2), 1), rim: at(Math.floor(w * 0.2), Math.floor(h * 0.2)), middle: at(Math.floor(w / 2), Math.floor(h / 2)) };
    }, icon.src);
    assert.deepEqual([seen.w, seen.h], [icon.size, icon.size], `${icon.src} size`);
    if (icon.purpose === "any") {
      assert.equal(seen.corner[3], 0, `${icon.src}: the tile's corner is transparent`);
      assert.deepEqual(seen.edge, pageColour, `${icon.src}: the tile reaches the edge`);
    } else {
      assert.deepEqual(seen.corner, pageColour, `${icon.src}: the corner is the page's colour`);
    }
    if (icon.purpose === "maskable") {
      assert.deepEqual(seen.rim, pageColour, `${icon.src}: nothing but the page's colour outside the safe circle`);
    }
    // The block sits in the middle: opaque, and not the page's colour.
    assert.equal(seen.middle[3], 255, `${icon.src}: the middle is opaque`);
    assert.notDeepEqual(seen.middle, pageColour, `${icon.src}: the block covers the middle`);
  }
});

// The richer install dialog shows the manifest's screenshots; one that fails to load, or
// whose size is not the one given, leaves the plain dialog.
test("the manifest's screenshots are on the site at the sizes it gives", { timeout: 30000 }, async () => {
  const app = await manifest();
  assert.ok(app.screenshots.some((shot) => shot.form_factor === "narrow"), "a phone's screenshot");
  for (const shot of app.screenshots) {
    assert.equal(shot.type, "image/png", `${shot.src}: its type`);
    assert.ok(shot.label, `${shot.src}: a label to read out`);
    const seen = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight}`;
    }, shot.src);
    assert.equal(seen, shot.sizes, `${shot.src}: its size`);
    const [width, height] = shot.sizes.split("x").map(Number);
    assert.equal(height > width, shot.form_factor === "narrow", `${shot.src}: ${shot.form_factor} and ${shot.sizes}`);
  }
});

test("the service worker keeps every file of the site", { timeout: 10000 }, async () => {
  const worker = await readFile(join(site, "sw.js"), "utf8");
  const listed = JSON.parse(worker.match(/const files = (\[.*\]);/)[1]);
  // The licence texts lie in a folder of their own.
  const filesIn = async (prefix = "") => {
    const names = [];
    for (const entry of await readdir(join(site, prefix), { withFileTypes: true })) {
      if (entry.isDirectory()) names.push(...(await filesIn(`${prefix}${entry.name}/`)));
      else names.push(prefix + entry.name);
    }
    return names;
  };
  const onDisk = (await filesIn()).filter((name) => name !== "sw.js");
  assert.deepEqual([...onDisk].sort(), listed.filter((name) => name !== "./").sort());
});
