// The browser build played in headless Chromium at a phone's size (540 x 960 CSS pixels, touch):
// the first frame within a bound and like the desktop game's, no page error, a tap that opens the
// settings, an upward touch swipe that opens the wardrobe, the preferences kept across a reload,
// and the exit popup, opened by the browser's back, ending the run.
//
//   node browser_test.mjs --site build/web/site --mirel build/test/app/mirel [--chromium PATH]
//
// Screens are told apart by comparing the page with the desktop game's pictures of the same
// moments (made here by the headless game with the same taps and swipe, scripted, at the places
// scripts/screens-taps.txt taps): a screen must be near the desktop picture of itself and nearer
// it than the desktop picture of another screen. Every
// wait has its bound, and the whole test is stopped after kTestBound.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { option, root, startTest } from './harness.mjs';
import { decodePng, meanDifference } from './png.mjs';
import { serve } from './serve.mjs';

const kTestBound = 240_000;     // ms, the whole test
const kFirstFrameBound = 10_000; // ms after navigation, on this machine's loopback
const kSameScreen = 12;          // mean channel difference at most, against the desktop picture

const site = resolve(option('--site', join(root, 'build/web/site')));
const mirel = resolve(option('--mirel', join(root, 'build/test/app/mirel')));
const test = startTest('browser test', kTestBound);
const { check } = test;
const executablePath = test.chromium;

// The places scripts/screens-taps.txt taps, in reference pixels: the intro's point, the
// settings button and the settings' close button.
const taps = new Map();
for (const line of readFileSync(join(root, 'scripts/screens-taps.txt'), 'utf8').split('\n')) {
  const m = /^(\d+) tap (\d+) (\d+)/.exec(line);
  if (m) taps.set(Number(m[1]), [Number(m[2]), Number(m[3])]);
}
const tapFrames = [...taps.keys()].sort((x, y) => x - y);
const introPoint = taps.get(tapFrames[0]);
const [settingsButton, settingsClose] = tapFrames.map((f) => taps.get(f))
  .filter((point) => point.join() !== introPoint.join()).slice(0, 2);
const wardrobeClose = [970, 200];
const exitConfirm = [356, 1146];  // "終了する"
const swipe = { x: 540, from: 1600, to: 700 };
const kIntroTaps = 60;
const kSettle = 72;  // frames (1.2 s) from an action to its picture

// The desktop game's pictures of the same moments, at the same size: the same actions, one
// frame step after the other (taps every 20 frames, as the browser's every 333 ms).
const plan = [];
const frames = { first: 1 };
let frame = 160;
for (let i = 0; i < kIntroTaps; i++, frame += 20) plan.push(`${frame} tap ${introPoint.join(' ')}`);
frames.idle = frame += kSettle - 20;
plan.push(`${frame += 5} tap ${settingsButton.join(' ')}`);
frames.settings = frame += kSettle;
plan.push(`${frame += 5} tap ${settingsClose.join(' ')}`);
frame += kSettle;
plan.push(`${frame += 5} press ${swipe.x} ${swipe.from}`);
for (let i = 1; i <= 8; i++) plan.push(`${frame + i} move ${swipe.x} ${swipe.from + (swipe.to - swipe.from) * i / 8}`);
plan.push(`${frame += 9} release ${swipe.x} ${swipe.to}`);
frames.wardrobe = frame += kSettle;
plan.push(`${frame += 5} tap ${wardrobeClose.join(' ')}`);
frame += kSettle;
plan.push(`${frame += 5} key escape`);
frames.exit = frame += kSettle;
const scratch = mkdtempSync(join(tmpdir(), 'mirel-browser-test-'));
writeFileSync(join(scratch, 'taps.txt'), plan.join('\n') + '\n');
const shots = Object.entries(frames).flatMap(([name, at]) => ['--screenshot', `${at}:${join(scratch, name + '.png')}`]);
const native = spawnSync(mirel, ['--headless', '--size', '540x960', '--edition', 'JPN', '--frames', String(frame + 1),
  '--data-dir', join(scratch, 'data'), '--input', join(scratch, 'taps.txt'), ...shots],
  { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', ASAN_OPTIONS: 'detect_leaks=0' }, timeout: 120_000 });
if (native.status !== 0) {
  console.error('browser test: the desktop game failed:\n' + native.stderr);
  process.exit(1);
}
const desktop = Object.fromEntries(Object.keys(frames).map((name) => [name, decodePng(readFileSync(join(scratch, name + '.png')))]));
const css = ([x, y]) => [x / 2, y / 2];

const server = await serve(site);
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
const browser = await chromium.launch({ executablePath, args, timeout: 30_000 });
const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1,
                                           hasTouch: true, isMobile: true });
context.setDefaultTimeout(30_000);
const page = await context.newPage();
const pageErrors = [];
const gameErrors = [];
page.on('pageerror', (error) => pageErrors.push(error.message));
page.on('console', (message) => {
  if (/^\[error\]/.test(message.text())) gameErrors.push(message.text());
});
const cdp = await context.newCDPSession(page);

const pause = (ms) => page.waitForTimeout(ms);
async function screen() {
  return decodePng(await page.screenshot({ type: 'png' }));
}
async function tap(x, y) {
  await page.touchscreen.tap(x, y);
}
async function swipeUp(x, fromY, toY) {
  const steps = 8;
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y: fromY }] });
  for (let i = 1; i <= steps; i++) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y: fromY + (toY - fromY) * i / steps }] });
    await pause(16);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
// The page shows `name` when it is near the desktop picture of it and nearer it than the
// desktop picture of `other`.
async function expectScreen(name, other, what) {
  const shot = await screen();
  const near = meanDifference(shot, desktop[name]);
  const far = meanDifference(shot, desktop[other]);
  check(near <= kSameScreen && near < far,
        `${what} (difference ${near.toFixed(1)} from the desktop's ${name}, ${far.toFixed(1)} from its ${other})`);
}
async function startGame(query) {
  const started = Date.now();
  await page.goto(server.url + 'index.html?sw=0&fullscreen=0' + query);
  await page.waitForFunction(() => window.mirelPage.firstFrameMs !== null, null, { timeout: kFirstFrameBound });
  const firstFrame = await page.evaluate(() => window.mirelPage.firstFrameMs);
  await page.waitForFunction(() => window.mirelPage.arrived, null, { timeout: 30_000 });
  await pause(1500);  // the loading screen's last frame, then the game scene
  return { firstFrame, wall: Date.now() - started };
}
// Whether IndexedDB's copy of the store (what a killed page leaves) holds `key`, within 5 s.
async function savedStoreHolds(key) {
  for (let attempt = 0; attempt < 50; attempt++) {
    const holds = await page.evaluate((k) => new Promise((done) => {
      const open = indexedDB.open('/data');
      open.onerror = () => done(false);
      open.onsuccess = () => {
        const db = open.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) {
          db.close();
          return done(false);
        }
        const get = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get('/data/prefs.sqlite');
        get.onsuccess = () => {
          db.close();
          done(!!get.result && new TextDecoder('latin1').decode(get.result.contents).includes(k));
        };
        get.onerror = () => { db.close(); done(false); };
      };
    }), key);
    if (holds) return true;
    await pause(100);
  }
  return false;
}
const storeHolds = (key) => page.evaluate((k) => {
  const path = '/data/prefs.sqlite';
  if (!Module.FS.analyzePath(path).exists) return false;
  return new TextDecoder('latin1').decode(Module.FS.readFile(path)).includes(k);
}, key);

try {
  // The first frame: soon, and like the desktop game's first frame.
  const first = await startGame('&shot=1');
  check(first.firstFrame < kFirstFrameBound, `first frame ${first.firstFrame.toFixed(0)} ms after navigation`);
  const frame1 = decodePng(Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile('/tmp/frame-1.png')))));
  const d1 = meanDifference(frame1, desktop.first);
  check(d1 <= kSameScreen, `the first frame is the desktop's (difference ${d1.toFixed(1)})`);

  // The intro, played with taps as scripts/screens-taps.txt plays it (one every 20 frames).
  for (let i = 0; i < kIntroTaps; i++) {
    await tap(...css(introPoint));
    await pause(333);
  }
  await pause(1000);
  await expectScreen('idle', 'settings', 'after the intro the game waits');

  await tap(...css(settingsButton));
  await pause(1200);
  await expectScreen('settings', 'idle', 'a tap on the settings button opens the settings');
  await tap(...css(settingsClose));
  await pause(1200);
  await expectScreen('idle', 'settings', 'the settings close');

  await swipeUp(swipe.x / 2, swipe.from / 2, swipe.to / 2);
  await pause(1200);
  await expectScreen('wardrobe', 'idle', 'an upward touch swipe opens the wardrobe');
  await tap(...css(wardrobeClose));
  await pause(1200);
  await expectScreen('idle', 'wardrobe', 'the wardrobe closes');

  // The store: copied to IndexedDB after the writes (the page neither hidden nor left), read
  // back after a reload.
  check(await savedStoreHolds('intro'), 'IndexedDB holds the intro\'s progress while the page is open');
  await startGame('');
  check(await storeHolds('intro'), 'the store holds it after a reload');
  // A returning player gets the day's dialogue instead of the intro; played through, the game
  // waits again.
  for (let i = 0; i < 30; i++) {
    await tap(...css(introPoint));
    await pause(333);
  }
  await pause(1000);
  await expectScreen('idle', 'settings', 'after the reload and the day\'s dialogue the game waits');

  // The browser's back opens the exit popup; its confirmation ends the run.
  await page.evaluate(() => history.back());
  await pause(1200);
  await expectScreen('exit', 'idle', 'the browser\'s back opens the exit popup');
  await tap(...css(exitConfirm));
  await page.waitForFunction(() => window.mirelPage.ended !== null, null, { timeout: 10_000 });
  check(await page.evaluate(() => window.mirelPage.ended) === 0, 'the exit popup ends the run with status 0');

  check(pageErrors.length === 0, `no page error${pageErrors.length ? ': ' + pageErrors.join('; ') : ''}`);
  check(gameErrors.length === 0, `no error logged by the game${gameErrors.length ? ': ' + gameErrors.join('; ') : ''}`);
  console.log(`browser test: first frame ${first.firstFrame.toFixed(0)} ms after navigation`);
} catch (error) {
  test.fail(error);
} finally {
  await browser.close();
  await server.close();
  rmSync(scratch, { recursive: true, force: true });
}
test.finish();
