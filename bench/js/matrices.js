'use strict';
// Quorvane's numeric and exact matrix work against mathjs and SymPy on the
// same inputs, in one run: the determinant of a 100 × 100 float matrix
// (mathjs lup), its eigenvalues (mathjs eigs), its singular values (no peer
// here has them) and the characteristic polynomial of a 10 × 10 integer
// matrix (SymPy, skipped when python3 cannot import it).
const { spawnSync } = require('child_process');
const q = require('../..');
const { bestMs } = require('./timing');
const { randomGrid } = require('./random_grid');
const math = require('mathjs');

const floats = randomGrid(100, 1);
const integers = randomGrid(10, 2).map((row) => row.map((v) => Math.round(9 * v)));
const numeric = q.NumericMatrix.fromFlat(100, 100, floats.flat());
const symbolic = numeric.toMatrix();
// An exact integer matrix: upper triangle plus strictly lower triangle.
const int = (v) => q.Expression.integer(v);
const upper = [], lower = [];
for (let i = 0; i < 10; i++) for (let j = i; j < 10; j++) upper.push(int(integers[i][j]));
for (let i = 0; i < 10; i++) for (let j = 0; j <= i; j++) lower.push(int(i === j ? 0 : integers[i][j]));
const exact = q.Matrix.upperTriangular(10, upper).add(q.Matrix.lowerTriangular(10, lower));

// mathjs eigs does not converge on every non-symmetric matrix; A + Aᵀ is
// timed as well.
const symmetricGrid = floats.map((row, i) => row.map((v, j) => v + floats[j][i]));
const symmetric = q.NumericMatrix.fromFlat(100, 100, symmetricGrid.flat()).toMatrix();

const rows = [
  ['determinant 100 × 100', bestMs(() => numeric.determinant(), 20), ['mathjs lup', () => bestMs(() => math.lup(floats), 3)]],
  ['eigenvalues 100 × 100', bestMs(() => symbolic.eigenvalues(), 3), ['mathjs eigs', () => bestMs(() => math.eigs(floats), 1)]],
  ['eigenvalues, symmetric', bestMs(() => symmetric.eigenvalues(), 3),
    ['mathjs eigs', () => bestMs(() => math.eigs(symmetricGrid), 1)]],
  ['svd 100 × 100', bestMs(() => symbolic.svdDecomposition(), 3), null],
];

const sympyScript = `
import time, sympy
rows = ${JSON.stringify(integers)}
m = sympy.Matrix(rows)
best = float('inf')
for _ in range(3):
    t = time.perf_counter(); m.charpoly(); best = min(best, time.perf_counter() - t)
print(best * 1000)
`;
const py = spawnSync('python3', ['-c', sympyScript], { encoding: 'utf8' });
rows.push([
  'charpoly 10 × 10 integers',
  bestMs(() => exact.characteristicPolynomial(), 5),
  py.status === 0 ? ['sympy charpoly', () => Number(py.stdout.trim())] : null,
]);

console.log('\nmatrices (milliseconds per call)');
for (const [name, ours, peer] of rows) {
  let note = '';
  if (peer) {
    try {
      const ms = peer[1]();
      note = `  ${peer[0]} ${ms.toFixed(2)}  ratio ${(ms / ours).toFixed(1)}x`;
    } catch (err) {
      note = `  ${peer[0]} failed: ${err.message.split('.')[0]}`;
    }
  } else if (name.startsWith('charpoly')) {
    note = '  SymPy not found: skipped';
  }
  console.log(`${name.padEnd(28)} quorvane ${ours.toFixed(3)}${note}`);
}
