'use strict';
// The persistent cache under hostile or unlucky use: full files, files of
// the wrong kind or unreadable at its name, leftovers of killed saves and
// entries past the writers' bounds. Every script runs in a child process
// with a cache folder of its own and a limit on the CPU time it spends.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { runScript } = require('./child_scripts');

const homes = [];
function cacheHome() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-bounds-'));
  homes.push(home);
  fs.mkdirSync(path.join(home, 'quorvane'), { mode: 0o700 });
  return home;
}
test.after(() => {
  for (const home of homes) fs.rmSync(home, { recursive: true, force: true });
});

const folder = (home) => path.join(home, 'quorvane');
const cacheFile = (home) => path.join(folder(home), 'quorvane_cache.json');

// Runs a script with q bound to the addon and the given cache home. A
// quiet run of the largest script here spends about a second of CPU, and
// about ten under the sanitizers; the others spend well under that.
function run(home, body, cpuSeconds = 120) {
  return runScript(body, { env: { XDG_CACHE_HOME: home }, cpuSeconds });
}

test('a full cache of 50,000 entries written by one process is read back whole by the next', () => {
  const home = cacheHome();
  const first = run(home, `
    for (let i = 0; i < 50000; i++) { q.storePersistentCachedResult(i, q.parse('x + ' + i)); q.getPersistentCachedResult(i); }
    q.savePersistentCache();`, 300);
  assert.match(first.stdout, /Saved 50000 entries to persistent cache\n$/);
  assert.equal(first.stderr, '');
  const second = run(home, `
    console.log(q.getPersistentCachedResult(49999).equals(q.parse('x + 49999')));
    q.savePersistentCache();`);
  assert.equal(second.stderr, '');
  assert.equal(second.stdout, 'Loaded 50000 persistent cache entries\ntrue\nSaved 50000 entries to persistent cache\n');
  assert.equal(Object.keys(JSON.parse(fs.readFileSync(cacheFile(home), 'utf8'))).length, 50000);
});

test('a pipe, a folder or a link at the file name is neither waited on nor followed', () => {
  const cases = [
    ['pipe', (file) => spawnSync('mkfifo', [file])],
    ['folder', (file) => fs.mkdirSync(file)],
    ['link to a pipe', (file, home) => {
      spawnSync('mkfifo', [path.join(home, 'pipe')]);
      fs.symlinkSync(path.join(home, 'pipe'), file);
    }],
  ];
  for (const [what, make] of cases) {
    const home = cacheHome();
    make(cacheFile(home), home);
    const child = run(home, `
      console.log(q.getPersistentCachedResult(1));
      q.storePersistentCachedResult(1, q.parse('x')); q.getPersistentCachedResult(1);
      q.savePersistentCache();`);
    assert.match(child.stderr, /^WARNING: Failed to read persistent cache file: not a regular file\n/, what);
    assert.match(child.stdout, /^null\n/, what);
  }
});

test('a file that fails to read is kept aside and never overwritten by a smaller one', () => {
  const home = cacheHome();
  // A file this system could not have written: one entry lacks a field.
  const lines = ['{'];
  for (let i = 0; i < 500; i++) {
    lines.push(`  "${i}": {"expression_hash": ${i}, "simplified_expression": "Number(Integer(${i}))", "access_count": 2${i === 499 ? '' : ', "last_access": 1, "created_at": 1'}}${i === 499 ? '' : ','}`);
  }
  const text = `${lines.join('\n')}\n}`;
  fs.writeFileSync(cacheFile(home), text);
  const child = run(home, `
    console.log(q.getPersistentCachedResult(1));
    for (let i = 0; i < 100; i++) q.storePersistentCachedResult(i, q.parse('y'));
    q.getPersistentCachedResult(7);
    q.savePersistentCache();`);
  const kept = `${cacheFile(home)}.unreadable.1`;
  assert.match(child.stderr, /^WARNING: Failed to parse persistent cache: missing field `last_access`/);
  assert.ok(child.stderr.includes(`WARNING: Kept the unreadable persistent cache file as ${kept}\n`), child.stderr);
  assert.equal(fs.readFileSync(kept, 'utf8'), text);
  assert.deepEqual(Object.keys(JSON.parse(fs.readFileSync(cacheFile(home), 'utf8'))), ['7']);
});

test('temporary files of saves killed before they ended are removed when the cache is opened', () => {
  const home = cacheHome();
  // A process that has ended, so its pid names no running save.
  const ended = spawnSync(process.execPath, ['-e', 'console.log(process.pid)'], { encoding: 'utf8' });
  const dead = `.quorvane_cache.${Number(ended.stdout)}.abcdefghijkl.tmp`;
  const stale = '.quorvane_cache.mnopqrstuvwx.tmp';
  for (const name of [dead, stale, 'other.tmp']) fs.writeFileSync(path.join(folder(home), name), 'partial');
  const hoursAgo = new Date(Date.now() - 2 * 3600 * 1000);
  fs.utimesSync(path.join(folder(home), stale), hoursAgo, hoursAgo);
  run(home, 'q.getPersistentCachedResult(1);');
  assert.deepEqual(fs.readdirSync(folder(home)), ['other.tmp']);
});

test('entries past the writers\' bounds are refused at once with a code, and the cache goes on', () => {
  const home = cacheHome();
  const child = run(home, `
    const refused = (e) => {
      try { q.storePersistentCachedResult(1, e); return 'stored'; } catch (error) { return error.code + ': ' + error.message; }
    };
    let nodes = q.parse('x'); for (let i = 0; i < 60; i++) nodes = q.Expression.function('f', [nodes, nodes]);
    let bytes = q.parse('x'); for (let i = 0; i < 21; i++) bytes = q.Expression.function('g', [bytes, bytes]);
    console.log(refused(nodes));
    console.log(refused(bytes));
    q.storePersistentCachedResult(2, q.parse('y'));
    console.log(q.getPersistentCachedResult(1), q.getPersistentCachedResult(2).equals(q.parse('y')));`);
  assert.equal(child.stdout, [
    'GenericFailure: Persistent cache entry refused: the expression has more than 16777216 nodes',
    'GenericFailure: Persistent cache entry refused: the expression\'s text is longer than 67108864 bytes',
    'null true', ''].join('\n'));
});
