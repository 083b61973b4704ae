// The heavy algebra through the JavaScript API, each workload beside its
// peers: expansion of (x+y+z+1)^N, canonical sums of shuffled monomials
// i·x^i, (x+1)^200 multiplied out from twenty factors (x+1)^10 and then
// differentiated, the derivative of the 600-term sum of k·x^k·sin(kx),
// cos(x)^k/(x+k) and exp(x/k)·√(x+k) for k = 1…200, the Taylor series of
// tan(x) at 0 to order 20, the characteristic polynomial of the shared
// 10 × 10 integer matrix, the proven eigenvalues of n × n integer matrices
// for n = 5 … 40 with the growth exponent of each side, Gröbner bases of katsura-4 (lex and grevlex),
// cyclic-5, katsura-5, katsura-6 and cyclic-6 (grevlex), and a quadratic
// with a 3 × 3 or a 2 × 2 linear system. Each figure is the minimum of
// five rounds in milliseconds per call, after a warm-up call; a round of
// Quorvane's is a synchronous loop (its calls back to back in one turn of
// the event loop, in a child process of its own). Every side's round makes
// the same number of calls, the row's, chosen so that Quorvane's round
// takes tens of milliseconds: a warm loop on both sides, never a few cold
// calls against a long loop. The peers run the same operations in this
// run, in rounds that alternate with Quorvane's, and each side's figure is
// its minimum over them: GiNaC
// (bench/peers/ginac_algebra.cpp) where libginac-dev is installed, FLINT
// (bench/peers/flint_algebra.cpp) where libflint-dev is, on the workloads
// its polynomial and matrix types express, Giac
// (bench/peers/giac_calls.cpp, one thread) where libgiac-dev is, on the
// derivatives and the Gröbner bases, and PARI where gp (pari-gp) is, on
// the expansions, the product of factors, the series, the eigenvalues
// (polroots of charpoly) and the small solvers, timed inside gp
// (bench/js/pari_calls.js). The GiNaC and FLINT programs take the row's
// calls with its key ("key=calls"), Giac's with its call, and gp loops as
// many. A peer that is missing is skipped with the command that installs
// it.
const fs = require('fs');
const q = require('../..');
const { bestMs, bestSingleMs, inChild, buildPeer, runPeer, giacCalls, growth } = require('./timing');
const { peerDataFile } = require('./peer_data');
const { katsura, cyclic, giacGroebnerArguments } = require('./standard_systems');
const { findGp, gpCallMs } = require('./pari_calls');

const ROUNDS = 5;
// A workload whose first call takes longer than this is timed once.
const SINGLE_RUN_MS = 3000;
// Each workload runs in a child process of its own, so that no workload's
// garbage is collected in another's time, under this limit.
const CASE_LIMIT_MS = 5 * 60 * 1000;
// Rounds of Quorvane's child and each peer's program, one after the other,
// for each workload that a peer runs too.
const ALTERNATIONS = 3;
// The time limit of one run of a peer's program.
const PEER_LIMIT_MS = 5 * 60 * 1000;

// A fixed-seed generator, so every run sums the same shuffled order.
function lcg(seed) {
  let s = seed;
  return () => {
    s = (s * 1103515245 + 12345) % 2147483648;
    return s / 2147483648;
  };
}

function shuffled(items, seed) {
  const next = lcg(seed);
  const out = items.slice();
  for (let i = out.length - 1; i > 0; i--) {
    const j = Math.floor(next() * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

// The rows of the shared 10 × 10 integer matrix, read from the file the
// peer data names.
function charpolyRows(file) {
  return fs.readFileSync(file, 'utf8').trim().split('\n').map((l) => l.trim().split(/\s+/).map(Number));
}

const EIGENVALUE_SIZES = [5, 10, 15, 20, 25, 30, 35, 40];

// The n × n integer matrix of the eigenvalue rows: entries −9 … 9.
function eigenvalueRows(n) {
  const next = lcg(n);
  return Array.from({ length: n }, () => Array.from({ length: n }, () => Math.floor(next() * 19) - 9));
}

// A matrix in GP's syntax, [a, b; c, d].
const gpMatrix = (rows) => `[${rows.map((row) => row.join(',')).join(';')}]`;

// A dense integer matrix: the upper triangle plus the strictly lower one.
function integerMatrix(rows) {
  const n = rows.length;
  const int = (v) => q.Expression.integer(v);
  const upper = [], lower = [];
  for (let i = 0; i < n; i++) for (let j = i; j < n; j++) upper.push(int(rows[i][j]));
  for (let i = 0; i < n; i++) for (let j = 0; j <= i; j++) lower.push(int(i === j ? 0 : rows[i][j]));
  return q.Matrix.upperTriangular(n, upper).add(q.Matrix.lowerTriangular(n, lower));
}


// { ms } as the minimum of ROUNDS rounds of `repeats` calls (one call when
// the first takes longer than SINGLE_RUN_MS), with `single`, where asked,
// the best single call over as many calls; or { error } when it fails.
function measure(prepare, repeats, single) {
  try {
    const run = prepare();
    const start = process.hrtime.bigint();
    run();
    const first = Number(process.hrtime.bigint() - start) / 1e6;
    if (first > SINGLE_RUN_MS) return { ms: first };
    const ms = bestMs(run, repeats, ROUNDS);
    return single ? { ms, single: bestSingleMs(run, repeats * ROUNDS) } : { ms };
  } catch (err) {
    return { error: String(err.message || err).split('\n')[0] };
  }
}

// [label, key, prepare, repeats, giac, pari, single]: prepare() makes the
// inputs and returns the timed call; repeats is the calls of a round on
// every side; giac, where Giac runs the workload, is the function and the
// arguments of its call in Giac's syntax; pari, where PARI runs it, is the
// expression in GP's syntax and the statements that make its inputs;
// single, where true, adds the best single call on each side to the mean
// of a loop.
function cases() {
  const out = [];
  const E = q.Expression;
  const s = () => E.add([q.symbol('x'), q.symbol('y'), q.symbol('z'), E.integer(1)]);
  const expanded = (base, n) => E.pow(base, E.integer(n)).expand();
  for (const n of [5, 10, 15, 20]) {
    // Powers above the tenth stay powers when expanded, so the higher ones
    // are the expansion of the product of the expanded tenth and (N − 10)th
    // powers, all three expansions timed.
    const label = `expand (x+y+z+1)^${n}${n > 10 ? ' *' : ''}`;
    out.push([label, `expand-${n}`, () => {
      const base = s();
      if (n <= 10) return () => expanded(base, n);
      return () => E.mul([expanded(base, 10), expanded(base, n - 10)]).expand();
    }, n === 5 ? 2000 : n === 10 ? 500 : 50, undefined, [`(x+y+z+1)^${n}`]]);
  }
  for (const n of [1000, 10000, 100000]) {
    out.push([`canonical sum of ${n} shuffled i·x^i`, `sum-${n}`, () => {
      const x = q.symbol('x');
      const monomials = [];
      for (let i = 1; i <= n; i++) monomials.push(E.mul([E.integer(i), E.pow(x, E.integer(i))]));
      const terms = shuffled(monomials, n);
      return () => E.add(terms);
    }, n > 10000 ? 1 : n > 1000 ? 5 : 100]);
  }
  const dx = new q.Symbol('x');
  // Twenty equal factors would merge into one power, so the product is
  // multiplied out one factor at a time. Each side times rounds of 200
  // whole calls (the nineteen products and the derivative) in a loop:
  // Quorvane's in its child after a warm-up call, gp's inside gp (less
  // the loop's own cost), GiNaC's and FLINT's in their programs.
  out.push(['(x+1)^10 times 20, multiplied out, d/dx', 'power-200-diff', () => {
    const factor = q.parse('(x + 1)^10').expand();
    return () => {
      let p = factor;
      for (let i = 1; i < 20; i++) p = E.mul([p, factor]).expand();
      return p.derivative(dx);
    };
  }, 200, undefined, ['my(f=(x+1)^10,p=f);for(i=1,19,p=p*f);deriv(p)']]);
  const parts = [];
  for (let k = 1; k <= 200; k++) {
    parts.push(`${k}*x^${k}*sin(${k}*x)`, `cos(x)^${k}/(x + ${k})`, `exp(x/${k})*sqrt(x + ${k})`);
  }
  const longSum = parts.join(' + ');
  out.push(['d/dx Σ k·x^k·sin(kx) + cos(x)^k/(x+k) + exp(x/k)·√(x+k), k ≤ 200', 'diff-600', () => {
    const sum = q.parse(longSum);
    return () => sum.derivative(dx);
  }, 10, ['diff', `${longSum}, x`], undefined, true]);
  // The polynomial through degree 19 (tan is odd) beside GP's series of
  // the same terms, x + x³/3 + … + O(x²¹).
  out.push(['Taylor series of tan(x) at 0, order 20', 'tan-series-20', () => {
    const tan = q.parse('tan(x)');
    const zero = E.integer(0);
    return () => tan.taylorSeries(dx, zero, 20);
  }, 2000, undefined, ['tan(x+O(x^21))']]);
  out.push(['characteristic polynomial 10 × 10', 'charpoly10', () => {
    const matrix = integerMatrix(charpolyRows(peerDataFile('charpoly10.txt')));
    return () => matrix.characteristicPolynomial();
  }, 200]);
  // Proven eigenvalues of n × n integer matrices (entries −9 … 9, a fixed
  // seed) beside PARI's roots of the characteristic polynomial of the same
  // matrix.
  for (const n of EIGENVALUE_SIZES) {
    const rows = eigenvalueRows(n);
    const repeats = Math.max(2, Math.round(20000 / n ** 2.5));
    out.push([`eigenvalues ${n} × ${n} integers`, `eigen-${n}`, () => {
      const matrix = integerMatrix(rows);
      return () => matrix.eigenvalues();
    }, repeats, undefined, [`polroots(charpoly(${gpMatrix(rows)}))`]]);
  }
  // Gröbner bases, each figure a synchronous loop of `repeats` calls on
  // both sides (Giac on one thread).
  for (const [label, key, system, order, repeats] of [
    ['Gröbner basis katsura-4, lex', 'katsura4-lex', katsura(4), 'lex', 1],
    ['Gröbner basis katsura-4, grevlex', 'katsura4-grevlex', katsura(4), 'grevlex', 20],
    ['Gröbner basis cyclic-5, grevlex', 'cyclic5-grevlex', cyclic(5), 'grevlex', 20],
    ['Gröbner basis katsura-5, grevlex', 'katsura5-grevlex', katsura(5), 'grevlex', 5],
    ['Gröbner basis katsura-6, grevlex', 'katsura6-grevlex', katsura(6), 'grevlex', 1],
    ['Gröbner basis cyclic-6, grevlex', 'cyclic6-grevlex', cyclic(6), 'grevlex', 1],
  ]) {
    out.push([label, key, () => () => q.groebnerBasis(system.polynomials, system.variables, order), repeats,
      ['gbasis', giacGroebnerArguments(system, order)]]);
  }
  // A quadratic by the quadratic solver and a linear system of doubles as
  // inverse(A)·b; PARI finds the roots with polroots and the solution as
  // A^-1·b with A of reals, its inputs made once before the loop as
  // Quorvane's are.
  const gpSolving = (rows, rhs) => ['[polroots(P), A^-1*b]',
    `P=2*x^2-3*x-5; A=[${rows.map((r) => r.map((v) => `${v}.`).join(',')).join(';')}]; b=[${rhs.join(',')}]~;`];
  const solving = (rows, rhs) => () => {
    const equation = q.parse('2x^2 - 3x - 5');
    const solver = new q.QuadraticSolver();
    const system = q.NumericMatrix.fromFlat(rows.length, rows.length, rows.flat());
    const b = q.NumericMatrix.fromFlat(rows.length, 1, rhs);
    return () => {
      solver.solve(equation, dx);
      return system.inverse().multiply(b);
    };
  };
  for (const [label, key, rows, rhs] of [
    ['solve 2x²−3x−5 and a 3×3 system', 'solve', [[1, 2, 3], [2, -1, 1], [3, 1, -2]], [14, 3, -1]],
    ['solve 2x²−3x−5 and a 2×2 system', 'solve-2x2', [[1, 2], [3, -1]], [5, 1]],
  ]) {
    out.push([label, key, solving(rows, rhs), 20000, undefined, gpSolving(rows, rhs)]);
  }
  return out;
}

// Whole milliseconds from 100, two decimals from 1, three significant
// digits below, so that calls of a few microseconds keep their digits.
const fixed = (v) => (v >= 100 ? v.toFixed(0) : v >= 1 ? v.toFixed(2) : v.toPrecision(3));

// What a peer's figure covers where it is not the whole workload.
const COVERS = {
  GiNaC: { solve: 'system only', 'solve-2x2': 'system, and the quadratic formula evaluated' },
  FLINT: { solve: 'system only, exact' },
};

// The peers whose library is installed, each with the call that runs one
// workload in its program, rounds of `repeats` calls, and returns its
// figures, { ms, single } (single where the workload asks for it), or
// undefined when the peer does not run that workload.
function installedPeers(charpolyFile) {
  const figures = (times, key) => (times[key] === undefined ? undefined
    : { ms: times[key], single: times[`${key}.single`] });
  const byKey = (exe, key, repeats) =>
    figures(runPeer(exe, [charpolyFile || '-', `${key}=${repeats}`], PEER_LIMIT_MS), key);
  const peers = [
    { name: 'GiNaC', exe: buildPeer('ginac_algebra'), time: byKey },
    { name: 'FLINT', exe: buildPeer('flint_algebra'), time: byKey },
    {
      name: 'Giac',
      exe: buildPeer('giac_calls'),
      time: (exe, key, repeats, giac, pari, single) => {
        if (!giac) return undefined;
        const calls = [[key, repeats, ...giac]];
        if (single) calls.push([`${key}.single`, repeats, ...giac]);
        return figures(runPeer(exe, [], PEER_LIMIT_MS, giacCalls(calls)), key);
      },
    },
    {
      name: 'PARI',
      exe: findGp(),
      time: (exe, key, repeats, giac, pari) => {
        const ms = pari ? gpCallMs(exe, pari[0], repeats, 5, PEER_LIMIT_MS, pari[1]) : undefined;
        return ms === undefined ? undefined : { ms };
      },
    },
  ];
  return peers.filter((peer) => peer.exe);
}

function main() {
  const charpolyFile = peerDataFile('charpoly10.txt');
  const peers = installedPeers(charpolyFile);
  const load = require('os').loadavg()[0].toFixed(1);
  console.log(`\nAlgebra speed (milliseconds; load average ${load}; ratio = peer ÷ Quorvane, both measured in this run)`);
  console.log('Quorvane: synchronous loops, each round\'s calls back to back in one turn of the event loop');
  console.log(`Each side's minimum of five rounds of the row's calls${peers.length
    ? `, and of ${ALTERNATIONS} runs alternating with those of ${peers.map((p) => p.name).join(', ')}` : ''}`);
  // Expansion and eigenvalue times by side: [[N, ms]].
  const expandTimes = { Quorvane: [] };
  const eigenTimes = { Quorvane: [] };
  // An optional argument keeps the workloads whose key contains it.
  const only = process.argv[2] || '';
  for (const [label, key, , repeats, giac, pari, single] of cases().filter(([, k]) => k.includes(only))) {
    if (key === 'charpoly10' && !charpolyFile) {
      console.log(`${label.padEnd(48)} skipped: the shared matrix charpoly10.txt is not found`);
      continue;
    }
    let r = null;
    const best = new Map();
    const bestSingle = new Map();
    const idle = new Set();
    const lower = (map, k, v) => v !== undefined && map.set(k, Math.min(map.get(k) ?? Infinity, v));
    // Each peer runs the workload right after each of Quorvane's runs, so
    // all see the same load.
    for (let round = 0; round < (peers.length ? ALTERNATIONS : 1); round++) {
      const child = inChild(__filename, ['--case', key], CASE_LIMIT_MS);
      const ours = child.timedOut ? { error: `no result within ${CASE_LIMIT_MS / 60000} minutes` } : child;
      if (ours.error) r = ours;
      else if (!r?.error) r = { ms: Math.min(r?.ms ?? Infinity, ours.ms), single: Math.min(r?.single ?? Infinity, ours.single ?? Infinity) };
      for (const peer of peers.filter((p) => !idle.has(p))) {
        const theirs = peer.time(peer.exe, key, repeats, giac, pari, single);
        if (theirs === undefined) {
          idle.add(peer);
          continue;
        }
        lower(best, peer, theirs.ms);
        lower(bestSingle, peer, theirs.single);
      }
      if (r.error) break;
    }
    const ours = r.error ? `fails: ${r.error}` : fixed(r.ms);
    const notes = (figures, oursMs) => [...figures].map(([peer, ms]) => {
      const covers = COVERS[peer.name]?.[key];
      const name = covers ? `${peer.name} (${covers})` : peer.name;
      return r.error ? `${name} ${fixed(ms)}` : `${name} ${fixed(ms)} (ratio ${(ms / oursMs).toFixed(2)})`;
    }).join(', ');
    for (const [peer, ms] of best) {
      if (key.startsWith('expand-')) (expandTimes[peer.name] ??= []).push([Number(key.slice(7)), ms]);
      if (key.startsWith('eigen-')) (eigenTimes[peer.name] ??= []).push([Number(key.slice(6)), ms]);
    }
    console.log(`${label.padEnd(48)} quorvane ${ours.padStart(9)}   ${notes(best, r.ms)}`);
    if (single && !r.error && Number.isFinite(r.single)) {
      console.log(`${'  the best single call on each side'.padEnd(48)} quorvane ${fixed(r.single).padStart(9)}   ` +
        `${notes(bestSingle, r.single)}`);
    }
    if (key.startsWith('expand-') && !r.error) expandTimes.Quorvane.push([Number(key.slice(7)), r.ms]);
    if (key.startsWith('eigen-') && !r.error) eigenTimes.Quorvane.push([Number(key.slice(6)), r.ms]);
  }
  if (expandTimes.Quorvane.some(([n]) => n > 10)) {
    console.log('* expand(expand(s^10)·expand(s^(N−10))) beside the peers\' expansion of s^N: powers above the tenth stay powers');
  }
  const slopes = Object.entries(expandTimes).filter(([, points]) => points.length > 1)
    .map(([name, points]) => `${name} N^${growth(points).toFixed(1)}`);
  if (slopes.length) console.log(`expansion grows as ${slopes.join(', ')}`);
  const eigenSlopes = Object.entries(eigenTimes).filter(([, points]) => points.length > 1).map(([name, points]) => {
    const upper = points.filter(([n]) => n >= 20);
    return `${name} n^${growth(points).toFixed(2)}${upper.length > 1 ? ` (n^${growth(upper).toFixed(2)} from 20 on)` : ''}`;
  });
  if (eigenSlopes.length) {
    console.log(`eigenvalues grow as ${eigenSlopes.join(', ')} (load average now ${require('os').loadavg()[0].toFixed(1)})`);
  }
}

if (process.argv[2] === '--case') {
  const [, , prepare, repeats, , , single] = cases().find(([, k]) => k === process.argv[3]);
  console.log(JSON.stringify(measure(prepare, repeats, single)));
} else {
  main();
}
