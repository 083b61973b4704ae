'use strict';
// The persistent cache file against Node's own JSON: 50,000 entries holding
// the 10,000 benchmark formulas, written by savePersistentCache beside
// JSON.stringify(entries, null, 2) and loaded beside JSON.parse (reading
// the stored texts back into expressions is timed by
// bench_persistent_cache). Each step runs in a child process with a cache
// folder of its own.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const ROOT = path.resolve(__dirname, '../..');
const ENTRIES = 50000;

function child(home, body) {
  const script = `const q = require(${JSON.stringify(ROOT)});
    const { formulas } = require(${JSON.stringify(path.join(__dirname, 'formulas.js'))});
    const ms = (run) => { const t = process.hrtime.bigint(); run(); return Number(process.hrtime.bigint() - t) / 1e6; };
    ${body}`;
  const out = execFileSync(process.execPath, ['-e', script], {
    encoding: 'utf8', env: { ...process.env, XDG_CACHE_HOME: home }, maxBuffer: 1 << 26,
  });
  return JSON.parse(out.trim().split('\n').pop());
}

const home = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-bench-cache-'));
try {
  const write = child(home, `
    const texts = formulas();
    const parsed = texts.map((t) => q.parse(t).simplify());
    for (let i = 0; i < ${ENTRIES}; i++) {
      q.storePersistentCachedResult(i, parsed[i % parsed.length]);
      q.getPersistentCachedResult(i);
    }
    const ours = ms(() => q.savePersistentCache());
    const file = require('fs').readFileSync(require('path').join(process.env.XDG_CACHE_HOME, 'quorvane', 'quorvane_cache.json'), 'utf8');
    const object = JSON.parse(file);
    const node = ms(() => JSON.stringify(object, null, 2));
    console.log(JSON.stringify({ ours, node, bytes: file.length }));`);
  const load = child(home, `
    const ours = ms(() => q.getPersistentCachedResult(0));
    const text = require('fs').readFileSync(require('path').join(process.env.XDG_CACHE_HOME, 'quorvane', 'quorvane_cache.json'), 'utf8');
    const node = ms(() => JSON.parse(text));
    console.log(JSON.stringify({ ours, node }));`);
  console.log(`\nPersistent cache, ${ENTRIES} entries (${(write.bytes / 1e6).toFixed(1)} MB)`);
  console.log(`  save          ${write.ours.toFixed(1)} ms   JSON.stringify(·, null, 2) ${write.node.toFixed(1)} ms`);
  console.log(`  load          ${load.ours.toFixed(1)} ms   JSON.parse ${load.node.toFixed(1)} ms`);
} finally {
  fs.rmSync(home, { recursive: true, force: true });
}
