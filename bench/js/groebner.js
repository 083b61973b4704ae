'use strict';
// Gröbner bases through groebnerBasis against SymPy on cyclic-4, katsura-4
// (grevlex and lex), cyclic-5 and katsura-5 (grevlex), in one run, with
// Giac's figure where one was measured on this machine. A system that ends
// at one of the computation's bounds prints the error in place of a time.
// SymPy is skipped when python3 cannot import it.
const path = require('path');
const q = require('../..');
const { bestMs, sympyTimes } = require('./timing');

function cyclic(n, names) {
  const gens = [];
  for (let d = 1; d < n; d++) {
    const terms = [];
    for (let s = 0; s < n; s++) terms.push(Array.from({ length: d }, (_, k) => names[(s + k) % n]).join('*'));
    gens.push(terms.join(' + '));
  }
  gens.push(`${names.join('*')} - 1`);
  return gens.map(q.parse);
}

// Katsura-n over u0 … un: the linear equation first, then the quadratic
// ones for m = 0 … n-1.
function katsura(n) {
  const u = (k) => `u${Math.abs(k)}`;
  const linear = [u(0)];
  for (let l = 1; l <= n; l++) linear.push(`2*${u(l)}`);
  const gens = [`${linear.join(' + ')} - 1`];
  for (let m = 0; m < n; m++) {
    const terms = [];
    for (let l = -n; l <= n; l++) if (Math.abs(m - l) <= n) terms.push(`${u(l)}*${u(m - l)}`);
    gens.push(`${terms.join(' + ')} - ${u(m)}`);
  }
  return gens.map(q.parse);
}

const names = (prefix, n) => Array.from({ length: n }, (_, i) => `${prefix}${i}`);
const cases = [
  ['cyclic4-grevlex', cyclic(4, ['x', 'y', 'z', 't']), ['x', 'y', 'z', 't'], 'grevlex', 20],
  ['cyclic4-lex', cyclic(4, ['x', 'y', 'z', 't']), ['x', 'y', 'z', 't'], 'lex', 20],
  ['katsura4-grevlex', katsura(4), names('u', 5), 'grevlex', 5],
  ['katsura4-lex', katsura(4), names('u', 5), 'lex', 1],
  ['cyclic5-grevlex', cyclic(5, names('x', 5)), names('x', 5), 'grevlex', 1],
  ['katsura5-grevlex', katsura(5), names('u', 6), 'grevlex', 1],
];
// Giac gbasis on the same inputs, measured beside the figures of this file.
const GIAC = { 'cyclic4-grevlex': 3.8, 'cyclic4-lex': 3.9, 'katsura4-grevlex': 27.7, 'katsura4-lex': 53 };

const sympy = sympyTimes(path.join(__dirname, '..', 'peers', 'groebner_sympy.py'));
console.log('\nGröbner bases (milliseconds per call)');
for (const [name, gens, vars, order, number] of cases) {
  let ours;
  try {
    ours = bestMs(() => q.groebnerBasis(gens, vars, order), number).toFixed(2);
  } catch (err) {
    ours = `stops: ${err.message}`;
  }
  const peers = [];
  if (GIAC[name] !== undefined) peers.push(`giac ${GIAC[name].toFixed(2)}`);
  if (sympy[name] !== undefined) peers.push(`sympy ${sympy[name].toFixed(2)}`);
  console.log(`${name.padEnd(18)} quorvane ${ours}${peers.length ? `  ${peers.join('  ')}` : ''}`);
}
