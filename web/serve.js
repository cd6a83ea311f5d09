// Serves the built page on 127.0.0.1 (never on another address): node web/serve.js DIR [PORT]
// Prints "serving http://127.0.0.1:PORT/" once it listens; PORT 0 takes a free one.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const root = path.resolve(process.argv[2] || ".");
const port = Number(process.argv[3] || 8080);
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

const server = http.createServer((request, response) => {
  const url = new URL(request.url, "http://127.0.0.1");
  const name = decodeURIComponent(url.pathname) === "/" ? "/index.html" : decodeURIComponent(url.pathname);
  const file = path.join(root, path.normalize(name));
  // Only the page's own files: nothing outside its folder, nothing but what it is made of.
  if (!file.startsWith(root + path.sep) || !types[path.extname(file)] || request.method !== "GET") {
    response.writeHead(404).end();
    return;
  }
  fs.readFile(file, (error, body) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {"Content-Type": types[path.extname(file)], "Cache-Control": "no-cache"});
    response.end(body);
  });
});
server.listen(port, "127.0.0.1", () => console.log(`serving http://127.0.0.1:${server.address().port}/`));
