// A page killed right after an ending keeps it: headless Chromium on a profile folder of its own
// plays the ending (the page's play parameter), the whole browser is killed (SIGKILL to its
// process group, as a phone's system ends an app) as soon as the game has written the ending and
// told that every write is in IndexedDB, and a new browser on the same profile folder starts
// the game, whose store must hold the ending.
//
//   node kill_test.mjs --site build/web/site [--chromium PATH]
//
// Every wait is on a condition, with a bound; the whole test is stopped after kTestBound.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { option, root, startTest } from './harness.mjs';
import { serve } from './serve.mjs';

const kTestBound = 180_000;  // ms, the whole test
const kEndingBound = 90_000; // ms to play the ending
const kTapEvery = 400;       // ms between taps that move the lines on

const site = resolve(option('--site', join(root, 'build/web/site')));
const test = startTest('kill test', kTestBound);
const { check } = test;
const executablePath = test.chromium;

const profile = mkdtempSync(join(tmpdir(), 'mirel-kill-test-'));
const server = await serve(site);

// Chromium on the profile folder, in a process group of its own, driven over the DevTools
// protocol it announces on its standard error.
async function startBrowser() {
  const child = spawn(executablePath, ['--headless=new', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    '--window-size=540,960', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', 'about:blank'], { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  let output = '';
  const endpoint = await new Promise((found, failed) => {
    child.stderr.on('data', (chunk) => {
      output += chunk;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(output);
      if (m) found(m[1]);
    });
    child.on('exit', (code, signal) => failed(new Error(`chromium ended (${code ?? signal}) before it listened:\n${output}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint, { timeout: 30_000 });
  const context = browser.contexts()[0];
  const page = context.pages()[0] || await context.newPage();
  page.setDefaultTimeout(30_000);
  await page.setViewportSize({ width: 540, height: 960 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (/^\[error\]/.test(message.text())) errors.push(message.text());
  });
  return { child, browser, page, errors };
}

// Every process of the browser killed at once; resolves once none is left.
async function killBrowser(child) {
  const gone = new Promise((done) => child.once('exit', done));
  process.kill(-child.pid, 'SIGKILL');
  await gone;
  for (const started = Date.now(); Date.now() - started < 10_000;) {
    try {
      process.kill(-child.pid, 0);
    } catch {
      return true;  // the group is empty
    }
    await new Promise((next) => setTimeout(next, 50));
  }
  return false;
}

// The preference store as the game holds it in memory, as text (its keys are plain in it).
const storeText = (page) => page.evaluate(() => {
  const path = '/data/prefs.sqlite';
  return Module.FS.analyzePath(path).exists ? new TextDecoder('latin1').decode(Module.FS.readFile(path)) : '';
});
const startedGame = (page) => page.waitForFunction(() => window.mirelPage && window.mirelPage.firstFrameMs !== null,
                                                   null, { timeout: 30_000 });

let first = null;
let second = null;
try {
  first = await startBrowser();
  await first.page.goto(server.url + 'index.html?sw=0&fullscreen=0&play=event_10');
  await startedGame(first.page);
  // The ending's lines, moved on by taps at the left of the box (which also pick the first
  // choice of a menu), until the ending is recorded.
  let ending = null;
  for (const started = Date.now(); !ending && Date.now() - started < kEndingBound;) {
    await first.page.mouse.click(90, 612);
    try {
      await first.page.waitForFunction(() => {
        const path = '/data/prefs.sqlite';
        if (!Module.FS.analyzePath(path).exists) return false;
        const text = new TextDecoder('latin1').decode(Module.FS.readFile(path));
        return /Ending-\d/.test(text) && text.includes('Complete');
      }, null, { timeout: kTapEvery, polling: 50 });
      ending = /Ending-\d/.exec(await storeText(first.page))[0];
    } catch (error) {
      if (!/Timeout/.test(String(error))) throw error;
    }
  }
  check(ending !== null, `the ending is recorded in the store${ending ? ` (${ending})` : ''}`);
  if (ending) {
    // Killed the moment the game tells that its writes are in IndexedDB.
    await first.page.waitForFunction(() => Module._mirel_store_saved() === 1, null, { timeout: 10_000, polling: 'raf' });
    const errors = [...first.errors];
    check(await killBrowser(first.child), 'every process of the killed browser is gone');
    first = null;
    check(errors.length === 0, `no error before the kill${errors.length ? ': ' + errors.join('; ') : ''}`);

    second = await startBrowser();
    await second.page.goto(server.url + 'index.html?sw=0&fullscreen=0');
    await startedGame(second.page);
    const text = await storeText(second.page);
    check(text.includes(ending) && text.includes('Complete'),
          `after the kill a new browser's game holds ${ending} and "Complete"`);
    check(second.errors.length === 0, `no error after the restart${second.errors.length ? ': ' + second.errors.join('; ') : ''}`);
  }
} catch (error) {
  test.fail(error);
} finally {
  for (const run of [first, second]) {
    if (run) await killBrowser(run.child);
  }
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
test.finish();
