// The page's server under hostile requests: each malformed path is answered 400 (or 404) and the
// server goes on serving; nothing is read through a link out of its folder; a bad port is one
// line and exit code 2; files go compressed with their length, and a revisit gets 304.
//   node serve-test.js
"use strict";
const assert = require("assert/strict");
const {spawn, spawnSync} = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const test = require("node:test");
const zlib = require("zlib");

const serve = path.join(__dirname, "../../web/serve.js");
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "wb-serve-"));
const dist = path.join(folder, "dist");
fs.mkdirSync(dist);
const page = "<!doctype html><title>Wall Breaker</title>" + "x".repeat(2000);
fs.writeFileSync(path.join(dist, "index.html"), page);
fs.writeFileSync(path.join(dist, "index.html.gz"), zlib.gzipSync(page));
fs.writeFileSync(path.join(dist, "index.html.br"), zlib.brotliCompressSync(page));
fs.writeFileSync(path.join(dist, "wallbreaker.0123456789abcdef.js"), "var a = 1;");
fs.writeFileSync(path.join(folder, "secret.js"), "the machine's own file");
fs.symlinkSync(path.join(folder, "secret.js"), path.join(dist, "link.js"));
fs.symlinkSync(folder, path.join(dist, "up"));

function get(port, pathname, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.get({host: "127.0.0.1", port, path: pathname, headers}, (response) => {
      const chunks = [];
      response.on("data", (c) => chunks.push(c));
      response.on("end", () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    });
    request.on("error", reject);
    request.setTimeout(5000, () => request.destroy(new Error(`no answer to ${pathname}`)));
  });
}

test("the server", async (t) => {
  const server = spawn("node", [serve, dist, "0"], {stdio: ["ignore", "pipe", "inherit"]});
  t.after(() => server.kill());
  const port = await new Promise((resolve, reject) => {
    server.stdout.on("data", (d) => {
      const m = String(d).match(/serving http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve(Number(m[1]));
    });
    server.on("exit", (code) => reject(new Error(`the server ended (${code})`)));
  });

  await t.test("answers hostile paths and goes on", async () => {
    for (const [pathname, status] of [["/%", 400], ["/%c0%ae%c0%ae/%c0%ae%c0%ae/etc/passwd", 400], ["/x%00.js", 400],
                                      ["//", 200], ["/../secret.js", 400], ["/%2e%2e/secret.js", 400], ["/a%5c..%5csecret.js", 400],
                                      ["/link.js", 404], ["/up/secret.js", 404], ["/index.txt", 404], ["*", 400]]) {
      const answer = await get(port, pathname);
      assert.equal(answer.status, status, pathname);
      assert.ok(!answer.body.toString().includes("the machine's own file"), pathname);
    }
    assert.equal((await get(port, "/")).body.toString(), page, "a normal request after them");
  });

  await t.test("sends compressed copies with their length and tags", async () => {
    for (const [accept, encoding, unpack] of [["br, gzip", "br", zlib.brotliDecompressSync], ["gzip", "gzip", zlib.gunzipSync],
                                              ["", undefined, (b) => b]]) {
      const answer = await get(port, "/index.html", {"Accept-Encoding": accept});
      assert.equal(answer.headers["content-encoding"], encoding, accept);
      assert.equal(Number(answer.headers["content-length"]), answer.body.length, accept);
      assert.equal(unpack(answer.body).toString(), page, accept);
      assert.equal(answer.headers["cache-control"], "no-cache");
      const again = await get(port, "/index.html", {"Accept-Encoding": accept, "If-None-Match": answer.headers.etag});
      assert.equal(again.status, 304, accept);
      assert.equal(again.body.length, 0);
    }
    const hashed = await get(port, "/wallbreaker.0123456789abcdef.js");
    assert.match(hashed.headers["cache-control"], /immutable/);
  });
});

test("a bad port is one line and exit code 2", () => {
  for (const port of ["abc", "-1", "70000", "8080x"]) {
    const run = spawnSync("node", [serve, dist, port], {encoding: "utf8", timeout: 10000});
    assert.equal(run.status, 2, port);
    assert.equal(run.stderr.trim().split("\n").length, 1, run.stderr);
  }
});

test.after(() => fs.rmSync(folder, {recursive: true, force: true}));
