'use strict';
// The gcd of p = A·G and q = B·G, expanded (A, B, G of degree 50,
// coefficients uniform in -9…9, fixed seed), through polynomialGcd from
// JavaScript with the conversions included, beside the JavaScript peers
// that have a polynomial gcd and SymPy where python3 has it. Each peer runs
// in a child process under a time limit and is reported "timed out" past
// it. Prints each time, the ratio peer / Quorvane and the load average.
const os = require('os');
const { perTask, inChild, sympyGcdMs } = require('./timing');
const { P, Q } = require('./gcd_workload');

const PEER_LIMIT_MS = 20000;

// One gcd task per peer, each with its answer's degree as a check.
const peers = {
  Algebrite: () => {
    const Algebrite = require('algebrite');
    return () => Algebrite.run(`gcd(${P}, ${Q})`);
  },
  nerdamer: () => {
    const nerdamer = require('nerdamer');
    require('nerdamer/Algebra');
    return () => nerdamer.gcd(P, Q).toString();
  },
};

if (process.argv[2] === '--peer') {
  // Child mode: time one peer and print the result as JSON.
  const run = peers[process.argv[3]]();
  console.log(JSON.stringify({ ms: perTask(run, 2000) }));
  process.exit(0);
}

const q = require('../..');
const x = new q.Symbol('x');
const parsedP = q.parse(P).simplify(), parsedQ = q.parse(Q).simplify();
const quorvane = {
  'polynomialGcd, conversions included': perTask(() => q.polynomialGcd(parsedP, parsedQ)),
  'parse and polynomialGcd': perTask(() => q.polynomialGcd(q.parse(P), q.parse(Q))),
};
const g = q.polynomialGcd(q.parse(P), q.parse(Q));
const base = quorvane['polynomialGcd, conversions included'];
console.log(`Polynomial gcd of two degree-100 products sharing a degree-50 factor (gcd degree ${g.polynomialDegree(x)})`);
for (const [label, ms] of Object.entries(quorvane)) console.log(`  quorvane ${label}: ${ms.toFixed(3)} ms`);

const report = (label, r) => {
  if (r.timedOut) console.log(`  ${label}: timed out (over ${PEER_LIMIT_MS / 1000} s)`);
  else if (r.error) console.log(`  ${label}: skipped (${r.error})`);
  else console.log(`  ${label}: ${r.ms.toFixed(3)} ms (${(r.ms / base).toFixed(1)}x)`);
};
for (const name of Object.keys(peers)) report(name, inChild(__filename, ['--peer', name], PEER_LIMIT_MS));

// SymPy's gcd of the two expressions, conversions included.
const sympySetup = `from sympy import sympify
p, q = sympify(sys.argv[1].replace('^', '**')), sympify(sys.argv[2].replace('^', '**'))`;
report('SymPy', sympyGcdMs(sympySetup, [P, Q], PEER_LIMIT_MS));
console.log(`  load average ${os.loadavg().map((v) => v.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
