// Serves a built web folder for trying the game: node serve.mjs FOLDER [ADDRESS:PORT].
// Static files only, with the types the page needs (WebAssembly, the manifest, the
// licences' texts), each checked with the server on every fetch, so a new build (its
// service worker first) is seen at once.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".json": "application/json",
  ".txt": "text/plain; charset=utf-8",
  ".md": "text/plain; charset=utf-8",
};

export function startServer(folder, address = "127.0.0.1:8080") {
  const root = resolve(folder);
  const colon = address.lastIndexOf(":");
  const host = colon > 0 ? address.slice(0, colon) : address;
  const port = colon > 0 ? Number(address.slice(colon + 1)) : 8080;
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://page").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    // Nothing outside the folder is served, whatever the address says.
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        "Content-Type": types[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split(sep).pop())) {
  const [folder, address] = process.argv.slice(2);
  const server = await startServer(folder, address);
  const { port } = server.address();
  const host = address && address.lastIndexOf(":") > 0 ? address.slice(0, address.lastIndexOf(":")) : "127.0.0.1";
  console.log(`Twofold is served at http://${host}:${port}/ (Ctrl+C stops it)`);
}
