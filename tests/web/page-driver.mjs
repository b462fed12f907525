// Drives the served page in headless Chromium over the DevTools protocol:
//   node --experimental-websocket page-driver.mjs BASE_URL OUT_DIR
// The bot plays stage 0 with fixed steps; the page must log the win, show the game in a
// screenshot, and after a reload (same browser profile, so the same IndexedDB) start at stage 1.
// Exits 0 when all of that holds, 1 with the reason otherwise.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, delimiter } from 'node:path';

const [base, outDir] = process.argv.slice(2);
const stageTimeoutMs = Number(process.env.ORCHARDINE_WEB_STAGE_TIMEOUT_MS || 240000);
const firstFrameLimitMs = Number(process.env.ORCHARDINE_WEB_FIRST_FRAME_MS || 3000);

function findBrowser() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium-headless-shell', 'chromium']) {
    for (const dir of (process.env.PATH || '').split(delimiter)) {
      if (dir && existsSync(join(dir, name))) return join(dir, name);
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

function fail(why) {
  console.error('web test: ' + why);
  process.exitCode = 1;
}

const profile = mkdtempSync(join(tmpdir(), 'orchardine-web-'));
const browserPath = findBrowser();
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--remote-debugging-port=0', '--window-size=540,960',
  '--autoplay-policy=no-user-gesture-required', `--user-data-dir=${profile}`];
if (!browserPath.endsWith('headless-shell')) flags.push('--headless');
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const browser = spawn(browserPath, [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });

const endpoint = await new Promise((resolve, reject) => {
  let text = '';
  const timer = setTimeout(() => reject(new Error('chromium did not start')), 30000);
  browser.stderr.on('data', (chunk) => {
    text += chunk;
    const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
    if (m) {
      clearTimeout(timer);
      resolve(m[1]);
    }
  });
  browser.on('exit', () => reject(new Error('chromium exited: ' + text.slice(-500))));
});

// A page target's socket, from the browser's list.
const http = endpoint.replace('ws://', 'http://').replace(/\/devtools\/.*/, '');
const targets = await (await fetch(http + '/json/list')).json();
const page = targets.find((t) => t.type === 'page');
const socket = new WebSocket(page.webSocketDebuggerUrl);
await new Promise((resolve) => socket.addEventListener('open', resolve));
let nextId = 1;
const waiting = new Map();
const consoleLines = [];
socket.addEventListener('message', (event) => {
  const msg = JSON.parse(event.data);
  if (msg.id && waiting.has(msg.id)) {
    waiting.get(msg.id)(msg);
    waiting.delete(msg.id);
  } else if (msg.method === 'Runtime.exceptionThrown') {
    const d = msg.params.exceptionDetails;
    const frames = ((d.stackTrace || {}).callFrames || []).map((f) => f.functionName).join(' < ');
    if (consoleLines.length < 5) consoleLines.push('exception: ' + ((d.exception || {}).description || d.text) + ' at ' + frames);
  }
});
const send = (method, params = {}) => new Promise((resolve, reject) => {
  const id = nextId++;
  waiting.set(id, (msg) => (msg.error ? reject(new Error(method + ': ' + msg.error.message)) : resolve(msg.result)));
  socket.send(JSON.stringify({ id, method, params }));
});
const evaluate = async (expression) => {
  const r = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
  return r.result.value;
};
const pageLog = () => evaluate("(document.getElementById('log') || {}).textContent || ''");
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function waitForLog(pattern, timeoutMs) {
  const end = Date.now() + timeoutMs;
  let text = '';
  while (Date.now() < end) {
    text = await pageLog();
    if (pattern.test(text)) return text;
    await sleep(500);
  }
  throw new Error(`no ${pattern} in the page's log within ${timeoutMs} ms; it ends:\n${text.slice(-1500)}\n` +
    consoleLines.join('\n'));
}

try {
  await send('Runtime.enable');
  await send('Page.enable');

  // The bot wins stage 0; the run ends there and the game has saved.
  const opened = Date.now();
  await send('Page.navigate', { url: base + '?autoplay&seed=1&stop-after-stage=0&fast&log' });
  await waitForLog(/playing stage 0/, 30000);
  const firstFrame = await evaluate("typeof Module === 'object' && Module.firstFrameMs || 0");
  console.log(`web test: the first frame was up ${Math.round(firstFrame)} ms after the page opened, stage 0 ` +
    `started after ${Date.now() - opened} ms`);

  const won = await waitForLog(/bot: won stage 0/, stageTimeoutMs);
  console.log('web test: ' + won.split('\n').find((l) => l.includes('bot: won stage 0')));
  if (/\[error\]/.test(won)) fail('the run logged errors:\n' + won.split('\n').filter((l) => l.includes('[error]')).join('\n'));

  // The picture is the game's: many colours, not a blank or one-colour canvas.
  // The run ends as the next stage begins; the save it wrote reaches IndexedDB before the reload.
  await waitForLog(/playing stage 1/, 30000);
  const syncEnd = Date.now() + 20000;
  while (Date.now() < syncEnd && !(await evaluate('(Module.orchardineSyncs || 0) > 0 && Module.orchardineSyncIdle()')))
    await sleep(200);
  await evaluate("document.getElementById('log').style.display = 'none'");
  const shot = await send('Page.captureScreenshot', { format: 'png' });
  writeFileSync(join(outDir, 'web-stage0.png'), Buffer.from(shot.data, 'base64'));
  const colours = await evaluate(`new Promise((resolve) => {
    const img = new Image();
    img.onload = () => {
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const d = g.getImageData(0, 0, c.width, c.height).data;
      const seen = new Set();
      for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | (d[i + 2] >> 4));
      resolve(seen.size);
    };
    img.src = 'data:image/png;base64,${shot.data}';
  })`);
  console.log(`web test: the screenshot has ${colours} colours`);
  if (colours < 40) fail(`the screenshot shows ${colours} colours: not the game`);

  // A reload plays on: the saved stage came back from the browser's storage. Nobody taps the
  // start screen for us now: the mouse does, as a player would.
  await send('Page.navigate', { url: base + '?log' });
  const end = Date.now() + 60000;
  let reloaded = '';
  while (Date.now() < end && !/playing stage \d+/.test(reloaded)) {
    if (await evaluate("typeof Module === 'object' && Module.firstFrameMs || 0")) {
      for (const type of ['mousePressed', 'mouseReleased'])
        await send('Input.dispatchMouseEvent', { type, x: 270, y: 480, button: 'left', clickCount: 1 });
    }
    await sleep(1000);
    reloaded = await pageLog();
  }
  // The page opened twice: the quicker start counts, so one burst of load elsewhere does not decide.
  const firstFrameAgain = await evaluate('Module.firstFrameMs || 0');
  const quickest = Math.min(...[firstFrame, firstFrameAgain].filter((t) => t > 0));
  console.log(`web test: after the reload the first frame was up after ${Math.round(firstFrameAgain)} ms`);
  if (!(quickest < firstFrameLimitMs)) fail(`the first frame took ${Math.round(quickest)} ms (at most ${firstFrameLimitMs})`);
  const m = reloaded.match(/playing stage (\d+)/);
  if (!m) throw new Error('after the reload no stage started; the log ends:\n' + reloaded.slice(-1500));
  const stage = Number(m[1]);
  console.log(`web test: after the reload the page plays stage ${stage}`);
  if (stage < 1) fail(`after the reload the page plays stage ${stage}, not the next one`);

  // A hidden page stands still and plays on once shown again.
  const setHidden = (hidden) => evaluate(`Object.defineProperty(document, 'hidden', { value: ${hidden}, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'))`);
  await setHidden(true);
  await sleep(1000);
  const hiddenFrom = await evaluate('Module.frames');
  await sleep(1500);
  const hiddenTo = await evaluate('Module.frames');
  await setHidden(false);
  await sleep(1500);
  const shownTo = await evaluate('Module.frames');
  console.log(`web test: frames while hidden ${hiddenFrom} -> ${hiddenTo}, shown again -> ${shownTo}`);
  if (hiddenTo !== hiddenFrom) fail('the game went on while the page was hidden');
  if (!(shownTo > hiddenTo)) fail('the game did not go on once the page was shown again');

  // A saved game the page cannot read is set aside with a message, and play starts afresh. The page
  // is hidden first, so the game has saved and writes nothing over the damage.
  await setHidden(true);
  await sleep(500);
  await evaluate(`(() => {
    const dir = '/data/orchardine/';
    for (const name of FS.readdir(dir)) if (name.startsWith('prefs.sqlite-')) FS.unlink(dir + name);
    FS.writeFile(dir + 'prefs.sqlite', 'this is not a database '.repeat(400));
    Module.orchardineSync();
  })()`);
  const damageEnd = Date.now() + 20000;
  while (Date.now() < damageEnd && !(await evaluate('Module.orchardineSyncIdle()'))) await sleep(200);
  await send('Page.navigate', { url: base + '?autoplay&seed=2&log' });
  const damaged = await waitForLog(/playing stage \d+/, 60000);
  const notice = damaged.split('\n').find((l) => /Save store .*prefs\.sqlite is damaged .*moved it to/.test(l));
  console.log('web test: ' + (notice || 'no notice of the damaged save'));
  if (!notice) fail('the damaged save was not set aside with a message');
  if (!/playing stage 0/.test(damaged)) fail('after the damaged save the game did not start afresh at stage 0');
} catch (e) {
  fail(e.message);
} finally {
  socket.close();
  browser.kill('SIGKILL');
  await Promise.race([new Promise((r) => browser.once('exit', r)), sleep(5000)]);
  rmSync(profile, { recursive: true, force: true });
  process.exit(process.exitCode || 0);
}
