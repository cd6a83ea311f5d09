// Lays the built page out to be served: node web/pack-page.js BUILD_DIR DIST_DIR
// - the program, its WebAssembly and its data under names that carry their contents' hashes, so a
//   browser keeps them for good and a new build is new names;
// - the page (index.html) told those names and sizes, the offline copy's worker (sw.js) and the
//   web app manifest with its 192- and 512-pixel icons, drawn by the game (BUILD_DIR/icon-N.rgba);
// - beside every file a gzip and a brotli copy, for the server to send where the browser takes them.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const {writePng} = require("./png.js");

const [buildDir, dist] = process.argv.slice(2);
if (!buildDir || !dist) {
  console.error("usage: node pack-page.js BUILD_DIR DIST_DIR");
  process.exit(2);
}
const source = (name) => path.join(__dirname, name);
fs.rmSync(dist, {recursive: true, force: true});
fs.mkdirSync(dist, {recursive: true});

function put(name, body) {
  fs.writeFileSync(path.join(dist, name), body);
  const gzip = zlib.gzipSync(body, {level: 9});
  const brotli = zlib.brotliCompressSync(body, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                         [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length}});
  // A copy is kept only where it saves a tenth or more (not for the PNGs, say).
  if (gzip.length < body.length * 0.9) fs.writeFileSync(path.join(dist, name + ".gz"), gzip);
  if (brotli.length < body.length * 0.9) fs.writeFileSync(path.join(dist, name + ".br"), brotli);
}
const hash = (body) => crypto.createHash("sha256").update(body).digest("hex").slice(0, 16);

const files = {};
for (const kind of ["js", "wasm", "data"]) {
  const body = fs.readFileSync(path.join(buildDir, "wallbreaker." + kind));
  const name = `wallbreaker.${hash(body)}.${kind}`;
  put(name, body);
  files[kind] = {name, size: body.length};
}

// The icons, as the game draws them (draw-icon's raw pixels beside the program).
for (const size of [192, 512]) {
  const pixels = fs.readFileSync(path.join(buildDir, `icon-${size}.rgba`));
  if (pixels.length !== size * size * 4) throw new Error(`icon-${size}.rgba holds ${pixels.length} bytes`);
  put(`icon-${size}.png`, writePng(size, size, (x, y) => {
    const i = (y * size + x) * 4;
    return {r: pixels[i] / 255, g: pixels[i + 1] / 255, b: pixels[i + 2] / 255, a: pixels[i + 3] / 255};
  }, {alpha: true}));
}

put("manifest.webmanifest", Buffer.from(JSON.stringify({
  name: "Wall Breaker",
  short_name: "Wall Breaker",
  start_url: "./",
  scope: "./",
  display: "fullscreen",
  orientation: "landscape",
  background_color: "#7cc7f2",
  theme_color: "#7cc7f2",
  icons: [192, 512].map((size) => ({src: `icon-${size}.png`, sizes: `${size}x${size}`, type: "image/png", purpose: "any"})),
}, null, 2)));

const html = fs.readFileSync(source("index.html"), "utf8").replace("__WB_FILES__", JSON.stringify(files));
put("index.html", Buffer.from(html));
const kept = ["./", "manifest.webmanifest", "icon-192.png", "icon-512.png", ...Object.values(files).map((f) => f.name)];
const worker = fs.readFileSync(source("sw.js"), "utf8")
  .replace("__WB_VERSION__", hash(Buffer.from(html)))
  .replace("__WB_KEPT__", JSON.stringify(kept));
put("sw.js", Buffer.from(worker));
