// Puts the web build's files together into one folder of static files:
//   node assemble.mjs PROGRAM_FOLDER PAGE_FOLDER SITE_FOLDER SCREENSHOT
// PROGRAM_FOLDER has twofold.js and twofold.wasm, and the icons the icon program painted
// there (NAME.pam, made into NAME.png); PAGE_FOLDER is web/ of the repository; SCREENSHOT
// is a PNG of a game in progress, shown by a browser's install dialog. The game's
// licence, the list of the software it carries and their licences' texts go beside them,
// as the licences of what the page ships ask. The service worker learns the list of
// files and a build name made from their contents.
import { createHash } from "node:crypto";
import { copyFile, mkdir, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { join } from "node:path";

import { encodePng, readPam } from "./png.mjs";

const [program, page, site, screenshot] = process.argv.slice(2);
if (!screenshot) throw new Error("usage: node assemble.mjs PROGRAM_FOLDER PAGE_FOLDER SITE_FOLDER SCREENSHOT");

// What app/WebIcons.cpp paints: the manifest's icons, and the one index.html links for
// the home screens of phones that do not read the manifest's.
const icons = [
  { name: "icon-192", purpose: "any" },
  { name: "icon-512", purpose: "any" },
  { name: "icon-maskable-192", purpose: "maskable" },
  { name: "icon-maskable-512", purpose: "maskable" },
  { name: "apple-touch-icon" },
];

const manifest = {
  id: "./",
  name: "Twofold",
  short_name: "Twofold",
  description: "Shoot blocks up five columns and merge equal neighbours into ever larger powers of two.",
  start_url: "./",
  scope: "./",
  display: "standalone",
  orientation: "portrait",
  background_color: "#1b1d2a",
  theme_color: "#1b1d2a",
  lang: "en",
  categories: ["games"],
  icons: [],
  screenshots: [],
};

// The width and height a PNG file's header gives.
function pngSize(bytes, from) {
  const signature = "89504e470d0a1a0a";
  if (bytes.length < 24 || bytes.subarray(0, 8).toString("hex") !== signature || bytes.toString("latin1", 12, 16) !== "IHDR") {
    throw new Error(`${from} is not a PNG file`);
  }
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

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
const repository = join(page, "..");
await put(join(repository, "LICENSE"), "LICENSE.txt");
await put(join(repository, "THIRD-PARTY.md"), "THIRD-PARTY.md");
await mkdir(join(site, "licenses"));
for (const name of (await readdir(join(repository, "licenses"))).filter((n) => n.endsWith(".txt")).sort()) {
  await put(join(repository, "licenses", name), `licenses/${name}`);
}
async function readIcon(name) {
  const from = join(program, `${name}.pam`);
  try {
    return readPam(await readFile(from), from);
  } catch (error) {
    throw new Error(`${error.message} (the icon program twofold_icons paints ${name}.pam)`);
  }
}
for (const { name, purpose } of icons) {
  const picture = await readIcon(name);
  await writeFile(join(site, `${name}.png`), encodePng(picture));
  files.push(`${name}.png`);
  const sizes = `${picture.width}x${picture.height}`;
  if (purpose) manifest.icons.push({ src: `${name}.png`, sizes, type: "image/png", purpose });
}
// A phone's install dialog shows the game as it is played. The game is portrait only:
// a wide picture would be mostly the bars beside it, so there is none for a desktop.
{
  const { width, height } = pngSize(await readFile(screenshot), screenshot);
  if (width >= height) throw new Error(`${screenshot} is ${width}x${height}: a portrait picture is wanted`);
  await put(screenshot, "screenshot-narrow.png");
  manifest.screenshots.push({
    src: "screenshot-narrow.png",
    sizes: `${width}x${height}`,
    type: "image/png",
    form_factor: "narrow",
    label: "A game in progress: numbered blocks hanging in five columns over the launcher",
  });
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
