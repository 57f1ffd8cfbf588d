// What the browser tests share: their command line, the chromium they drive, their checks and
// the bound on the whole test.
import { spawnSync } from 'node:child_process';
import { delimiter, join, resolve } from 'node:path';

export const root = resolve(new URL('../..', import.meta.url).pathname);

/** The value after `name` on the command line, or `fallback`. */
export function option(name, fallback) {
  const argv = process.argv.slice(2);
  const i = argv.indexOf(name);
  return i >= 0 && i + 1 < argv.length ? argv[i + 1] : fallback;
}

function findOnPath(name) {
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, name);
    if (spawnSync('test', ['-x', candidate]).status === 0) return candidate;
  }
  return null;
}

/** The test named `name`: its chromium (--chromium, $CHROMIUM or the PATH's; the process ends
 *  when there is none), its checks, and an end of the process after `boundMs`. */
export function startTest(name, boundMs) {
  const chromium = option('--chromium', process.env.CHROMIUM || findOnPath('chromium'));
  if (!chromium) {
    console.error(`${name}: no chromium on PATH (scripts/setup installs it)`);
    process.exit(1);
  }
  const failures = [];
  const bound = setTimeout(() => {
    console.error(`${name}: not finished after ${boundMs / 1000} s`);
    process.exit(1);
  }, boundMs);
  return {
    chromium,
    check(ok, what) {
      console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
      if (!ok) failures.push(what);
    },
    fail(error) {
      failures.push(String((error && error.stack) || error));
      console.error(error);
    },
    /** Reports the outcome and ends the process with its status. */
    finish() {
      clearTimeout(bound);
      if (failures.length) {
        console.error(`${name}: ${failures.length} failed`);
        process.exit(1);
      }
      console.log(`${name}: all passed`);
      process.exit(0);
    },
  };
}
