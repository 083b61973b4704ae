'use strict';
// Matrix functions of exact number matrices are right to 1e-12 of the
// largest entry of the result, or refused. The expected values come from
// computations written here in BigInt arithmetic: the exponential by
// scaling and squaring of its Taylor series in fixed point, square roots
// and logarithms by their defining property on the exact values of the
// Floats returned.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E } = require('./helpers');
const { dense } = require('./dense_matrix');

// ---- Exact and fixed-point matrices of BigInts

const FRACTION = 1600n;  // bits after the point
const ONE = 1n << FRACTION;
const abs = (v) => (v < 0n ? -v : v);

function multiplyFixed(a, b) {
  const n = a.length;
  return a.map((row) => Array.from({ length: n }, (_, j) => row.reduce((s, v, k) => s + v * b[k][j], 0n) >> FRACTION));
}

const fixedToNumber = (v) => Number(v >> (FRACTION - 200n)) / 2 ** 200;

function bigProduct(a, b) {
  return a.map((row) => b[0].map((_, j) => row.reduce((s, v, k) => s + v * b[k][j], 0n)));
}

// The exact value of a double: [numerator, denominator] of BigInts.
function exactDouble(x) {
  if (x === 0) return [0n, 1n];
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, x);
  const bits = view.getBigUint64(0);
  const exponent = Number((bits >> 52n) & 0x7ffn);
  let mantissa = bits & ((1n << 52n) - 1n);
  mantissa = exponent === 0 ? mantissa : mantissa | (1n << 52n);
  const shift = (exponent === 0 ? 1 : exponent) - 1075;
  const signed = x < 0 ? -mantissa : mantissa;
  return shift >= 0 ? [signed << BigInt(shift), 1n] : [signed, 1n << BigInt(-shift)];
}

// Elements of a matrix that are real Floats (or exact numbers), as numbers.
function realEntries(m) {
  const [r, c] = m.dimensions();
  return Array.from({ length: r }, (_, i) => Array.from({ length: c }, (_, j) => m.getElement(i, j).evaluateToF64()));
}

// ---- Matrices

// A unimodular integer matrix of growing entries (so that its inverse is
// an integer matrix too): a product of elementary row operations.
function unimodular(n, rng, steps, reach) {
  const s = Array.from({ length: n }, (_, i) => Array.from({ length: n }, (_, j) => (i === j ? 1n : 0n)));
  for (let k = 0; k < steps; k++) {
    const i = Math.floor(rng() * n);
    let j = Math.floor(rng() * (n - 1));
    if (j >= i) j++;
    const factor = BigInt(Math.floor(rng() * (2 * reach + 1)) - reach);
    for (let c = 0; c < n; c++) s[i][c] += factor * s[j][c];
  }
  return s;
}

function inverseOfUnimodular(s) {
  // Gauss–Jordan over the rationals, whose pivots here multiply to ±1.
  const n = s.length;
  const a = s.map((row, i) => [...row.map((v) => [v, 1n]), ...Array.from({ length: n }, (_, j) => [i === j ? 1n : 0n, 1n])]);
  const gcd = (x, y) => { x = abs(x); y = abs(y); while (y) [x, y] = [y, x % y]; return x; };
  const norm = ([p, d]) => { if (d < 0n) { p = -p; d = -d; } const g = gcd(p, d) || 1n; return [p / g, d / g]; };
  const sub = ([p, d], [r, e]) => norm([p * e - r * d, d * e]);
  const mul = ([p, d], [r, e]) => norm([p * r, d * e]);
  const div = ([p, d], [r, e]) => norm([p * e, d * r]);
  for (let c = 0; c < n; c++) {
    const pivot = a.findIndex((row, i) => i >= c && row[c][0] !== 0n);
    [a[c], a[pivot]] = [a[pivot], a[c]];
    const p = a[c][c];
    a[c] = a[c].map((v) => div(v, p));
    for (let i = 0; i < n; i++) if (i !== c && a[i][c][0] !== 0n) { const f = a[i][c]; a[i] = a[i].map((v, j) => sub(v, mul(f, a[c][j]))); }
  }
  return a.map((row) => row.slice(n).map(([p, d]) => { assert.equal(d, 1n); return p; }));
}

function mulberry(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = Math.imul(s ^ (s >>> 15), s | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
}

const toMatrix = (rows) => dense(rows.map((r) => r.map((v) => q.parse(v.toString()))));

// Every entry within `tolerance` (1e-12) of the largest expected entry.
function assertClose(found, expected, what, tolerance = 1e-12) {
  const largest = Math.max(...expected.flat().map(Math.abs));
  found.forEach((row, i) => row.forEach((v, j) =>
    assert.ok(Math.abs(v - expected[i][j]) <= tolerance * largest, `${what} (${i}, ${j}): ${v} against ${expected[i][j]}`)));
}

// The exact values of a matrix of doubles as integers over one
// denominator: [rows, denominator].
function overCommonDenominator(entries) {
  const exact = entries.map((r) => r.map(exactDouble));
  const denominator = exact.flat().reduce((d, [, e]) => (e > d ? e : d), 1n);
  return [exact.map((r) => r.map(([p, e]) => p * (denominator / e))), denominator];
}

// ---- Tests

test('companion matrices of (t − 1)^k moved off the repeated root are diagonalizable, with a right exponential', () => {
  const binomial = (k, i) => { let c = 1n; for (let t = 0n; t < BigInt(i); t++) c = (c * (BigInt(k) - t)) / (t + 1n); return c; };
  for (const k of [3, 4, 6]) {
    for (const digits of [18, 20, 40]) {
      // The last column holds −c₀ … −c₋₁ of (t − 1)^k, its first entry times
      // 1 − 10^-digits.
      const column = Array.from({ length: k }, (_, i) => -binomial(k, i) * (BigInt((k - i) % 2) ? -1n : 1n));
      const scale = 10n ** BigInt(digits);
      const text = Array.from({ length: k }, (_, i) => Array.from({ length: k }, (_, j) => {
        if (j < k - 1) return i === j + 1 ? '1' : '0';
        return i === 0 ? `${column[0]}*(1 - 1/10^${digits})` : column[i].toString();
      }));
      const m = dense(text);
      const what = `(t − 1)^${k}, 10^-${digits}`;
      assert.equal(m.eigenvalues().length, k, what);
      assert.equal(m.isDiagonalizable(), true, what);
      assert.notEqual(m.eigenDecomposition(), null, what);
      // exp of the integer matrix scale·A is not what is asked: the
      // reference takes A = C/scale through the Taylor series of exact
      // rationals, as C/scale's first column entry.
      const rows = text.map((row, i) => row.map((v, j) => (j === k - 1 && i === 0 ? column[0] * (scale - 1n) : BigInt(v) * scale)));
      const expected = exponentialOfScaled(rows, scale);
      const found = m.matrixExponential();
      assert.notEqual(found, null, what);
      assertClose(realEntries(found), expected, what);
    }
  }
});

// exp(R/d) for an integer matrix R and a positive integer d.
function exponentialOfScaled(rows, d) {
  const n = rows.length;
  let s = 1n;
  const norm = rows.reduce((m, row) => { const t = row.reduce((a, v) => a + abs(v), 0n); return t > m ? t : m; }, 0n);
  while ((norm << 1n) >= d << s) s++;
  const b = rows.map((row) => row.map((v) => (v << FRACTION) / (d << s)));
  const identity = Array.from({ length: n }, (_, i) => Array.from({ length: n }, (_, j) => (i === j ? ONE : 0n)));
  let sum = identity.map((r) => r.slice()), term = identity;
  for (let k = 1n; k <= 80n; k++) {
    term = multiplyFixed(term, b).map((r) => r.map((v) => v / k));
    sum = sum.map((r, i) => r.map((v, j) => v + term[i][j]));
  }
  for (let k = 0n; k < s; k++) sum = multiplyFixed(sum, sum);
  return sum.map((r) => r.map(fixedToNumber));
}

const ISSUE_MATRIX = [['-37607694', '-1540769650', '-71200855', '-6163470365', '384185925'],
  ['-175049690', '-7171686471', '-331413142', '-28688568971', '1788236932'],
  ['21482420', '880126676', '40671650', '3520730543', '-219456723'],
  ['35712540', '1463123022', '67612833', '5852864037', '-364825011'],
  ['-128799200', '-5276821362', '-243849283', '-21108626612', '1315758484']];

test('the exponential of an ill-conditioned similarity transform is right in every entry', () => {
  const rows = ISSUE_MATRIX.map((r) => r.map(BigInt));
  const found = realEntries(dense(ISSUE_MATRIX).matrixExponential());
  assertClose(found, exponentialOfScaled(rows, 1n), 'exp(A)');
  assert.ok(Math.abs(found[1][3] + 921661313063.313) < 1e-3);
});

test('random ill-conditioned similarity transforms: exponentials, square roots and logarithms right or null', () => {
  const rng = mulberry(62);
  let answered = 0, cases = 0, logChecked = 0, floatsAnswered = 0;
  for (let round = 0; round < 24; round++) {
    const n = 3 + (round % 3);
    // B: an integer upper triangle on a diagonal of distinct squares, or a
    // companion block of an irreducible cubic among them.
    const b = Array.from({ length: n }, (_, i) => Array.from({ length: n }, (_, j) => {
      if (i === j) return BigInt((i + 1 + (round % 4)) ** 2);
      return j > i ? BigInt(Math.floor(rng() * 7) - 3) : 0n;
    }));
    if (round % 2 === 1) {  // t³ − 7t − 7 (roots near 3.05, −1.69, −1.36) shifted by 9
      b[0][0] = 9n; b[0][1] = 0n; b[0][2] = 7n;
      b[1][0] = 1n; b[1][1] = 9n; b[1][2] = 7n;
      b[2][0] = 0n; b[2][1] = 1n; b[2][2] = 9n;
    }
    const s = unimodular(n, rng, 3 * n, 1 + (round % 5) * 40);
    const a = bigProduct(bigProduct(s, b), inverseOfUnimodular(s));
    const m = toMatrix(a);
    cases++;
    const exp = m.matrixExponential();
    if (exp !== null) {
      answered++;
      assertClose(realEntries(exp), exponentialOfScaled(a, 1n), `exp, round ${round}`);
    }
    // The same matrix of Floats, whose elements the doubles hold exactly.
    if (a.flat().every((v) => abs(v) < 2n ** 53n)) {
      const floats = q.NumericMatrix.fromFlat(n, n, a.flat().map(Number)).toMatrix().matrixExponential();
      if (floats !== null) {
        floatsAnswered++;
        assertClose(realEntries(floats), exponentialOfScaled(a, 1n), `exp of Floats, round ${round}`);
      }
    }
    const root = m.matrixSqrt();
    if (root !== null) {
      // S·S − A in exact arithmetic on the Floats given.
      const entries = realEntries(root);
      const largest = Math.max(...entries.flat().map(Math.abs));
      const [scaled, denominator] = overCommonDenominator(entries);
      const square = bigProduct(scaled, scaled);
      square.forEach((r, i) => r.forEach((v, j) => {
        const residual = Number(v - a[i][j] * denominator * denominator) / Number(denominator) ** 2;
        assert.ok(Math.abs(residual) <= 1e-11 * largest * largest * n, `sqrt, round ${round} (${i}, ${j}): ${residual}`);
      }));
    }
    const log = m.matrixLogarithm();
    const logEntries = log === null ? [] : realEntries(log);
    // exp(L) against A where L is small: the rounding of a large L to
    // doubles alone moves exp(L) by more than the tolerance.
    if (log !== null && Math.max(...logEntries.flat().map(Math.abs)) < 100) {
      logChecked++;
      const [scaled, denominator] = overCommonDenominator(logEntries);
      assertClose(exponentialOfScaled(scaled, denominator), a.map((r) => r.map(Number)), `log, round ${round}`, 1e-10);
    }
  }
  assert.ok(answered >= cases / 2, `${answered} of ${cases} exponentials answered`);
  assert.ok(logChecked >= 3, `${logChecked} logarithms checked`);
  assert.ok(floatsAnswered >= 3, `${floatsAnswered} exponentials of Floats answered`);
});

test('results beyond the doubles are refused, never infinite or NaN', () => {
  const cases = [
    q.Matrix.upperTriangular(2, ['1000', '100000', '705'].map(q.parse)),
    q.Matrix.symmetric(3, [800, 1, 0, 0, 1, 0].map(E.integer)),
    dense([[800, 1], [1, 0]]),
    dense([['10^20', '1'], ['1', '0']]),
  ];
  for (const m of cases) {
    let found;
    try {
      found = m.matrixExponential();
    } catch (err) {
      assert.match(err.message, /NumericOverflow/);
      continue;
    }
    if (found === null) continue;
    // An answer is exact: its entries evaluate to what they stand for or
    // refuse to, but hold no infinity or NaN.
    for (let i = 0; i < 2; i++)
      for (let j = 0; j < 2; j++) assert.doesNotMatch(found.getElement(i, j).format(), /inf|NaN/, `${i}, ${j}`);
  }
});

test('a repeated eigenvalue: an eigenbasis gives the exponential, a Jordan structure gives null', () => {
  const sym = [[2, 1, 1], [1, 2, 1], [1, 1, 2]];  // eigenvalues 4, 1, 1
  assertClose(realEntries(dense(sym).matrixExponential()), exponentialOfScaled(sym.map((r) => r.map(BigInt)), 1n), 'exp');
  // Blocks [[C, I], [0, C]] with C the companion matrix of t³ − t − 1 and
  // the same with 0 for I: characteristic polynomial (t³ − t − 1)² in both.
  const companion = [[0, 0, 1], [1, 0, 1], [0, 1, 0]];
  const blocks = (coupling) => Array.from({ length: 6 }, (_, i) => Array.from({ length: 6 }, (_, j) => {
    if ((i < 3) === (j < 3)) return companion[i % 3][j % 3];
    return i < 3 && j === i + 3 ? coupling : 0;
  }));
  const jordan = dense(blocks(1));
  assert.deepEqual([jordan.isDiagonalizable(), jordan.matrixExponential(), jordan.matrixSqrt()], [false, null, null]);
  const split = blocks(0);
  const exp = dense(split).matrixExponential();
  assert.notEqual(exp, null);
  assertClose(realEntries(exp), exponentialOfScaled(split.map((r) => r.map(BigInt)), 1n), 'exp of two equal blocks');
});
