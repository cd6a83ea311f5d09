// The web page in a real browser: Debian's chromium, headless with WebGL 2 in software, driven
// through the DevTools protocol as a player would, with touches.
//   node browser-test.js DIST_DIR [SCREENSHOT_DIR]
// Serves DIST_DIR on 127.0.0.1, opens the page on a fresh profile and checks: the main menu is
// drawn (the sky along the top, the play button where the game puts it); a touch drag on level 1
// wins it; the result screen's claim stores the coins; a reload shows the same coins; the back
// gesture opens the quit question.
"use strict";
const assert = require("assert/strict");
const {spawn} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const CDP = require("chrome-remote-interface");
const {readPng} = require("./png.js");

const dist = path.resolve(process.argv[2] || "build/web/dist");
const shots = process.argv[3] ? path.resolve(process.argv[3]) : fs.mkdtempSync(path.join(os.tmpdir(), "wb-web-shots-"));
fs.mkdirSync(shots, {recursive: true});
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "wb-web-profile-"));
const children = [];
// Ends the browser and the server even when a step hangs, before CTest's own time-out would end
// this script alone and leave them running.
setTimeout(() => {
  console.error("the test took more than 240 s");
  for (const child of children) child.kill("SIGKILL");
  process.exit(1);
}, 240000).unref();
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
      if (m) resolve(m);
    };
    child.stdout.on("data", look);
    child.stderr.on("data", look);
    child.on("exit", (code) => reject(new Error(`${command} ended (${code}) before it was ready:\n${seen}`)));
    setTimeout(() => reject(new Error(`${command} was not ready in 30 s:\n${seen}`)), 30000);
  });
}

async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
    await sleep(100);
  }
}

async function main() {
  const [, url] = await start("node", [path.join(__dirname, "../../web/serve.js"), dist, "0"], /serving (http:\S+)/);
  const [, port] = await start("chromium", [
    "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
    "--no-first-run", "--no-default-browser-check", "--lang=en-US", "--window-size=1280,720",
    `--user-data-dir=${profile}`, "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0", "about:blank",
  ], /DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//);
  const client = await CDP({host: "127.0.0.1", port: Number(port)});
  const {Page, Runtime, Input, Emulation} = client;
  const log = [];
  Runtime.consoleAPICalled((e) => log.push(e.args.map((a) => a.value).join(" ")));
  Runtime.exceptionThrown((e) => log.push("exception: " + JSON.stringify(e.exceptionDetails)));
  await Promise.all([Page.enable(), Runtime.enable()]);
  await Emulation.setDeviceMetricsOverride({width: 1280, height: 720, deviceScaleFactor: 1, mobile: false});
  await Emulation.setTouchEmulationEnabled({enabled: true, maxTouchPoints: 1});

  const evaluate = async (expression) => (await Runtime.evaluate({expression, returnByValue: true})).result.value;
  const ask = async (question) => JSON.parse(await evaluate(`Module.wallbreaker.ask(${JSON.stringify(question)})`));
  const show = () => ask("show");
  const touch = (type, x, y) =>
    Input.dispatchTouchEvent({type, touchPoints: type === "touchEnd" ? [] : [{x, y, id: 0, radiusX: 4, radiusY: 4}]});
  const tap = async (name) => {
    const at = await ask(`where ${name}`);
    assert.ok(at.x !== undefined, `${name} cannot be tapped: ${at.why}`);
    await touch("touchStart", at.x, at.y);
    await sleep(80);
    await touch("touchEnd");
    await sleep(300);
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
  const open = async () => {
    const opened = Date.now();
    await Page.navigate({url});
    await until("the first frame", async () => (await evaluate("document.body.dataset.game")) === "running");
    return {firstFrameMs: await evaluate("Module.firstFrameMs"), waitedMs: Date.now() - opened};
  };

  try {
    const first = await open();
    // Reported, not asserted: the suite runs beside this test, so its time says more about the
    // machine's load than about the page (on a quiet machine it is about one second).
    console.log(`first frame ${Math.round(first.firstFrameMs)} ms after the page opened`);

    await sleep(1500);
    const menu = await show();
    assert.equal(menu.texts.TitleText, "WALL BREAKER");
    assert.equal(menu.buttons.ButtonPlay, true, "the play button is shown");
    const picture = await screenshot("main-menu.png");
    assert.equal(picture.width, 1280);
    assert.equal(picture.height, 720);
    assert.ok(picture.distinctColours() > 500, "the menu is a picture, not a flat colour");
    let sky = 0;
    for (let x = 0; x < 800; x += 4) {
      const c = picture.at(x, 4);
      sky += c.b > 0.75 && c.b > c.r + 0.1;
    }
    assert.ok(sky > 180, `the sky along the top (${sky} of 200 samples)`);
    const play = await ask("where ButtonPlay");
    let green = 0;
    for (let dx = -40; dx <= 40; dx += 10)
      for (let dy = -20; dy <= 20; dy += 10) {
        const c = picture.at(Math.round(play.x + dx), Math.round(play.y + dy));
        green += c.g > c.r + 0.15 && c.g > c.b + 0.1;
      }
    assert.ok(green > 20, `the green play button is drawn where it is tapped (${green} of 45 samples)`);

    assert.notEqual(await evaluate("Module.wbAudio.context.state"), "running", "no sound before a gesture");
    await tap("ButtonPlay");
    await until("the sound started by the first touch", async () => (await evaluate("Module.wbAudio.context.state")) === "running");
    const aiming = await until("the aiming view", async () => {
      const s = await show();
      return s.canvases.includes("CanvasGameplay") && s;
    });
    assert.equal(aiming.prefs.gwk_currentCoins ?? 0, 0);
    // The bucket turns by the finger's movement times the frame's time, so the same stroke pulls
    // harder where frames are slow. Like a player watching the bucket, the test moves the finger
    // a little each frame and lets go at 6.3 degrees, the pull of the headless sessions' stroke
    // that wins level 1 (270 pixels at 60 frames a second).
    const stroke = await ask("stroke 0 600");
    assert.ok(stroke.x !== undefined, stroke.why);
    await touch("touchStart", stroke.x, stroke.y);
    let pulled = 0;
    for (let step = 1; step <= 300 && pulled < 6.3; ++step) {
      await touch("touchMove", stroke.x + ((stroke.toX - stroke.x) * step) / 300, stroke.y + ((stroke.toY - stroke.y) * step) / 300);
      const before = pulled;
      pulled = await until("a frame taking the move", async () => {
        const now = (await ask("pull")).degrees;
        return (now !== before || step === 1) && now;
      }, 5).catch(() => pulled);
    }
    console.log(`let go at a pull of ${pulled.toFixed(1)} degrees`);
    assert.ok(pulled >= 6.3 && pulled <= 6.6, `the pull is ${pulled} degrees`);
    await touch("touchEnd");
    await until("the result screen", async () => (await show()).canvases.includes("CanvasSuccess"), 120);
    const result = await until("the run's coins counted up", async () => {
      const s = await show();
      const t = s.texts.TextClaimDefault;
      return s.buttons.ButtonClaimDefault === true && t && t === s.texts.CoinsTextLastActual && t !== "0" && s;
    });
    await screenshot("result-screen.png");
    const coins = Number(result.texts.TextClaimDefault);
    assert.ok(coins > 0, "a won run pays coins");
    assert.equal(result.prefs.gwk_maxLvlStg1, 2, "the won level opened level 2");

    await tap("ButtonClaimDefault");
    await until("the menu button after the claim", async () => (await show()).buttons.ButtonMenuSuccess === true);
    await tap("ButtonMenuSuccess");
    const stored = await until("the coins stored", async () => {
      const s = await show();
      return s.prefs.gwk_currentCoins === coins && s;
    });
    assert.equal(stored.texts.OverallScore, String(coins));

    await open();
    await sleep(500);
    const reloaded = await show();
    assert.equal(reloaded.prefs.gwk_currentCoins, coins, "the browser kept the coins");
    assert.equal(reloaded.texts.OverallScore, String(coins), "the menu shows them after the reload");
    assert.equal(reloaded.prefs.gwk_maxLvlStg1, 2);

    // Hiding the page during an attempt pauses it, as a window losing the focus does: coming back
    // finds the pause dialog, whose yes leads back to the menu.
    await tap("ButtonPlay");
    await until("aiming after the reload", async () => (await show()).canvases.includes("CanvasGameplay"));
    await evaluate(`Object.defineProperty(document, "hidden", {configurable: true, get: () => true});
                    document.dispatchEvent(new Event("visibilitychange"))`);
    await evaluate(`Object.defineProperty(document, "hidden", {configurable: true, get: () => false});
                    document.dispatchEvent(new Event("visibilitychange"))`);
    await until("the pause dialog after the page came back", async () => (await show()).images.includes("PauseDialog"));
    await tap("PauseYesButton");
    await until("the menu after quitting the paused attempt", async () => (await show()).canvases.includes("Canvas"));

    await evaluate("history.back()");
    const asked = await until("the quit question", async () => {
      const s = await show();
      return s.images.includes("ExitDialog") && s;
    });
    assert.ok(asked.buttons.ExitNoButton !== undefined, "the quit question has its buttons");
    await screenshot("quit-question.png");
    const escape = {key: "Escape", code: "Escape", windowsVirtualKeyCode: 27};
    await Input.dispatchKeyEvent({type: "keyDown", ...escape});
    await Input.dispatchKeyEvent({type: "keyUp", ...escape});
    await until("Escape closing the quit question", async () => !(await show()).images.includes("ExitDialog"));

    // A hidden page stands still, as a window without the focus does: the wheel's question
    // stays where it was and no frame runs until the page is shown again.
    await evaluate(`Object.defineProperty(document, "hidden", {configurable: true, get: () => true});
                    document.dispatchEvent(new Event("visibilitychange"))`);
    await tap("ButtonWheel");
    assert.ok(!(await show()).images.includes("WatchAdDialog"), "a hidden page takes no taps");
    await evaluate(`Object.defineProperty(document, "hidden", {configurable: true, get: () => false});
                    document.dispatchEvent(new Event("visibilitychange"))`);
    await Emulation.setDeviceMetricsOverride({width: 390, height: 844, deviceScaleFactor: 1, mobile: true});
    const notice = await until("the notice in portrait", async () => {
      const shown = await evaluate(`getComputedStyle(document.getElementById("turn")).display`);
      return shown === "flex" && (await evaluate(`document.getElementById("turn").textContent`));
    });
    assert.match(notice, /Turn your phone/);
    await screenshot("portrait.png");
    await Emulation.setDeviceMetricsOverride({width: 1280, height: 720, deviceScaleFactor: 1, mobile: false});
    await sleep(500);  // a frame or two to follow the window back

    await tap("ButtonWheel");
    await until("the wheel's question once the page is shown", async () => (await show()).images.includes("WatchAdDialog"));
    await evaluate("history.back()");
    await until("the quit question over it", async () => (await show()).images.includes("ExitDialog"));
    await tap("ExitYesButton");
    await until("the page saying the game has closed", async () => (await evaluate("document.body.dataset.game")) === "quit");

    await twoTabsKeepEachOthersCoins(client, Number(port), url);

    // A browser that refuses storage (a full quota, storage turned off): one line in the log,
    // and the game goes on in memory while the kept progress stays as it was.
    await Page.addScriptToEvaluateOnNewDocument({source: `Storage.prototype.setItem = function () {
      throw new DOMException("the quota is full", "QuotaExceededError"); };`});
    await open();
    await tap("ButtonTypeRandom");
    await click("ButtonTypeEndless");  // the mouse presses buttons as a finger does
    const refused = await show();
    assert.equal(refused.prefs.gwk_gameType, 3, "the game goes on with what it wrote");
    assert.equal(await evaluate(`localStorage.getItem("progress.gwk_gameType")`), "i:1");
    assert.equal(refused.prefs.gwk_currentCoins, coins, "what was kept before is still read");
    const refusals = log.filter((line) => line.includes("refused to keep the progress"));
    assert.equal(refusals.length, 1, `the refusal is logged once: ${JSON.stringify(refusals)}`);

    const bytes = fs.readdirSync(dist).reduce((sum, f) => sum + fs.statSync(path.join(dist, f)).size, 0);
    console.log(`the page downloads ${(bytes / 1e6).toFixed(2)} MB`);
    assert.ok(bytes <= 12e6, `the page downloads ${bytes} bytes`);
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
