'use strict';
// The univariate gcd workload of gcd_workload.js (two expanded degree-100
// polynomials sharing a degree-50 factor) timed through polynomialGcd in
// this tree's addon and in the addon of an earlier commit, in one run.
// The commit (03bc533 unless another is named on the command line) is
// taken from git into a scratch folder under the OS temp dir and its addon
// built there in Release; the folder is kept, named for the commit, so
// later runs reuse it. Each addon loads in a child process of its own, and
// the children time batches in turn, A B A B …, so both meet the same load.
// Two figures per build: the median time of a call made alone in its
// event-loop turn (setImmediate between calls), and the median over the
// batches of the mean time per call in a synchronous loop. Prints both,
// the ratio this tree / commit and the load average.
const { spawnSync, fork } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const ROOT = path.resolve(__dirname, '..', '..');
const DEFAULT_COMMIT = '03bc533';
const ROUNDS = 40;
const CALLS_PER_BATCH = 100;
const BUILD_JOBS = '4';

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const mid = s.length >> 1;
  return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
}

// Child mode: load the package at `root`, then answer each batch request
// with the times of its calls in milliseconds.
function worker(root) {
  const q = require(root);
  const { P, Q } = require('./gcd_workload');
  const p = q.parse(P).simplify(), r = q.parse(Q).simplify();
  const gcd = () => q.polynomialGcd(p, r);
  const elapsedMs = (start) => Number(process.hrtime.bigint() - start) / 1e6;
  process.on('message', ({ mode, calls }) => {
    if (mode === 'loop') {
      const start = process.hrtime.bigint();
      for (let i = 0; i < calls; i++) gcd();
      process.send({ ms: [elapsedMs(start) / calls] });
      return;
    }
    const times = [];
    const step = () => {
      const start = process.hrtime.bigint();
      gcd();
      times.push(elapsedMs(start));
      if (times.length < calls) setImmediate(step);
      else process.send({ ms: times });
    };
    setImmediate(step);
  });
  process.on('disconnect', () => process.exit(0));
  process.send({ degree: gcd().polynomialDegree(new q.Symbol('x')) });
}

function git(args) {
  const r = spawnSync('git', ['-C', ROOT, ...args], { encoding: 'utf8' });
  return r.status === 0 ? r.stdout.trim() : null;
}

// Runs a build step, its errors shown; false when it fails.
function step(cmd, args, opts = {}) {
  return spawnSync(cmd, args, { stdio: ['ignore', 'ignore', 'inherit'], ...opts }).status === 0;
}

// The package folder of `hash` with its addon built, from the cache when
// an earlier run built it; null when a step fails. The Node-API headers are
// this tree's node-api-headers, found through NODE_PATH.
function commitPackage(hash) {
  const dir = path.join(os.tmpdir(), `quorvane-bench-commit-${hash.slice(0, 12)}`);
  if (fs.existsSync(path.join(dir, 'build', 'quorvane_node.node'))) return dir;
  console.log(`Building ${hash.slice(0, 12)} in ${dir} (kept for later runs)…`);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const env = { ...process.env, NODE_PATH: path.join(ROOT, 'node_modules') };
  const built = step('/bin/sh', ['-c', 'git -C "$0" archive "$1" | tar -x -C "$2"', ROOT, hash, dir]) &&
    step('cmake', ['-S', dir, '-B', path.join(dir, 'build'), '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release',
      '-DQUORVANE_TESTS=OFF', '-DQUORVANE_BENCH=OFF'], { env }) &&
    step('cmake', ['--build', path.join(dir, 'build'), '-j', BUILD_JOBS, '--target', 'quorvane_node'], { env });
  return built ? dir : null;
}

function startWorker(root) {
  const child = fork(__filename, ['--worker', root], { stdio: ['ignore', 'inherit', 'inherit', 'ipc'] });
  // A worker ends only when told to (disconnect); any other end stops the run.
  let done = false;
  child.on('exit', (code, signal) => {
    if (done) return;
    console.error(`The worker for ${root} ended early (${signal || `status ${code}`})`);
    process.exit(1);
  });
  const next = () => new Promise((resolve) => child.once('message', resolve));
  const batch = (mode) => {
    child.send({ mode, calls: CALLS_PER_BATCH });
    return next().then((m) => m.ms);
  };
  const stop = () => {
    done = true;
    child.disconnect();
  };
  return { ready: next(), batch, stop };
}

async function main() {
  const commit = process.argv[2] || DEFAULT_COMMIT;
  const hash = git(['rev-parse', '--verify', `${commit}^{commit}`]);
  if (!hash) {
    console.log(`gcd against ${commit}: skipped (no git history with that commit here)`);
    return;
  }
  const commitRoot = commitPackage(hash);
  if (!commitRoot) {
    console.log(`gcd against ${commit}: skipped (its addon did not build)`);
    return;
  }
  const builds = [ROOT, commitRoot].map((root) => ({ ...startWorker(root), turns: [], loops: [] }));
  try {
    for (const b of builds) b.degree = (await b.ready).degree;
    for (const b of builds) await b.batch('turns');  // warm-up
    for (let round = 0; round < ROUNDS; round++) {
      for (const b of builds) b.turns.push(...(await b.batch('turns')));
      for (const b of builds) b.loops.push(...(await b.batch('loop')));
    }
  } finally {
    for (const b of builds) b.stop();
  }
  const [ours, theirs] = builds;
  console.log(`Univariate gcd, polynomialGcd of two expanded degree-100 polynomials sharing a degree-50 factor`);
  const changed = git(['status', '--porcelain', '--untracked-files=no']) ? ' with changes' : '';
  console.log(`  this tree (${git(['rev-parse', '--short', 'HEAD'])}${changed}) against ${commit}, ${ROUNDS} rounds ` +
    `of ${CALLS_PER_BATCH} calls a build, alternating; gcd degree ${ours.degree} and ${theirs.degree}`);
  const line = (label, a, b) => console.log(`  ${label}: this tree ${a.toFixed(3)} ms, ${commit} ${b.toFixed(3)} ms, ` +
    `ratio ${(a / b).toFixed(2)}`);
  line('one call per event-loop turn, median per call', median(ours.turns), median(theirs.turns));
  line('synchronous loop, median of the batch means  ', median(ours.loops), median(theirs.loops));
  console.log(`  load average ${os.loadavg().map((v) => v.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
}

if (process.argv[2] === '--worker') worker(process.argv[3]);
else main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
