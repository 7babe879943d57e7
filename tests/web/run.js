// The browser build's end-to-end tests: the static folder served on 127.0.0.1, Debian's chromium headless
// under puppeteer-core, and the desktop build run headless on the same replays for comparison.
// Usage: node run.js STATIC_DIR DESKTOP_BINARY DESKTOP_DATA_DIR [TEST_NAME_PART]
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync, spawnSync } = require('child_process');
const zlib = require('zlib');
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

// The landing replay played on the desktop, in DIR/played, which records its one level: the recordings
// folder, the file's name and its bytes.
function landingRecorded(dir) {
  runDesktop(desktopBinary, desktopData, replay('landing.txt'), 1400, [], path.join(dir, 'played'));
  const folder = path.join(dir, 'played', 'recordings');
  const files = fs.readdirSync(folder).filter((f) => f.endsWith('.ovixrun'));
  assert(files.length === 1, 'the desktop recorded ' + files.length + ' levels');
  return { folder, file: files[0], recording: fs.readFileSync(path.join(folder, files[0])) };
}

// A level recording watched by the desktop, headless, in DIR/watching: the state dump at its end.
function desktopWatchDump(dir, recordingPath) {
  const env = Object.assign({}, process.env, { SDL_VIDEODRIVER: 'offscreen', ALSOFT_DRIVERS: 'null' });
  const watched = spawnSync(desktopBinary, ['--headless', '--data-dir', desktopData, '--save-dir',
    path.join(dir, 'watching'), '--watch', recordingPath, '--dump-state', path.join(dir, 'watched.txt')],
  { env, encoding: 'utf8', timeout: 600000 });
  assert(watched.status === 0, `the desktop watch failed (${watched.status}): ${watched.stderr}`);
  return fs.readFileSync(path.join(dir, 'watched.txt'), 'utf8');
}

// A level recording's colonists landed (men, women and children).
function colonistsOf(recording) {
  const landed = recording.toString('latin1').split('\r\n').find((l) => l.startsWith('landed '));
  return landed.split(' ').slice(1, 4).reduce((sum, n) => sum + Number(n), 0);
}

// The same recording landing one colonist more, its check sum refitted: read, it holds; watched, it does
// not go as recorded.
function withOneMoreColonist(recording) {
  const lines = recording.toString('latin1').split('\r\n');
  const landed = lines.findIndex((l) => l.startsWith('landed '));
  lines[landed] = lines[landed].replace(/^landed (\d+)/, (all, men) => `landed ${Number(men) + 1}`);
  const check = lines.findIndex((l) => l.startsWith('check '));
  let sum = 0xcbf29ce484222325n;
  for (const byte of Buffer.from(lines.slice(0, check).map((l) => l + '\n').join(''), 'latin1')) {
    sum = ((sum ^ BigInt(byte)) * 0x100000001b3n) & 0xffffffffffffffffn;
  }
  lines[check] = 'check ' + sum.toString(16).padStart(16, '0');
  return Buffer.from(lines.join('\r\n'), 'latin1');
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

// Animation frames under the test's control: window.stepFrame() runs one 1/60 s after the last and resolves
// with the game's frame once the game waits for the next, so events sent in between reach the next frame.
const steppedDisplay = () => {
  let waiting = [];
  let stamp = 0;
  window.requestAnimationFrame = (callback) => { waiting.push(callback); return waiting.length; };
  window.cancelAnimationFrame = () => {};
  window.stepFrame = () => new Promise((resolve) => {
    const settle = () => {
      if (waiting.length || (window.Module && window.Module.exitCode !== undefined)) resolve(window.Module.frame);
      else setTimeout(settle, 0);
    };
    const run = () => {
      if (window.Module && window.Module.exitCode !== undefined) { resolve(window.Module.frame); return; }
      if (!waiting.length) { setTimeout(run, 0); return; }
      const due = waiting;
      waiting = [];
      stamp += 1000 / 60;
      for (const callback of due) callback(stamp);
      setTimeout(settle, 0);
    };
    run();
  });
};

// A phone in landscape: the page's size in CSS pixels, and where the game's letterbox puts the picture
// (the same arithmetic as the game's, so positions map to the same picture pixels).
const phone = { width: 844, height: 390 };
phone.scale = Math.min(phone.width / 800, phone.height / 600);
phone.left = (phone.width - 800 * phone.scale) / 2;
phone.top = (phone.height - 600 * phone.scale) / 2;
const onPicture = (x, y) => [Math.floor((x - phone.left) / phone.scale), Math.floor((y - phone.top) / phone.scale)];

// The landing of landing.txt by touch on the phone, in CSS pixels: taps through the menus and on the pod
// ticker, then thumbs on the controls beside the picture: thrust left, then thrust right with a second
// finger while the first still holds left (right wins), both lifted; the retro engine before the pad.
const touchLanding = [
  [6, 'down', 0, 422, 195], [7, 'up', 0],
  [21, 'down', 0, 357, 257], [22, 'up', 0],
  [41, 'down', 0, 305, 366], [42, 'up', 0],
  [61, 'down', 0, 432, 33], [62, 'up', 0],
  [70, 'down', 0, 30, 325],
  [310, 'down', 1, 131, 325],
  [550, 'up', 0], [550, 'up', 1],
  [985, 'down', 0, 763, 286], [1075, 'up', 0],
];

// The same touches as a replay file.
function touchScript(steps) {
  const [left, top] = onPicture(0, 0);
  const [right, bottom] = onPicture(phone.width, phone.height);
  const lines = ['OVIX replay 1', `0 view ${left} ${top} ${right} ${bottom}`];
  const at = {};
  for (const [frame, what, finger, x, y] of steps) {
    if (what === 'down') at[finger] = onPicture(x, y);
    lines.push(`${frame} touch${what} ${finger} ${at[finger][0]} ${at[finger][1]}`);
  }
  return lines.join('\n') + '\n';
}

// The game's touch controls in CSS pixels for a page of that size, laid out by the game's own rule: in the
// bars beside the picture where both are at least 150 of the picture's pixels wide, else over its lower
// corners.
function touchControls(width, height) {
  const scale = Math.min(width / 800, height / 600);
  const left = (width - 800 * scale) / 2;
  const top = (height - 600 * scale) / 2;
  const bar = Math.floor(left / scale);
  const boxes = {};
  if (bar >= 150 && top >= 0) {
    const side = Math.min(bar, 300);
    const margin = side * 0.04;
    const inner = side - 2 * margin;
    const leftX = -bar + margin;
    const rightX = 800 + bar - side + margin;
    const thrust = (inner - 8) / 3;
    for (let i = 0; i < 3; i++) boxes[['thrust left', 'thrust down', 'thrust right'][i]] = [leftX + i * (thrust + 4), 420, thrust, 160];
    Object.assign(boxes, { 'load/save': [leftX, 20, inner, 70], pause: [rightX, 20, inner, 70],
      'next pod': [rightX, 180, inner, 105], retro: [rightX, 300, inner, 280] });
  } else {
    for (let i = 0; i < 3; i++) boxes[['thrust left', 'thrust down', 'thrust right'][i]] = [8 + i * 86, 470, 80, 120];
    Object.assign(boxes, { pause: [8, 405, 123, 55], 'load/save': [137, 405, 123, 55],
      'next pod': [600, 330, 192, 70], retro: [600, 410, 192, 180] });
  }
  for (const name of Object.keys(boxes)) {
    const [x, y, w, h] = boxes[name];
    boxes[name] = { left: left + x * scale, top: top + y * scale, right: left + (x + w) * scale, bottom: top + (y + h) * scale };
  }
  return boxes;
}

// The translations of a catalog, po/CODE.po: English -> translated.
function catalog(code) {
  const entries = {};
  const text = fs.readFileSync(path.join(__dirname, '..', '..', 'po', code + '.po'), 'utf8');
  for (const block of text.split(/\n\n/)) {
    const strings = (field) => {
      const m = new RegExp('^' + field + ' ((?:".*"\\n?)+)', 'm').exec(block);
      return m ? m[1].trim().split('\n').map((part) => JSON.parse(part)).join('') : '';
    };
    if (strings('msgid')) entries[strings('msgid')] = strings('msgstr');
  }
  return entries;
}

// A page in a browser whose preferred language is `code`.
async function pageIn(browser, code) {
  const page = await openPage(browser);
  await page.evaluateOnNewDocument((language) => {
    Object.defineProperty(navigator, 'languages', { get: () => [language] });
    Object.defineProperty(navigator, 'language', { get: () => language });
  }, code);
  return page;
}

// Writes the service worker of a static folder, as the build does.
function makeServiceWorker(dir) {
  const script = path.join(__dirname, '..', '..', 'web', 'ServiceWorker.cmake');
  execFileSync('cmake', [`-DSITE=${dir}`, '-P', script], { stdio: 'ignore' });
}

// From the title menu to the first level by clicks, on a page that has been opened before.
async function startLevel(page, url) {
  const click = async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); await sleep(30); await page.mouse.up(); };
  page.lines.length = 0;
  await page.goto(url + '?frames=150');
  const at = async (frame) => page.waitForFrame(frame, 60000);
  await at(10); await click(400, 300);
  await at(40); await click(300, 395);
  await at(70); await click(220, 562);
  const dump = await stateDump(page);
  assert(/^screen 1 /m.test(dump), 'the clicks did not start a level:\n' + dump.slice(0, 200));
  return dump;
}

// A page whose requests for the rest of the data are held until release() is called; `fail` first answers
// that many of them with a server error.
async function pageHoldingRest(browser, fail = 0) {
  const page = await browser.newPage();
  // The service worker would fetch the rest itself once it takes the page over, out of the test's reach.
  await page.setBypassServiceWorker(true);
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  const held = [];
  let released = false;
  let failed = 0;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (!request.url().endsWith('/ovix-rest.data')) {
      request.continue();
    } else if (failed < fail) {
      failed++;
      request.respond({ status: 503, contentType: 'text/plain', body: 'busy' });
    } else if (released) {
      request.continue();
    } else {
      held.push(request);
    }
  });
  page.restRequests = () => held.length;
  page.release = () => {
    released = true;
    held.splice(0).forEach((request) => request.continue());
  };
  return page;
}

const tests = {
  async 'first package: light, and the title shows before the rest of the data has arrived'(ctx) {
    let first = 0;
    for (const name of ['index.html', 'ovix.js', 'ovix.wasm', 'ovix.data']) {
      first += zlib.gzipSync(fs.readFileSync(path.join(staticDir, name)), { level: 9 }).length;
    }
    figure(`index.html, ovix.js, ovix.wasm and ovix.data: ${(first / 1e6).toFixed(2)} MB gzipped`);
    assert(first <= 2.5e6, `the first download is ${(first / 1e6).toFixed(2)} MB gzipped, more than 2.5 MB`);
    let all = first;
    for (const name of ['ovix-rest.json', 'ovix-rest.data']) {
      all += zlib.gzipSync(fs.readFileSync(path.join(staticDir, name)), { level: 9 }).length;
    }
    figure(`an English player downloads ${(all / 1e6).toFixed(2)} MB gzipped in all`);
    assert(all <= 6e6, `an English player downloads ${(all / 1e6).toFixed(2)} MB gzipped, more than 6 MB`);
    const page = await pageHoldingRest(ctx.browser);
    // What the page's first frame waits for: no WebGL extension is turned on (each costs a round trip to
    // the GPU process, hundreds of milliseconds in all in software WebGL); the canvas has its size before
    // the context is made (each size set later reallocates the drawing buffer and waits for the GPU
    // process); every shader program is linked before the first is asked whether it linked; and the audio
    // context is made only once the first frame is shown.
    await page.evaluateOnNewDocument(() => {
      window.startWork = { extensions: 0, audioAt: null, contextMade: false, sizedAfter: 0, links: 0,
        linksBeforeAsked: -1 };
      const work = window.startWork;
      // Runs `hook` (with the call's this and arguments) before each call of the prototype's method.
      const before = (prototype, name, hook) => {
        const method = prototype[name];
        prototype[name] = function (...args) {
          hook(this, args);
          return method.apply(this, args);
        };
      };
      const gl = WebGL2RenderingContext.prototype;
      before(gl, 'getExtension', () => { work.extensions++; });
      before(HTMLCanvasElement.prototype, 'getContext', (canvas, args) => {
        if (args[0] === 'webgl2') work.contextMade = true;
      });
      for (const side of ['width', 'height']) {
        const size = Object.getOwnPropertyDescriptor(HTMLCanvasElement.prototype, side);
        Object.defineProperty(HTMLCanvasElement.prototype, side, {
          get() { return size.get.call(this); },
          set(value) {
            if (work.contextMade && this.id === 'canvas') work.sizedAfter++;
            size.set.call(this, value);
          },
        });
      }
      before(gl, 'linkProgram', () => { work.links++; });
      before(gl, 'getProgramParameter', () => {
        if (work.linksBeforeAsked < 0) work.linksBeforeAsked = work.links;
      });
      const NativeAudioContext = window.AudioContext;
      window.AudioContext = function (...args) {
        if (work.audioAt === null) work.audioAt = performance.now();
        return new NativeAudioContext(...args);
      };
      window.AudioContext.prototype = NativeAudioContext.prototype;
    });
    let arrived, line, work;
    try {
      await page.goto(ctx.url + '?replay=title.txt&frames=30');
      await page.waitForFunction(() => window.Module && Module.exitCode === 0, { polling: 50, timeout: 120000 });
      arrived = await page.evaluate(() => Module.restArrived);
      work = await page.evaluate(() => Object.assign({ firstFrameAt: Module.firstFrameAt }, window.startWork));
      line = page.lines.find((l) => l.includes('OVIX state dump begin')) || '';
    } finally {
      page.release();
      await page.close();
    }
    assert(!arrived, 'the rest of the data had arrived');
    assert(/^screen 0 /m.test(line), 'the title menu was not shown: ' + /^screen .*$/m.exec(line));
    figure('the title menu ran its 30 frames with the rest of the data held back');
    assert(work.extensions === 0, `${work.extensions} WebGL extensions were turned on`);
    assert(work.contextMade, 'no WebGL 2 context was made');
    assert(work.sizedAfter === 0, `the canvas's size was set ${work.sizedAfter} times after its context was made`);
    assert(work.links > 1 && work.linksBeforeAsked === work.links, `${work.linksBeforeAsked} of ${work.links}`
      + ' shader programs were linked before the first was asked whether it linked');
    assert(work.audioAt !== null, 'no audio context was made');
    assert(work.audioAt > work.firstFrameAt, `the audio context was made at ${work.audioAt.toFixed(0)} ms, before`
      + ` the first frame at ${work.firstFrameAt.toFixed(0)} ms`);
    figure(`first frame at ${work.firstFrameAt.toFixed(0)} ms, the audio context made at ${work.audioAt.toFixed(0)} ms,`
      + ' no WebGL extension turned on');
  },

  async 'landing: a new game, a pod launched and landed, as on the desktop, the rest of the data held back until the level starts'(ctx) {
    const frames = 1400;
    const desktop = runDesktop(desktopBinary, desktopData, replay('landing.txt'), frames, [1360]);
    // The first download of the rest fails: the page says so and tries again, and that one is held until
    // the game waits for it on its way into the level.
    const page = await pageHoldingRest(ctx.browser, 1);
    const t0 = Date.now();
    let failure, waitingAt, dump, shot, note;
    try {
      await page.goto(ctx.url + `?replay=landing.txt&frames=${frames}&screenshot=1360`);
      await page.waitForFunction(() => !document.getElementById('datanote').hidden
        && /Loading the game/.test(document.getElementById('datanote').textContent), { polling: 50, timeout: 120000 });
      const retried = Date.now() + 60000;
      while (page.restRequests() === 0 && Date.now() < retried) await sleep(50);
      assert(page.restRequests() === 1, 'the download was not tried again after it failed');
      waitingAt = await page.evaluate(() => Module.frame);
      await sleep(500);
      const stillAt = await page.evaluate(() => Module.frame);
      assert(stillAt === waitingAt, `the game ran on (frame ${waitingAt} to ${stillAt}) without its data`);
      page.release();
      const end = Date.now() + 600000;
      let line;
      while (!(line = page.lines.find((l) => l.includes('OVIX state dump begin'))) && Date.now() < end) await sleep(100);
      assert(line, 'the landing did not end');
      dump = line.slice(line.indexOf('\n') + 1, line.lastIndexOf('OVIX state dump end'));
      shot = Buffer.from(await page.evaluate(() => Array.from(Module.screenshots[1360])));
      note = await page.$eval('#datanote', (n) => (n.hidden ? '' : n.textContent));
      failure = page.lines.find((l) => /could not be downloaded/.test(l)) || '';
    } finally {
      page.release();
      await page.close();
    }
    figure(`landing replay: ${frames} frames in ${((Date.now() - t0) / 1000).toFixed(1)} s unpaced`);
    assert(/could not be downloaded/.test(failure), 'no line about the failed download');
    assert(note === '', 'the note stayed after the data arrived: ' + note);
    figure(`the failed download said: "${failure.replace(/^OVIX: /, '')}"`);
    figure(`the game waited at frame ${waitingAt} for the rest of the data, then went on`);
    assert(/^screen 1 /m.test(dump), 'the replay did not reach the game screen');
    // The landed pod has let its colonists out into the base, which starts level 1 with three.
    const colonists = /^colonists (\d+) (\d+) (\d+)$/m.exec(dump);
    assert(colonists && Number(colonists[1]) + Number(colonists[2]) + Number(colonists[3]) > 3,
      'no colonists landed: ' + (colonists && colonists[0]));
    expectSameDump(desktop.dump, dump, 'landing');
    expectClosePictures(desktop.shots[1360], shot, 'landing');
  },

  async 'language: a German browser gets the German title and briefing, fetching the German packages and no other'(ctx) {
    const frames = 35;
    const titleFrame = 15;
    const shotFrame = 30;
    const desktopIn = (language) => {
      const before = process.env.LANGUAGE;
      process.env.LANGUAGE = language;
      try {
        return runDesktop(desktopBinary, desktopData, replay('landing.txt'), frames, [titleFrame, shotFrame]);
      } finally {
        if (before === undefined) delete process.env.LANGUAGE; else process.env.LANGUAGE = before;
      }
    };
    const german = desktopIn('de');
    const english = desktopIn('en');
    const page = await ctx.browser.newPage();
    page.lines = [];
    page.on('console', (m) => page.lines.push(m.text()));
    const fetched = [];
    page.on('request', (request) => fetched.push(request.url().replace(/^.*\//, '')));
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'de', 'en'] });
      Object.defineProperty(navigator, 'language', { get: () => 'de-DE' });
    });
    let title, shot, dump, spoken;
    try {
      await page.goto(ctx.url + `?replay=landing.txt&frames=${frames}&screenshot=${titleFrame},${shotFrame}`);
      await page.waitForFunction(() => window.Module && Module.exitCode === 0, { polling: 50, timeout: 300000 });
      title = Buffer.from(await page.evaluate((f) => Array.from(Module.screenshots[f]), titleFrame));
      shot = Buffer.from(await page.evaluate((f) => Array.from(Module.screenshots[f]), shotFrame));
      spoken = await page.evaluate(() => Module.gameLanguage);
      const line = page.lines.find((l) => l.includes('OVIX state dump begin')) || '';
      dump = line.slice(line.indexOf('\n') + 1, line.lastIndexOf('OVIX state dump end'));
    } finally {
      await page.close();
    }
    const packages = fetched.filter((name) => /^ovix-(start|lang)-/.test(name));
    figure(`a German page fetched ${packages.join(', ')}`);
    assert(spoken === 'de', 'the game does not speak German: ' + spoken);
    assert(packages.includes('ovix-start-de.data'), 'the German title package was not fetched');
    assert(packages.includes('ovix-lang-de.data'), 'the German package was not fetched');
    assert(packages.every((name) => /^ovix-(start|lang)-de\./.test(name)), 'another language was fetched: ' + packages);
    // The browser's pictures are its own smaller encodes, so the briefing is compared by its mean
    // difference: near the desktop's German one, far from the English one.
    const meanDifference = (a, b) => {
      assert(a.length === b.length, 'pictures of different sizes');
      let sum = 0;
      for (let i = 0; i < a.length; i++) sum += Math.abs(a[i] - b[i]);
      return sum / a.length;
    };
    // The title's subtitle is in its picture (the menu's words are drawn in both): the band it fills.
    const band = (picture) => picture.subarray(165 * 800 * 3, 200 * 800 * 3);
    const titleToGerman = meanDifference(band(title), band(german.shots[titleFrame]));
    const titleToEnglish = meanDifference(band(title), band(english.shots[titleFrame]));
    figure(`German title: mean difference ${titleToGerman.toFixed(2)} from the desktop's German, ${titleToEnglish.toFixed(2)} from its English`);
    assert(titleToGerman * 2 < titleToEnglish, 'the title is not the German one');
    const toGerman = meanDifference(shot, german.shots[shotFrame]);
    const toEnglish = meanDifference(shot, english.shots[shotFrame]);
    figure(`German briefing: mean difference ${toGerman.toFixed(2)} from the desktop's German, ${toEnglish.toFixed(2)} from its English`);
    assert(toGerman * 2 < toEnglish, 'the briefing is not the German one');
    expectSameDump(german.dump, dump, 'language');
  },

  async 'mission of the day: a date gives the desktop\'s random numbers and package drops, another date others'(ctx) {
    const frames = 2400;
    const dumps = {};
    for (const date of ['2027-01-03', '2027-01-04']) {
      const desktop = runDesktop(desktopBinary, desktopData, replay('daily.txt'), frames, [], null, ['--daily', date]);
      const page = await openPage(ctx.browser);
      let dump;
      try {
        await page.goto(ctx.url + `?replay=daily.txt&daily=${date}&frames=${frames}`);
        dump = await stateDump(page);
      } finally {
        await page.close();
      }
      expectSameDump(desktop.dump, dump, `mission of ${date}`);
      dumps[date] = dump;
    }
    const luck = (dump) => dump.split('\n').filter((l) => /^(random|element 3) /.test(l)).join('\n');
    assert(luck(dumps['2027-01-03']).length > 0, 'no random state or package in the dump');
    assert(luck(dumps['2027-01-03']) !== luck(dumps['2027-01-04']), 'two dates gave the same random numbers and packages');
    figure('two dates: each the same on the desktop and in the browser, and different from each other');
  },

  async 'shared run: a #run= link or a dropped file watches a level recorded on the desktop to the desktop watch\'s state; damaged links are refused'(ctx) {
    // A level recorded by the desktop as it is played, then watched there.
    const dir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'ovix-share-'));
    try {
      const { folder, file, recording } = landingRecorded(dir);
      const desktopDump = desktopWatchDump(dir, path.join(folder, file));
      assert(/^colonists \d+ [1-9]\d* /m.test(desktopDump) || /^screen 1 /m.test(desktopDump), 'the watch did not play the level');

      const payload = zlib.deflateRawSync(recording, { level: 9 }).toString('base64url');
      figure(`a level of ${recording.length} bytes makes a link payload of ${payload.length} characters`);
      const open = async (query, hash, until) => {
        const page = await openPage(ctx.browser);
        try {
          await page.goto(ctx.url + query + (hash ? '#run=' + hash : ''));
          return await until(page);
        } finally {
          await page.close();
        }
      };
      const webDump = await open('?headless=1&frames=100000', payload, async (page) => {
        const dump = await stateDump(page);
        // Then the page offers to fly the level, and the button starts a new game at its briefing.
        await page.waitForSelector('#fly:not([hidden])', { timeout: 30000 });
        await Promise.all([page.waitForNavigation(), page.click('#fly')]);
        assert(new URL(page.url()).searchParams.get('level') === '1', 'Fly this level went to ' + page.url());
        await page.waitForFunction(() => window.Module && Module.frame >= 30, { polling: 50, timeout: 120000 });
        return dump;
      });
      expectSameDump(desktopDump, webDump, 'shared run');
      const flown = runDesktop(desktopBinary, desktopData, 'OVIX replay 1\n', 60, [], null, ['--level', '1']);
      const page = await openPage(ctx.browser);
      try {
        await page.goto(ctx.url + '?headless=1&frames=60&level=1');
        expectSameDump(flown.dump, await stateDump(page), 'level 1 flown after the watch');
      } finally {
        await page.close();
      }

      // A link cut short, and one with letters base64url has not: said on the page, and the title plays.
      for (const damaged of [payload.slice(0, payload.length >> 1), payload.slice(0, 40) + '!*' + payload.slice(42)]) {
        const notice = await open('?headless=1&frames=30', damaged, async (page) => {
          await stateDump(page);
          return page.$eval('#notice', (n) => (n.hidden ? '' : n.textContent));
        });
        assert(/damaged or cut short/.test(notice), 'a damaged link was not refused: ' + notice);
      }
      // A link that unpacks to something the game does not watch.
      const foreign = zlib.deflateRawSync(Buffer.from('OVIX replay 1\n5 move 400 300\n')).toString('base64url');
      const refusal = await open('?headless=1&frames=30', foreign, async (page) => {
        await page.waitForFunction(() => window.Module && Module.exitCode !== undefined, { polling: 50, timeout: 120000 });
        return page.$eval('#status', (n) => n.textContent);
      });
      assert(/^This shared run cannot be watched: .+/.test(refusal) && !refusal.includes('\n'), 'a foreign recording was not refused in one line: ' + refusal);
      figure(`a foreign recording's link says: "${refusal}"`);

      // The same file dropped on a page playing its title: watched to the same state.
      const dropped = await open('?headless=1&frames=100000', '', async (page) => {
        await page.waitForFrame(1, 120000);
        page.lines.length = 0;
        await page.evaluate((bytes) => {
          const transfer = new DataTransfer();
          transfer.items.add(new File([new Uint8Array(bytes)], 'friend-level-01.ovixrun'));
          window.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
        }, Array.from(recording));
        return stateDump(page);
      });
      expectSameDump(desktopDump, dropped, 'dropped recording');

      // A recording whose outcome this build does not reach (its check sum refitted): watched, then said so.
      const altered = withOneMoreColonist(recording);
      const elsewhere = zlib.deflateRawSync(altered).toString('base64url');
      const unlike = await open('?headless=1&frames=100000', elsewhere, async (page) => {
        await stateDump(page);
        return page.$eval('#notice', (n) => (n.hidden ? '' : n.textContent));
      });
      assert(/does not go as recorded/.test(unlike), 'a run that went otherwise was not said so: ' + unlike);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  },

  async 'watch controls: Copy link gives a link that watches to the desktop watch\'s state, Save file downloads the run, and the clicks never reach the watched game'(ctx) {
    const dir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'ovix-share-'));
    try {
      const { folder, file, recording } = landingRecorded(dir);
      const desktopDump = desktopWatchDump(dir, path.join(folder, file));
      const payload = zlib.deflateRawSync(recording).toString('base64url');

      // Watched at the page's own pace, the bar's buttons clicked as a player clicks them: Copy link, Save
      // file, then the speed twice (4x). In English the bar's buttons lie at Pause (16, 99), 64 x 26, 1x and
      // Leave beside it, Copy link (16, 131) and Save file beside it.
      await ctx.browser.defaultBrowserContext().overridePermissions(ctx.url.replace(/\/$/, ''),
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      const page = await openPage(ctx.browser);
      let copied;
      let webDump;
      try {
        await page.goto(ctx.url + '?frames=100000#run=' + payload);
        await page.bringToFront();
        await page.waitForFrame(60);
        await page.mouse.click(40, 143);
        await page.waitForFunction(() => Module.copyState === 2 || Module.copyState === 3, { polling: 50, timeout: 30000 });
        copied = await page.evaluate(async () => ({ state: Module.copyState, link: Module.runLink,
          clipboard: await navigator.clipboard.readText().catch((e) => 'unread: ' + e.message), address: location.href }));
        await page.mouse.click(120, 143);
        // Game frames a second, as the page sees them go by.
        const rate = () => page.evaluate(async () => {
          const from = Module.frame;
          await new Promise((r) => setTimeout(r, 1000));
          return Module.frame - from;
        });
        const atFirst = await rate();
        await page.mouse.click(110, 111);
        await page.mouse.click(110, 111);
        const faster = await rate();
        figure(`the speed clicked twice: ${faster} game frames a second, ${atFirst} before`);
        assert(faster > 2 * atFirst, 'the speed button did not make the watch faster');
        webDump = await stateDump(page);
        const saved = await page.evaluate(() => Module.savedFile);
        assert(saved && saved.name === 'ovix-level-01.ovixrun' && saved.size === recording.length,
          'Save file did not download the run: ' + JSON.stringify(saved));
      } finally {
        await page.close();
      }
      expectSameDump(desktopDump, webDump, 'a watch whose buttons were clicked');
      assert(copied.state === 2, 'the link was not copied: ' + JSON.stringify(copied).slice(0, 300));
      assert(copied.clipboard === copied.link, 'the clipboard holds ' + copied.clipboard.slice(0, 100));
      assert(copied.link.startsWith(ctx.url + '#run='), 'the link is not the page\'s address and #run=: ' + copied.link.slice(0, 100));
      figure(`Copy link: a link of ${copied.link.length} characters on the clipboard`);

      // A browser that will not copy: the link goes into the address bar, and the game says so. Asked by
      // the key C this time.
      const refusing = await openPage(ctx.browser);
      try {
        await refusing.evaluateOnNewDocument(() => {
          navigator.clipboard.writeText = () => Promise.reject(new Error('not allowed'));
        });
        await refusing.goto(ctx.url + '?frames=100000#run=' + payload);
        await refusing.bringToFront();
        await refusing.waitForFrame(60);
        await refusing.keyboard.press('KeyC');
        await refusing.waitForFunction(() => Module.copyState === 3, { polling: 50, timeout: 30000 });
        const address = await refusing.evaluate(() => location.href);
        assert(address === copied.link, 'the address bar does not hold the link: ' + address.slice(0, 100));
        await refusing.waitForLine('the link could not be copied (not allowed): it is in the address bar');
      } finally {
        await refusing.close();
      }

      // The link opened (with the test's query), watched to the same state.
      const opened = new URL(copied.link);
      opened.search = '?headless=1&frames=100000';
      const again = await openPage(ctx.browser);
      try {
        await again.goto(opened.href);
        expectSameDump(desktopDump, await stateDump(again), 'the copied link opened');
      } finally {
        await again.close();
      }
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  },

  async 'records: the Records screen checks its records in frames of their own, an altered run\'s record is not shown, and a watch picked from the list runs over the page and comes back'(ctx) {
    const dir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'ovix-records-'));
    try {
      const { folder, file, recording } = landingRecorded(dir);
      // The same level landing one colonist more: it does not go as recorded.
      const alteredBytes = withOneMoreColonist(recording);
      const good = '20270101T100000-level-01.ovixrun';
      const altered = '20270101T110000-level-01.ovixrun';
      // Each record as its run made it: a record claiming more than its run is never shown, checked or not.
      const records = `OVIX records 1\nlevel 1 colonists ${colonistsOf(recording)} ${good}\ngame furthest 1 ${altered}\n`;

      const page = await openPage(ctx.browser);
      try {
        await page.goto(ctx.url);
        await page.waitForFrame(1, 120000);
        await page.evaluate((goodName, goodBytes, alteredName, alteredBytes, recordsText) => {
          FS.mkdirTree('/save/recordings');
          FS.writeFile('/save/recordings/' + goodName, new Uint8Array(goodBytes));
          FS.writeFile('/save/recordings/' + alteredName, new Uint8Array(alteredBytes));
          FS.writeFile('/save/records.txt', recordsText);
        }, good, Array.from(recording), altered, Array.from(alteredBytes), records);
        const stored = await page.evaluate(() => FS.readdir('/save'));
        await page.mouse.click(400, 300);
        await page.waitForFrame((await page.evaluate(() => Module.frame)) + 30);
        page.lines.length = 0;
        const asked = Date.now();
        await page.keyboard.press('KeyR');
        const said = await page.waitForLine('the Records screen shows', 300000);
        const took = (Date.now() - asked) / 1000;
        assert(said.includes('shows 1 of 2 records; 2 recordings checked'), 'the Records screen said: ' + said);
        assert(page.lines.some((l) => l.includes(altered + '" does not go as recorded')),
          'the altered recording was not found out:\n' + page.lines.slice(-10).join('\n'));
        assert(!page.lines.some((l) => l.includes(good + '" does not go as recorded')), 'the good recording was refused');
        const left = await page.evaluate(() => ({ frames: document.querySelectorAll('iframe').length,
          started: Module.childrenStarted, folder: FS.readdir('/save') }));
        assert(left.frames === 0 && left.started === 2, `after the checks: ${left.frames} frames, ${left.started} started`);
        assert(JSON.stringify(left.folder) === JSON.stringify(stored), 'the checks changed the save folder: ' + left.folder);
        figure(`two records checked in frames of their own: ${said.replace(/^.*OVIX: /, '')}; ${took.toFixed(1)} s from R to the line`);

        // Shown again: nothing is checked again.
        page.lines.length = 0;
        await page.keyboard.press('Escape');
        await page.waitForFrame((await page.evaluate(() => Module.frame)) + 10);
        await page.keyboard.press('KeyR');
        const again = await page.waitForLine('the Records screen shows', 60000);
        assert(again.includes('shows 1 of 2 records; 0 recordings checked'), 'shown again, the Records screen said: ' + again);

        // The first record's row (the mission of the day is above it): watched in a frame over the page.
        await page.waitForFrame((await page.evaluate(() => Module.frame)) + 10);
        await page.mouse.click(200, 96 + 34 + 14);
        await page.waitForFunction(() => {
          const frame = document.querySelector('iframe.program.shown');
          return frame && frame.contentWindow.Module && frame.contentWindow.Module.frame >= 60;
        }, { polling: 50, timeout: 120000 });
        const watching = await page.evaluate(() => ({ focused: document.activeElement === document.querySelector('iframe.program.shown'),
          frame: Module.frame }));
        assert(watching.focused, 'the watch\'s frame does not have the keys');
        // OVIX_WEB_SHOTS=DIR keeps a picture of the page while it watches.
        if (process.env.OVIX_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.OVIX_WEB_SHOTS, 'records-watching.png') });
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.querySelectorAll('iframe').length === 0, { polling: 50, timeout: 60000 });
        const back = await page.evaluate(() => ({ status: Module.childStatus(Module.childrenStarted), frame: Module.frame,
          focused: document.activeElement === document.getElementById('canvas') }));
        assert(back.status === 0 || back.status === 143, 'the watch ended with ' + back.status);
        assert(back.focused, 'the game did not get the keys back');
        await page.waitForFrame(back.frame + 30, 30000);
        figure(`a watch picked from the list ran over the page and left with Escape (status ${back.status}); the game went on`);
      } finally {
        await page.close();
      }
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  },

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

  async 'touch: a phone flies a pod to a landing by touch alone, and its replay runs alike everywhere'(ctx) {
    const frames = 1400;
    const temp = fs.mkdtempSync(path.join(require('os').tmpdir(), 'ovix-touch-'));
    fs.writeFileSync(path.join(temp, 'touch-landing.txt'), touchScript(touchLanding));
    const { server, url } = await serve(staticDir, temp);
    const desktop = runDesktop(desktopBinary, desktopData, touchScript(touchLanding), frames, []);
    const page = await openPage(ctx.browser);
    try {
      // The replay of the touches, in the browser as on the desktop.
      await page.setViewport({ width: phone.width, height: phone.height, isMobile: true, hasTouch: true });
      const replayed = await webRun(page, url, 'touch-landing.txt', frames);
      const colonists = /^colonists (\d+) (\d+) (\d+)$/m.exec(replayed.dump);
      assert(colonists && Number(colonists[1]) + Number(colonists[2]) + Number(colonists[3]) > 3,
        'the touch replay landed no colonists: ' + (colonists && colonists[0]));
      expectSameDump(desktop.dump, replayed.dump, 'touch replay');

      // The same touches by the browser's own touch events, one frame at a time on the virtual clock.
      const live = await openPage(ctx.browser);
      try {
        await live.setViewport({ width: phone.width, height: phone.height, isMobile: true, hasTouch: true });
        await live.evaluateOnNewDocument(steppedDisplay);
        const cdp = await live.target().createCDPSession();
        await live.goto(`${url}?headless=1&pacedFrom=1&frames=${frames}`);
        await live.waitForFunction(() => window.Module && window.stepFrame, { polling: 50, timeout: 120000 });
        const fingers = new Map();
        const send = (type) => cdp.send('Input.dispatchTouchEvent', {
          type, touchPoints: [...fingers].map(([id, [x, y]]) => ({ x, y, id })) });
        let frame = await live.evaluate(() => Module.frame || 0);
        const t0 = Date.now();
        for (const [due, what, finger, x, y] of touchLanding) {
          while (frame < due - 1) frame = await live.evaluate(() => window.stepFrame());
          if (what === 'down') {
            fingers.set(finger, [x, y]);
            await send(fingers.size === 1 ? 'touchStart' : 'touchStart');
          } else {
            fingers.delete(finger);
            if (fingers.size === 0) await send('touchEnd');
          }
        }
        while (await live.evaluate(() => Module.exitCode === undefined)) await live.evaluate(() => window.stepFrame());
        const dump = await stateDump(live);
        const landed = /^colonists (\d+) (\d+) (\d+)$/m.exec(dump);
        assert(landed && Number(landed[1]) + Number(landed[2]) + Number(landed[3]) > 3,
          'the pod flown by touch landed no colonists: ' + (landed && landed[0]));
        // A page played live is a new player's, who gets hints; the replay plays without them. Hints only
        // show, so the rest of the state is the same.
        const hints = /^hints\b(.*)$/m;
        assert(hints.exec(dump) && hints.exec(dump)[1].trim() !== '', 'a new player flying by touch was shown no hint');
        const withoutHints = (text) => text.replace(/^hints\b.*$/m, 'hints');
        expectSameDump(withoutHints(desktop.dump), withoutHints(dump), 'touch-only landing in the browser');
        figure(`touch-only landing at ${phone.width} x ${phone.height}: ${landed[0]}`
          + ` (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
      } finally {
        await live.close();
      }
    } finally {
      await page.close();
      server.close();
      fs.rmSync(temp, { recursive: true, force: true });
    }
  },

  async 'offline: the second visit starts from the device, with no network'(ctx) {
    // A site of its own (another port, another origin): its service worker touches no other test.
    const { server, url } = await serve(staticDir, replays);
    const page = await openPage(ctx.browser);
    try {
      await page.goto(url);
      await page.waitForFunction(() => window.Module && Module.offlineReady && Module.frame >= 1,
        { polling: 100, timeout: 120000 });
      await server.stop();
      const t0 = Date.now();
      await startLevel(page, url);
      figure(`offline second visit: the title menu and a level started with the server stopped`
        + ` (first frame ${(await page.evaluate(() => Module.firstFrameAt)).toFixed(0)} ms after navigation,`
        + ` ${((Date.now() - t0) / 1000).toFixed(1)} s to the level)`);
    } finally {
      await page.close();
      server.close();
    }
  },

  async 'new build: its files are taken whole, never mixed with the old ones'(ctx) {
    const { server, url } = await serve(staticDir, replays);
    const temp = fs.mkdtempSync(path.join(require('os').tmpdir(), 'ovix-builds-'));
    // The next build: its page and script differ. A half-copied one: the next build's service worker
    // beside the old script.
    const next = path.join(temp, 'next');
    const half = path.join(temp, 'half');
    for (const dir of [next, half]) {
      fs.cpSync(staticDir, dir, { recursive: true });
      const page = path.join(dir, 'index.html');
      fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<title>', '<meta name="build" content="next"><title>'));
      fs.appendFileSync(path.join(dir, 'ovix.js'), '\n// next build\n');
      makeServiceWorker(dir);
    }
    fs.copyFileSync(path.join(staticDir, 'ovix.js'), path.join(half, 'ovix.js'));
    const page = await openPage(ctx.browser);
    const builds = () => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('ovix-')));
    const settled = () => page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && !registration.installing;
    }, { polling: 200, timeout: 120000 });
    const isNext = () => page.evaluate(async () => ({
      page: document.querySelector('meta[name=build]') !== null,
      script: (await (await fetch('ovix.js')).text()).includes('// next build'),
    }));
    try {
      await page.goto(url);
      await page.waitForFunction(() => window.Module && Module.offlineReady, { polling: 100, timeout: 120000 });
      const first = await builds();
      assert(first.length === 1, 'the first visit did not store one build: ' + first.join(' '));

      server.serveFrom(half);
      await page.goto(url);
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update().catch(() => {}));
      await sleep(1000);
      await settled();
      assert(JSON.stringify(await builds()) === JSON.stringify(first), 'a half-copied build was stored: ' + await builds());
      assert(!(await page.evaluate(() => Module.updateReady)), 'a half-copied build was offered');

      server.serveFrom(next);
      await page.goto(url);
      await page.waitForFunction(() => window.Module && Module.updateReady, { polling: 100, timeout: 120000 });
      assert(!(await page.$eval('#update', (b) => b.hidden)), 'the page does not say a new version is ready');
      let now = await isNext();
      assert(!now.page && !now.script, 'the running page took files of the new build before it was started');
      await Promise.all([page.waitForNavigation({ timeout: 120000 }), page.click('#update')]);
      await page.waitForFunction(() => window.Module && Module.frame >= 1 && navigator.serviceWorker.controller,
        { polling: 100, timeout: 120000 });
      now = await isNext();
      assert(now.page && now.script, 'the new build was not taken whole: ' + JSON.stringify(now));
      const after = await builds();
      assert(after.length === 1 && after[0] !== first[0], 'the old build\'s files were kept: ' + after.join(' '));
      await server.stop();
      await page.reload();
      await page.waitForFunction(() => window.Module && Module.frame >= 1, { polling: 100, timeout: 120000 });
      now = await isNext();
      assert(now.page && now.script, 'offline, the new build did not start: ' + JSON.stringify(now));
      figure(`a new build was stored whole (${first[0]} -> ${after[0]}), offered with a note, started on a tap;`
        + ' a half-copied one was refused');
    } finally {
      await page.close();
      server.close();
      fs.rmSync(temp, { recursive: true, force: true });
    }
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

  async 'saves: a storage that refuses the save, or a page closed while it is stored, leaves the old slot whole'(ctx) {
    // The old game: saved and stored as usual.
    const page = await openPage(ctx.browser);
    const slotFiles = () => page.evaluate(() => {
      const files = {};
      FS.readdir('/save').filter((n) => /^(safeGame_|gamelist)/.test(n)).forEach((n) => {
        files[n] = FS.readFile('/save/' + n, { encoding: 'utf8' });
      });
      return files;
    });
    const stored = async (target) => {
      await target.goto(ctx.url + '?replay=title.txt&frames=5');
      await target.waitForFunction(() => window.Module && Module.exitCode === 0, { polling: 50, timeout: 120000 });
    };
    let old, refusedDump, kept, afterRefusal, afterClose, asked = '';
    try {
      await webRun(page, ctx.url, 'save.txt', 200);
      await stored(page);
      old = await slotFiles();
      const slot = Object.keys(old).find((n) => n.startsWith('safeGame_'));
      assert(slot, 'no game was saved: ' + Object.keys(old).join(' '));

      // A full storage: the browser aborts the transaction as it commits, as it does when the quota is
      // reached. The game says so and keeps the old game, in the browser and in its own folder.
      await page.evaluateOnNewDocument(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (value, key) {
          const request = put.call(this, value, key);
          if (String(key).includes('safeGame_')) {
            const transaction = this.transaction;
            request.addEventListener('success', () => transaction.abort());
          }
          return request;
        };
      });
      page.lines.length = 0;
      refusedDump = (await webRun(page, ctx.url, 'save-later.txt', 520)).dump;
      kept = await slotFiles();
      const line = page.lines.find((l) => /could not be stored/.test(l)) || '';
      assert(line, 'no line about the refused save; console:\n' + page.lines.slice(-5).join('\n'));
      figure(`a refused save says: "${line.replace(/^OVIX: /, '')}"`);
      assert(!/^screen 1 /m.test(refusedDump), 'the game left the save screen as if the game were saved');
      await page.close();

      const fresh = await openPage(ctx.browser);
      await stored(fresh);
      afterRefusal = await fresh.evaluate(() => FS.readFile('/save/' + FS.readdir('/save').find((n) => n.startsWith('safeGame_')), { encoding: 'utf8' }));
      await fresh.close();
      assert(kept[slot] === old[slot], 'the game\'s own folder holds the game that was not stored');
      assert(afterRefusal === old[slot], 'the refused save changed the stored slot');

      // The page closed while the save is being stored: the transaction is held open until the page is gone.
      const closing = await openPage(ctx.browser);
      let started;
      const saveStarted = new Promise((resolve) => { started = resolve; });
      await closing.exposeFunction('saveStarted', () => started());
      await closing.evaluateOnNewDocument(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (value, key) {
          const request = put.call(this, value, key);
          if (String(key).includes('safeGame_')) {
            const store = this;
            const busy = () => { store.get('busy').onsuccess = busy; };
            busy();
            window.saveStarted();
          }
          return request;
        };
      });
      closing.on('dialog', (dialog) => { asked = dialog.type(); dialog.accept(); });
      await closing.goto(ctx.url + '?replay=save-later.txt&frames=520');
      await saveStarted;
      // A browser asks before leaving only a page the player has used: one click, while the save is held.
      await closing.mouse.click(5, 5);
      await closing.close({ runBeforeUnload: true });
      const deadline = Date.now() + 30000;
      while (!closing.isClosed() && Date.now() < deadline) await sleep(50);
      const after = await openPage(ctx.browser);
      await stored(after);
      afterClose = await after.evaluate(() => FS.readFile('/save/' + FS.readdir('/save').find((n) => n.startsWith('safeGame_')), { encoding: 'utf8' }));
      await after.close();
      assert(afterClose === old[slot], 'closing the page during the save changed the stored slot');
    } finally {
      if (!page.isClosed()) await page.close();
    }
    assert(asked === 'beforeunload', 'the page did not ask before closing during a save: ' + asked);
    figure('a save refused by the storage and a save cut off by closing the page both left the old slot whole');
  },

  async 'damaged picture: a PNG with a wrong checksum is refused, the file named, in the words of the desktop'(ctx) {
    // The splash's logo is the first file of the first package; the checksum of its first IDAT chunk is
    // spoilt, its pixel data left as it was (decoders that skip checksums would show it).
    const loader = fs.readFileSync(path.join(staticDir, 'ovix.js'), 'utf8');
    const entry = /\{"filename":"\/data\/logo\.png","start":(\d+),"end":(\d+)\}/.exec(loader);
    assert(entry, 'logo.png is not in the first package');
    const [start, end] = [Number(entry[1]), Number(entry[2])];
    const packageBytes = Buffer.from(fs.readFileSync(path.join(staticDir, 'ovix.data')));
    const logo = packageBytes.subarray(start, end);
    const idat = logo.indexOf('IDAT', 8, 'latin1');
    assert(idat > 0, 'logo.png has no IDAT chunk');
    const sumAt = idat + 4 + logo.readUInt32BE(idat - 4);
    logo[sumAt] ^= 0x01;

    // The desktop, given the same file among its data.
    const dataDir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'ovix-data-'));
    for (const name of fs.readdirSync(desktopData)) {
      if (name !== 'logo.png') fs.symlinkSync(path.resolve(desktopData, name), path.join(dataDir, name));
    }
    fs.writeFileSync(path.join(dataDir, 'logo.png'), logo);
    const desktop = runDesktop(desktopBinary, dataDir, replay('title.txt'), 30);
    fs.rmSync(dataDir, { recursive: true, force: true });
    const reason = (text) => { const m = /logo\.png: ([^\n]*)/.exec(text); return m ? m[1] : null; };
    const desktopReason = reason(desktop.stderr);
    assert(desktopReason && desktopReason.includes('damaged IDAT chunk'), 'the desktop took the damaged logo: ' + desktop.stderr);

    const page = await ctx.browser.newPage();
    await page.setBypassServiceWorker(true);
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (request.url().endsWith('/ovix.data')) {
        request.respond({ status: 200, contentType: 'application/octet-stream', body: packageBytes });
      } else {
        request.continue();
      }
    });
    let line;
    try {
      await page.goto(ctx.url + '?replay=title.txt&frames=30');
      const until = Date.now() + 60000;
      while (!(line = lines.find((l) => l.includes('logo.png: '))) && Date.now() < until) await sleep(50);
    } finally {
      await page.close();
    }
    assert(line, 'the browser said nothing of the damaged logo:\n' + lines.slice(0, 30).join('\n'));
    assert(reason(line) === desktopReason, `the browser says "${reason(line)}", the desktop "${desktopReason}"`);
    figure(`damaged logo.png refused alike: "${line.trim()}"`);
  },

  async 'screenshots: a picture the page cannot keep is said, never taken for kept'(ctx) {
    const page = await openPage(ctx.browser);
    await page.setBypassServiceWorker(true);
    // The page's store of pictures takes nothing in, as a page out of memory would.
    await page.evaluateOnNewDocument(() => {
      let module;
      const keepsNothing = new Proxy({}, { set: () => true });
      Object.defineProperty(window, 'Module', {
        configurable: true,
        get: () => module,
        set: (value) => {
          module = value;
          // The runtime assigns the page's Module again when it starts: the store is put in once.
          if (value && !Object.getOwnPropertyDescriptor(value, 'screenshots')) {
            Object.defineProperty(value, 'screenshots', { configurable: true, get: () => keepsNothing, set: () => {} });
          }
        },
      });
    });
    try {
      await page.goto(ctx.url + '?replay=title.txt&frames=30&screenshot=20');
      const dump = await stateDump(page);
      assert(/^screen /m.test(dump), 'the run did not end with its state');
      const line = page.lines.find((l) => l.includes('cannot write the screenshot')) || '';
      assert(line, 'the game took the lost picture for kept:\n' + page.lines.slice(-10).join('\n'));
      figure(`a screenshot the page could not keep: "${line.trim()}"`);
    } finally {
      await page.close();
    }
  },

  async 'page controls: none lies over a control of the game, at a phone\'s size in every language and elsewhere'(ctx) {
    const sizes = [
      { ...phone, touch: true, languages: ['en', 'de', 'fr', 'es'] },
      { width: 1024, height: 768, touch: true, languages: ['de'] },
      { width: 1280, height: 720, touch: false, languages: ['de'] },
      { width: 800, height: 600, touch: false, languages: ['fr'] },
      { width: 700, height: 700, touch: false, languages: ['es'] },
    ];
    for (const size of sizes) {
      for (const code of size.languages) {
        const page = await pageIn(ctx.browser, code);
        try {
          await page.setViewport({ width: size.width, height: size.height, isMobile: size.touch, hasTouch: size.touch });
          await page.goto(ctx.url + '?frames=5');
          await page.waitForFunction(() => window.Module && Module.exitCode !== undefined, { polling: 50, timeout: 120000 });
          // Every control the page can show, shown at once with its longest text.
          const storage = code === 'en' ? ''
            : catalog(code)['This browser blocks storage: settings and saved games last only until the page closes.'];
          const shown = await page.evaluate((notice) => {
            document.getElementById('sound').hidden = false;
            document.getElementById('update').hidden = false;
            document.getElementById('notice').hidden = false;
            document.getElementById('notice').textContent = notice || 'This browser blocks storage: settings and saved games last only until the page closes.';
            window.dispatchEvent(new Event('resize'));
            return ['sound', 'fullscreen', 'update', 'notice'].map((id) => {
              const element = document.getElementById(id);
              const r = element.getBoundingClientRect();
              return { id, hidden: element.hidden || r.width === 0, text: element.textContent,
                left: r.left, top: r.top, right: r.right, bottom: r.bottom };
            });
          }, storage);
          const where = `${size.width} x ${size.height} (${code})`;
          for (const element of shown) {
            if (element.hidden) continue;
            assert(element.left >= 0 && element.top >= 0 && element.right <= size.width && element.bottom <= size.height,
              `${where}: #${element.id} lies partly outside the page`);
            for (const [name, box] of Object.entries(touchControls(size.width, size.height))) {
              const apart = element.right <= box.left || element.left >= box.right || element.bottom <= box.top
                || element.top >= box.bottom;
              assert(apart, `${where}: the page's #${element.id} ("${element.text}") lies over the game's ${name} control`);
            }
          }
          // A tap anywhere on a control of the game reaches the game.
          const taps = await page.evaluate((boxes) => {
            const missed = [];
            for (const [name, box] of Object.entries(boxes)) {
              for (let i = 1; i < 6; i++) {
                for (let j = 1; j < 6; j++) {
                  const x = box.left + (box.right - box.left) * i / 6;
                  const y = box.top + (box.bottom - box.top) * j / 6;
                  const hit = document.elementFromPoint(x, y);
                  if (hit && hit.id !== 'canvas') missed.push(`${name} at (${x.toFixed(0)}, ${y.toFixed(0)}): #${hit.id}`);
                }
              }
            }
            return missed;
          }, touchControls(size.width, size.height));
          assert(taps.length === 0, `${where}: taps on the game's controls reach the page: ${taps.slice(0, 3).join('; ')}`);
          if (size === sizes[0] && code === 'en') {
            const at = await page.evaluate(() => document.elementFromPoint(780, 30).id);
            assert(at === 'canvas', `a tap on PAUSE at (780, 30) reaches #${at}`);
          }
        } finally {
          await page.close();
        }
      }
    }
    figure(`page controls clear of the game's at ${sizes.map((size) => `${size.width} x ${size.height}`).join(', ')}`);
  },

  async 'start failures: no WebGL 2, no WebAssembly or no download is said on the page, in the player\'s language'(ctx) {
    const noWebGL2 = 'OVIX cannot start: this browser offers no WebGL 2, which the game draws with.';
    const otherBrowser = 'Turn on hardware acceleration in the browser\'s settings, or open the game in a current Firefox, Chrome, Edge or Safari.';
    const cases = [
      { name: 'no WebGL 2 at all', code: 'fr', says: noWebGL2, advice: otherBrowser, gameLoaded: false,
        setup: () => { delete window.WebGL2RenderingContext; } },
      { name: 'WebGL 2 refused to the game', code: 'de', says: noWebGL2, advice: otherBrowser, gameLoaded: true,
        setup: () => {
          const getContext = HTMLCanvasElement.prototype.getContext;
          HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
            return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
          };
        } },
      { name: 'no WebAssembly', code: 'en', says: 'OVIX cannot start: this browser runs no WebAssembly.', advice: otherBrowser,
        gameLoaded: false, setup: () => { delete window.WebAssembly; } },
      { name: 'the game cannot be downloaded', code: 'es', says: 'OVIX cannot start: the game could not be downloaded (%s).',
        advice: 'Check the connection, then reload the page.', gameLoaded: true, refuse: '/ovix.wasm' },
    ];
    for (const c of cases) {
      const page = await pageIn(ctx.browser, c.code);
      try {
        await page.setBypassServiceWorker(true);
        if (c.setup) await page.evaluateOnNewDocument(c.setup);
        const requested = [];
        await page.setRequestInterception(true);
        page.on('request', (request) => {
          const name = new URL(request.url()).pathname;
          requested.push(name);
          if (c.refuse && name === c.refuse) request.respond({ status: 404, contentType: 'text/plain', body: 'gone' });
          else request.continue();
        });
        await page.goto(ctx.url);
        await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'),
          { polling: 50, timeout: 120000 }).catch(() => {});
        const seen = await page.evaluate(() => ({
          status: document.getElementById('status').textContent,
          advice: document.getElementById('advice').hidden ? '' : document.getElementById('advice').textContent,
          shown: !document.getElementById('loading').hidden,
          lang: document.documentElement.lang,
        }));
        const texts = c.code === 'en' ? {} : catalog(c.code);
        const expected = texts[c.says] || c.says;
        const [before, after] = expected.split('%s');
        assert(seen.shown && seen.status.startsWith(before) && seen.status.endsWith(after === undefined ? '' : after),
          `${c.name} (${c.code}): the page says "${seen.status}", not "${expected}"`);
        assert(seen.advice === (texts[c.advice] || c.advice), `${c.name} (${c.code}): the advice is "${seen.advice}"`);
        assert(seen.lang === c.code, `${c.name}: the page's language is ${seen.lang}, not ${c.code}`);
        assert(requested.includes('/ovix.js') === c.gameLoaded,
          `${c.name}: the game was ${c.gameLoaded ? 'not ' : ''}downloaded`);
        figure(`${c.name} (${c.code}): "${seen.status}"`);
      } finally {
        await page.close();
      }
    }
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
