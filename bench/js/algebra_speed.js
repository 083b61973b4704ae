'use strict';
// The heavy algebra through the JavaScript API, each workload beside its
// peers: expansion of (x+y+z+1)^N, canonical sums of shuffled monomials
// i·x^i, (x+1)^200 multiplied out from twenty factors (x+1)^10 and then
// differentiated, the derivative of a 600-term sum of products and
// quotients of powers and calls, the characteristic polynomial of the
// shared 10 × 10 integer matrix, Gröbner bases of katsura-4 (lex) and
// cyclic-5 (grevlex), and a quadratic with a 3 × 3 or a 2 × 2 linear
// system. Each figure is the minimum of five rounds in milliseconds. Where
// libginac-dev is installed, GiNaC runs the same operations
// (bench/peers/ginac_algebra.cpp) in rounds that alternate with
// Quorvane's, and each side's figure is its minimum over them; otherwise,
// like the other peers, GiNaC's figure is the one measured side by side on
// this kind of machine.
const fs = require('fs');
const q = require('../..');
const { bestMs, inChild, buildGinacPeer, runGinacPeer } = require('./timing');
const { peerDataFile } = require('./peer_data');
const { katsura, cyclic } = require('./standard_systems');

const ROUNDS = 5;
// A workload whose first call takes longer than this is timed once.
const SINGLE_RUN_MS = 3000;
// Each workload runs in a child process of its own, so that no workload's
// garbage is collected in another's time, under this limit.
const CASE_LIMIT_MS = 5 * 60 * 1000;
// Rounds of Quorvane's child and GiNaC's program, one after the other, for
// each workload that GiNaC runs too.
const ALTERNATIONS = 3;

// Peer figures (ms) measured side by side with Quorvane's earlier figure.
const PEERS = {
  'expand-5': { was: 0.023, ginac: 0.029, fastest: ['FLINT', 0.003] },
  'expand-10': { was: 0.85, ginac: 0.19, fastest: ['FLINT', 0.010] },
  'expand-15': { was: 2.5, ginac: 0.56, fastest: ['FLINT', 0.042] },
  'expand-20': { was: 4.9, ginac: 1.4, fastest: ['FLINT', 0.153] },
  'sum-1000': { was: 0.69, ginac: 0.30, fastest: ['FLINT', 0.019] },
  'sum-10000': { was: 28.6, ginac: 4.4, fastest: ['FLINT', 0.71] },
  'sum-100000': { was: 533, ginac: 95, fastest: ['FLINT', 9.2] },
  'power-200-diff': { was: 42.7, ginac: 1.15, fastest: ['FLINT', 0.006] },
  'diff-600': { was: 9.2, ginac: 4.3, fastest: ['Giac', 2.5] },
  charpoly10: { was: 0.47, ginac: 1.6, fastest: ['FLINT', 0.006] },
  'katsura4-lex': { was: 778, ginac: null, fastest: ['Giac', 53] },
  'cyclic5-grevlex': { was: null, ginac: null, fastest: null },
  solve: { was: 0.076, ginac: 0.015, fastest: ['FLINT', 0.001] },
  'solve-2x2': { was: 0.060, ginac: null, fastest: null },
};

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

// The shared 10 × 10 integer matrix, or a fixed random one where the
// shared data is not there.
function charpolyRows() {
  const file = peerDataFile('charpoly10.txt');
  if (file) {
    return { rows: fs.readFileSync(file, 'utf8').trim().split('\n').map((l) => l.trim().split(/\s+/).map(Number)), file };
  }
  const next = lcg(2);
  return { rows: Array.from({ length: 10 }, () => Array.from({ length: 10 }, () => Math.round(18 * next()) - 9)), file: null };
}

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
// the first takes longer than SINGLE_RUN_MS), or { error } when it fails.
function measure(prepare, repeats) {
  try {
    const run = prepare();
    const start = process.hrtime.bigint();
    run();
    const first = Number(process.hrtime.bigint() - start) / 1e6;
    if (first > SINGLE_RUN_MS) return { ms: first };
    return { ms: bestMs(run, repeats, ROUNDS) };
  } catch (err) {
    return { error: String(err.message || err).split('\n')[0] };
  }
}

// [label, key, prepare, repeats]: prepare() makes the inputs and returns
// the timed call.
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
    }, n <= 10 ? 20 : 5]);
  }
  for (const n of [1000, 10000, 100000]) {
    out.push([`canonical sum of ${n} shuffled i·x^i`, `sum-${n}`, () => {
      const x = q.symbol('x');
      const monomials = [];
      for (let i = 1; i <= n; i++) monomials.push(E.mul([E.integer(i), E.pow(x, E.integer(i))]));
      const terms = shuffled(monomials, n);
      return () => E.add(terms);
    }, n > 10000 ? 1 : 5]);
  }
  const dx = new q.Symbol('x');
  // Twenty equal factors would merge into one power, so the product is
  // multiplied out one factor at a time.
  out.push(['(x+1)^10 times 20, multiplied out, d/dx', 'power-200-diff', () => {
    const factor = q.parse('(x + 1)^10').expand();
    return () => {
      let p = factor;
      for (let i = 1; i < 20; i++) p = E.mul([p, factor]).expand();
      return p.derivative(dx);
    };
  }, 5]);
  out.push(['d/dx Σ k·x^k·sin(kx) + cos(x)^k/(x+k), k ≤ 300', 'diff-600', () => {
    const parts = [];
    for (let k = 1; k <= 300; k++) parts.push(`${k}*x^${k}*sin(${k}*x)`, `cos(x)^${k}/(x + ${k})`);
    const sum = q.parse(parts.join(' + '));
    return () => sum.derivative(dx);
  }, 5]);
  out.push(['characteristic polynomial 10 × 10', 'charpoly10', () => {
    const matrix = integerMatrix(charpolyRows().rows);
    return () => matrix.characteristicPolynomial();
  }, 200]);
  out.push(['Gröbner basis katsura-4, lex', 'katsura4-lex', () => {
    const k4 = katsura(4);
    return () => q.groebnerBasis(k4.polynomials, k4.variables, 'lex');
  }, 1]);
  out.push(['Gröbner basis cyclic-5, grevlex', 'cyclic5-grevlex', () => {
    const c5 = cyclic(5);
    return () => q.groebnerBasis(c5.polynomials, c5.variables, 'grevlex');
  }, 1]);
  // A quadratic by the quadratic solver and a linear system as inverse(A)·b.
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
  out.push(['solve 2x²−3x−5 and a 3×3 system', 'solve', solving([[1, 2, 3], [2, -1, 1], [3, 1, -2]], [14, 3, -1]), 2000]);
  out.push(['solve 2x²−3x−5 and a 2×2 system', 'solve-2x2', solving([[1, 2], [3, -1]], [5, 1]), 2000]);
  return out;
}

const fixed = (v) => (v >= 100 ? v.toFixed(0) : v >= 1 ? v.toFixed(2) : v.toFixed(3));

// What GiNaC's figure covers where it is not the whole workload.
const GINAC_COVERS = {
  solve: 'system only',
  'solve-2x2': 'system, and the quadratic formula evaluated',
};

function main() {
  const { file } = charpolyRows();
  const exe = buildGinacPeer('ginac_algebra');
  if (!exe) console.log('GiNaC figures below: those measured side by side earlier');
  const load = require('os').loadavg()[0].toFixed(1);
  console.log(`\nAlgebra speed (milliseconds; load average ${load}; ratio = peer ÷ Quorvane)`);
  console.log(`Each side's minimum of five rounds${exe ? `, and of ${ALTERNATIONS} runs alternating with GiNaC's` : ''}`);
  const expandTimes = [];
  // An optional argument keeps the workloads whose key contains it.
  const only = process.argv[2] || '';
  for (const [label, key] of cases().filter(([, k]) => k.includes(only))) {
    let r = null;
    let ginac;
    // GiNaC runs the workload right after each of Quorvane's runs, so both
    // see the same load.
    for (let round = 0; round < (exe ? ALTERNATIONS : 1); round++) {
      const child = inChild(__filename, ['--case', key], CASE_LIMIT_MS);
      const ours = child.timedOut ? { error: `no result within ${CASE_LIMIT_MS / 60000} minutes` } : child;
      if (r === null || ours.error || (!r.error && ours.ms < r.ms)) r = ours;
      if (!exe) break;
      const theirs = runGinacPeer(exe, [file || '-', key])[key];
      if (theirs === undefined) break;
      ginac = ginac === undefined ? theirs : Math.min(ginac, theirs);
      if (r.error) break;
    }
    const peer = PEERS[key];
    const ours = r.error ? `fails: ${r.error}` : fixed(r.ms);
    const notes = [];
    if (peer.was !== null) notes.push(`was ${fixed(peer.was)}`);
    const covers = GINAC_COVERS[key] ? ` (${GINAC_COVERS[key]})` : '';
    const g = ginac !== undefined ? [`GiNaC here${covers}`, ginac] : peer.ginac !== null ? [`GiNaC${covers}`, peer.ginac] : null;
    for (const [name, ms] of [g, peer.fastest].filter(Boolean)) {
      notes.push(r.error ? `${name} ${fixed(ms)}` : `${name} ${fixed(ms)} (ratio ${(ms / r.ms).toFixed(2)})`);
    }
    if (key === 'cyclic5-grevlex') notes.push('Giac and SymPy finish');
    console.log(`${label.padEnd(48)} quorvane ${ours.padStart(9)}   ${notes.join(', ')}`);
    if (key.startsWith('expand-') && !r.error) expandTimes.push([Number(key.slice(7)), r.ms]);
  }
  if (expandTimes.some(([n]) => n > 10)) {
    console.log('* expand(expand(s^10)·expand(s^(N−10))) beside GiNaC\'s expand(s^N): powers above the tenth stay powers');
  }
  if (expandTimes.length > 1) {
    // The least-squares slope of log time over log N.
    const pts = expandTimes.map(([n, ms]) => [Math.log(n), Math.log(ms)]);
    const mx = pts.reduce((s, [a]) => s + a, 0) / pts.length;
    const my = pts.reduce((s, [, b]) => s + b, 0) / pts.length;
    const slope = pts.reduce((s, [a, b]) => s + (a - mx) * (b - my), 0) / pts.reduce((s, [a]) => s + (a - mx) ** 2, 0);
    console.log(`expansion grows as N^${slope.toFixed(1)} (GiNaC N^2.8, FLINT N^2.8)`);
  }
}

if (process.argv[2] === '--case') {
  const [, , prepare, repeats] = cases().find(([, k]) => k === process.argv[3]);
  console.log(JSON.stringify(measure(prepare, repeats)));
} else {
  main();
}
