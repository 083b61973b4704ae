'use strict';
// The API reference that `npm run docs` writes, opened in headless
// Chromium: a class page shows every member of the class with its
// comment, and the page of the free functions every function.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { q } = require('./helpers');
const { cpuLimited, ROOT } = require('../../scripts/toolchain');

const CHROMIUM = '/usr/bin/chromium';
const noBrowser = fs.existsSync(CHROMIUM) ? false
  : `${CHROMIUM} is missing: install Debian's \`chromium\` package (apt-get install -y chromium) for this check`;

// The generator and the browser run without the sanitizer runtimes that a
// sanitized run preloads into the test's own node.
const { LD_PRELOAD, ...plainEnv } = process.env;

// The page as the browser builds it, through a fresh profile that is
// removed afterwards.
function renderedDom(file) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-chromium-'));
  try {
    const [cmd, args] = cpuLimited(CHROMIUM, ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
      '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, '--dump-dom', `file://${file}`], 120);
    // The clock bound only ends a browser that hangs; CPU time is bounded above.
    const r = spawnSync(cmd, args, { encoding: 'utf8', timeout: 600_000, maxBuffer: 64 << 20, env: plainEnv });
    assert.equal(r.status, 0, r.stderr);
    return r.stdout;
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

test('npm run docs writes a page per class and one of the free functions, which the browser shows', { skip: noBrowser }, () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-docs-'));
  try {
    const r = spawnSync(process.execPath, [path.join(ROOT, 'scripts', 'docs.js'), folder], { encoding: 'utf8', env: plainEnv });
    assert.equal(r.status, 0, r.stderr);
    const classes = Object.keys(q).filter((n) => /^[A-Z]/.test(n));
    for (const name of [...classes, 'index', 'functions']) assert.ok(fs.existsSync(path.join(folder, `${name}.html`)), name);

    const matrix = renderedDom(path.join(folder, 'Matrix.html'));
    const members = [...Object.getOwnPropertyNames(q.Matrix).filter((n) => typeof q.Matrix[n] === 'function'),
      ...Object.getOwnPropertyNames(q.Matrix.prototype).filter((n) => n !== 'constructor')];
    for (const member of members) assert.match(matrix, new RegExp(`<section class="member" id="${member}">`), member);
    assert.match(matrix, /static fromRows\(rows: readonly \(readonly \(Expression \| number \| string\)\[\]\)\[\]\): Matrix;/);
    assert.match(matrix, /the empty 0 × 0 matrix when there is none/);
    assert.match(matrix, /<code>Matrix\.fromRows<\/code>/);

    const functions = renderedDom(path.join(folder, 'functions.html'));
    for (const name of Object.keys(q).filter((n) => /^[a-z]/.test(n) && n !== 'isQuorvaneError')) {
      assert.match(functions, new RegExp(`<section class="member" id="${name}">`), name);
    }
    assert.match(functions, /order: 'lex' \| 'grlex' \| 'grevlex'/);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
