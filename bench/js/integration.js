'use strict';
// Integration through the dispatcher (Expression.integrate) beside the
// peers: x·eˣ, sin(x)², x·cos(x²), x·sin(3x + 1), Σₖ k·xᵏ + sin(k·x)
// at 100 and 1,000 terms, and the rational functions 1/(x² + 1),
// 1/(x(x² + 1)²), (x⁴ + 3x² + 2x + 7)/((x − 1)²(x² + 2x + 5)) and
// 1/(x³ − 1). SymPy runs where python3 has it; nerdamer and
// Algebrite run in child processes under a time limit, reported "timed
// out" past it. Prints milliseconds per call and the ratio peer / Quorvane.
const path = require('path');
const { perTask, inChild, sympyTimes } = require('./timing');

const PEER_LIMIT_MS = 10000;

const sum = (n) => Array.from({ length: n }, (_, i) => `${i + 1}*x^${i + 1} + sin(${i + 1}*x)`).join(' + ');
const cases = {
  'x*exp(x)': 'x*exp(x)',
  'sin(x)^2': 'sin(x)^2',
  'x*cos(x^2)': 'x*cos(x^2)',
  'x*sin(3x+1)': 'x*sin(3*x + 1)',
  'sum_100': sum(100),
  'sum_1000': sum(1000),
  'arctangent': '1/(x^2 + 1)',
  'squared_quadratic': '1/(x*(x^2 + 1)^2)',
  'mixed_factors': '(x^4 + 3*x^2 + 2*x + 7)/((x - 1)^2*(x^2 + 2*x + 5))',
  'cube_minus_one': '1/(x^3 - 1)',
};
// Peers run the cases up to 100 terms.
const peerCases = Object.keys(cases).filter((name) => name !== 'sum_1000');

const peers = {
  nerdamer: () => {
    const nerdamer = require('nerdamer');
    require('nerdamer/Calculus');
    return (text) => () => nerdamer.integrate(text, 'x').toString();
  },
  Algebrite: () => {
    const Algebrite = require('algebrite');
    return (text) => () => Algebrite.run(`integral(${text}, x)`);
  },
};

if (process.argv[2] === '--peer') {
  // Child mode: time one peer on one case and print the result as JSON.
  const run = peers[process.argv[3]]()(cases[process.argv[4]]);
  console.log(JSON.stringify({ ms: perTask(run, 2000) }));
  process.exit(0);
}

const q = require('../..');
const x = new q.Symbol('x');
const ours = {};
for (const [name, text] of Object.entries(cases)) {
  const e = q.parse(text);
  ours[name] = perTask(() => e.integrate(x, 0), 1000);
}
const sympy = sympyTimes(path.join(__dirname, '..', 'peers', 'integration_sympy.py'),
  peerCases.map((name) => `${name}=${cases[name]}`), 300000);

console.log('\nIntegration through the dispatcher (milliseconds per call)');
for (const [name, ms] of Object.entries(ours)) {
  const columns = [`quorvane ${ms.toFixed(4)}`];
  if (sympy[name] !== undefined) columns.push(`sympy ${sympy[name].toFixed(2)} (${(sympy[name] / ms).toFixed(0)}x)`);
  if (peerCases.includes(name)) {
    for (const peer of Object.keys(peers)) {
      const r = inChild(__filename, ['--peer', peer, name], PEER_LIMIT_MS);
      if (r.timedOut) columns.push(`${peer} timed out`);
      else if (r.error) columns.push(`${peer} failed`);
      else columns.push(`${peer} ${r.ms.toFixed(2)} (${(r.ms / ms).toFixed(0)}x)`);
    }
  }
  console.log(`${name.padEnd(18)} ${columns.join('  ')}`);
}
console.log(`growth from 100 to 1000 terms: ${(ours['sum_1000'] / ours['sum_100']).toFixed(1)}x`);
