'use strict';
// Times operations in this tree's addon and in the addon of an earlier
// commit, in one run. The commit is taken from git into a scratch folder
// under the OS temp dir and its addon built there in Release; the folder is
// kept, named for the commit, so later runs reuse it. Each addon loads in a
// child process of its own (the benchmark script, run with --worker and the
// package folder), and the children time batches in turn, A B A B …, so
// both meet the same load. Two figures per build and case: the median time
// of a call made alone in its event-loop turn (setImmediate between calls),
// and the median over the batches of the mean time per call in a
// synchronous loop.
const { spawnSync, fork } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const ROOT = path.resolve(__dirname, '..', '..');
const BUILD_JOBS = '4';

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const mid = s.length >> 1;
  return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
}

function git(args) {
  const r = spawnSync('git', ['-C', ROOT, ...args], { encoding: 'utf8' });
  return r.status === 0 ? r.stdout.trim() : null;
}

// Child mode: load the package at `root`, make the cases from it
// (`makeCases(q)` gives { info, cases: { name: function } }), send the info
// and the case names, then answer each batch request with the times of its calls in
// milliseconds.
function serveCases(root, makeCases) {
  const { info, cases } = makeCases(require(root));
  const elapsedMs = (start) => Number(process.hrtime.bigint() - start) / 1e6;
  process.on('message', ({ name, mode, calls }) => {
    const run = cases[name];
    if (mode === 'loop') {
      const start = process.hrtime.bigint();
      for (let i = 0; i < calls; i++) run();
      process.send({ ms: [elapsedMs(start) / calls] });
      return;
    }
    const times = [];
    const step = () => {
      const start = process.hrtime.bigint();
      run();
      times.push(elapsedMs(start));
      if (times.length < calls) setImmediate(step);
      else process.send({ ms: times });
    };
    setImmediate(step);
  });
  process.on('disconnect', () => process.exit(0));
  process.send({ info, names: Object.keys(cases) });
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

function startWorker(script, root) {
  const child = fork(script, ['--worker', root], { stdio: ['ignore', 'inherit', 'inherit', 'ipc'] });
  // A worker ends only when told to (disconnect); any other end stops the run.
  let done = false;
  child.on('exit', (code, signal) => {
    if (done) return;
    console.error(`The worker for ${root} ended early (${signal || `status ${code}`})`);
    process.exit(1);
  });
  const next = () => new Promise((resolve) => child.once('message', resolve));
  const batch = (name, mode, calls) => {
    child.send({ name, mode, calls });
    return next().then((m) => m.ms);
  };
  const stop = () => {
    done = true;
    child.disconnect();
  };
  return { ready: next(), batch, stop };
}

// Times every case of `script` (a file that calls serveCases when run with
// --worker) in this tree and in `commit`, `rounds` batches of
// `calls[name]` calls per case, mode and build, after one warm-up batch; a
// case that one of the builds does not offer is left out. Gives { info:
// [ours, theirs], figures: { name: { turns: [ours, theirs], loops: [ours,
// theirs] } } } in milliseconds per call, or null, with a line that says
// why, when the commit is not in git or does not build.
async function timeAgainstCommit({ script, commit, title, rounds, calls }) {
  const theirs = commitRoot(commit, title);
  if (!theirs) return null;
  const builds = [ROOT, theirs].map((root) => startWorker(script, root));
  const figures = {};
  const info = [];
  try {
    const offered = [];
    for (const b of builds) {
      const { info: i, names } = await b.ready;
      info.push(i);
      offered.push(new Set(names));
    }
    for (const [name, count] of Object.entries(calls)) {
      if (!offered.every((names) => names.has(name))) continue;
      const turns = [[], []];
      const loops = [[], []];
      for (const b of builds) await b.batch(name, 'turns', count);  // warm-up
      for (let round = 0; round < rounds; round++) {
        for (const [k, b] of builds.entries()) turns[k].push(...(await b.batch(name, 'turns', count)));
        for (const [k, b] of builds.entries()) loops[k].push(...(await b.batch(name, 'loop', count)));
      }
      figures[name] = { turns: turns.map(median), loops: loops.map(median) };
    }
  } finally {
    for (const b of builds) b.stop();
  }
  return { info, figures };
}

// This tree's commit, marked when the tree has changes.
function treeLabel() {
  const changed = git(['status', '--porcelain', '--untracked-files=no']) ? ' with changes' : '';
  return `${git(['rev-parse', '--short', 'HEAD'])}${changed}`;
}

function loadLine() {
  return `load average ${os.loadavg().map((v) => v.toFixed(1)).join(' ')} on ${os.cpus().length} cores`;
}

// The package folder of `commit` with its addon built (see commitPackage),
// or null with a line that says why.
function commitRoot(commit, title) {
  const hash = git(['rev-parse', '--verify', `${commit}^{commit}`]);
  if (!hash) {
    console.log(`${title} against ${commit}: skipped (no git history with that commit here)`);
    return null;
  }
  const root = commitPackage(hash);
  if (!root) console.log(`${title} against ${commit}: skipped (its addon did not build)`);
  return root;
}

// Prints a case's two medians (figures.turns and figures.loops, each a
// pair this tree / commit) with their ratio, `digits` after the point and
// `unit` after each time.
function printFigures(commit, { turns, loops }, { digits = 3, unit = '' } = {}) {
  const line = (label, [a, b]) => console.log(`  ${label}: this tree ${a.toFixed(digits)}${unit}, ` +
    `${commit} ${b.toFixed(digits)}${unit}, ratio ${(a / b).toFixed(3)}`);
  line('one call per event-loop turn, median', turns);
  line('synchronous loop, median batch mean ', loops);
}

module.exports = { serveCases, timeAgainstCommit, commitRoot, treeLabel, loadLine, printFigures, ROOT };
