'use strict';
// The best of `rounds` timings of `number` calls, in milliseconds per call,
// after one warm-up call.
function bestMs(work, number, rounds = 3) {
  work();
  let best = Infinity;
  for (let r = 0; r < rounds; r++) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < number; i++) work();
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e6 / number);
  }
  return best;
}

// The least time of one call over `calls` calls, each timed alone, in
// milliseconds.
function bestSingleMs(work, calls) {
  let best = Infinity;
  for (let i = 0; i < calls; i++) {
    const start = process.hrtime.bigint();
    work();
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e6);
  }
  return best;
}

// Milliseconds per call of `run` after three warm-up calls (lazy tables,
// JIT): chunks of calls double while they are fast, so a slow peer stops
// near the two-second budget.
function perTask(run, budgetMs = 2000) {
  for (let i = 0; i < 3; i++) run();
  let n = 0;
  let elapsed = 0;
  const start = process.hrtime.bigint();
  for (let chunk = 1; elapsed < budgetMs * 1e6 && n < 200000; chunk = Math.min(chunk * 2, 1000)) {
    for (let i = 0; i < chunk; i++) run();
    n += chunk;
    elapsed = Number(process.hrtime.bigint() - start);
  }
  return elapsed / n / 1e6;
}

// The times a SymPy peer script prints, one "name milliseconds" line per
// case; empty (with a notice) when python3 cannot run it or it passes
// `timeoutMs`.
function sympyTimes(script, args = [], timeoutMs = 600000) {
  const { spawnSync } = require('child_process');
  const times = {};
  const py = spawnSync('python3', [script, ...args], { encoding: 'utf8', timeout: timeoutMs, killSignal: 'SIGKILL' });
  if (py.error && py.error.code === 'ETIMEDOUT') {
    console.log(`SymPy timed out (over ${timeoutMs / 1000} s): skipped`);
    return times;
  }
  if (py.status !== 0) {
    console.log('SymPy not found: skipped');
    return times;
  }
  for (const line of py.stdout.trim().split('\n')) {
    const [name, ms] = line.split(' ');
    times[name] = Number(ms);
  }
  return times;
}

// One line per case: our time, and SymPy's with the ratio where it ran.
function printComparison(title, ours, sympy, width) {
  console.log(`\n${title} (milliseconds per call)`);
  for (const [name, ms] of Object.entries(ours)) {
    const peer = sympy[name];
    const ratio = peer === undefined ? '' : `  sympy ${peer.toFixed(2)}  ratio ${(peer / ms).toFixed(1)}x`;
    console.log(`${name.padEnd(width)} quorvane ${ms.toFixed(2)}${ratio}`);
  }
}

// Runs `node script ...args` in a child process that prints one JSON line
// last, and returns that object; { timedOut: true } when the child passes
// `timeoutMs` (it is killed then, so a peer that never finishes cannot
// hold up the run), { error } when it fails.
function inChild(script, args, timeoutMs) {
  const { spawnSync } = require('child_process');
  const r = spawnSync(process.execPath, [script, ...args], {
    encoding: 'utf8', timeout: timeoutMs, killSignal: 'SIGKILL', maxBuffer: 1 << 20,
  });
  if (r.error && r.error.code === 'ETIMEDOUT') return { timedOut: true };
  if (r.error) return { error: r.error.message };
  if (r.status !== 0) return { error: (r.stderr || '').trim().split('\n').pop() || `exit status ${r.status}` };
  try {
    return JSON.parse(r.stdout.trim().split('\n').pop());
  } catch (e) {
    return { error: `unreadable output: ${e.message}` };
  }
}

// SymPy's gcd(p, q) after `setup` (Python that defines p and q, and may
// read sys.argv), best of three after one warm-up call, timed inside
// python3: { ms }, { timedOut: true } past `timeoutMs`, or { error } when
// python3 cannot run it.
function sympyGcdMs(setup, args, timeoutMs) {
  const { spawnSync } = require('child_process');
  const script = `import sys, time
from sympy import gcd
${setup}
gcd(p, q)
best = float('inf')
for _ in range(3):
    start = time.perf_counter()
    gcd(p, q)
    best = min(best, time.perf_counter() - start)
print('{"ms": %f}' % (best * 1000))
`;
  const py = spawnSync('python3', ['-c', script, ...args], {
    encoding: 'utf8', timeout: timeoutMs, killSignal: 'SIGKILL',
  });
  if (py.error && py.error.code === 'ETIMEDOUT') return { timedOut: true };
  if (py.status !== 0) return { error: 'python3 with sympy not found' };
  return JSON.parse(py.stdout.trim().split('\n').pop());
}

// The libraries of the C++ peers in bench/peers/, named by the prefix of
// each peer's file name: the header that shows the library is installed,
// the link flags, and the Debian package that installs it.
const PEER_LIBRARIES = {
  ginac: { name: 'GiNaC', header: '/usr/include/ginac/ginac.h', libs: ['-lginac', '-lcln'], pkg: 'libginac-dev' },
  flint: { name: 'FLINT', header: '/usr/include/flint/flint.h', libs: ['-lflint', '-lgmp'], pkg: 'libflint-dev' },
  giac: { name: 'Giac', header: '/usr/include/giac/giac.h', libs: ['-lgiac', '-lgmp'], pkg: 'libgiac-dev' },
};

// The C++ peer bench/peers/<peer>.cpp built into build/ against the
// installed library: the path of the program, or null (with a notice that
// says how to install the library) when it is missing or the peer does not
// build.
function buildPeer(peer) {
  const fs = require('fs');
  const path = require('path');
  const { spawnSync } = require('child_process');
  const { name, header, libs, pkg } = PEER_LIBRARIES[peer.split('_')[0]];
  if (!fs.existsSync(header)) {
    console.log(`${name} not installed: its in-run figures are skipped (install it with \`sudo apt-get install ${pkg}\`)`);
    return null;
  }
  const exe = path.join(__dirname, '..', '..', 'build', peer);
  const src = path.join(__dirname, '..', 'peers', `${peer}.cpp`);
  const cc = spawnSync('g++', ['-O2', '-std=c++17', src, '-o', exe, ...libs], { encoding: 'utf8' });
  if (cc.status !== 0) {
    console.log(`${name} peer did not build: skipped\n${cc.stderr.split('\n').slice(0, 3).join('\n')}`);
    return null;
  }
  return exe;
}

// The "name milliseconds" lines that a built peer prints when run with
// `args` and, where given, `input` on its standard input, as { name: ms }.
function runPeer(exe, args = [], timeoutMs = 300000, input = '') {
  const { spawnSync } = require('child_process');
  const run = spawnSync(exe, args, { encoding: 'utf8', input, timeout: timeoutMs, killSignal: 'SIGKILL' });
  const times = {};
  for (const line of (run.stdout || '').trim().split('\n')) {
    const [name, ms] = line.split(' ');
    if (name && Number.isFinite(Number(ms))) times[name] = Number(ms);
  }
  return times;
}

// The figures of the peer built and run once; empty when its library is
// not installed or the peer does not build.
function peerTimes(peer, args = [], timeoutMs = 300000, input = '') {
  const exe = buildPeer(peer);
  return exe ? runPeer(exe, args, timeoutMs, input) : {};
}

// The standard input of bench/peers/giac_calls.cpp: one line per call,
// from [key, repeats, function, arguments in Giac's syntax].
function giacCalls(calls) {
  return calls.map((fields) => `${fields.join('\t')}\n`).join('');
}

// The least-squares slope of log time over log size, for points [size, ms]:
// the exponent with which a cost grows.
function growth(points) {
  const pts = points.map(([n, ms]) => [Math.log(n), Math.log(ms)]);
  const mx = pts.reduce((s, [a]) => s + a, 0) / pts.length;
  const my = pts.reduce((s, [, b]) => s + b, 0) / pts.length;
  return pts.reduce((s, [a, b]) => s + (a - mx) * (b - my), 0) / pts.reduce((s, [a]) => s + (a - mx) ** 2, 0);
}

module.exports = {
  bestMs, bestSingleMs, perTask, sympyTimes, printComparison, inChild, sympyGcdMs, buildPeer, runPeer, peerTimes,
  giacCalls, growth,
};
