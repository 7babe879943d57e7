// The desktop build run headless on the same replay, for comparison: its state dump and screenshots.
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

// Runs the desktop binary headless on a replay text; resolves to { dump, shots: {frame: rgb}, stderr }.
function runDesktop(binary, dataDir, replayText, frames, shotFrames = [], saveDir = null, extraArgs = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ovix-desktop-'));
  const replay = path.join(dir, 'replay.txt');
  fs.writeFileSync(replay, replayText);
  const args = ['--headless', '--data-dir', dataDir, '--save-dir', saveDir || path.join(dir, 'save'),
    '--replay', replay, '--frames', String(frames), '--dump-state', path.join(dir, 'state.txt')];
  for (const f of shotFrames) args.push('--screenshot', `${f}:${path.join(dir, `shot${f}.png`)}`);
  args.push(...extraArgs);
  const env = Object.assign({}, process.env, { SDL_VIDEODRIVER: 'offscreen', ALSOFT_DRIVERS: 'null' });
  const run = spawnSync(binary, args, { env, encoding: 'utf8', timeout: 600000 });
  if (run.status !== 0) throw new Error(`desktop run failed (${run.status}): ${run.stderr}`);
  const shots = {};
  for (const f of shotFrames) shots[f] = readRgbPng(path.join(dir, `shot${f}.png`));
  const dump = fs.readFileSync(path.join(dir, 'state.txt'), 'utf8');
  fs.rmSync(dir, { recursive: true, force: true });
  return { dump, shots, stderr: run.stderr };
}

// Reads an 8-bit RGB PNG (as the desktop's screenshots are) into rows top-down of R, G, B bytes.
function readRgbPng(file) {
  const bytes = fs.readFileSync(file);
  let at = 8;
  let width = 0;
  let height = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 2) throw new Error(`${file}: not an 8-bit RGB PNG`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * 3;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= 3 ? out[y * stride + x - 3] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= 3 && y > 0 ? out[(y - 1) * stride + x - 3] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + x] = v & 255;
    }
  }
  return out;
}

// Compares two state dumps line by line; numbers that differ are reported with their difference.
function compareDumps(desktop, web) {
  const a = desktop.trim().split('\n');
  const b = web.trim().split('\n');
  const differences = [];
  let largest = 0;
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    if (a[i] === b[i]) continue;
    const wa = (a[i] || '').split(' ');
    const wb = (b[i] || '').split(' ');
    let numeric = wa.length === wb.length && wa[0] === wb[0];
    for (let j = 1; numeric && j < wa.length; j++) {
      const x = Number(wa[j]);
      const y = Number(wb[j]);
      if (Number.isNaN(x) || Number.isNaN(y)) numeric = false;
      else largest = Math.max(largest, Math.abs(x - y));
    }
    differences.push({ line: i + 1, desktop: a[i], web: b[i], numeric });
  }
  return { differences, largest, lines: a.length };
}

// The largest difference of any channel of any pixel, and the mean over all of them.
function comparePictures(a, b) {
  let largest = 0;
  let total = 0;
  for (let i = 0; i < a.length; i++) {
    const d = Math.abs(a[i] - b[i]);
    total += d;
    if (d > largest) largest = d;
  }
  return { largest, mean: total / a.length };
}

module.exports = { runDesktop, readRgbPng, compareDumps, comparePictures };
