'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, throwsWith } = require('./helpers');

const FAMILIES = ['Legendre', 'Laguerre', 'Hermite', 'ChebyshevU', 'ChebyshevT'];
const y = new q.Symbol('y');
const Y = q.symbol('y');
const int = (n) => E.integer(n);

// The float recurrences written out step by step, each operation in the
// order the engine promises, so that the two agree bit for bit.
const reference = {
  Legendre: { p1: (x) => x, step: (i, x, p, pp) => (((i + i) + 1) / (i + 1)) * x * p - (i / (i + 1)) * pp },
  Laguerre: { p1: (x) => 1 - x, step: (i, x, p, pp) => (((i + i) + 1) / (i + 1) - (1 / (i + 1)) * x) * p - (i / (i + 1)) * pp },
  Hermite: { p1: (x) => x + x, step: (i, x, p, pp) => (x + x) * p - (i + i) * pp },
  ChebyshevU: { p1: (x) => x + x, step: (i, x, p, pp) => (x + x) * p - pp },
  ChebyshevT: { p1: (x) => x, step: (i, x, p, pp) => (x + x) * p - pp },
};
function recurrence(family, n, x) {
  if (n === 0) return 1;
  let [previous, current] = [1, reference[family].p1(x)];
  for (let i = 1; i < n; ++i) [previous, current] = [current, reference[family].step(i, x, current, previous)];
  return current;
}

test('evaluate gives the values of the recurrence, bit for bit', () => {
  const cases = [
    ['Legendre', 0, NaN, 1], ['Legendre', 1, 0.5, 0.5], ['Legendre', 2, 0.5, -0.125], ['Legendre', 3, 0.5, -0.4375],
    ['Laguerre', 1, 2, -1], ['Laguerre', 2, 2, -1], ['Laguerre', 3, 1, recurrence('Laguerre', 3, 1)],
    ['Hermite', 1, 1.25, 2.5], ['Hermite', 2, 1, 2], ['Hermite', 3, 1, -4],
    ['ChebyshevT', 2, 0.5, -0.5], ['ChebyshevU', 2, 0.5, 0],
    ['ChebyshevT', 1, Infinity, Infinity], ['Hermite', 2, NaN, NaN], ['Hermite', 2, 1e200, Infinity],
  ];
  for (const [family, n, x, expected] of cases) assert.equal(q[family].evaluate(n, x), expected, `${family}(${n}, ${x})`);
  assert.ok(Math.abs(q.Laguerre.evaluate(3, 1) + 2 / 3) < 1e-15);
  for (const n of [0, 1, 2, 17, 100]) {
    assert.equal(q.ChebyshevT.evaluate(n, 1), 1);
    assert.equal(q.ChebyshevU.evaluate(n, 1), n + 1);
  }
  // Random degrees and points: every step in the same order as the reference.
  let seed = 7;
  const random = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
  for (const family of FAMILIES) {
    for (let k = 0; k < 40; ++k) {
      const n = Math.floor(random() * 60);
      const x = (random() - 0.5) * 6;
      assert.ok(Object.is(q[family].evaluate(n, x), recurrence(family, n, x)), `${family}(${n}, ${x})`);
    }
  }
});

test('recurrenceCoefficients reads the degree as unsigned', () => {
  const cases = {
    Legendre: [[0, [1, 0, 0]], [1, [1.5, 0, 0.5]], [-1, [2, 0, 1]]],
    Laguerre: [[0, [-1, 1, 0]], [1, [-0.5, 1.5, 0.5]], [3, [-0.25, 1.75, 0.75]]],
    Hermite: [[0, [2, 0, 0]], [5, [2, 0, 10]], [-1, [2, 0, 2 ** 65]]],
    ChebyshevU: [[0, [2, 0, 0]], [4, [2, 0, 1]], [-1, [2, 0, 1]]],
    ChebyshevT: [[0, [1, 0, 0]], [1, [2, 0, 1]], [-1, [2, 0, 1]]],
  };
  for (const [family, rows] of Object.entries(cases)) {
    for (const [n, expected] of rows) assert.deepEqual(q[family].recurrenceCoefficients(n), expected, `${family}(${n})`);
  }
  throwsWith(() => q.Legendre.recurrenceCoefficients('1'), 'NumberExpected', /string "1"/);
});

test('polynomial builds the expansion in the given symbol', () => {
  const twoY = E.mul([int(2), Y]);
  const first = { Legendre: Y, ChebyshevT: Y, Laguerre: E.add([int(1), E.mul([int(-1), Y])]), Hermite: twoY, ChebyshevU: twoY };
  for (const family of FAMILIES) {
    assert.ok(q[family].polynomial(0, y).equals(int(1)), family);
    assert.ok(q[family].polynomial(1, y).equals(first[family]), family);
  }
  assert.ok(q.Hermite.polynomial(2, y).equals(E.add([E.mul([int(4), E.pow(Y, int(2))]), int(-2)])));
  assert.ok(q.Legendre.polynomial(2, y).equals(
    E.add([E.mul([E.rational(3, 2), E.pow(Y, int(2))]), E.rational(-1, 2)])));
  // In x the result is the free expansion itself; in y the same with y for x.
  const x = new q.Symbol('x');
  for (const n of [0, 3, 12]) {
    assert.ok(q.Laguerre.polynomial(n, x).equals(q.expandLaguerreSymbolic(n)), `${n}`);
    assert.ok(q.Laguerre.polynomial(n, y).equals(q.expandLaguerreSymbolic(n).subs(q.symbol('x'), Y)), `${n}`);
  }
  // A matrix symbol named x is a variable of its own, not the scalar x.
  const matrixX = q.Symbol.matrix('x');
  const inMatrixX = q.ChebyshevT.polynomial(2, matrixX);
  assert.ok(!inMatrixX.equals(q.expandChebyshevFirstSymbolic(2)));
  const variables = inMatrixX.findVariables();
  assert.equal(variables.length, 1);
  assert.ok(variables[0].equals(matrixX) && !variables[0].equals(x));
});

test('degrees are bounded before any work', () => {
  for (const family of FAMILIES) {
    throwsWith(() => q[family].polynomial(-1, y), 'InvalidArg', 'The count must be a whole number from 0 to 1000, got -1');
    throwsWith(() => q[family].polynomial(1001, y), 'InvalidArg', /from 0 to 1000, got 1001/);
    throwsWith(() => q[family].evaluate(-1, 0.5), 'InvalidArg',
      'The count must be a whole number from 0 to 10000000, got -1');
    throwsWith(() => q[family].evaluate(1e7 + 1, 0.5), 'InvalidArg', /from 0 to 10000000/);
    throwsWith(() => q[family].evaluate(2.5, 0.5), 'InvalidArg', /from 0 to 10000000, got 2.5/);
    throwsWith(() => q[family].polynomial(2, 'y'), 'InvalidArg', 'Failed to recover `JsSymbol` type from napi value');
    throwsWith(() => q[family].polynomial(2, Y), 'InvalidArg', 'Failed to recover `JsSymbol` type from napi value');
    throwsWith(() => q[family].evaluate(2), 'NumberExpected', /undefined/);
  }
  assert.equal(q.ChebyshevT.evaluate(1e7, 1), 1);
  assert.ok(q.ChebyshevT.polynomial(1000, y) instanceof E);
});

// The exact value of an expansion printed as a sum of c·y^k terms, at the
// rational p/q, as a fraction of BigInts.
function exactValue(expression, p, q) {
  let [numerator, denominator] = [0n, 1n];
  for (const term of expression.format().split(' + ')) {
    const match = /^(?:(?:\\frac\{(-?\d+)\}\{(\d+)\}|(-?\d+))(?: \\cdot )?)?(y(?:\^\{?(\d+)\}?)?)?$/.exec(term);
    assert.ok(match, term);
    const [a, b] = match[3] !== undefined ? [BigInt(match[3]), 1n]
      : match[1] !== undefined ? [BigInt(match[1]), BigInt(match[2])] : [1n, 1n];
    const k = match[4] === undefined ? 0n : BigInt(match[5] ?? 1);
    // a/b · (p/q)^k
    const [tn, td] = [a * BigInt(p) ** k, b * BigInt(q) ** k];
    [numerator, denominator] = [numerator * td + tn * denominator, denominator * td];
  }
  return [numerator, denominator];
}
// n/d correctly rounded enough for a relative check near 1e-16.
function toDouble([n, d]) {
  const negative = (n < 0n) !== (d < 0n);
  [n, d] = [n < 0n ? -n : n, d < 0n ? -d : d];
  const shift = BigInt(Math.max(0, d.toString(2).length - n.toString(2).length + 60));
  const scaled = Number((n << shift) / d) / 2 ** Number(shift);
  return negative ? -scaled : scaled;
}

test('evaluate agrees with the exact expansion at random rational points', () => {
  let seed = 12345;
  const random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
  for (const family of FAMILIES) {
    for (let k = 0; k < 12; ++k) {
      const n = Math.floor(random() * 41);
      const q_ = 1 + Math.floor(random() * 64);
      const p = Math.round((random() * 2 - 1) * q_);
      const exact = toDouble(exactValue(q[family].polynomial(n, y), p, q_));
      const value = q[family].evaluate(n, p / q_);
      assert.ok(Math.abs(value - exact) <= 1e-12 * Math.max(1, Math.abs(exact)), `${family}(${n}, ${p}/${q_}): ${value} ${exact}`);
    }
  }
});

test('the five classes have only their three static members and no constructor', () => {
  for (const family of FAMILIES) {
    assert.throws(() => new q[family](), (err) => err.message === 'Class contains no `constructor`, can not new it!' &&
      err.code === undefined, family);
    const statics = Object.getOwnPropertyNames(q[family]).filter((n) => typeof q[family][n] === 'function');
    assert.deepEqual(statics.sort(), ['evaluate', 'polynomial', 'recurrenceCoefficients'], family);
  }
});
