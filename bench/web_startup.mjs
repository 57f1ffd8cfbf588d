// The browser build's start-up over a phone's connection, in headless Chromium at 540 x 960:
// the bytes transferred (gzip, as a web server sends them) before the first frame, the first
// frame after navigation on loopback and at 20 Mbit/s with 40 ms latency, and the slowest frame
// from the first frame until the game scene has run for a few seconds: the loading screen while
// the rest of the content arrives, the change to the game scene (its objects built from the
// scene data, the story loaded, the room's pictures decoded) and the room fading in with the
// first lines. The slowest frame is given twice: the longest gap between two of the browser's
// frame callbacks (what the player sees; whole display refreshes, 16.7 ms at 60 Hz), and the
// longest the game's own work took in one frame (input, the engine's frame, drawing).
//
//   node bench/web_startup.mjs [--site build/web/site] [--runs 3]
//
// Goals: under 5 MB before the first frame, first frame under 2 s at 20 Mbit/s and under 0.5 s
// on loopback, no frame over 33 ms when a new scene or picture appears.
import { spawnSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { createRequire } from 'node:module';

const root = resolve(new URL('..', import.meta.url).pathname);
const require = createRequire(join(root, 'web/test/package.json'));
const { chromium } = require('playwright-core');
const { serve } = await import(join(root, 'web/test/serve.mjs'));

const argv = process.argv.slice(2);
const option = (name, fallback) => (argv.includes(name) ? argv[argv.indexOf(name) + 1] : fallback);
const site = resolve(option('--site', join(root, 'build/web/site')));
const runs = Number(option('--runs', '3'));
const executablePath = process.env.CHROMIUM || spawnSync('sh', ['-c', 'command -v chromium']).stdout.toString().trim();

const server = await serve(site, { gzip: true });
const browser = await chromium.launch({ executablePath, args: ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'] });

async function run(network) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1,
                                             hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  const transferred = new Map();
  cdp.on('Network.loadingFinished', (e) => transferred.set(e.requestId, e.encodedDataLength));
  let bytesBeforeFirstFrame = null;
  await page.exposeFunction('mirelBenchFirstFrame', () => {
    bytesBeforeFirstFrame = [...transferred.values()].reduce((a, b) => a + b, 0);
  });
  // Frame times, from the browser's frame callbacks, after the first frame.
  await page.addInitScript(() => {
    window.mirelFrameTimes = [];
    const tick = (t) => {
      if (window.mirelPage && window.mirelPage.firstFrameMs !== null) window.mirelFrameTimes.push(t);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    const watch = setInterval(() => {
      if (window.mirelPage && window.mirelPage.firstFrameMs !== null) {
        clearInterval(watch);
        if (Module._mirel_slowest_frame_ms) Module._mirel_slowest_frame_ms();  // start-up not counted
        window.mirelBenchFirstFrame();
      }
    }, 1);
  });
  await page.goto(server.url + 'index.html?sw=0&fullscreen=0');
  await page.waitForFunction(() => window.mirelPage.firstFrameMs !== null, null, { timeout: 120_000 });
  const firstFrame = await page.evaluate(() => window.mirelPage.firstFrameMs);
  await page.waitForFunction(() => window.mirelPage.arrived, null, { timeout: 120_000 });
  await page.waitForTimeout(4000);
  const times = await page.evaluate(() => window.mirelFrameTimes);
  // (An older build cannot tell its frames' work.)
  const slowestWork = await page.evaluate(() => (Module._mirel_slowest_frame_ms ? Module._mirel_slowest_frame_ms() : NaN));
  let slowest = 0;
  for (let i = 1; i < times.length; i++) slowest = Math.max(slowest, times[i] - times[i - 1]);
  await context.close();
  return { firstFrame, bytesBeforeFirstFrame, slowest, slowestWork };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const list = (values) => values.map((v) => v.toFixed(0)).join(', ');

const phone = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8 };
for (const [name, network] of [['loopback', null], ['20 Mbit/s, 40 ms', phone]]) {
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await run(network));
  const first = results.map((r) => r.firstFrame);
  const mb = (results[0].bytesBeforeFirstFrame / 1e6).toFixed(2);
  const slowest = results.map((r) => r.slowest);
  const work = results.map((r) => r.slowestWork);
  console.log(`${name}: first frame ${list(first)} ms after navigation (median ${median(first).toFixed(0)}); ` +
              `${mb} MB transferred before it`);
  console.log(`${name}: slowest frame from the loading screen through the change to the game scene: ` +
              `${list(slowest)} ms between frame callbacks (median ${median(slowest).toFixed(0)}), ` +
              `the game's work ${list(work)} ms (median ${median(work).toFixed(0)})`);
}
await browser.close();
await server.close();
