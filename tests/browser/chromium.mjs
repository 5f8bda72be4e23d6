// The browser the tests and the web benchmark drive: Chromium found on PATH, or the one
// TWOFOLD_CHROMIUM names. Its background traffic (updates, sync, component downloads) is
// turned off: the tests need none of it and a closed network refuses it noisily.
import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";

function findOnPath(name) {
  for (const folder of (process.env.PATH || "").split(delimiter)) {
    const candidate = join(folder, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  return null;
}

export const kChromiumPath = process.env.TWOFOLD_CHROMIUM || findOnPath("chromium") || "/usr/bin/chromium";

export const kChromiumArgs = [
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
];
