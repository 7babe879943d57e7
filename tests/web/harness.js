// What every browser test needs: the static folder served on 127.0.0.1 (a free port), Debian's chromium
// headless under puppeteer-core, and a page whose console lines are kept.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const os = require('os');
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.txt': 'text/plain', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves the static folder, and replays/ from the given directory; resolves to { server, url }. The server
// can serve another folder from then on (server.serveFrom(dir)) and be stopped at once, open connections and
// all (server.stop(); serving again on the same port: server.restart()).
function serve(root, replays, port = 0) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let name = decodeURIComponent(url.pathname);
    if (name === '/') name = '/index.html';
    const base = name.startsWith('/replays/') ? replays : root;
    const file = path.join(base, name.startsWith('/replays/') ? name.slice('/replays/'.length) : name);
    if (!file.startsWith(base) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end('not found');
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  server.serveFrom = (dir) => { root = dir; };
  server.stop = () => new Promise((resolve) => {
    server.close(() => resolve());
    server.closeAllConnections();
  });
  server.restart = () => new Promise((resolve) => server.listen(server.port, '127.0.0.1', resolve));
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => {
    server.port = server.address().port;
    resolve({ server, url: `http://127.0.0.1:${server.port}/` });
  }));
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ovix-web-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    pipe: true,
    timeout: 120000,
    protocolTimeout: 300000,
    userDataDir: profile,
    defaultViewport: { width: 800, height: 600 },
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required'],
  });
  browser.profile = profile;
  return browser;
}

// A page whose console is kept in page.lines; waitFor(text) resolves with the first line holding it.
async function openPage(browser) {
  const page = await browser.newPage();
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('PAGEERROR ' + e.message));
  page.waitForLine = async (text, ms = 300000) => {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      const line = page.lines.find((l) => l.includes(text));
      if (line) return line;
      await new Promise((r) => setTimeout(r, 50));
    }
    throw new Error(`no console line "${text}" within ${ms} ms; last lines:\n` + page.lines.slice(-15).join('\n'));
  };
  page.waitForFrame = (frame, ms = 120000) =>
    page.waitForFunction((f) => window.Module && window.Module.frame >= f, { timeout: ms, polling: 50 }, frame);
  return page;
}

// The state dump printed at the end of a run with ?frames=N.
async function stateDump(page) {
  const line = await page.waitForLine('OVIX state dump begin');
  return line.slice(line.indexOf('\n') + 1, line.lastIndexOf('OVIX state dump end'));
}

module.exports = { serve, launch, openPage, stateDump };
