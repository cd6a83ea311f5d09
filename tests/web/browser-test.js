// The web page in a real browser: Debian's chromium, headless with WebGL 2 in software, driven
// through the DevTools protocol as a player on a phone would, with touches.
//   node browser-test.js DIST_DIR [SCREENSHOT_DIR]
// Serves DIST_DIR on 127.0.0.1, opens the page on a fresh profile and checks, each from what the
// screen shows: the world drawn behind the menu, the aiming view mid-drag, the flight and the
// result at several phone, tablet and desktop sizes; a page loaded upright that is then turned
// and played; the same stroke pulling the same at 30, 60 and 120 Hz; fingers' targets and type
// sizes on a small phone; a failed download retried; a lost picture restored; a blur pausing; the
// back gesture on the quit question leaving; a refused storage told once; the files kept by the
// browser on a revisit and the page played offline once the server has stopped.
"use strict";
const assert = require("assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {readPng} = require("../../web/png.js");
const look = require("./picture-checks.js");
const CDP = require("chrome-remote-interface");
const {children, start, until, sleep, openBrowser} = require("./browser.js");

const dist = path.resolve(process.argv[2] || "build/web/dist");
const shots = process.argv[3] ? path.resolve(process.argv[3]) : fs.mkdtempSync(path.join(os.tmpdir(), "wb-web-shots-"));
fs.mkdirSync(shots, {recursive: true});
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "wb-web-profile-"));
const limitSeconds = 540;
// Ends the browser and the server even when a step hangs, before CTest's own time-out would end
// this script alone and leave them running.
setTimeout(() => {
  console.error(`the test took more than ${limitSeconds} s`);
  for (const child of children) child.kill("SIGKILL");
  process.exit(1);
}, limitSeconds * 1000).unref();

// Spies the page's calls that a headless browser cannot carry out (the whole screen, the
// orientation lock, the storage's persistence) and, on pages opened with ?frames=manual, hands
// the display's refreshes to the test: performance.now() and requestAnimationFrame() are then
// driven by window.wbRefresh(ms), so a display of any rate can be played frame by frame.
const pageSpies = `(() => {
  window.wbSpied = {fullscreen: 0, lock: 0, persist: 0, touchMoves: 0, storageNotices: 0};
  Element.prototype.requestFullscreen = function () { ++wbSpied.fullscreen; return Promise.resolve(); };
  if (screen.orientation) screen.orientation.lock = () => { ++wbSpied.lock; return Promise.resolve(); };
  if (navigator.storage) navigator.storage.persist = () => { ++wbSpied.persist; return Promise.resolve(true); };
  window.addEventListener("touchmove", () => ++wbSpied.touchMoves, {capture: true});
  new MutationObserver(() => { if (document.body.dataset.storage === "refused") ++wbSpied.storageNotices; })
    .observe(document, {subtree: true, attributes: true, attributeFilter: ["data-storage"]});
  if (!location.search.includes("frames=manual")) return;
  let now = performance.now(), waiting = [];
  performance.now = () => now;
  window.requestAnimationFrame = (callback) => waiting.push(callback);
  window.wbRefresh = (ms) => {
    now += ms;
    const due = waiting;
    waiting = [];
    for (const callback of due) callback(now);
  };
})();`;

async function main() {
  let [server, url] = await start("node", [path.join(__dirname, "../../web/serve.js"), dist, "0"], /serving (http:\S+)/);
  const client = await openBrowser(profile);
  const {Page, Runtime, Input, Emulation, Network} = client;
  const log = [];
  Runtime.consoleAPICalled((e) => log.push(e.args.map((a) => a.value).join(" ")));
  Runtime.exceptionThrown((e) => log.push("exception: " + JSON.stringify(e.exceptionDetails)));
  // What each load brought over the network: bytes on the wire and where each answer came from.
  let requests = new Map();
  Network.responseReceived(({requestId, response}) => requests.set(requestId, {url: response.url, status: response.status,
    cached: response.fromDiskCache || response.fromServiceWorker || response.status === 304, encoding: Object.entries(response.headers).find(([k]) => k.toLowerCase() === "content-encoding")?.[1], bytes: 0}));
  Network.loadingFinished(({requestId, encodedDataLength}) => requests.has(requestId) && (requests.get(requestId).bytes = encodedDataLength));
  await Promise.all([Page.enable(), Runtime.enable(), Network.enable()]);
  await Page.addScriptToEvaluateOnNewDocument({source: pageSpies});

  const evaluate = async (expression) => {
    const {result, exceptionDetails} = await Runtime.evaluate({expression, returnByValue: true, awaitPromise: true});
    if (exceptionDetails) throw new Error(`${expression}: ${JSON.stringify(exceptionDetails)}`);
    return result.value;
  };
  const ask = async (question) => JSON.parse(await evaluate(`Module.wallbreaker.ask(${JSON.stringify(question)})`));
  const show = () => ask("show");
  const state = () => evaluate("document.body.dataset.game");
  let device = null;
  const emulate = async (width, height, scale, mobile = true) => {
    device = {width, height, scale, mobile};
    await Emulation.setDeviceMetricsOverride({width, height, deviceScaleFactor: scale, mobile,
      screenOrientation: {type: width >= height ? "landscapePrimary" : "portraitPrimary", angle: width >= height ? 90 : 0}});
    await Emulation.setTouchEmulationEnabled({enabled: true, maxTouchPoints: 1});
  };
  // The canvas follows the page at its next frame: the game's screen is in landscape at the size
  // the page now has.
  const fitted = () => until("the game to fit the page", async () => {
    const fit = await evaluate(`[Module.canvas.width, Module.canvas.height, innerWidth, innerHeight, devicePixelRatio]`);
    return fit[0] === Math.round(fit[2] * fit[4]) && fit[1] === Math.round(fit[3] * fit[4]);
  });
  const touch = (type, x, y) =>
    Input.dispatchTouchEvent({type, touchPoints: type === "touchEnd" ? [] : [{x, y, id: 0, radiusX: 4, radiusY: 4}]});
  // A finger's tap, held until a game frame has seen it down.
  const tap = async (name) => {
    const at = await ask(`where ${name}`);
    assert.ok(at.x !== undefined, `${name} cannot be tapped: ${at.why}`);
    await touch("touchStart", at.x, at.y);
    await sleep(120);
    await touch("touchEnd");
    await sleep(200);
  };
  const click = async (name) => {
    const at = await ask(`where ${name}`);
    assert.ok(at.x !== undefined, `${name} cannot be clicked: ${at.why}`);
    for (const type of ["mouseMoved", "mousePressed", "mouseReleased"])
      await Input.dispatchMouseEvent({type, x: at.x, y: at.y, button: type === "mouseMoved" ? "none" : "left", clickCount: 1});
    await sleep(300);
  };
  const screenshot = async (name) => {
    const png = Buffer.from((await Page.captureScreenshot({format: "png"})).data, "base64");
    fs.writeFileSync(path.join(shots, name), png);
    return readPng(png);
  };
  // The page's box of a rectangle on the game's screen (pixels from the top left, as `show` gives the wall).
  const pageBox = async (box) => {
    const {h} = await ask("screen");
    const a = await ask(`page ${box.x} ${h - box.y}`), b = await ask(`page ${box.x + box.w} ${h - box.y - box.h}`);
    return {x: a.x, y: a.y, w: b.x - a.x, h: b.y - a.y};
  };
  const open = async (query = "") => {
    requests = new Map();
    await Page.navigate({url: url + query});
    // Driven frame by frame, the page draws its first frame at the first refresh.
    const manual = query.includes("frames=manual");
    await until("the first frame", async () => {
      if (manual) await evaluate("window.Module && Module.wallbreaker && wbRefresh(16)").catch(() => {});
      return (await state().catch(() => "")) === "running";
    });
    return evaluate("Module.firstFrameMs");
  };
  const showsCanvas = (name) => until(`the canvas ${name}`, async () => {
    const s = await show();
    return s.canvases.includes(name) && s;
  }, 120);
  // Screenshots in device pixels; checks in page points.
  const picture = async (name) => {
    const png = await screenshot(name);
    return look.inPoints(png, png.width / device.width);
  };

  // The longest straight pull down that the screen has room for, up to 600 screen pixels (a
  // smaller screen pulls less); the run may end on the result screen or, too strong, on the fail
  // screen: either shows the world.
  const longestStroke = async () => {
    for (let dy = 600; dy >= 150; dy -= 50) {
      const stroke = await ask(`stroke 0 ${dy}`);
      if (stroke.x !== undefined) return stroke;
    }
    assert.fail("no room on the screen for a stroke");
  };
  // Moves a finger down the stroke from one share of it to another, a little at a time, each
  // move taken by a frame; returns the pull reached, with the finger still down.
  const drag = async (stroke, from, to) => {
    if (from === 0) await touch("touchStart", stroke.x, stroke.y);
    const steps = Math.round(100 * (to - from));
    let pulled = (await ask("pull")).degrees;
    for (let step = 1; step <= steps; ++step) {
      await touch("touchMove", stroke.x, stroke.y + (stroke.toY - stroke.y) * (from + ((to - from) * step) / steps));
      const before = pulled;
      pulled = await until("a frame taking the move", async () => {
        const now = (await ask("pull")).degrees;
        return now !== before && now;
      }, 5).catch(() => pulled);
    }
    return pulled;
  };

  // One level played at the page's size, with the world checked in every view a player sees.
  const playALevel = async (size) => {
    // The review prompt may still come up over the menu a moment after the last run was left; a
    // tap it takes starts nothing, so the play button is tapped again once it is put away.
    let aiming = false;
    for (let tries = 0; !aiming && tries < 4; ++tries) {
      await putAwayOverlays();
      await tap("ButtonPlay");
      aiming = await until("the aiming view", async () => {
        const s = await show();
        return s.canvases.includes("CanvasGameplay") && s;
      }, 15).catch(() => false);
    }
    assert.ok(aiming, "the play button starts a run");
    await sleep(300);
    const stroke = await longestStroke();
    const half = await drag(stroke, 0, 0.5);
    const mid = await picture(`${size}-aiming-mid-drag.png`);
    look.assertWorld(mid, `${size} aiming mid-drag (${half.toFixed(1)} degrees)`);
    assert.ok(aiming.wall, "the game says where the wall is");
    look.assertWall(mid, await pageBox((await show()).wall), `${size} aiming mid-drag`);
    look.assertCatapult(mid, `${size} aiming mid-drag`);
    const pulled = await drag(stroke, 0.5, 1);
    await touch("touchEnd");
    await until("the ball in flight", async () => (await ask("pull")).degrees < pulled - 1 || (await show()).camera !== aiming.camera, 30);
    look.assertWorld(await picture(`${size}-flight.png`), `${size} flight`);
    const result = await until("the result screen", async () => {
      const s = await show();
      return (s.canvases.includes("CanvasSuccess") || s.canvases.includes("CanvasFail")) && s;
    }, 150);
    await sleep(500);
    look.assertWorld(await picture(`${size}-result.png`), `${size} result`);
    return {pulled, won: result.canvases.includes("CanvasSuccess")};
  };
  const backToMenu = async () => {
    const s = await show();
    if (s.canvases.includes("CanvasSuccess")) {
      await until("the claim", async () => (await show()).buttons.ButtonClaimDefault === true);
      await tap("ButtonClaimDefault");
      await until("the menu button", async () => (await show()).buttons.ButtonMenuSuccess === true);
      await tap("ButtonMenuSuccess");
    } else {
      await until("the menu button", async () => (await show()).buttons.ButtonMenuFail === true);
      await tap("ButtonMenuFail");
    }
    // A new level opened is shown on the level map first.
    const map = (s) => "TextLvl1" in s.texts;
    const back = await until("the menu or the map", async () => {
      const s = await show();
      return (map(s) || s.buttons.ButtonPlay === true) && s;
    });
    if (map(back)) {
      await tap("BackLevelsButton");
      await until("the menu", async () => {
        const s = await show();
        return !map(s) && s.buttons.ButtonPlay === true;
      });
    }
  };
  // The review prompt may come up over the menu after a won level: the back gesture puts it away.
  const putAwayOverlays = async () => {
    for (let i = 0; i < 3 && (await ask("layout")).overlay; ++i) {
      if (device.width === 667) assert.deepEqual(await layoutFaults(), [], "an overlay's targets and type on a small phone");
      await evaluate("history.back()");
      await until("the overlay put away", async () => !(await ask("layout")).overlay, 10).catch(() => {});
    }
  };
  const layoutFaults = async () => {
    const layout = await ask("layout");
    const faults = [];
    for (const t of layout.targets) if (Math.min(t.w, t.h) < 44) faults.push(`${t.name} ${t.w.toFixed(0)}x${t.h.toFixed(0)}`);
    for (const t of layout.texts) if (t.size < 12) faults.push(`'${t.name}' at ${t.size.toFixed(1)} px`);
    return faults;
  };

  try {
    // A phone, upright, in German: the notice asks to turn it, in German; turned, the game fills
    // the screen and plays.
    const {userAgent} = await client.Browser.getVersion();
    const speak = (language) => Promise.all([Emulation.setLocaleOverride({locale: language}),
                                             Network.setUserAgentOverride({userAgent, acceptLanguage: language})]);
    await speak("de-DE");
    await emulate(390, 844, 3);
    await Page.navigate({url: "about:blank"});
    const firstFrameMs = await open();
    console.log(`first frame ${Math.round(firstFrameMs)} ms after the page opened (844x390 at 3, upright)`);
    const firstLoad = [...requests.values()].filter((r) => r.url.startsWith(url));
    const wire = firstLoad.reduce((sum, r) => sum + r.bytes, 0);
    console.log(`the first visit downloads ${(wire / 1e6).toFixed(2)} MB: ` +
                firstLoad.map((r) => `${path.basename(r.url) || "/"} ${(r.bytes / 1e3).toFixed(0)} kB ${r.encoding || ""}`).join(", "));
    assert.ok(wire <= 1.0e6, `the page downloads ${wire} bytes compressed`);
    for (const r of firstLoad.filter((r) => /\.(js|wasm|data)$/.test(r.url))) assert.equal(r.encoding, "br", r.url);
    const notice = await until("the notice upright", async () =>
      (await evaluate(`getComputedStyle(document.getElementById("turn")).display`)) === "flex" &&
      evaluate(`document.getElementById("turn").textContent`));
    assert.match(notice, /Dreh dein Handy/);
    await screenshot("upright.png");
    await emulate(844, 390, 3);
    await fitted();
    await sleep(500);
    assert.equal(await evaluate(`getComputedStyle(document.getElementById("turn")).display`), "none");
    const turned = await picture("turned-menu.png");
    look.assertWorld(turned, "the menu after turning");
    look.assertMenu(turned, await ask("where ButtonPlay"), "the menu after turning");
    assert.deepEqual(await layoutFaults(), [], "the turned menu's targets and type");
    assert.equal(await evaluate("wbSpied.fullscreen"), 0, "no whole screen before a tap");
    const german = await playALevel("844x390@3-turned");
    assert.equal(await evaluate("wbSpied.fullscreen"), 1, "the first tap asked for the whole screen");
    assert.equal(await evaluate("wbSpied.persist"), 1, "the storage was asked to persist");
    assert.equal((await show()).prefs.gwk_language, "de");
    console.log(`turned: let go at ${german.pulled.toFixed(1)} degrees, ${german.won ? "won" : "lost"}`);
    await backToMenu();

    // The world at every size, in a phone's and a desktop browser's window, resized in place.
    await speak("en-US");
    for (const [width, height, scale, mobile] of [[667, 375, 2, true], [1180, 820, 2, true], [1280, 720, 1, true],
                                                 [1024, 576, 1, false], [1366, 768, 1, false]]) {
      const size = `${width}x${height}@${scale}${mobile ? "" : "-desktop"}`;
      await emulate(width, height, scale, mobile);
      await fitted();
      let menu;
      for (let tries = 0; tries < 4; ++tries) {
        await putAwayOverlays();
        await sleep(500);
        menu = await picture(`${size}-menu.png`);
        if (!(await ask("layout")).overlay) break;
      }
      look.assertWorld(menu, `${size} menu`);
      look.assertMenu(menu, await ask("where ButtonPlay"), `${size} menu`);
      if (width === 667) assert.deepEqual(await layoutFaults(), [], "the menu's targets and type on a small phone");
      const played = await playALevel(size);
      console.log(`${size}: let go at ${played.pulled.toFixed(1)} degrees, ${played.won ? "won" : "lost"}`);
      if (width === 667) assert.deepEqual(await layoutFaults(), [], "the result's targets and type on a small phone");
      await backToMenu();
    }

    // The overlays on a small phone: the prize wheel's video, its close button a finger's size.
    await emulate(667, 375, 2);
    await fitted();
    await tap("ButtonWheel");
    await until("the wheel's question", async () => (await show()).images.includes("WatchAdDialog"));
    await tap("WatchAdYesButton");
    await until("the video", async () => (await ask("layout")).targets.some((t) => t.name === "×"));
    assert.deepEqual(await layoutFaults(), [], "the video's targets and type on a small phone");
    await evaluate("history.back()");  // the back gesture closes the video
    await until("the video closed", async () => !(await ask("layout")).targets.some((t) => t.name === "×"));
    // The wheel's question comes back without the video's prize: no, for now.
    await until("the wheel's question again", async () => (await show()).images.includes("WatchAdDialog"));
    await tap("WatchAdNoButton");
    await until("the menu again", async () => !(await show()).images.includes("WatchAdDialog"));

    // One pull on every display: the same stroke, frame by frame at 30, 60 and 120 Hz.
    const pulls = [];
    for (const hertz of [30, 60, 120]) {
      await open("?frames=manual");
      const refresh = (n = 1) => evaluate(`for (let i = 0; i < ${n}; ++i) wbRefresh(${1000 / hertz})`);
      await refresh(hertz);
      await tap("ButtonPlay");
      await refresh(hertz / 2);
      await until("aiming", async () => {
        await refresh(hertz / 10);
        return (await show()).canvases.includes("CanvasGameplay");
      });
      await refresh(hertz);
      const stroke = await ask("stroke 0 300");
      assert.ok(stroke.x !== undefined, stroke.why);
      await touch("touchStart", stroke.x, stroke.y);
      await refresh(2);
      // A second's stroke, the finger moved at every refresh.
      for (let i = 1; i <= hertz; ++i) {
        const moves = await evaluate("wbSpied.touchMoves");
        await touch("touchMove", stroke.x, stroke.y + ((stroke.toY - stroke.y) * i) / hertz);
        await until("the move reaching the page", async () => (await evaluate("wbSpied.touchMoves")) > moves, 5);
        await refresh();
      }
      await refresh(2);
      pulls.push((await ask("pull")).degrees);
      await touch("touchEnd");
    }
    console.log(`the same stroke pulls ${pulls.map((p) => p.toFixed(3)).join(", ")} degrees at 30, 60 and 120 Hz`);
    for (const p of pulls) assert.ok(Math.abs(p - pulls[1]) < 0.05 && p > 2, `pulls at 30, 60, 120 Hz: ${pulls}`);

    // A lost picture comes back: the world is drawn again once the browser restores the context.
    // (Opened from a blank page, which the back gesture returns to when it leaves.)
    await emulate(844, 390, 3);
    await Page.navigate({url: "about:blank"});
    await open();
    await evaluate(`Module.wbLoseContext = Module.canvas.getContext("webgl2").getExtension("WEBGL_lose_context"); Module.wbLoseContext.loseContext()`);
    await until("the lost picture's notice", async () => (await evaluate(`getComputedStyle(document.getElementById("lost")).display`)) === "flex");
    await evaluate("Module.wbLoseContext.restoreContext()");
    await until("the notice gone", async () => (await evaluate(`getComputedStyle(document.getElementById("lost")).display`)) === "none");
    await until("the world drawn again", async () => log.some((line) => line.includes("the context was restored")));
    await sleep(800);
    const restored = await picture("restored-menu.png");
    look.assertWorld(restored, "the menu after the context came back");
    look.assertMenu(restored, await ask("where ButtonPlay"), "the menu after the context came back");

    // A window losing the focus pauses an attempt, as a hidden page does.
    await tap("ButtonPlay");
    await showsCanvas("CanvasGameplay");
    await evaluate(`window.dispatchEvent(new FocusEvent("blur")); window.dispatchEvent(new FocusEvent("focus"))`);
    await until("the pause dialog after the blur", async () => (await show()).images.includes("PauseDialog"));
    await tap("PauseYesButton");
    await showsCanvas("Canvas");
    await evaluate(`Object.defineProperty(document, "hidden", {configurable: true, get: () => true});
                    document.dispatchEvent(new Event("visibilitychange"))`);
    await tap("ButtonWheel");
    assert.ok(!(await show()).images.includes("WatchAdDialog"), "a hidden page takes no taps");
    await evaluate(`Object.defineProperty(document, "hidden", {configurable: true, get: () => false});
                    document.dispatchEvent(new Event("visibilitychange"))`);
    await sleep(300);

    // The back gesture: the quit question, Escape closes it; on the question, back leaves the page.
    await evaluate("history.back()");
    await until("the quit question", async () => (await show()).images.includes("ExitDialog"));
    const escape = {key: "Escape", code: "Escape", windowsVirtualKeyCode: 27};
    await Input.dispatchKeyEvent({type: "keyDown", ...escape});
    await Input.dispatchKeyEvent({type: "keyUp", ...escape});
    await until("Escape closing the quit question", async () => !(await show()).images.includes("ExitDialog"));
    await evaluate("history.back()");
    await until("the quit question again", async () => (await show()).images.includes("ExitDialog"));
    await evaluate("history.back()");
    await until("the page left", async () => (await evaluate("location.href").catch(() => "")) === "about:blank");

    // A revisit downloads nothing that did not change.
    await open();
    const revisit = [...requests.values()].filter((r) => r.url.startsWith(url) && !r.url.endsWith("/sw.js"));
    assert.ok(revisit.some((r) => r.url.endsWith(".wasm")), "the revisit was watched");
    for (const r of revisit) assert.ok(r.cached, `${r.url} came again (${r.status}, ${r.bytes} bytes)`);
    assert.equal(await evaluate("wbSpied.persist"), 0, "the storage is asked to persist only once");

    // A failed download says so, in the player's language, and its retry loads the game.
    await Network.setBlockedURLs({urls: ["*.data"]});
    await evaluate(`caches.keys().then((names) => Promise.all(names.map((n) => caches.delete(n))))`);
    await evaluate(`navigator.serviceWorker.getRegistrations().then((all) => Promise.all(all.map((r) => r.unregister())))`);
    await Network.setCacheDisabled({cacheDisabled: true});
    await Page.navigate({url});
    await until("the failed download's notice", async () => (await state().catch(() => "")) === "failed");
    // The player chose German at the start (the browser spoke it then); the page keeps to it.
    assert.match(await evaluate(`document.getElementById("failed").textContent`), /konnte nicht geladen werden/);
    await screenshot("failed-download.png");
    await Network.setBlockedURLs({urls: []});
    await Network.setCacheDisabled({cacheDisabled: false});
    await evaluate(`document.getElementById("retry").click()`);
    await until("the game after the retry", async () => (await state()) === "running");

    await twoTabsKeepEachOthersCoins(client, client.devtoolsPort, url);

    // A browser that refuses storage: one notice in the game's language, one line in the log, and
    // the game goes on in memory while the kept progress stays as it was.
    const coins = (await show()).prefs.gwk_currentCoins;
    const refusal = await Page.addScriptToEvaluateOnNewDocument({source: `Storage.prototype.setItem = function () {
      throw new DOMException("the quota is full", "QuotaExceededError"); };`});
    log.length = 0;
    await open();
    await tap("ButtonTypeRandom");
    await click("ButtonTypeEndless");  // the mouse presses buttons as a finger does
    const refused = await show();
    assert.equal(refused.prefs.gwk_gameType, 3, "the game goes on with what it wrote");
    assert.equal(refused.prefs.gwk_currentCoins, coins, "what was kept before is still read");
    assert.equal(log.filter((line) => line.includes("refused to keep the progress")).length, 1, "the refusal is logged once");
    assert.equal(await evaluate("wbSpied.storageNotices"), 1, "the player is told once");
    assert.match(await evaluate(`document.getElementById("storage").textContent`), /speichert deinen Fortschritt nicht/);
    await screenshot("storage-refused.png");
    await Page.removeScriptToEvaluateOnNewDocument({identifier: refusal.identifier});

    // Offline: once the worker has kept the files, the page plays with the server gone.
    await open();
    await until("the offline copy", () => evaluate(`navigator.serviceWorker.ready.then(async (r) =>
      r.active && r.active.state === "activated" && (await caches.keys()).some((n) => n.startsWith("wallbreaker-")))`));
    server.kill();
    await new Promise((resolve) => server.exitCode !== null ? resolve() : server.on("exit", resolve));
    const offlineMs = await open();
    console.log(`offline: first frame ${Math.round(offlineMs)} ms`);
    const offline = await playALevel("offline-844x390@3");
    console.log(`offline: let go at ${offline.pulled.toFixed(1)} degrees, ${offline.won ? "won" : "lost"}`);

    console.log(`screenshots in ${shots}`);
    console.log("1 passed, 0 failed");
  } catch (error) {
    console.error("the page's log:\n  " + log.join("\n  "));
    await screenshot("failure.png").catch(() => {});
    console.error("the screen at the failure:", JSON.stringify(await show().catch((e) => String(e))));
    throw error;
  } finally {
    // Closed through the protocol, the browser ends its helper processes before it exits.
    await client.Browser.close().catch(() => {});
    await client.close().catch(() => {});
  }
}

// Two tabs of the game share the browser's storage: a ball bought in one while the other spins
// the prize wheel, and both the purchase and the prize stay, whichever tab wrote last.
async function twoTabsKeepEachOthersCoins(browser, port, url) {
  const tabOf = async (client) => {
    const {Runtime, Input, Page} = client;
    await Promise.all([Page.enable(), Runtime.enable()]);
    const evaluate = async (expression) => (await Runtime.evaluate({expression, returnByValue: true})).result.value;
    const show = async () => JSON.parse(await evaluate(`Module.wallbreaker.ask("show")`));
    const tap = async (name) => {
      const at = JSON.parse(await evaluate(`Module.wallbreaker.ask(${JSON.stringify(`where ${name}`)})`));
      assert.ok(at.x !== undefined, `${name} cannot be tapped: ${at.why}`);
      for (const type of ["mouseMoved", "mousePressed", "mouseReleased"])
        await Input.dispatchMouseEvent({type, x: at.x, y: at.y, button: type === "mouseMoved" ? "none" : "left", clickCount: 1});
      await sleep(300);
    };
    const open = async () => {
      await Page.navigate({url});
      await until("the game running in its tab", async () => (await evaluate("document.body.dataset.game")) === "running");
    };
    return {client, evaluate, show, tap, open};
  };
  const buyer = await tabOf(browser);
  // The rest of the test goes on from the progress it had.
  const kept = await buyer.evaluate("JSON.stringify(Object.entries(localStorage))");
  await buyer.evaluate(`localStorage.setItem("progress.gwk_currentCoins", "i:10500");
                        localStorage.setItem("progress.gwk_ballUnlocked2", "i:0")`);
  await buyer.open();
  const {targetId} = await browser.Target.createTarget({url: "about:blank", newWindow: true});
  const spinner = await tabOf(await CDP({host: "127.0.0.1", port, target: targetId}));
  try {
    await spinner.open();
    await spinner.tap("ButtonWheel");
    await spinner.tap("WatchAdYesButton");
    await until("the wheel after its video", async () => (await spinner.show()).buttons.WheelSpinButton === true, 60);
    await spinner.tap("WheelSpinButton");

    await buyer.tap("ButtonBall");
    await buyer.tap("ButtonBallRight");
    await buyer.tap("ButtonChooseUnlock");
    await buyer.tap("YesUnlockBallButton");
    const bought = await buyer.show();
    assert.equal(bought.prefs.gwk_ballUnlocked2, 1);
    assert.equal(bought.prefs.gwk_currentCoins, 8500, "the ball cost 2000 of the 10500");

    const prize = await until("the prize", async () => {
      const s = await spinner.show();
      return s.images.includes("PrizeDialog") && s;
    }, 180);
    const paid = Number(prize.texts.PrizeText);
    assert.ok(paid > 0, "the wheel paid a prize");
    assert.equal(prize.prefs.gwk_currentCoins, 8500 + paid, "the prize came on top of what the other tab left");
    assert.equal(await buyer.evaluate(`localStorage.getItem("progress.gwk_currentCoins")`), `i:${8500 + paid}`);
    assert.equal((await buyer.show()).prefs.gwk_ballUnlocked2, 1, "the ball stays bought");
    console.log(`two tabs: a ball bought for 2000 and a prize of ${paid} both kept`);
  } finally {
    await spinner.client.close().catch(() => {});
    await browser.Target.closeTarget({targetId}).catch(() => {});
    await buyer.evaluate(`localStorage.clear();
                          for (const [key, value] of ${kept}) localStorage.setItem(key, value)`);
  }
}

main()
  .then(() => (process.exitCode = 0))
  .catch((error) => {
    console.error(error.stack || String(error));
    process.exitCode = 1;
  })
  .finally(async () => {
    await Promise.all(children.map((child) => new Promise((resolve) => {
      if (child.exitCode !== null || child.signalCode !== null) return resolve();
      child.on("exit", resolve);
      child.kill();
    })));
    try {
      fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
    } catch (error) {
      console.error(`left the browser's profile in ${profile}: ${error.message}`);
    }
  });
