// The browser build's end-to-end tests: the static folder served on 127.0.0.1, Debian's chromium headless
// under puppeteer-core, and the desktop build run headless on the same replays for comparison.
// Usage: node run.js STATIC_DIR DESKTOP_BINARY DESKTOP_DATA_DIR [TEST_NAME_PART]
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch, openPage, stateDump } = require('./harness');
const { runDesktop, compareDumps, comparePictures } = require('./desktop');

const [staticDir, desktopBinary, desktopData, only] = process.argv.slice(2);
if (!staticDir || !desktopBinary || !desktopData) {
  console.error('usage: node run.js STATIC_DIR DESKTOP_BINARY DESKTOP_DATA_DIR [TEST_NAME_PART]');
  process.exit(2);
}
const replays = path.join(__dirname, 'replays');
const replay = (name) => fs.readFileSync(path.join(replays, name), 'utf8');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const figures = [];
const figure = (text) => { figures.push(text); console.log('  ' + text); };

function assert(ok, message) {
  if (!ok) throw new Error(message);
}

// Runs a replay in the page to its last frame; resolves to { dump, shots }.
async function webRun(page, url, name, frames, shotFrame) {
  let query = `?replay=${name}&frames=${frames}`;
  if (shotFrame !== undefined) query += `&screenshot=${shotFrame}`;
  page.lines.length = 0;
  await page.goto(url + query);
  const dump = await stateDump(page);
  const shot = shotFrame === undefined ? null
    : Buffer.from(await page.evaluate((f) => Array.from(Module.screenshots[f]), shotFrame));
  return { dump, shot };
}

function expectSameDump(desktop, web, what) {
  const result = compareDumps(desktop, web);
  if (result.differences.length === 0) {
    figure(`${what}: state dump identical to the desktop's (${result.lines} lines)`);
    return;
  }
  for (const d of result.differences.slice(0, 8)) console.log(`    line ${d.line}\n      desktop ${d.desktop}\n      web     ${d.web}`);
  throw new Error(`${what}: ${result.differences.length} lines of the state dump differ from the desktop's`
    + ` (largest numeric difference ${result.largest})`);
}

function expectClosePictures(desktop, web, what) {
  assert(desktop.length === web.length, `${what}: pictures of different sizes`);
  const { largest, mean } = comparePictures(desktop, web);
  figure(`${what}: screenshot differs from the desktop's by at most ${largest} levels (mean ${mean.toFixed(4)})`);
  assert(largest <= 8, `${what}: the screenshot differs by ${largest} levels`);
}

// Fakes one standard-mapping gamepad through the Gamepad API; window.setPad(buttons, axes) changes it.
const fakeGamepad = () => {
  const pad = { id: 'virtual pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  window.setPad = (pressed, axes) => {
    pad.buttons.forEach((b, i) => { b.pressed = pressed.includes(i); b.value = b.pressed ? 1 : 0; });
    pad.axes = axes;
    pad.timestamp++;
  };
  navigator.getGamepads = () => [pad];
};

// Replaces the page's animation frames by a display of a chosen refresh rate: window.displayAt(hz, seconds)
// runs that rate for so many seconds of the display's own clock and resolves to the game frames run and the
// wall time it took. Time stamps advance exactly one refresh per animation frame however late the page
// is, as a real display's do, so the count of game frames depends on the pacing alone.
const fakeDisplay = () => {
  let waiting = [];
  let stamp = 0;
  let interval = 1000 / 60;
  window.requestAnimationFrame = (callback) => { waiting.push(callback); return waiting.length; };
  window.cancelAnimationFrame = () => {};
  const tick = () => {
    stamp += interval;
    const due = waiting;
    waiting = [];
    for (const callback of due) callback(stamp);
    setTimeout(tick, interval);
  };
  setTimeout(tick, interval);
  window.displayAt = (hz, seconds) => new Promise((resolve) => {
    interval = 1000 / hz;
    const from = { stamp, frame: window.Module.frame, wall: performance.now() };
    const check = () => {
      if (stamp - from.stamp < seconds * 1000) { setTimeout(check, 10); return; }
      resolve({ frames: window.Module.frame - from.frame, seconds: (stamp - from.stamp) / 1000,
        wall: (performance.now() - from.wall) / 1000 });
    };
    check();
  });
};

const tests = {
  async 'storage blocked: a one-line notice, and the game plays on'(ctx) {
    const page = await ctx.browser.newPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { get: () => undefined });
    });
    await page.goto(ctx.url + '?replay=title.txt&frames=30');
    await page.waitForFunction(() => window.Module && Module.exitCode === 0, { polling: 50, timeout: 120000 });
    const notice = await page.$eval('#notice', (n) => (n.hidden ? '' : n.textContent));
    await page.close();
    assert(/blocks storage/.test(notice), 'no notice about storage: ' + notice);
    figure(`without storage the page says: "${notice}"`);
  },


  async 'title menu: the page loads, the menu is drawn, as the desktop draws it'(ctx) {
    const t0 = Date.now();
    await ctx.page.goto(ctx.url);
    await ctx.page.waitForFrame(1, 60000);
    const firstFrame = await ctx.page.evaluate(() => Module.firstFrameAt);
    figure(`first frame ${firstFrame.toFixed(0)} ms after navigation (${Date.now() - t0} ms wall)`);
    const frames = 30;
    const desktop = runDesktop(desktopBinary, desktopData, replay('title.txt'), frames, [25]);
    const web = await webRun(ctx.page, ctx.url, 'title.txt', frames, 25);
    // The menu's buttons are light on the dark sky: count the bright pixels in its column.
    let bright = 0;
    for (let y = 300; y < 500; y++) {
      for (let x = 200; x < 600; x++) {
        const i = (y * 800 + x) * 3;
        if (web.shot[i] + web.shot[i + 1] + web.shot[i + 2] > 450) bright++;
      }
    }
    assert(bright > 500, `no menu on the canvas (${bright} bright pixels)`);
    expectSameDump(desktop.dump, web.dump, 'title menu');
    expectClosePictures(desktop.shots[25], web.shot, 'title menu');
  },

  async 'landing: a new game, a pod launched and landed, as on the desktop'(ctx) {
    const frames = 1400;
    const desktop = runDesktop(desktopBinary, desktopData, replay('landing.txt'), frames, [1360]);
    const t0 = Date.now();
    const web = await webRun(ctx.page, ctx.url, 'landing.txt', frames, 1360);
    figure(`landing replay: ${frames} frames in ${((Date.now() - t0) / 1000).toFixed(1)} s unpaced`);
    assert(/^screen 1 /m.test(web.dump), 'the replay did not reach the game screen');
    // The landed pod has let its colonists out into the base, which starts level 1 with three.
    const colonists = /^colonists (\d+) (\d+) (\d+)$/m.exec(web.dump);
    assert(colonists && Number(colonists[1]) + Number(colonists[2]) + Number(colonists[3]) > 3,
      'no colonists landed: ' + (colonists && colonists[0]));
    expectSameDump(desktop.dump, web.dump, 'landing');
    expectClosePictures(desktop.shots[1360], web.shot, 'landing');
  },

  async 'input: clicks, keys and a virtual gamepad reach the game'(ctx) {
    const page = ctx.page;
    // Clicks through splash, menu and briefing to the game, then P pauses it.
    page.lines.length = 0;
    await page.goto(ctx.url + '?frames=150');
    const at = async (frame) => page.waitForFrame(frame, 60000);
    const click = async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); await sleep(30); await page.mouse.up(); };
    await at(10); await click(400, 300);
    await at(40); await click(300, 395);
    await at(70); await click(220, 562);
    await at(110); await page.keyboard.down('KeyP'); await sleep(30); await page.keyboard.up('KeyP');
    const keys = await stateDump(page);
    assert(/^screen 1 /m.test(keys), 'the clicks did not lead to the game screen:\n' + keys.slice(0, 200));
    assert(/^run \d+ \d+ 1 /m.test(keys), 'the P key did not pause the game');
    figure('clicks reached the game screen and the P key paused it');

    // The pad's right stick moves the pointer; its A button clicks the splash screen away.
    const padPage = await ctx.browser.newPage();
    await padPage.evaluateOnNewDocument(fakeGamepad);
    const lines = [];
    padPage.on('console', (m) => lines.push(m.text()));
    await padPage.goto(ctx.url + '?frames=90');
    await padPage.waitForFunction(() => window.Module && Module.frame >= 10, { polling: 50, timeout: 60000 });
    await padPage.evaluate(() => window.setPad([], [0, 0, 1, 0]));
    await padPage.waitForFunction(() => Module.frame >= 40, { polling: 50, timeout: 60000 });
    await padPage.evaluate(() => window.setPad([0], [0, 0, 0, 0]));
    await padPage.waitForFunction(() => Module.frame >= 50, { polling: 50, timeout: 60000 });
    await padPage.evaluate(() => window.setPad([], [0, 0, 0, 0]));
    const end = Date.now() + 60000;
    while (!lines.some((l) => l.includes('OVIX state dump begin')) && Date.now() < end) await sleep(50);
    const dump = lines.find((l) => l.includes('OVIX state dump begin')) || '';
    await padPage.close();
    const cursor = /^cursor (\S+) (\S+)$/m.exec(dump);
    assert(cursor && Number(cursor[1]) > 100, 'the right stick did not move the pointer: ' + (cursor && cursor[0]));
    assert(!/^screen 8 /m.test(dump), 'the A button did not leave the splash screen');
    figure(`the virtual pad moved the pointer to ${cursor[1]},${cursor[2]} and its A button left the splash screen`);
  },

  async 'game speed: 60 game frames a second on any display, a slow patch caught up'(ctx) {
    const page = await ctx.browser.newPage();
    await page.evaluateOnNewDocument(fakeDisplay);
    await page.goto(ctx.url);
    await page.waitForFunction(() => window.Module && Module.frame >= 30, { polling: 50, timeout: 120000 });
    // Rates of a display, and 25 a second for animation frames 40 ms apart (a slow patch): all keep real
    // time. At 10 a second the game runs its most frames per animation frame and slows down, no further.
    const cases = [[30, 60], [60, 60], [144, 60], [240, 60], [25, 60], [10, 40]];
    const seen = [];
    try {
      for (const [hz, expected] of cases) {
        const run = await page.evaluate((h) => window.displayAt(h, 2), hz);
        const rate = run.frames / run.seconds;
        seen.push(`${hz} Hz: ${rate.toFixed(1)}`);
        assert(Math.abs(rate - expected) <= 2, `at ${hz} Hz the game ran ${rate.toFixed(1)} frames a second`
          + ` (${run.frames} in ${run.seconds} s of the display's time, ${run.wall.toFixed(1)} s wall)`);
      }
    } finally {
      await page.close();
    }
    figure(`game frames a second at ${seen.join(', ')}`);
  },

  async 'hidden tab: the game suspends as when its window loses the focus'(ctx) {
    const page = ctx.page;
    page.lines.length = 0;
    // Hidden, the game looks for news once a second, a frame each time: hidden early, the run ends soon.
    await page.goto(ctx.url + '?frames=30');
    await page.waitForFrame(10, 60000);
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const dump = await stateDump(page);
    assert(/^run \d+ 1 /m.test(dump), 'the game did not suspend: ' + /^run .*$/m.exec(dump));
    figure('a hidden tab suspends the game');
  },

  async 'saves: slot 1 survives a reload, a damaged save is refused, as on the desktop'(ctx) {
    const saveDir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'ovix-saves-'));
    runDesktop(desktopBinary, desktopData, replay('save.txt'), 200, [], saveDir);
    const desktopLoaded = runDesktop(desktopBinary, desktopData, replay('load.txt'), 100, [], saveDir);
    await webRun(ctx.page, ctx.url, 'save.txt', 200);
    const saved = await ctx.page.evaluate(() => FS.readdir('/save').filter((n) => n.startsWith('safeGame_')));
    assert(saved.length === 1, 'no saved game in IndexedDB: ' + saved.join(' '));
    // A new page: only what reached IndexedDB is there.
    const web = await webRun(ctx.page, ctx.url, 'load.txt', 100);
    assert(/^screen 1 /m.test(web.dump), 'the saved game did not load');
    expectSameDump(desktopLoaded.dump, web.dump, 'saved, reloaded and loaded');

    // The same save damaged in IndexedDB and on the desktop's disk: both refuse it alike.
    const damage = (text) => text.replace(/\n[^\n]*\n/, '\nnot a number at all\n');
    const file = path.join(saveDir, saved[0]);
    fs.writeFileSync(file, damage(fs.readFileSync(file, 'latin1')), 'latin1');
    const desktopRefused = runDesktop(desktopBinary, desktopData, replay('load.txt'), 100, [], saveDir);
    await ctx.page.evaluate(async (name, damageSource) => {
      const damageText = new Function('return ' + damageSource)();
      const text = FS.readFile('/save/' + name, { encoding: 'utf8' });
      FS.writeFile('/save/' + name, damageText(text));
      await new Promise((resolve, reject) => FS.syncfs(false, (e) => (e ? reject(e) : resolve())));
    }, saved[0], damage.toString());
    const refused = await webRun(ctx.page, ctx.url, 'load.txt', 100);
    assert(!/^screen 1 /m.test(refused.dump), 'the damaged save was loaded');
    expectSameDump(desktopRefused.dump, refused.dump, 'damaged save refused');
    fs.rmSync(saveDir, { recursive: true, force: true });
  },
};

(async () => {
  const started = Date.now();
  const { server, url } = await serve(staticDir, replays);
  const browser = await launch();
  const page = await openPage(browser);
  let failed = 0;
  for (const [name, test] of Object.entries(tests)) {
    if (only && !name.includes(only)) continue;
    const t0 = Date.now();
    try {
      await test({ browser, page, url });
      console.log(`PASS ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`FAIL ${name}: ${e.message}`);
    }
  }
  await browser.close().catch(() => {});
  fs.rmSync(browser.profile, { recursive: true, force: true });
  server.close();
  console.log(`${failed === 0 ? 'all passed' : failed + ' failed'} in ${((Date.now() - started) / 1000).toFixed(0)} s`);
  process.exit(failed === 0 ? 0 : 1);
})().catch((e) => { console.error(e); process.exit(2); });
