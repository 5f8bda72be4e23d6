// Puts the web build's files together into one folder of static files:
//   node assemble.mjs PROGRAM_FOLDER PAGE_FOLDER SITE_FOLDER
// PROGRAM_FOLDER has twofold.js and twofold.wasm (and icon-*.png when made); PAGE_FOLDER
// is web/ of the repository. The service worker learns the list of files and a build
// name made from their contents.
import { createHash } from "node:crypto";
import { copyFile, mkdir, readFile, readdir, rm, writeFile } from "node:fs/promises";
import { join } from "node:path";

const [program, page, site] = process.argv.slice(2);

const manifest = {
  name: "Twofold",
  short_name: "Twofold",
  description: "Shoot blocks up five columns and merge equal neighbours into ever larger powers of two.",
  start_url: "./",
  scope: "./",
  display: "standalone",
  orientation: "portrait",
  background_color: "#1b1d2a",
  theme_color: "#1b1d2a",
  icons: [],
};

await rm(site, { recursive: true, force: true });
await mkdir(site, { recursive: true });
const files = [];
async function put(from, name) {
  await copyFile(from, join(site, name));
  files.push(name);
}
await put(join(page, "index.html"), "index.html");
await put(join(page, "page.js"), "page.js");
await put(join(program, "twofold.js"), "twofold.js");
await put(join(program, "twofold.wasm"), "twofold.wasm");
for (const name of (await readdir(program)).filter((n) => /^icon-\d+\.png$/.test(n)).sort()) {
  await put(join(program, name), name);
  const size = name.match(/\d+/)[0];
  manifest.icons.push({ src: name, sizes: `${size}x${size}`, type: "image/png", purpose: "any maskable" });
}
await writeFile(join(site, "manifest.webmanifest"), JSON.stringify(manifest, null, 2) + "\n");
files.push("manifest.webmanifest");

const hash = createHash("sha256");
for (const name of files) hash.update(name).update(await readFile(join(site, name)));
const build = hash.digest("hex").slice(0, 16);
const worker = (await readFile(join(page, "sw.js"), "utf8"))
  .replace("__BUILD__", build)
  .replace("__FILES__", JSON.stringify(["./", ...files]));
await writeFile(join(site, "sw.js"), worker);
console.log(`web site: ${files.length + 1} files, build ${build}`);
