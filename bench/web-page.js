// The built page's figures in headless chromium with WebGL 2 in software, as a phone of 844x390
// points at 3 pixels a point: what it downloads (raw and as sent), the time to its first frame on
// a first and a second visit, and the pictures a second it draws on the menu and while a ball
// flies. Figures to read, not to assert: run it on the cores to measure, e.g.
//   NODE_PATH=build/web-node/node_modules taskset -c 0,1 node bench/web-page.js build/web/dist
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const {children, start, until, sleep, openBrowser} = require("../tests/web/browser.js");

const dist = path.resolve(process.argv[2] || "build/web/dist");
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "wb-web-bench-"));
const countRefreshes = `(() => {
  const real = window.requestAnimationFrame.bind(window);
  window.wbRefreshes = 0;
  window.requestAnimationFrame = (f) => real((t) => { ++window.wbRefreshes; f(t); });
})();`;

async function main() {
  const names = fs.readdirSync(dist).filter((f) => !/\.(gz|br)$/.test(f));
  let raw = 0, sent = 0;
  for (const name of names) {
    const size = (f) => (fs.existsSync(path.join(dist, f)) ? fs.statSync(path.join(dist, f)).size : 0);
    raw += size(name);
    sent += size(name + ".br") || size(name);
    console.log(`${name}: ${size(name)} bytes, ${size(name + ".br") || size(name)} as sent (brotli), ${size(name + ".gz") || size(name)} gzip`);
  }
  console.log(`in all: ${(raw / 1e6).toFixed(2)} MB raw, ${(sent / 1e6).toFixed(2)} MB as sent`);

  const [, url] = await start("node", [path.join(__dirname, "../web/serve.js"), dist, "0"], /serving (http:\S+)/);
  const client = await openBrowser(profile);
  const {Page, Runtime, Input, Emulation} = client;
  await Promise.all([Page.enable(), Runtime.enable()]);
  await Page.addScriptToEvaluateOnNewDocument({source: countRefreshes});
  await Emulation.setDeviceMetricsOverride({width: 844, height: 390, deviceScaleFactor: 3, mobile: true,
                                            screenOrientation: {type: "landscapePrimary", angle: 90}});
  await Emulation.setTouchEmulationEnabled({enabled: true, maxTouchPoints: 1});
  const evaluate = async (e) => (await Runtime.evaluate({expression: e, returnByValue: true, awaitPromise: true})).result.value;
  const ask = async (q) => JSON.parse(await evaluate(`Module.wallbreaker.ask(${JSON.stringify(q)})`));
  const touch = (type, x, y) => Input.dispatchTouchEvent({type, touchPoints: type === "touchEnd" ? [] : [{x, y, id: 0}]});
  const rate = async (seconds) => {
    const before = await evaluate("wbRefreshes"), t0 = Date.now();
    await sleep(seconds * 1000);
    return ((await evaluate("wbRefreshes")) - before) / ((Date.now() - t0) / 1000);
  };
  try {
    for (const visit of ["first", "second", "third"]) {
      await Page.navigate({url});
      await until("the first frame", async () => (await evaluate("document.body.dataset.game")) === "running");
      console.log(`${visit} visit: first frame ${Math.round(await evaluate("Module.firstFrameMs"))} ms after the page opened`);
      await sleep(1500);
    }
    console.log(`menu: ${(await rate(3)).toFixed(1)} pictures a second`);
    const play = await ask("where ButtonPlay");
    await touch("touchStart", play.x, play.y);
    await sleep(150);
    await touch("touchEnd");
    await until("aiming", async () => (await ask("show")).canvases.includes("CanvasGameplay"));
    await sleep(1000);
    const stroke = await ask("stroke 0 400");
    await touch("touchStart", stroke.x, stroke.y);
    for (let i = 1; i <= 30; ++i) {
      await touch("touchMove", stroke.x, stroke.y + ((stroke.toY - stroke.y) * i) / 30);
      await sleep(30);
    }
    await touch("touchEnd");
    await sleep(300);
    console.log(`ball in flight: ${(await rate(3)).toFixed(1)} pictures a second`);
  } finally {
    await client.Browser.close().catch(() => {});
    for (const child of children) child.kill();
    fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exitCode = 1;
});
