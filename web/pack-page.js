// Lays the built page out to be served: node web/pack-page.js BUILD_DIR DIST_DIR ICON_PNG
// - the program, its WebAssembly and its data under names that carry their contents' hashes, so a
//   browser keeps them for good and a new build is new names;
// - the page (index.html) told those names and sizes, the offline copy's worker (sw.js) and the
//   web app manifest with its 192- and 512-pixel icons, cut from a picture the game drew;
// - beside every file a gzip and a brotli copy, for the server to send where the browser takes them.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const {readPng, writePng} = require("./png.js");

const [buildDir, dist, iconSource] = process.argv.slice(2);
if (!buildDir || !dist || !iconSource) {
  console.error("usage: node pack-page.js BUILD_DIR DIST_DIR ICON_PNG");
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

// The icon: the square of the game's picture around its middle (the main menu's ball on the
// horizon), scaled with a box filter down or bilinearly up.
const picture = readPng(fs.readFileSync(iconSource));
const side = Math.min(picture.width, picture.height) * 0.3;
const left = (picture.width - side) / 2, top = (picture.height - side) / 2;
function sample(x, y) {
  const fx = Math.min(picture.width - 1, Math.max(0, x)), fy = Math.min(picture.height - 1, Math.max(0, y));
  const x0 = Math.floor(fx), y0 = Math.floor(fy), x1 = Math.min(picture.width - 1, x0 + 1), y1 = Math.min(picture.height - 1, y0 + 1);
  const tx = fx - x0, ty = fy - y0, mix = (a, b, t) => a + (b - a) * t;
  const [a, b, c, d] = [picture.at(x0, y0), picture.at(x1, y0), picture.at(x0, y1), picture.at(x1, y1)];
  const channel = (k) => mix(mix(a[k], b[k], tx), mix(c[k], d[k], tx), ty);
  return {r: channel("r"), g: channel("g"), b: channel("b")};
}
for (const size of [192, 512]) {
  const step = side / size, taps = Math.max(1, Math.ceil(step));
  put(`icon-${size}.png`, writePng(size, size, (x, y) => {
    const sum = {r: 0, g: 0, b: 0};
    for (let j = 0; j < taps; ++j)
      for (let i = 0; i < taps; ++i) {
        const c = sample(left + (x + (i + 0.5) / taps) * step - 0.5, top + (y + (j + 0.5) / taps) * step - 0.5);
        sum.r += c.r, sum.g += c.g, sum.b += c.b;
      }
    const n = taps * taps;
    return {r: sum.r / n, g: sum.g / n, b: sum.b / n};
  }));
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
