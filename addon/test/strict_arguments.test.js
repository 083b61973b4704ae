'use strict';
// Arguments from JavaScript are read exactly: numbers are checked rather
// than truncated or saturated, bindings must be objects, arrays are read
// before anything is reserved for them, and constructors need `new`.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, int, throwsWith } = require('./helpers');

const WHOLE = /^Expected a whole number from -2\^63 to 2\^63 - 1, got /;

test('integers from JavaScript are whole numbers in the 64-bit range, never truncated or saturated', () => {
  const refused = [NaN, Infinity, -Infinity, 1.5, -0.25, 2 ** 63, -(2 ** 64), 2 ** 64, Number.MAX_VALUE];
  for (const v of refused) {
    throwsWith(() => E.integer(v), 'InvalidArg', WHOLE);
    throwsWith(() => E.rational(v, 3), 'InvalidArg', WHOLE);
    throwsWith(() => E.rational(3, v), 'InvalidArg', WHOLE);
  }
  throwsWith(() => E.integer(NaN), 'InvalidArg', /got NaN$/);
  throwsWith(() => E.integer(-Infinity), 'InvalidArg', /got -Infinity$/);
  throwsWith(() => E.integer('3'), 'NumberExpected', /string "3"/);
  assert.ok(E.integer(-0).equals(int(0)));
  const text = (e) => e.toSimpleWithDepth(new q.SimpleContext(), 0);
  assert.equal(text(E.integer(-(2 ** 63))), '-9223372036854775808');
  assert.equal(text(E.integer(2 ** 53 + 2)), '9007199254740994');
  assert.ok(E.rational(6, -4).equals(E.rational(-3, 2)));
});

test('counts and orders are refused beyond their bounds instead of being cut', () => {
  const cases = [
    [() => q.factorialWithN(-1), /from 0 to 170, got -1$/],
    [() => q.factorialWithN(NaN), /got NaN$/],
    [() => q.factorialWithN(171), /got 171$/],
    [() => q.besselJ(2 ** 32 + 5, x), /got 4294967301$/],
    [() => q.besselY(-(2 ** 31), x), /from -100000 to 100000/],
    [() => q.polygamma(2 ** 32, x), /from 0 to 100, got 4294967296$/],
    [() => E.identityMatrix(2.5), /got 2.5$/],
  ];
  for (const [call, message] of cases) throwsWith(call, 'InvalidArg', message);
  assert.equal(q.factorialWithN(20), 2432902008176640000);
  assert.ok(q.besselJ(5, x).equals(E.function('bessel_j', [int(5), x])));
});

test('bindings are read only from objects', () => {
  const sum = q.parse('x + 1');
  const ctx = new q.EvalContext();
  const readers = [(v) => sum.substitute(v), (v) => sum.substituteAndSimplify(v), (v) => q.EvalContext.numeric(v)];
  const primitives = ['x'.repeat(1 << 20), 5, true, Symbol('x'), 5n, () => x, undefined, null];
  for (const read of readers) {
    for (const v of primitives) throwsWith(() => read(v), 'ObjectExpected', /object/);
    assert.throws(() => read({ x: 2 }), { code: 'InvalidArg' });
  }
  assert.ok(sum.substitute({ x: int(2) }).equals(int(3)));
  assert.ok(sum.substitute(Object.create({ x: int(2) })).equals(int(3)));
  assert.ok(q.EvalContext.numeric({ x: int(2) }) instanceof q.EvalContext);
  assert.ok(ctx instanceof q.EvalContext);
});

test('array arguments fail at their first hole before anything is reserved for them', () => {
  const sparse = () => {
    const a = [x];
    a.length = 2 ** 32 - 1;
    return a;
  };
  const takers = [
    (a) => E.add(a), (a) => E.mul(a), (a) => E.set(a), (a) => E.diagonalMatrix(a), (a) => E.function('f', a),
    (a) => q.buildExprList(a),
  ];
  for (const take of takers) {
    throwsWith(() => take(sparse()), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
  }
});

test('expression arrays arrive whole and in order, and stop reading at their first bad element', () => {
  let seed = 7;
  const next = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  const names = ['a', 'b', 'c'].map((name) => q.symbol(name));
  // Floats with exact binary values: any order of adding them gives the
  // same total.
  const randomTerm = () => [
    () => E.mul([int(next(7) - 3), names[next(3)]]),
    () => E.float([0.5, -0.25, 1.5][next(3)]),
    () => E.pow(names[next(3)], int(next(3) + 1)),
    () => int(next(5) - 2),
  ][next(4)]();
  let deep = x;
  for (let i = 0; i < 10001; i++) deep = E.function('f', [deep]);
  const notExpression = 'Failed to recover `JsExpression` type from napi value';
  const bad = [
    [() => ({}), 'InvalidArg', notExpression],
    [() => 3, 'InvalidArg', notExpression],
    [() => new q.Symbol('x'), 'InvalidArg', notExpression],
    [() => deep, 'InvalidArg', /nested 10001 levels deep/],
  ];
  for (let round = 0; round < 300; round++) {
    const n = next(14);
    const terms = Array.from({ length: n }, randomTerm);
    const folded = terms.reduce((sum, t) => E.add([sum, t]), int(0));
    assert.ok(E.add(terms).equals(folded), `round ${round}`);
    if (n === 0) continue;
    // A getter at every index logs the reading; the one at `at` gives a
    // bad element or throws.
    const at = next(n);
    const kind = next(bad.length + 1);
    const read = [];
    const array = [];
    for (let i = 0; i < n; i++) {
      Object.defineProperty(array, i, {
        enumerable: true,
        get() {
          read.push(i);
          if (i !== at) return terms[i];
          if (kind === bad.length) throw new RangeError(`getter ${i}`);
          return bad[kind][0]();
        },
      });
    }
    if (kind === bad.length) assert.throws(() => E.add(array), { name: 'RangeError', message: `getter ${at}` });
    else throwsWith(() => E.add(array), bad[kind][1], bad[kind][2]);
    assert.deepEqual(read, Array.from({ length: at + 1 }, (_, i) => i));
  }
});

test('constructors refuse to be called without new and never wrap the receiver', () => {
  const receivers = [globalThis, {}, new q.SimpleContext(), undefined];
  for (const Class of [q.SimpleContext, q.Symbol, q.EvalContext, q.LaTeXContext, q.Parser]) {
    for (const self of receivers) {
      throwsWith(() => Class.call(self, 'x'), 'InvalidArg', "Class constructors cannot be invoked without 'new'");
    }
  }
  assert.throws(() => q.Expression.call(globalThis), (err) =>
    err.message === 'Class contains no `constructor`, can not new it!' && err.code === undefined);
  assert.ok(new q.SimpleContext() instanceof q.SimpleContext);
  class Derived extends q.Symbol {}
  assert.equal(new Derived('y').name(), 'y');
});
