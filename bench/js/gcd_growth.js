'use strict';
// How the cost of the gcd in one variable grows with the degree: the gcd
// of p = A·G and q = B·G, expanded, with A, B and G of degree n/2
// (coefficients uniform in -9…9, a fixed seed per degree), for n from 100
// to 10,000, through polynomialGcd on parsed operands. Giac
// (bench/peers/giac_calls.cpp, one thread, `gcd` of the two expressions)
// and PARI (`gcd` in gp, the operands defined before the timing) run the
// same gcds in rounds that alternate with Quorvane's, each side's figure
// its least over the rounds. Prints each figure with the ratio to the best
// peer, and each side's exponent: the slope of log time over log n from
// 100 to 800 and from 100 to 10,000, with the load average.
const os = require('os');
const { bestMs, inChild, buildPeer, runPeer, giacCalls, growth } = require('./timing');
const { findGp, gpCallMs } = require('./pari_calls');
const { gcdWorkload } = require('./gcd_workload');

const DEGREES = [100, 200, 400, 800, 1600, 3200, 6400, 10000];
const ALTERNATIONS = 3;
const LIMIT_MS = 5 * 60 * 1000;
// Calls per round: fewer as the degree grows; gp's clock counts whole
// milliseconds, so its rounds are longer.
const calls = (n) => Math.max(1, Math.round(20000 / n));
const gpCalls = (n) => Math.max(2, Math.round(200000 / n));
// PARI's remainder sequences grow with the square of the degree: one round
// a run from degree 3,200 keeps its figure within the time limit.
const gpRounds = (n) => (n >= 3200 ? 1 : 5);

const workload = (n) => gcdWorkload(n / 2, 1000 + n);

if (process.argv[2] === '--case') {
  const n = Number(process.argv[3]);
  const q = require('../..');
  const { P, Q } = workload(n);
  const p = q.parse(P), r = q.parse(Q);
  const degree = q.polynomialGcd(p, r).polynomialDegree(new q.Symbol('x'));
  if (degree !== n / 2) throw new Error(`gcd of degree ${degree}, not ${n / 2}`);
  console.log(JSON.stringify({ ms: bestMs(() => q.polynomialGcd(p, r), calls(n), 5) }));
  process.exit(0);
}

function main() {
  const giac = buildPeer('giac_calls');
  const gp = findGp();
  const sides = { Quorvane: [], Giac: [], PARI: [] };
  console.log(`\nGrowth of the gcd in one variable (milliseconds; load average ${os.loadavg()[0].toFixed(1)})`);
  for (const n of DEGREES) {
    const { P, Q } = workload(n);
    const best = {};
    const keep = (side, ms) => {
      if (ms !== undefined && Number.isFinite(ms)) best[side] = Math.min(best[side] ?? Infinity, ms);
    };
    for (let round = 0; round < ALTERNATIONS; round++) {
      const ours = inChild(__filename, ['--case', String(n)], LIMIT_MS);
      if (ours.error || ours.timedOut) {
        console.log(`degree ${n}: quorvane fails: ${ours.error || 'timed out'}`);
        break;
      }
      keep('Quorvane', ours.ms);
      if (giac) keep('Giac', runPeer(giac, [], LIMIT_MS, giacCalls([[`gcd-${n}`, calls(n), 'gcd', `${P}, ${Q}`]]))[`gcd-${n}`]);
      if (gp) keep('PARI', gpCallMs(gp, 'gcd(pol1, pol2)', gpCalls(n), gpRounds(n), LIMIT_MS,
        `default(parisizemax, 2^30);\npol1=${P};\npol2=${Q};`));
    }
    if (best.Quorvane === undefined) continue;
    const peers = Object.entries(best).filter(([side]) => side !== 'Quorvane');
    const top = peers.reduce((m, [, ms]) => Math.min(m, ms), Infinity);
    const notes = peers.map(([side, ms]) => `${side} ${ms.toFixed(3)}`).join(', ');
    const ratio = Number.isFinite(top) ? ` (ratio to the best peer ${(best.Quorvane / top).toFixed(2)})` : '';
    console.log(`degree ${String(n).padStart(5)}: quorvane ${best.Quorvane.toFixed(3)}${ratio}   ${notes}`);
    for (const [side, ms] of Object.entries(best)) sides[side].push([n, ms]);
  }
  for (const [side, points] of Object.entries(sides)) {
    const low = points.filter(([n]) => n <= 800);
    if (low.length < 2) continue;
    console.log(`${side}: exponent ${growth(low).toFixed(2)} from 100 to 800, ${growth(points).toFixed(2)} from 100 to ${points[points.length - 1][0]}`);
  }
}

main();
