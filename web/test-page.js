#!/usr/bin/env node
// Plays the browser build in headless Chromium: serves build-web/ from 127.0.0.1, opens the
// page with a fresh profile, waits for gameplay, taps and drags on the canvas, takes a
// screenshot, and reloads to see the saved game found again; then opens the page without
// WebAssembly and without WebGL to see it say so. Speaks to Chromium over its
// debugging pipe, so it needs nothing but node and the browser.
// Usage: node web/test-page.js [build-web] [--screenshot FILE]
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

// What the game writes to the console, as the test reads it. The scene-loaded line is the
// one sign of gameplay the test relies on.
const SIGNS = {
  gameplay: /Scene Gameplay-Demo loaded/,
  noSave: /Game state file not found/,
  saveFound: /Game state file found/,
  saveRead: /Game state loaded in/,
  saved: /Game state data saved to file/,
  stored: /\[page\] data folder written to the browser storage/,
  logError: /\[(error|critical)\]/,
};
// The scene and the object the drag steers.
const GAMEPLAY_SCENE = 'Gameplay-Demo';
const PLAYER = 'Player';

const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  return i >= 0 ? args.splice(i, 2)[1] : undefined;
};
const screenshotFile = option('--screenshot');
const pageDir = path.resolve(args[0] || 'build-web');
const browserPath = process.env.SIEGE_CHROMIUM || '/usr/bin/chromium';
const startTimeoutMs = Number(process.env.SIEGE_WEB_TIMEOUT_MS || 120000);

const results = [];
function check(name, ok, detail) {
  results.push({ name, ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

// ---- the screenshot's pixels ---------------------------------------------------------------
// Chromium's screenshots are 8-bit RGB or RGBA PNGs without interlacing; that is all this reads.
function decodePng(buffer) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('screenshot: not an 8-bit PNG without interlacing');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error(`screenshot: PNG colour type ${body[9]}`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0, b = up[i], c = i >= channels ? up[i - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = (line[i] + p) & 255;
    }
  }
  return { width, height, at: (x, y) => {
    const i = Math.round(y) * stride + Math.round(x) * channels;
    return [pixels[i], pixels[i + 1], pixels[i + 2]];
  } };
}

// ---- the page's files, from 127.0.0.1 only -------------------------------------------------
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
};
function serve(dir) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(dir, path.normalize(rel));
    if (!file.startsWith(dir + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, bytes) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      res.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- Chromium over its debugging pipe: JSON messages ended by a NUL byte ------------------
class Browser {
  constructor(profile) {
    this.proc = spawn(browserPath, [
      '--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
      '--no-sandbox', '--no-first-run', '--no-default-browser-check', '--disable-extensions',
      '--disable-background-networking', '--disable-component-update', '--mute-audio',
      '--autoplay-policy=no-user-gesture-required',
      // WebGL on the CPU: the machine has no graphics card.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--window-size=540,960', 'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    // A browser that is gone fails what was asked of it, not the whole run.
    this.proc.stdio[3].on('error', () => {});
    this.stderr = '';
    this.proc.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-8000); });
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffer = Buffer.alloc(0);
    this.proc.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
    this.exited = new Promise((resolve) => {
      this.proc.on('exit', () => {
        for (const { reject, method } of this.pending.values()) reject(new Error(`${method}: the browser exited`));
        this.pending.clear();
        resolve();
      });
      this.proc.on('error', (e) => {
        for (const { reject } of this.pending.values()) reject(new Error(`${browserPath}: ${e.message}`));
        this.pending.clear();
        resolve();
      });
    });
  }
  dispatch(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject, method } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }
  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.proc.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }
  async close() {
    try {
      await Promise.race([this.send('Browser.close'), delay(3000)]);
    } catch (e) { /* gone already */ }
    const timer = setTimeout(() => this.proc.kill('SIGKILL'), 5000);
    await this.exited;
    clearTimeout(timer);
  }
}

const delay = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One tab: its console lines, each with the time it came, and what to ask it.
class Tab {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.lines = [];
    this.exceptions = [];
    browser.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
        this.lines.push({ at: Date.now(), text });
        if (process.env.SIEGE_WEB_VERBOSE) console.log('  console: ' + text);
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        this.exceptions.push((d.exception && d.exception.description) || d.text);
      }
    });
  }
  send(method, params) {
    return this.browser.send(method, params, this.sessionId);
  }
  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }
  // The first console line from `from` on that matches, waiting up to `ms` for it.
  async waitFor(pattern, ms, from = 0) {
    const end = Date.now() + ms;
    for (;;) {
      const found = this.lines.slice(from).find((l) => pattern.test(l.text));
      if (found) return found;
      if (this.exceptions.length) throw new Error('the page threw: ' + this.exceptions[0]);
      if (Date.now() > end) return null;
      await delay(50);
    }
  }
  frames() {
    return this.evaluate('Module._siege_frame_count ? Module._siege_frame_count() : -1');
  }
  async position(scene, object) {
    const text = await this.evaluate(
      `Module.ccall('siege_object_position', 'string', ['string', 'string'], [${JSON.stringify(scene)}, ${JSON.stringify(object)}])`);
    return JSON.parse(text);
  }
  async waitFrames(count) {
    const start = await this.frames();
    const end = Date.now() + 20000;
    while ((await this.frames()) < start + count && Date.now() < end) await delay(20);
  }
  touch(type, x, y) {
    return this.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
    });
  }
}

// Where the canvas lies on the page, in CSS pixels.
async function canvasBox(tab) {
  return tab.evaluate(`(() => { const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height }; })()`);
}

// Opens a tab on the page; `prelude` runs in it before any of the page's scripts.
async function openPage(browser, url, prelude) {
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const tab = new Tab(browser, sessionId);
  tab.targetId = targetId;
  await tab.send('Runtime.enable');
  await tab.send('Page.enable');
  if (prelude) await tab.send('Page.addScriptToEvaluateOnNewDocument', { source: prelude });
  await tab.send('Emulation.setDeviceMetricsOverride', { width: 540, height: 960, deviceScaleFactor: 1, mobile: true });
  await tab.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  tab.navigatedAt = Date.now();
  await tab.send('Page.navigate', { url });
  return tab;
}

// Waits for the first gameplay frame after console line `from`; its time from `since` in ms.
async function reachGameplay(tab, from, since) {
  const loaded = await tab.waitFor(SIGNS.gameplay, startTimeoutMs, from);
  if (!loaded) return null;
  const framesAtLoad = await tab.frames();
  const end = Date.now() + 10000;
  while ((await tab.frames()) <= framesAtLoad) {
    if (Date.now() > end) return null;
    await delay(5);
  }
  return Date.now() - since;
}

async function main() {
  for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data'])
    if (!fs.existsSync(path.join(pageDir, f))) throw new Error(`${path.join(pageDir, f)} is missing: run tools/web/build`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'siege-web-profile-'));
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = new Browser(profile);
  const figures = {};
  try {
    const tab = await openPage(browser, url);

    // A fresh profile: no save yet, then gameplay.
    const firstFrameMs = await reachGameplay(tab, 0, tab.navigatedAt);
    check('the page reaches gameplay', firstFrameMs !== null,
      firstFrameMs === null ? `no "${SIGNS.gameplay.source}" in ${startTimeoutMs} ms` : `first gameplay frame ${firstFrameMs} ms after opening`);
    if (firstFrameMs === null) {
      console.log(tab.lines.slice(-30).map((l) => '  ' + l.text).join('\n'));
      return;
    }
    figures.firstGameplayFrameMs = firstFrameMs;
    check('a fresh profile has no saved game', !!(await tab.waitFor(SIGNS.noSave, 0)));

    // Frames a second while nothing else happens.
    const f0 = await tab.frames();
    const t0 = Date.now();
    await delay(3000);
    const fps = ((await tab.frames()) - f0) / ((Date.now() - t0) / 1000);
    figures.framesPerSecond = Math.round(fps * 10) / 10;
    check('frames keep coming', fps > 5, `${figures.framesPerSecond} frames a second`);

    // A tap, then a finger dragged right across the play field and held: the player walks right.
    const box = await canvasBox(tab);
    const px = (fx) => box.x + box.width * fx;
    const py = (fy) => box.y + box.height * fy;
    await tab.touch('touchStart', px(0.5), py(0.62));
    await tab.waitFrames(2);
    await tab.touch('touchEnd');
    await tab.waitFrames(5);
    const before = await tab.position(GAMEPLAY_SCENE, PLAYER);
    check('the player is found in the scene', Array.isArray(before), JSON.stringify(before));
    await tab.touch('touchStart', px(0.5), py(0.62));
    await tab.waitFrames(3);
    for (let i = 1; i <= 8; i++) {
      await tab.touch('touchMove', px(0.5 + 0.04 * i), py(0.62));
      await tab.waitFrames(1);
    }
    await delay(1000);
    const during = await tab.position(GAMEPLAY_SCENE, PLAYER);
    const shot = await tab.send('Page.captureScreenshot', { format: 'png' });
    await tab.touch('touchEnd');
    const shotPng = Buffer.from(shot.data, 'base64');
    if (screenshotFile) fs.writeFileSync(screenshotFile, shotPng);
    const moved = Array.isArray(before) && Array.isArray(during) ? during[0] - before[0] : NaN;
    check('the drag walks the player right', moved > 1,
      `from ${JSON.stringify(before)} to ${JSON.stringify(during)}`);

    // The pause button, anchored to the top right corner, has the blue face the desktop draws,
    // left and right of its icon (points of a 540 x 960 canvas, from that corner).
    const picture = decodePng(shotPng);
    const scale = box.width / 540;
    const face = [[-82, 55], [-35, 40]].map(([dx, y]) =>
      picture.at(box.x + box.width + dx * scale, box.y + y * scale));
    check('the pause button is drawn blue, as on the desktop',
      face.every(([r, , b]) => b > 200 && b > r + 100), JSON.stringify(face));

    // The save is in the browser's storage: a reload finds it.
    const saved = await tab.waitFor(SIGNS.saved, 10000);
    const stored = saved && await tab.waitFor(SIGNS.stored, 10000, tab.lines.indexOf(saved));
    check('the save is written to the browser storage', !!stored);
    const errors = tab.lines.filter((l) => SIGNS.logError.test(l.text)).map((l) => l.text);
    check('no error in the log', errors.length === 0 && tab.exceptions.length === 0,
      errors.concat(tab.exceptions).slice(0, 3).join(' | '));

    const mark = tab.lines.length;
    const reloadedAt = Date.now();
    await tab.send('Page.reload', { ignoreCache: true });
    const again = await reachGameplay(tab, mark, reloadedAt);
    const after = tab.lines.slice(mark);
    check('the reloaded page reaches gameplay', again !== null);
    check('the reload finds the saved game',
      after.some((l) => SIGNS.saveFound.test(l.text)) && after.some((l) => SIGNS.saveRead.test(l.text)) &&
      !after.some((l) => SIGNS.noSave.test(l.text)));

    // A browser without WebAssembly or WebGL gets a message saying so, and no game.
    for (const missing of [
      { name: 'WebAssembly', prelude: 'delete window.WebAssembly;' },
      { name: 'WebGL', prelude: 'delete window.WebGLRenderingContext; delete window.WebGL2RenderingContext;' },
    ]) {
      const bare = await openPage(browser, url, missing.prelude);
      await delay(3000);
      const shown = await bare.evaluate(`document.getElementById('message').textContent`);
      const started = bare.lines.some((l) => /Scene \S+ loaded/.test(l.text));
      check(`without ${missing.name} the page says so and starts no game`,
        shown.includes(`needs ${missing.name}`) && !started, JSON.stringify(shown));
      await browser.send('Target.closeTarget', { targetId: bare.targetId });
    }
  } catch (e) {
    check('the test runs to its end', false, e.message);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    const failed = results.filter((r) => !r.ok).length;
    if (Object.keys(figures).length) console.log('figures: ' + JSON.stringify(figures));
    console.log(`web: ${results.length - failed} passed, ${failed} failed`);
    if (failed || !results.length) {
      if (browser.stderr) console.log('chromium said:\n' + browser.stderr.split('\n').slice(-15).join('\n'));
      process.exitCode = 1;
    }
  }
}

// However the page behaves, the test ends.
const watchdog = setTimeout(() => {
  console.log('web: 0 passed, 1 failed (the test did not end within 6 minutes)');
  process.exit(1);
}, 6 * 60 * 1000);
watchdog.unref();

main().catch((e) => {
  console.error('web test: ' + e.message);
  process.exitCode = 1;
});
