// The web site carries the game's licence, the list of the software it ships and every
// licence text that list names, each kept offline by the service worker; and the page's
// cut-down font keeps its licence's description and address (name IDs 13 and 14). Needs
// the site built by scripts/web.
//
//   cd tests/browser && node --test licences.test.mjs
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const web = join(here, "..", "..", "build", "web");
const site = join(web, "site");

// The name IDs of a TrueType font's naming table.
export function nameIds(font) {
  const tables = font.readUInt16BE(4);
  for (let i = 0; i < tables; ++i) {
    const record = 12 + 16 * i;
    if (font.toString("latin1", record, record + 4) !== "name") continue;
    const name = font.readUInt32BE(record + 8);
    const count = font.readUInt16BE(name + 2);
    const ids = new Set();
    for (let j = 0; j < count; ++j) ids.add(font.readUInt16BE(name + 6 + 12 * j + 6));
    return ids;
  }
  return new Set();
}

async function cachedFiles() {
  const worker = await readFile(join(site, "sw.js"), "utf8");
  const list = worker.match(/const files = (\[[^\]]*\]);/);
  assert.ok(list, "the service worker names its files");
  return JSON.parse(list[1]);
}

test("the site has the game's licence and every licence text the third-party list names", async () => {
  assert.ok(existsSync(join(site, "index.html")), `no web site in ${site}: build it with scripts/web first`);
  const licence = await readFile(join(site, "LICENSE.txt"), "utf8");
  assert.match(licence, /Copyright \(C\) 2027 The Twofold developers/);
  assert.match(licence, /This notice may not be removed or altered from any source distribution/);
  const list = await readFile(join(site, "THIRD-PARTY.md"), "utf8");
  const named = [...new Set([...list.matchAll(/`(licenses\/[^`]+\.txt)`/g)].map((m) => m[1]))];
  assert.ok(named.length >= 9, `the list names the licence texts (${named.join(", ")})`);
  const cached = await cachedFiles();
  for (const name of ["LICENSE.txt", "THIRD-PARTY.md", ...named]) {
    assert.ok(existsSync(join(site, name)), `${name} is beside the page`);
    assert.ok(cached.includes(name), `${name} is kept for playing offline`);
  }
});

test("the page's font keeps its names with the licence's description and address", async () => {
  const font = await readFile(join(web, "font", "DejaVuSans-Bold.ttf"));
  const ids = nameIds(font);
  for (const id of [0, 1, 2, 13, 14]) assert.ok(ids.has(id), `name ID ${id} in [${[...ids].join(", ")}]`);
  // The subset is still the cut-down one: well under the whole font's 709 kB.
  assert.ok(font.length < 100_000, `${font.length} bytes`);
});

test("the name IDs are read from a font's naming table", async () => {
  const whole = await readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  assert.deepEqual(
    [...nameIds(whole)].sort((a, b) => a - b),
    [0, 1, 2, 3, 4, 5, 6, 8, 11, 13, 14, 16, 17],
  );
});
