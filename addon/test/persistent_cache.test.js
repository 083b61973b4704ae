'use strict';
// The persistent cache file: every test runs in child processes with a
// cache folder of its own.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { q, throwsWith } = require('./helpers');
const { runScript, startScript } = require('./child_scripts');

const homes = [];
function cacheHome() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-cache-'));
  homes.push(home);
  return home;
}
test.after(() => {
  for (const home of homes) fs.rmSync(home, { recursive: true, force: true });
});

// A quiet run of any script here spends well under a second of CPU, a few
// seconds under the sanitizers.
const CPU_SECONDS = 60;

// Runs a script with q bound to the addon and the given cache home.
function run(home, body, env = {}) {
  return runScript(body, { env: { XDG_CACHE_HOME: home, ...env }, cpuSeconds: CPU_SECONDS });
}

const cacheFile = (home) => path.join(home, 'quorvane', 'quorvane_cache.json');

test('entries fetched twice are saved in the file layout and read back by the next process', () => {
  const home = cacheHome();
  const first = run(home, `
    q.storePersistentCachedResult(7, q.parse('x^2 + sin(y)'));
    q.storePersistentCachedResult(-1, q.parse('3/4'));
    q.storePersistentCachedResult(8, q.parse('z'));
    console.log(q.getPersistentCachedResult(7).equals(q.parse('x^2 + sin(y)')));
    q.getPersistentCachedResult(-1);
    console.log(q.getPersistentCachedResult(12345));
    q.savePersistentCache();`);
  assert.equal(first.stdout, 'true\nnull\nSaved 2 entries to persistent cache\n');
  const text = fs.readFileSync(cacheFile(home), 'utf8');
  const stored = JSON.parse(text);
  assert.deepEqual(Object.keys(stored).sort(), ['18446744073709551615', '7']);
  assert.equal(stored['7'].access_count, 2);
  assert.deepEqual(Object.keys(stored['7']),
    ['expression_hash', 'simplified_expression', 'access_count', 'last_access', 'created_at']);
  assert.match(text, /^\{\n {2}"\d+": \{\n {4}"expression_hash": \d+,\n/);
  assert.ok(!text.endsWith('\n'));
  assert.equal(fs.statSync(path.join(home, 'quorvane')).mode & 0o777, 0o700);
  assert.equal(fs.statSync(cacheFile(home)).mode & 0o777, 0o600);

  const second = run(home, `
    console.log(q.getPersistentCachedResult(7).equals(q.parse('x^2 + sin(y)')));
    console.log(q.getPersistentCachedResult(8));
    q.clearPersistentCache();
    console.log(q.getPersistentCachedResult(7));`);
  assert.equal(second.stdout, 'Loaded 2 persistent cache entries\ntrue\nnull\nnull\n');
  assert.ok(!fs.existsSync(cacheFile(home)));
});

test('expressions of every kind make the round trip through the file exactly', () => {
  const home = cacheHome();
  const make = `const texts = ['x + 1', '2^100', '7^4000000000', '-3/7', '1.5e-300', 'sin(x)^2/cos(y)', 'a < b', 'x_1 * y',
      '\\\\frac{1}{2} + \\\\alpha', 'Integrate[x^2, x]', 'D[sin(x), x]', 'Limit[1/x, x -> Infinity]',
      'Sum[k, {k, 1, n}]', '[[1, 2], [3, 4]]', 'log(x, 2)', '{1, 2, 3}', 'pi + e + i', '3 + 4i'];
    const made = [...texts.map((t) => q.parse(t)), q.Expression.identityMatrix(3),
      q.Expression.interval(q.parse('0'), q.parse('1'), true, false), q.Expression.float(-0)];`;
  run(home, `${make}
    made.forEach((e, i) => { q.storePersistentCachedResult(i, e); q.getPersistentCachedResult(i); });
    q.savePersistentCache();`);
  const read = run(home, `${make}
    console.log(made.every((e, i) => q.getPersistentCachedResult(i).equals(e)));`);
  assert.equal(read.stdout, 'Loaded 21 persistent cache entries\ntrue\n');
});

test('hostile files give an empty cache and a warning, never a crash', () => {
  const now = Math.floor(Date.now() / 1000);
  const entry = `{"expression_hash": 1, "simplified_expression": "Number(Integer(1))", "access_count": 2, "last_access": ${now}, "created_at": ${now}}`;
  const cases = [
    '[1, 2]', '{', `{"1": ${entry.replace('"access_count": 2', '"access_count": 2, "access_count": 3')}}`,
    `{"-1": ${entry}}`, `{"18446744073709551616": ${entry}}`, '['.repeat(1000000), `{"1": ${entry}} trailing`,
    `{"1": ${entry.replace('Number(Integer(1))', 'Number(Integer(1)')}}`,
  ];
  for (const text of cases) {
    const home = cacheHome();
    fs.mkdirSync(path.join(home, 'quorvane'), { mode: 0o700 });
    fs.writeFileSync(cacheFile(home), text);
    const child = run(home, 'console.log(q.getPersistentCachedResult(1));');
    assert.match(child.stdout, /null\n$/);
    if (!text.includes('Number(Integer(1)"')) assert.match(child.stderr, /^WARNING: Failed to parse persistent cache: /);
  }
});

test('a link at the file name is replaced, never followed', () => {
  const home = cacheHome();
  fs.mkdirSync(path.join(home, 'quorvane'), { mode: 0o700 });
  const target = path.join(home, 'elsewhere');
  fs.writeFileSync(target, 'keep');
  fs.symlinkSync(target, cacheFile(home));
  const child = run(home, 'q.storePersistentCachedResult(1, q.parse("x")); q.getPersistentCachedResult(1); q.savePersistentCache();');
  assert.match(child.stderr, /^WARNING: Failed to read persistent cache file: /);
  assert.equal(fs.readFileSync(target, 'utf8'), 'keep');
  assert.ok(!fs.lstatSync(cacheFile(home)).isSymbolicLink());
});

test('a relative cache home is never used', () => {
  const cwd = cacheHome();
  const child = runScript(`q.storePersistentCachedResult(1, q.parse('x'));
    console.log(q.getPersistentCachedResult(1).equals(q.parse('x')));`, {
    cwd, env: { XDG_CACHE_HOME: 'relative/cache', HOME: 'relative' }, cpuSeconds: CPU_SECONDS,
  });
  assert.match(child.stdout, /true\n$/);
  assert.deepEqual(fs.readdirSync(cwd), []);
});

test('two processes saving at once leave a whole file', async () => {
  const home = cacheHome();
  const body = `for (let i = 0; i < 300; i++) { q.storePersistentCachedResult(i, q.parse('x + ' + i));
    q.getPersistentCachedResult(i); }
    for (let i = 0; i < 20; i++) q.savePersistentCache();`;
  const start = () => startScript(body, { env: { XDG_CACHE_HOME: home }, cpuSeconds: CPU_SECONDS }).ended;
  await Promise.all([start(), start()]);
  assert.equal(Object.keys(JSON.parse(fs.readFileSync(cacheFile(home), 'utf8'))).length, 300);
  assert.deepEqual(fs.readdirSync(path.join(home, 'quorvane')), ['quorvane_cache.json']);
});

// A cache file of about `bytes` bytes that only its end makes unreadable:
// the closing brace is missing, so a reader finds it broken only once it
// has read and parsed it all.
function lateBrokenCacheText(bytes) {
  const now = Math.floor(Date.now() / 1000);
  const padding = 'x'.repeat(8000);
  const entries = [];
  for (let i = 0; i * 8100 < bytes; i++) {
    entries.push(`  "${i}": {\n    "expression_hash": ${i},\n    "simplified_expression": "${padding}",\n`
      + `    "access_count": 2,\n    "last_access": ${now},\n    "created_at": ${now}\n  }`);
  }
  return `{\n${entries.join(',\n')}\n`;
}

// Runs `act` once the process has read `bytes` bytes (so, here, while it
// parses the cache file it has read); false when the process ended first
// or `act` found the file already moved.
async function onceRead(pid, bytes, act) {
  for (;;) {
    let io;
    try {
      io = fs.readFileSync(`/proc/${pid}/io`, 'utf8');
    } catch {
      return false;
    }
    if (Number(/^rchar: (\d+)/m.exec(io)[1]) >= bytes) break;
    await new Promise((resolve) => setImmediate(resolve));
  }
  try {
    act();
    return true;
  } catch (error) {
    if (error.code === 'ENOENT') return false;
    throw error;
  }
}

test('a broken file that another process moves or replaces while it is read costs no entry', async () => {
  const text = lateBrokenCacheText(64 << 20);
  // What another process does that read the same file and ended first:
  // it keeps the broken file aside, and may save its own entries.
  const keepAside = (home) => fs.renameSync(cacheFile(home), `${cacheFile(home)}.unreadable.1`);
  const saveFresh = (home) => {
    const now = Math.floor(Date.now() / 1000);
    const entry = { expression_hash: 4242, simplified_expression: 'Number(Integer(4242))', access_count: 2,
      last_access: now, created_at: now };
    fs.writeFileSync(`${cacheFile(home)}.fresh`, JSON.stringify({ 4242: entry }, null, 2));
    fs.renameSync(`${cacheFile(home)}.fresh`, cacheFile(home));
  };
  const cases = [
    { reader: 'q.getPersistentCachedResult(1);', meanwhile: (home) => { keepAside(home); saveFresh(home); } },
    {
      reader: `q.getPersistentCachedResult(1); q.storePersistentCachedResult(4242, q.parse('4242'));
        q.getPersistentCachedResult(4242); q.savePersistentCache();`,
      meanwhile: keepAside,
    },
  ];
  for (const { reader, meanwhile } of cases) {
    let interleaved = false;
    for (let attempt = 0; attempt < 5 && !interleaved; attempt++) {
      const home = cacheHome();
      fs.mkdirSync(path.join(home, 'quorvane'), { mode: 0o700 });
      fs.writeFileSync(cacheFile(home), text);
      const { child, ended } = startScript(reader, { env: { XDG_CACHE_HOME: home }, cpuSeconds: CPU_SECONDS });
      interleaved = await onceRead(child.pid, text.length, () => meanwhile(home));
      const { stderr } = await ended;
      if (!interleaved) continue;
      const third = run(home, 'console.log(q.getPersistentCachedResult(4242)?.equals(q.parse("4242")) ?? null);');
      assert.match(third.stdout, /true\n$/, stderr);
      assert.ok(!fs.existsSync(`${cacheFile(home)}.unreadable.2`), stderr);
      assert.equal(fs.readFileSync(`${cacheFile(home)}.unreadable.1`, 'utf8'), text);
      assert.match(stderr, /moved or replaced by another process/);
    }
    assert.ok(interleaved, 'the reader always ended before the file could be moved');
  }
});

test('the cache classes: configs and statistics can be made and copied, caches not at all', () => {
  const config = new q.PersistentCacheConfig();
  assert.ok(config.cloneValue() instanceof q.PersistentCacheConfig);
  const stats = new q.PersistentCacheStatistics();
  assert.ok(stats.cloneValue() instanceof q.PersistentCacheStatistics);
  for (const Class of [q.PersistentCache, q.PersistentCacheEntry]) {
    assert.throws(() => new Class(), { message: 'Class contains no `constructor`, can not new it!' });
  }
  throwsWith(() => q.PersistentCache.prototype.get.call({}, 1), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsPersistentCache` type from napi value');
  throwsWith(() => q.storePersistentCachedResult(1, 'x'), 'InvalidArg',
    'Failed to recover `JsExpression` type from napi value');
});
