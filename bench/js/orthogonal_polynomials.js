'use strict';
// The explicit orthogonal polynomials of degree 100 and 1000 and one float
// Legendre value, against SymPy's *_poly and mpmath's legendre in one run.
// The peers are skipped when python3 cannot import them.
const { spawnSync } = require('child_process');
const path = require('path');
const q = require('../..');

const FAMILIES = ['Legendre', 'Hermite', 'Laguerre', 'ChebyshevT', 'ChebyshevU'];
const y = new q.Symbol('y');

function bestMs(work, number, repeat = 3) {
  work();
  let best = Infinity;
  for (let r = 0; r < repeat; r++) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < number; i++) work();
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e6 / number);
  }
  return best;
}

const ours = {};
for (const degree of [100, 1000]) {
  for (const family of FAMILIES) {
    ours[`polynomial-${family}-${degree}`] = bestMs(() => q[family].polynomial(degree, y), degree === 100 ? 50 : 2);
  }
}
let sink = 0;
ours['evaluate-Legendre-100'] = bestMs(() => { sink += q.Legendre.evaluate(100, 0.3); }, 100000);

const peers = {};
const py = spawnSync('python3', [path.join(__dirname, '..', 'peers', 'orthogonal_sympy.py')], { encoding: 'utf8' });
if (py.status === 0) {
  for (const line of py.stdout.trim().split('\n')) {
    const [name, ms] = line.split(' ');
    peers[name] = Number(ms);
  }
} else {
  console.log('SymPy not found: skipped');
}

console.log('\northogonal polynomials (milliseconds per call; peers: SymPy *_poly, mpmath legendre)');
for (const [name, ms] of Object.entries(ours)) {
  const peer = peers[name];
  const ratio = peer === undefined ? '' : `  peer ${peer.toPrecision(3)}  ratio ${(peer / ms).toFixed(1)}x`;
  console.log(`${name.padEnd(26)} quorvane ${ms.toPrecision(3)}${ratio}`);
}
if (Number.isNaN(sink)) console.log(sink);
