'use strict';
// Gröbner bases through groebnerBasis against SymPy and Giac's gbasis (on
// one thread) on cyclic-4, katsura-4 (grevlex and lex), cyclic-5,
// katsura-5, katsura-6 and cyclic-6 (grevlex), all in one run. Each figure
// is the best over rounds of a synchronous loop of calls, on every side;
// the ratio is Quorvane's time over Giac's. A system that ends at one of
// the computation's bounds prints the error in place of a time. SymPy is
// skipped when python3 cannot import it, Giac (bench/peers/giac_calls.cpp)
// when libgiac-dev is not installed (apt-get install libgiac-dev).
const path = require('path');
const q = require('../..');
const { bestMs, sympyTimes, peerTimes, giacCalls } = require('./timing');
const { katsura, cyclic, giacGroebnerArguments } = require('./standard_systems');

const cases = [
  ['cyclic4-grevlex', cyclic(4), 'grevlex', 20],
  ['cyclic4-lex', cyclic(4), 'lex', 20],
  ['katsura4-grevlex', katsura(4), 'grevlex', 20],
  ['katsura4-lex', katsura(4), 'lex', 1],
  ['cyclic5-grevlex', cyclic(5), 'grevlex', 20],
  ['katsura5-grevlex', katsura(5), 'grevlex', 5],
  ['katsura6-grevlex', katsura(6), 'grevlex', 1],
  ['cyclic6-grevlex', cyclic(6), 'grevlex', 1],
];
const sympy = sympyTimes(path.join(__dirname, '..', 'peers', 'groebner_sympy.py'));
const giac = peerTimes('giac_calls', [], 600000, giacCalls(cases.map(([name, system, order, number]) =>
  [name, number, 'gbasis', giacGroebnerArguments(system, order)])));
const load = require('os').loadavg()[0].toFixed(1);
console.log(`\nGröbner bases (milliseconds per call, synchronous loops; load average ${load})`);
for (const [name, { polynomials, variables }, order, number] of cases) {
  let ours, ms;
  try {
    ms = bestMs(() => q.groebnerBasis(polynomials, variables, order), number);
    ours = ms.toFixed(2);
  } catch (err) {
    ours = `stops: ${err.message}`;
  }
  const peers = [];
  if (giac[name] !== undefined) {
    peers.push(`giac ${giac[name].toFixed(2)}${ms === undefined ? '' : ` (ratio ${(ms / giac[name]).toFixed(2)})`}`);
  }
  if (sympy[name] !== undefined) peers.push(`sympy ${sympy[name].toFixed(2)}`);
  console.log(`${name.padEnd(18)} quorvane ${ours}${peers.length ? `  ${peers.join('  ')}` : ''}`);
}
