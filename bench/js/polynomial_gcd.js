'use strict';
// The gcd of p = A·G and q = B·G, expanded (A, B, G of degree 50,
// coefficients uniform in -9…9, fixed seed), through polynomialGcd from
// JavaScript with the conversions included, beside the JavaScript peers
// that have a polynomial gcd. Prints each time and the ratio peer /
// Quorvane; a peer that fails or passes the budget is reported so.
const q = require('../..');

function randomPoly(next, degree) {
  const c = [];
  for (let i = 0; i <= degree; i++) c.push(next(19) - 9);
  while (c[degree] === 0) c[degree] = next(19) - 9;
  return c;
}
function multiply(a, b) {
  const out = new Array(a.length + b.length - 1).fill(0);
  a.forEach((ai, i) => b.forEach((bj, j) => { out[i + j] += ai * bj; }));
  return out;
}
const text = (c) => c.map((v, i) => `(${v})*x^${i}`).join(' + ');

let seed = 2026;
const next = (n) => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed % n;
};
const [A, B, G] = [randomPoly(next, 50), randomPoly(next, 50), randomPoly(next, 50)];
const P = text(multiply(A, G)), Q = text(multiply(B, G));

function timeIt(label, run, budgetMs = 5000) {
  try {
    run();
  } catch (e) {
    return { label, error: e.message };
  }
  let runs = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0;
  while (runs < 200 && elapsed < budgetMs) {
    run();
    runs++;
    elapsed = Number(process.hrtime.bigint() - start) / 1e6;
  }
  return { label, ms: elapsed / runs };
}

const p = q.parse(P).simplify(), qq = q.parse(Q).simplify();
const results = [timeIt('quorvane polynomialGcd', () => q.polynomialGcd(p, qq)),
  timeIt('quorvane gcd method', () => p.gcd(qq))];
try {
  const Algebrite = require('algebrite');
  results.push(timeIt('Algebrite gcd', () => Algebrite.run(`gcd(${P}, ${Q})`), 10000));
} catch (e) {
  results.push({ label: 'Algebrite gcd', error: e.message });
}
const base = results[0].ms;
for (const r of results) {
  if (r.error) console.log(`${r.label}: ${r.error}`);
  else console.log(`${r.label}: ${r.ms.toFixed(3)} ms (${(r.ms / base).toFixed(1)}x)`);
}
