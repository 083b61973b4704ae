'use strict';
// The package's loader: the prebuilt addon first, the source build of
// build/ where the prebuilt does not load, and an error that says what to
// do where neither is there. Each case loads in a child process, since one
// addon is presented once per process.
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { ADDON } = require('./helpers');

const ROOT = path.resolve(__dirname, '..', '..');
const BINDINGS = path.join(ROOT, 'bindings.js');
const NATIVE = ADDON === require.resolve('../..')
  ? path.join(ROOT, 'build', 'quorvane_node.node')
  : path.join(path.dirname(ADDON), 'quorvane_node.node');

// Loads the package laid out in `root` and prints a parse and the addon
// file the process maps, or the error.
function loadFrom(root) {
  const script = `try {
  const q = require(${JSON.stringify(BINDINGS)}).loadPackage(${JSON.stringify(root)});
  const maps = require('fs').readFileSync('/proc/self/maps', 'utf8').split('\\n').map((l) => l.split(/\\s+/)[5]);
  process.stdout.write(q.parse('x + x').simplify().format() + ' ' + maps.find((f) => f && f.endsWith('.node')));
} catch (err) {
  process.stdout.write('error: ' + err.message);
}`;
  return spawnSync(process.execPath, ['-e', script], { encoding: 'utf8' }).stdout;
}

test('the prebuilt comes first, the source build serves where it does not load, and else an error guides', (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-loader-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const prebuilt = require(BINDINGS).prebuiltPath(root);
  const build = path.join(root, 'build', 'quorvane_node.node');
  fs.mkdirSync(path.dirname(build), { recursive: true });

  const native = fs.realpathSync(NATIVE);
  assert.match(loadFrom(root), /^error: .*no build in build\/.*npm rebuild quorvane --foreground-scripts/);
  fs.symlinkSync(native, build);
  assert.equal(loadFrom(root), `2 \\cdot x ${native}`);
  if (prebuilt === null) return;
  fs.mkdirSync(path.dirname(prebuilt), { recursive: true });
  fs.writeFileSync(prebuilt, 'not a module');
  assert.equal(loadFrom(root), `2 \\cdot x ${native}`, 'a prebuilt that does not load gives way to build/');
  fs.copyFileSync(native, prebuilt);
  assert.equal(loadFrom(root), `2 \\cdot x ${fs.realpathSync(prebuilt)}`, 'a prebuilt that loads comes first');
  fs.rmSync(build);
  fs.writeFileSync(prebuilt, 'not a module');
  assert.match(loadFrom(root), /^error: .*quorvane\.napi\.glibc\.node does not load/);
});
