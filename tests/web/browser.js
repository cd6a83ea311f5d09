// What the page's browser checks share: Debian's chromium, headless with WebGL 2 in software
// (SwiftShader), driven through the DevTools protocol on a fresh profile, and the children they
// start (the browser, the page's server), to be ended whatever happens.
"use strict";
const {spawn} = require("child_process");
const CDP = require("chrome-remote-interface");

const children = [];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Starts a child and resolves with the first match of `pattern` in its output.
function start(command, args, pattern) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, {stdio: ["ignore", "pipe", "pipe"]});
    children.push(child);
    let seen = "";
    const look = (chunk) => {
      seen += chunk;
      const m = seen.match(pattern);
      if (m) resolve([child, ...m.slice(1)]);
    };
    child.stdout.on("data", look);
    child.stderr.on("data", look);
    child.on("exit", (code) => reject(new Error(`${command} ended (${code}) before it was ready:\n${seen}`)));
    setTimeout(() => reject(new Error(`${command} was not ready in 30 s:\n${seen}`)), 30000);
  });
}

async function until(what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
    await sleep(100);
  }
}

// A DevTools client of a new headless chromium on the profile folder; its devtoolsPort reaches
// the browser's other tabs.
async function openBrowser(profile) {
  const [, port] = await start("chromium", [
    "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
    "--no-first-run", "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--lang=en-US", "--window-size=1280,720", `--user-data-dir=${profile}`,
    "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0", "about:blank",
  ], /DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//);
  const client = await CDP({host: "127.0.0.1", port: Number(port)});
  client.devtoolsPort = Number(port);
  return client;
}

module.exports = {children, start, until, sleep, openBrowser};
