// Serves the built page on 127.0.0.1 (never on another address): node web/serve.js DIR [PORT]
// Prints "serving http://127.0.0.1:PORT/" once it listens; PORT 0 takes a free one.
// Only the page's own kinds of file, read from DIR itself: a path that does not decode, climbs
// out, holds a NUL or goes through a symbolic link is refused, and the server goes on. A file is
// sent as its brotli or gzip copy where the browser takes one, with its length and an ETag; the
// files whose names carry their contents' hash may be kept by the browser for good.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const path = require("path");

const [dirArgument = ".", portArgument = "8080"] = process.argv.slice(2);
if (!/^\d{1,5}$/.test(portArgument) || Number(portArgument) > 65535) {
  console.error(`serve.js: the port must be a number from 0 to 65535, not '${portArgument}'`);
  process.exit(2);
}
let root;
try {
  root = fs.realpathSync(dirArgument);
} catch (error) {
  console.error(`serve.js: cannot serve ${dirArgument}: ${error.code || error.message}`);
  process.exit(2);
}
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};
const hashed = /\.[0-9a-f]{16}\.[a-z]+$/;

// The file a request path names, or why not: a status to answer with.
function fileOf(url) {
  const pathname = url.split(/[?#]/, 1)[0];
  if (!pathname.startsWith("/")) return 400;
  let name;
  try {
    name = decodeURIComponent(pathname);
  } catch (error) {
    return 400;
  }
  if (name.includes("\0") || name.includes("\\")) return 400;
  const parts = name.split("/").filter((part) => part !== "");
  if (parts.some((part) => part === "." || part === "..")) return 400;
  if (parts.length === 0) parts.push("index.html");
  if (!types[path.extname(parts[parts.length - 1])]) return 404;
  return path.join(root, ...parts);
}

// Nothing through a link: every step from the folder down is a plain folder, the last a plain file.
function plainFile(file) {
  try {
    const steps = path.relative(root, file).split(path.sep);
    for (let i = 1; i <= steps.length; ++i) {
      const stat = fs.lstatSync(path.join(root, ...steps.slice(0, i)));
      if (stat.isSymbolicLink() || (i < steps.length ? !stat.isDirectory() : !stat.isFile())) return false;
    }
    return true;
  } catch (error) {
    return false;
  }
}

const tags = new Map();  // path -> {mtimeMs, size, tag}
function etagOf(file, stat) {
  const known = tags.get(file);
  if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known.tag;
  const tag = `"${crypto.createHash("sha1").update(fs.readFileSync(file)).digest("base64url")}"`;
  tags.set(file, {mtimeMs: stat.mtimeMs, size: stat.size, tag});
  return tag;
}

function answer(request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") return response.writeHead(405, {Allow: "GET, HEAD"}).end();
  const file = fileOf(request.url || "");
  if (typeof file === "number") return response.writeHead(file).end();
  if (!plainFile(file)) return response.writeHead(404).end();
  const accepted = String(request.headers["accept-encoding"] || "").split(",").map((e) => e.trim().split(";")[0]);
  let sent = file, encoding = null;
  for (const [name, suffix] of [["br", ".br"], ["gzip", ".gz"]])
    if (accepted.includes(name) && plainFile(file + suffix)) {
      sent = file + suffix;
      encoding = name;
      break;
    }
  const stat = fs.statSync(sent);
  const tag = etagOf(sent, stat);
  const headers = {
    "Content-Type": types[path.extname(file)],
    "Cache-Control": hashed.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
    ETag: tag,
    Vary: "Accept-Encoding",
  };
  if (request.headers["if-none-match"] === tag) return response.writeHead(304, headers).end();
  if (encoding) headers["Content-Encoding"] = encoding;
  headers["Content-Length"] = stat.size;
  response.writeHead(200, headers);
  if (request.method === "HEAD") return response.end();
  fs.createReadStream(sent).on("error", () => response.destroy()).pipe(response);
}

const server = http.createServer((request, response) => {
  try {
    answer(request, response);
  } catch (error) {
    if (!response.headersSent) response.writeHead(500);
    response.end();
  }
});
server.on("clientError", (error, socket) => socket.destroy());
server.on("error", (error) => {
  console.error(`serve.js: ${error.message}`);
  process.exit(1);
});
server.listen(Number(portArgument), "127.0.0.1", () => console.log(`serving http://127.0.0.1:${server.address().port}/`));
