'use strict';
// The univariate gcd workload of the benchmarks: p = A·G and q = B·G,
// expanded, with A, B and G of degree 50 and coefficients uniform in -9…9
// from a fixed seed. Exports the texts of p and q (terms (c)*x^k), and the
// same workload at any degree for the growth of the cost.

function randomPoly(next, degree) {
  const c = [];
  for (let i = 0; i <= degree; i++) c.push(next(19) - 9);
  while (c[degree] === 0) c[degree] = next(19) - 9;
  return c;
}
function multiply(a, b) {
  const out = new Array(a.length + b.length - 1).fill(typeof a[0] === 'bigint' ? 0n : 0);
  a.forEach((ai, i) => b.forEach((bj, j) => { out[i + j] += ai * bj; }));
  return out;
}
const text = (c) => c.map((v, i) => `(${v})*x^${i}`).join(' + ');

// A fixed-seed generator of whole numbers below n.
function generator(seed) {
  let s = seed;
  return (n) => {
    s = (s * 1103515245 + 12345) % 2147483648;
    return s % n;
  };
}

// The texts of p = A·G and q = B·G with A, B and G of the given degree,
// their coefficients uniform in -9…9 from the seed (BigInt products, exact
// at any degree).
function gcdWorkload(degree, seed) {
  const next = generator(seed);
  const [A, B, G] = [0, 1, 2].map(() => randomPoly(next, degree).map(BigInt));
  return { P: text(multiply(A, G)), Q: text(multiply(B, G)) };
}

const next = generator(2026);
const [A, B, G] = [randomPoly(next, 50), randomPoly(next, 50), randomPoly(next, 50)];

module.exports = { P: text(multiply(A, G)), Q: text(multiply(B, G)), gcdWorkload };
