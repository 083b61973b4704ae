'use strict';
// Products and whole powers of exact number matrices are worked out
// exactly: each Float entry is the nearest double of the exact entry,
// checked against products of BigInts made here.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, throwsWith } = require('./helpers');
const { dense } = require('./dense_matrix');

const big = (v) => q.parse(v.toString());

function bigProduct(a, b) {
  return a.map((row) => b[0].map((_, j) => row.reduce((s, v, k) => s + v * b[k][j], 0n)));
}

// Integers of up to `bits` bits with either sign, from a fixed seed.
function seededIntegers(count, bits, seed) {
  let s = BigInt(seed);
  const out = [];
  for (let k = 0; k < count; k++) {
    s = (s * 6364136223846793005n + 1442695040888963407n) & ((1n << 64n) - 1n);
    const magnitude = (s >> 3n) % (1n << BigInt(bits));
    out.push(s & 1n ? -magnitude : magnitude);
  }
  return out;
}

function entryValue(m, i, j) {
  const e = m.getElement(i, j);
  return e.evaluateToF64();
}

test('products of integer matrices past 2^26 are the nearest doubles of the exact products', () => {
  const b = dense([['3037000499', '3037000500'], ['-3037000499', '1']]);
  assert.equal(b.multiply(b).getElement(0, 0).evaluateToF64(), -3037000499);
  for (const [n, bits, seed] of [[2, 32, 1], [3, 40, 2], [5, 62, 3], [8, 100, 4], [4, 200, 5]]) {
    const rows = (s) => {
      const v = seededIntegers(n * n, bits, s);
      return Array.from({ length: n }, (_, i) => v.slice(i * n, i * n + n));
    };
    const a = rows(seed), c = rows(seed + 100);
    const product = dense(a.map((r) => r.map(big))).multiply(dense(c.map((r) => r.map(big))));
    const exact = bigProduct(a, c);
    for (let i = 0; i < n; i++)
      for (let j = 0; j < n; j++) assert.equal(entryValue(product, i, j), Number(exact[i][j]), `${n}x${n} ${bits} bits (${i}, ${j})`);
  }
});

test('whole powers of integer matrices are exact before rounding', () => {
  const text = [['-37607694', '-1540769650', '-71200855', '-6163470365', '384185925'],
    ['-175049690', '-7171686471', '-331413142', '-28688568971', '1788236932'],
    ['21482420', '880126676', '40671650', '3520730543', '-219456723'],
    ['35712540', '1463123022', '67612833', '5852864037', '-364825011'],
    ['-128799200', '-5276821362', '-243849283', '-21108626612', '1315758484']];
  const a = dense(text);
  const rows = text.map((r) => r.map(BigInt));
  let power = rows;
  for (let k = 2; k <= 7; k++) {
    power = bigProduct(power, rows);
    for (const method of ['matrixPowerEigen', 'matrixPowerSpecial']) {
      const found = a[method](k);
      for (let i = 0; i < 5; i++)
        for (let j = 0; j < 5; j++) assert.equal(entryValue(found, i, j), Number(power[i][j]), `${method}(${k}) (${i}, ${j})`);
    }
  }
  assert.equal(a.matrixPowerEigen(3).getElement(1, 3).evaluateToF64(), -287844350162);
  // The inverse of [[2, 1], [1, 1]] is [[1, −1], [−1, 2]]; its cube exactly.
  const cube = dense([[2, 1], [1, 1]]).matrixPowerEigen(-3);
  assert.deepEqual([0, 1].flatMap((i) => [0, 1].map((j) => entryValue(cube, i, j))), [5, -8, -8, 13]);
  assert.equal(dense([[1, 2], [2, 4]]).matrixPowerEigen(-1), null);
});

test('exact products refuse beyond their work bound', () => {
  // 24 × 24 entries of 40,000 bits: 24³ · 626² limb products, past 2^27.
  const wide = q.parse('2^40000 + 1');
  const m = dense(Array.from({ length: 24 }, () => new Array(24).fill(wide)));
  throwsWith(() => m.multiply(m), 'GenericFailure', /Matrix too large/);
  assert.equal(m.matrixPowerEigen(2), null);
});

// A random unimodular integer matrix (a unit lower times a unit upper
// triangular one, rows permuted), so that its inverse powers are integer
// matrices that the doubles hold exactly.
function unimodular(n, seed) {
  const v = seededIntegers(2 * n * n + n, 2, seed).map((x) => x % 3n);
  const lower = Array.from({ length: n }, (_, i) => Array.from({ length: n }, (_, j) => (i === j ? 1n : j < i ? v[i * n + j] : 0n)));
  const upper = Array.from({ length: n }, (_, i) => Array.from({ length: n }, (_, j) => (i === j ? 1n : j > i ? v[n * n + i * n + j] : 0n)));
  const product = bigProduct(lower, upper);
  const shift = Number((v[2 * n * n] < 0n ? -v[2 * n * n] : v[2 * n * n]) % BigInt(n));
  return product.map((_, i) => product[(i + shift) % n]);
}

test('a negative power of an exact matrix times the positive power is the identity, exactly', () => {
  for (let round = 0; round < 24; round++) {
    const n = 2 + (round % 6);
    const k = 1 + (round % 3);
    const a = unimodular(n, 900 + round);
    let power = a;
    for (let j = 1; j < k; j++) power = bigProduct(power, a);
    const inverse = dense(a.map((r) => r.map(big))).matrixPowerEigen(-k);
    assert.ok(inverse, `${n}×${n} to the power ${-k}`);
    const entries = a.map((_, i) => a.map((__, j) => {
      const v = entryValue(inverse, i, j);
      assert.ok(Number.isSafeInteger(v), `${n}×${n} to the power ${-k}: (${i}, ${j}) is ${v}`);
      return BigInt(v);
    }));
    const identity = bigProduct(entries, power);
    for (let i = 0; i < n; i++)
      for (let j = 0; j < n; j++) assert.equal(identity[i][j], i === j ? 1n : 0n, `${n}×${n}, k = ${k}, (${i}, ${j})`);
  }
});

test('an exact product entry the doubles would lose keeps the exact entries', () => {
  const huge = big(10n ** 200n);
  const m = dense([[huge, 0], [0, 1]]);
  const square = m.multiply(m);
  assert.ok(square.getElement(0, 0).equals(big(10n ** 400n)));
  assert.ok(square.getElement(1, 1).equals(E.integer(1)));
});

test('a well-conditioned matrix of small floats is not singular for the left division', () => {
  const solver = new q.MatrixEquationSolver();
  const ones = (n) => q.NumericMatrix.fromFlat(n, 1, new Array(n).fill(1)).toExpression();
  const scalar = solver.solveLeftDivision(q.NumericMatrix.identity(3).scalarMul(1e-4).toExpression(), ones(3));
  assert.deepEqual(scalar.matrixDimensions(), [3, 1]);
  // The elements are the numbers the doubles give (1 / 1e-4 is 10000), as
  // they are from a diagonal of Floats; a reciprocal that the 1e-10 rule
  // would count as zero stands as the power, with its value.
  const solved = q.NumericMatrix.tryFromExpression(scalar);
  assert.ok(solved, scalar.format());
  for (let i = 0; i < 3; i++) assert.equal(solved.get(i, 0), 1 / 1e-4);
  const diagonal = q.Matrix.diagonal([E.float(1e-4), E.float(-2.5), E.float(1e20)]).inverse();
  assert.equal(diagonal.getElement(0, 0).format(), '10000');
  assert.equal(diagonal.getElement(1, 1).format(), '-0.4');
  assert.equal(diagonal.getElement(2, 2).evaluateToF64(), 1e-20);
  // [[1e-4, 1e-4], [0, 2e-4]] x = (1, 1): x = (5000, 5000).
  const x = q.NumericMatrix.tryFromExpression(
    solver.solveLeftDivision(q.NumericMatrix.fromFlat(2, 2, [1e-4, 1e-4, 0, 2e-4]).toExpression(), ones(2)));
  assert.ok(Math.abs(x.get(0, 0) - 5000) < 1e-9 && Math.abs(x.get(1, 0) - 5000) < 1e-9);
  const singular = q.NumericMatrix.fromFlat(2, 2, [1e-4, 2e-4, 2e-4, 4e-4]).toExpression();
  assert.throws(() => solver.solveLeftDivision(singular, ones(2)), /Cannot invert singular matrix/);
});

test('the float rules the README states: the NumericMatrix pivot bound and the two 2 × 2 determinants', () => {
  throwsWith(() => q.NumericMatrix.fromFlat(2, 2, [1.5e-10, 1e-10, 1e-10, 1.5e-10]).inverse(), 'GenericFailure',
    /Matrix is singular or nearly singular/);
  const near = q.NumericMatrix.fromFlat(2, 2, [1, 2, 2, 4.000000000000001]);
  assert.equal(near.determinant(), 8.881784197001252e-16);
  assert.equal(near.toMatrix().determinant().evaluateToF64(), 0);
});
