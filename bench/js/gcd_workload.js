'use strict';
// The univariate gcd workload of the benchmarks: p = A·G and q = B·G,
// expanded, with A, B and G of degree 50 and coefficients uniform in -9…9
// from a fixed seed. Exports the texts of p and q (terms (c)*x^k).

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

module.exports = { P: text(multiply(A, G)), Q: text(multiply(B, G)) };
