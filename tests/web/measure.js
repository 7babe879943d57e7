// Measures the browser build in headless chromium: time to the first frame and the bytes fetched before it,
// the cost of the title menu left alone, the download size gzipped, and the frame rate of the busiest scene (level 9 in a storm with a
// meteor shower, reached as scripts/screenshots reaches it, then shown at the page's own pace).
// Usage: node measure.js STATIC_DIR DESKTOP_BINARY DESKTOP_DATA_DIR [SCREENSHOT.png]
// OVIX_MEASURE_START_ONLY=1 stops after the start-up and the title menu; OVIX_MEASURE_COLD=1 measures the
// start-up in a browser that has not made a WebGL context yet.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve, launch, openPage } = require('./harness');
const { runDesktop } = require('./desktop');

const [staticDir, desktopBinary, desktopData, screenshotFile] = process.argv.slice(2);
const replays = path.join(__dirname, 'replays');
const replay = (name) => fs.readFileSync(path.join(replays, name), 'utf8');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function percentile(values, p) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

(async () => {
  let gzipped = 0;
  const gzippedSize = {};
  for (const name of ['index.html', 'ovix.js', 'ovix.wasm', 'ovix.data', 'ovix-rest.json', 'ovix-rest.data']) {
    if (!fs.existsSync(path.join(staticDir, name))) continue;
    const bytes = fs.readFileSync(path.join(staticDir, name));
    const size = zlib.gzipSync(bytes, { level: 9 }).length;
    gzippedSize[name] = size;
    gzipped += size;
    console.log(`${name}: ${(bytes.length / 1e6).toFixed(2)} MB, gzipped ${(size / 1e6).toFixed(2)} MB`);
  }
  console.log(`download gzipped: ${(gzipped / 1e6).toFixed(2)} MB`);

  const { server, url } = await serve(staticDir, replays);
  // A fresh headless chromium starts its software GPU process (SwiftShader) with the first WebGL context
  // it is asked for, about a second here: a player's browser, already running, has done that. A blank page
  // makes a context first; OVIX_MEASURE_COLD=1 leaves the game's page to pay it. Resolves to the browser and
  // how long that context took (0 when cold).
  async function playersBrowser() {
    const launched = await launch();
    if (process.env.OVIX_MEASURE_COLD) return { browser: launched, contextMs: 0 };
    const warm = await launched.newPage();
    const contextMs = await warm.evaluate(() => {
      const t0 = performance.now();
      document.createElement('canvas').getContext('webgl2');
      return performance.now() - t0;
    });
    await warm.close();
    return { browser: launched, contextMs };
  }
  // One first visit says little: here the same build's first frame comes anywhere from 0.7 to 1.3 s from
  // one fresh browser to the next, most of the spread in making the WebGL context. The start-up is also
  // measured over OVIX_MEASURE_VISITS (5) fresh browsers.
  const visits = Number(process.env.OVIX_MEASURE_VISITS || 5);
  const firsts = [];
  for (let i = 0; i < visits; i++) {
    const fresh = (await playersBrowser()).browser;
    const visit = await openPage(fresh);
    await visit.goto(url);
    await visit.waitForFrame(1, 60000);
    firsts.push(await visit.evaluate(() => [Module.readyAt, Module.firstPictureAt, Module.firstFrameAt]));
    await fresh.close().catch(() => {});
    fs.rmSync(fresh.profile, { recursive: true, force: true });
  }
  if (visits > 0) {
    const median = (k) => percentile(firsts.map((f) => f[k]), 0.5).toFixed(0);
    const frames = firsts.map((f) => f[2]);
    console.log(`first visits in ${visits} fresh browsers, medians: data and WebAssembly ready ${median(0)} ms,`
      + ` the loading picture at ${median(1)} ms, the first frame of the game at ${median(2)} ms`
      + ` (${Math.min(...frames).toFixed(0)}-${Math.max(...frames).toFixed(0)} ms)`);
  }
  const { browser, contextMs } = await playersBrowser();
  if (contextMs > 0) {
    console.log(`the browser's first WebGL context took ${contextMs.toFixed(0)} ms (made before the game's page)`);
  }
  const page = await openPage(browser);

  // First frame, then the title menu left alone for five seconds.
  await page.goto(url);
  await page.waitForFrame(1, 60000);
  const startup = await page.evaluate(() => [Module.readyAt, Module.firstPictureAt, Module.firstFrameAt]);
  console.log(`data and WebAssembly ready ${startup[0].toFixed(0)} ms after navigation, the loading picture at`
    + ` ${startup[1].toFixed(0)} ms, the first frame of the game at ${startup[2].toFixed(0)} ms`);
  // Every file whose download started before the first frame counts whole, gzipped as a server would send it.
  const fetched = await page.evaluate(() => {
    const entries = performance.getEntriesByType('resource').map((e) => [e.name, e.fetchStart, e.responseEnd]);
    return { entries, first: Module.firstFrameAt, rest: Module.restArrivedAt || 0 };
  });
  let before = gzippedSize['index.html'];
  const beforeNames = ['index.html'];
  for (const [name, start] of fetched.entries) {
    const file = new URL(name).pathname.slice(1);
    if (start < fetched.first && gzippedSize[file] !== undefined) {
      before += gzippedSize[file];
      beforeNames.push(file);
    }
  }
  console.log(`fetched before the first frame: ${(before / 1e6).toFixed(2)} MB gzipped (${beforeNames.join(', ')})`);
  const restEnd = fetched.entries.find(([name]) => name.endsWith('/ovix-rest.data'));
  if (restEnd) console.log(`the rest of the data arrived at ${restEnd[2].toFixed(0)} ms`);
  await page.mouse.click(400, 300);
  await page.waitForFrame(120, 60000);
  // The rest of the data arrives and is decoded behind the splash and the title: the longest frame meanwhile.
  const early = await page.evaluate(() => Module.frameTimes.slice(1, 121));
  let longest = 0;
  for (let i = 1; i < early.length; i++) longest = Math.max(longest, early[i] - early[i - 1]);
  console.log(`longest frame of the first 120 (the rest of the data arriving meanwhile): ${longest.toFixed(1)} ms`);
  if (screenshotFile) await page.screenshot({ path: screenshotFile });
  const cpu0 = (await page.metrics()).TaskDuration;
  const f0 = await page.evaluate(() => Module.frame);
  const shown0 = await page.evaluate(() => Module.shownFrames);
  await sleep(5000);
  const cpu1 = (await page.metrics()).TaskDuration;
  const f1 = await page.evaluate(() => Module.frame);
  const shown1 = await page.evaluate(() => Module.shownFrames);
  console.log(`title menu idle: ${f1 - f0} frames in 5 s, ${shown1 - shown0} of them drawn and shown, page main`
    + ` thread busy ${((cpu1 - cpu0) / 5 * 100).toFixed(1)}% (${((cpu1 - cpu0) * 1000 / Math.max(1, f1 - f0)).toFixed(2)} ms a frame)`);
  // Every frame from the splash's first to the end of the idle title: the rest of the data arrives and is
  // decoded meanwhile. Frames over 50 ms are a hitch a player sees.
  const title = await page.evaluate(() => ({ times: Module.frameTimes.slice(), restAt: Module.restArrivedAt || 0 }));
  const long = [];
  let longestTitle = 0;
  for (let i = 2; i < title.times.length; i++) {
    const interval = title.times[i] - title.times[i - 1];
    longestTitle = Math.max(longestTitle, interval);
    if (interval > 50) long.push(`${i - 1}-${i}: ${interval.toFixed(0)} ms`);
  }
  const restFrame = title.times.findIndex((t) => t >= title.restAt);
  console.log(`splash and title, frames 1-${title.times.length - 1}: longest frame ${longestTitle.toFixed(1)} ms,`
    + ` ${long.length} over 50 ms${long.length ? ' (' + long.join(', ') + ')' : ''};`
    + ` the rest of the data written by frame ${restFrame}`);
  // A second visit: the service worker serves the files it keeps.
  await page.waitForFunction(() => Module.offlineReady, { polling: 100, timeout: 60000 }).catch(() => {});
  await page.goto(url);
  await page.waitForFrame(1, 60000);
  const again = await page.evaluate(() => [Module.readyAt, Module.firstFrameAt]);
  console.log(`second visit: data and WebAssembly ready at ${again[0].toFixed(0)} ms, the first frame of the game`
    + ` at ${again[1].toFixed(0)} ms`);

  if (process.env.OVIX_MEASURE_START_ONLY) {
    await browser.close().catch(() => {});
    fs.rmSync(browser.profile, { recursive: true, force: true });
    server.close();
    return;
  }
  // The busiest scene: a level 9 save made on the desktop, planted in IndexedDB, loaded, played to a storm.
  const saveDir = fs.mkdtempSync(path.join(os.tmpdir(), 'ovix-measure-'));
  runDesktop(desktopBinary, desktopData, replay('save.txt'), 200, [], saveDir);
  const slot = fs.readdirSync(saveDir).find((n) => n.startsWith('safeGame_'));
  const text = fs.readFileSync(path.join(saveDir, slot), 'latin1').replace(/^([^\n]*\n[^\n]*:)1(\r?\n)/, '$19$2');
  await page.evaluate(async (name, body) => {
    FS.writeFile('/save/' + name, body);
    await new Promise((resolve, reject) => FS.syncfs(false, (e) => (e ? reject(e) : resolve())));
  }, slot, text);
  const from = Number(process.env.OVIX_STORM_FROM || 9400);
  const to = Number(process.env.OVIX_STORM_TO || 10000);
  const t0 = Date.now();
  await page.goto(`${url}?replay=load.txt&frames=${to}&pacedFrom=${from}`);
  await page.waitForLine('OVIX state dump begin', 1800000);
  const { times, shownFlags } = await page.evaluate(() => ({ times: Module.frameTimes.slice(), shownFlags: Module.frameShown.slice() }));
  const start = Math.max(1, times.length - (to - from));
  // Game frames run against the wall clock; of those due at one animation frame only the last is drawn.
  const shownTimes = [];
  for (let i = start; i < times.length; i++) if (shownFlags[i]) shownTimes.push(times[i]);
  const intervals = [];
  for (let i = 1; i < shownTimes.length; i++) intervals.push(shownTimes[i] - shownTimes[i - 1]);
  const seconds = (times[times.length - 1] - times[start - 1]) / 1000;
  console.log(`busiest scene (frames ${from}-${to}, paced): ${((times.length - start) / seconds).toFixed(1)} game`
    + ` frames a second, ${(shownTimes.length / seconds).toFixed(1)} drawn, 95th percentile time between drawn`
    + ` frames ${intervals.length ? percentile(intervals, 0.95).toFixed(1) : '-'} ms`
    + ` (reached in ${((Date.now() - t0) / 1000).toFixed(0)} s)`);
  const lines = page.lines.filter((l) => /^(supplies|world|lists) /m.test(l));
  if (lines.length) console.log(lines[0].split('\n').filter((l) => /^(world|lists) /.test(l)).join('\n'));
  await browser.close().catch(() => {});
  fs.rmSync(browser.profile, { recursive: true, force: true });
  fs.rmSync(saveDir, { recursive: true, force: true });
  server.close();
})().catch((e) => { console.error(e); process.exit(2); });
