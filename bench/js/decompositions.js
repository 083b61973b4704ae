'use strict';
// LU and QR of float matrices through the symbolic `Matrix` class (its
// number arithmetic: a Doolittle elimination and a modified Gram–Schmidt
// in doubles, with the factors written back as matrices of Floats) beside
// the dense `NumericMatrix` (whose determinant is one LU with partial
// pivoting and a product) and mathjs (lup, qr), on the same random 10 × 10,
// 40 × 40 and 100 × 100 matrices, in one run.
const q = require('../..');
const { bestMs } = require('./timing');
const { randomGrid } = require('./random_grid');
const math = require('mathjs');

console.log('\nLU and QR of float matrices (milliseconds per call)');
console.log(`${'size'.padEnd(10)}${['Matrix LU', 'Matrix QR', 'NumericMatrix det', 'mathjs lup', 'mathjs qr']
  .map((h) => h.padStart(19)).join('')}`);
for (const n of [10, 40, 100]) {
  const grid = randomGrid(n, n);
  const numeric = q.NumericMatrix.fromFlat(n, n, grid.flat());
  const matrix = numeric.toMatrix();
  const calls = n === 100 ? 20 : 200;
  const figures = [
    bestMs(() => matrix.luDecomposition(), calls),
    bestMs(() => matrix.qrDecomposition(), calls),
    bestMs(() => numeric.determinant(), calls),
    bestMs(() => math.lup(grid), calls / 10),
    bestMs(() => math.qr(grid), calls / 10),
  ];
  console.log(`${`${n} × ${n}`.padEnd(10)}${figures.map((ms) => ms.toFixed(3).padStart(19)).join('')}`);
}
