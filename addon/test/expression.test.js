'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, y, int } = require('./helpers');

const X = new q.Symbol('x');

test('number factories: floats stay apart, exact values are equal whatever kind holds them', () => {
  assert.ok(!int(2).equals(E.float(2)));
  assert.ok(int(2).equals(E.rational(4, 2)));
  assert.ok(E.rational(6, 4).equals(E.rational(3, 2)));
  assert.ok(E.rational(1, -2).equals(E.rational(-1, 2)));
  assert.ok(E.float(NaN).isNegativeNumber() === false);
  assert.ok(E.integer(3).cloneValue().equals(E.integer(3)));
  assert.notEqual(int(3).cloneValue(), int(3));
});

test('raw nodes keep their parts as given', () => {
  assert.equal(E.sqrt(int(4)).isZeroFast(), false);
  assert.ok(!E.sqrt(int(4)).equals(int(2)));
  const f = E.function('f', [x, y]);
  assert.ok(!f.equals(E.function('f', [y, x])));
  assert.ok(E.function('', []).equals(E.function('', [])));
  const [base, exponent] = E.pow(x, int(2)).asPow();
  assert.ok(base.equals(x) && exponent.equals(int(2)));
  assert.equal(x.asPow(), null);
  assert.equal(E.function('f', [x]).asSymbol(), null);
  assert.ok(x.asSymbol().equals(X));
});

test('matrix factories and predicates', () => {
  const cases = [
    // [expression, isMatrix, identity, zero, diagonal, dimensions]
    [E.identityMatrix(3), true, true, false, true, [3, 3]],
    [E.identityMatrix(0), true, true, false, true, [0, 0]],
    [E.zeroMatrix(2, 3), true, false, true, false, [2, 3]],
    [E.scalarMatrix(3, int(1)), true, false, false, true, [3, 3]],
    [E.scalarMatrix(3, int(0)), true, false, false, true, [3, 3]],
    [E.diagonalMatrix([int(1), int(1), int(1)]), true, true, false, true, [3, 3]],
    [E.diagonalMatrix([]), true, true, false, true, [0, 0]],
    [E.diagonalMatrix([int(0), int(0)]), true, false, true, false, [2, 2]],
    [E.diagonalMatrix([x, x]), true, false, false, true, [2, 2]],
    [E.diagonalMatrix([int(1), int(2)]), true, false, false, true, [2, 2]],
    [q.symbol('A'), false, false, false, false, null],
  ];
  for (const [e, isMatrix, identity, zero, diagonal, dims] of cases) {
    assert.deepEqual(
      [e.isMatrix(), e.isIdentityMatrix(), e.isZeroMatrix(), e.isDiagonal(), e.matrixDimensions()],
      [isMatrix, identity, zero, diagonal, dims]);
  }
  assert.ok(!E.diagonalMatrix([x, x]).equals(E.diagonalMatrix([int(1), int(2)])));
});

test('complex and sign predicates', () => {
  const c = (re, im) => E.complex(int(re), int(im));
  const cases = [
    // [expression, isReal, isImaginary, isPureImaginary]
    [x, true, false, false],
    [E.i(), true, false, false],
    [c(1, 0), true, false, false],
    [c(1, 2), false, true, false],
    [c(0, 2), false, true, true],
  ];
  for (const [e, real, imaginary, pure] of cases) {
    assert.deepEqual([e.isReal(), e.isImaginary(), e.isPureImaginary()], [real, imaginary, pure]);
  }
  const signs = [
    // [expression, isNegativeNumber, isPositiveNumber]
    [int(-3), true, false],
    [int(0), false, false],
    [E.rational(-1, 2), true, false],
    [E.float(-0), false, false],
    [E.float(NaN), false, false],
    [E.float(2.5), false, true],
    [x, false, false],
    // Big integers are tested by their sign like every other number.
    [E.pow(int(10), int(30)), false, true],
    [E.mul([int(-1), E.pow(int(10), int(30))]), true, false],
  ];
  for (const [e, negative, positive] of signs) {
    assert.deepEqual([e.isNegativeNumber(), e.isPositiveNumber()], [negative, positive]);
  }
});

test('zero and one tests on numbers', () => {
  assert.ok(E.float(1e-11).isZero() && E.float(1e-11).isZeroFast());
  assert.ok(!x.isZero() && !x.isZeroFast());
  assert.ok(E.float(1.0000000000001).isOneFast());
  assert.ok(E.rational(3, 3).isOne());
  assert.ok(!x.isOneFast());
});

test('variables: occurrences, containment and kinds', () => {
  const e = E.add([q.sin(x), E.mul([x, y])]);
  assert.equal(e.countVariableOccurrences(X), 2);
  assert.ok(e.containsVariable(new q.Symbol('y')));
  assert.ok(!e.containsVariable(new q.Symbol('z')));
  const names = e.findVariables().map((s) => s.name()).sort();
  assert.deepEqual(names, ['x', 'y']);
  assert.deepEqual(int(5).findVariables(), []);
  assert.ok(E.integral(int(1), X).containsVariable(X));
  assert.ok(x.isSimpleVariable(X) && x.isSymbolMatching(X));
  assert.ok(!x.isSimpleVariable(q.Symbol.matrix('x')));
  const I2 = E.identityMatrix(2);
  const mixed = E.add([x, I2]);
  assert.ok(mixed.commutativity().equals(I2.commutativity()));
  assert.ok(!mixed.commutativity().equals(x.commutativity()));
  assert.equal(mixed.commutativity().canSort(), false);
});

test('calculus and relation nodes are built unevaluated and distinct', () => {
  const f = q.sin(x);
  assert.ok(!E.integral(f, X).equals(E.definiteIntegral(f, X, int(0), int(1))));
  assert.ok(!E.sum(f, X, int(1), int(3)).equals(E.product(f, X, int(1), int(3))));
  assert.ok(E.derivativeWithExpressionVariableOrder(f, X, 2).equals(E.derivativeWithExpressionVariableOrder(f, X, 2)));
  assert.ok(!E.equation(x, int(3)).equals(E.equation(int(3), x)));
  assert.ok(!E.interval(x, y, true, false).equals(E.interval(x, y, false, true)));
  assert.ok(!E.set([x, x]).equals(E.set([x])));
  assert.ok(E.limitWithExpressionVariablePoint(f, X, int(0)) instanceof E);
});

test('node builders convert numbers, strings and expressions', () => {
  const cases = [
    [q.sin(2), E.function('sin', [int(2)])],
    [q.sin(2.5), E.function('sin', [E.float(2.5)])],
    [q.sin(-0), E.function('sin', [int(0)])],
    [q.sin(2 ** 62), E.function('sin', [int(2 ** 62)])],
    [q.sin(2 ** 63), E.function('sin', [E.float(2 ** 63)])],
    [q.sin(Infinity), E.function('sin', [E.float(Infinity)])],
    [q.sin('x+1'), E.function('sin', [q.symbol('x+1')])],
    [q.sin(q.sin('x')), E.function('sin', [E.function('sin', [x])])],
    [q.asin(x), E.function('asin', [x])],
    [q.gcd(12, 'y'), E.function('gcd', [int(12), y])],
    [q.besselJ(0, x), E.function('bessel_j', [int(0), x])],
  ];
  for (const [got, want] of cases) assert.ok(got.equals(want));
  const bad = [
    [() => q.sin(), 'Expected Expression, number, or string'],
    [() => q.sin(null), 'Expected Expression, number, or string'],
    [() => q.sin(true), 'Expected Expression, number, or string'],
    [() => q.sin(1n), 'Expected Expression, number, or string'],
    [() => q.sin({}), 'Expected Expression object, number, or string'],
    [() => q.sin([1]), 'Expected Expression object, number, or string'],
    [() => q.sin(new q.Symbol('x')), 'Expected Expression object, number, or string'],
  ];
  for (const [fn, message] of bad) {
    assert.throws(fn, (err) => err.code === 'InvalidArg' && err.message === message);
  }
});

test('negate, flattenAddTerms and isValidExpression', () => {
  assert.ok(q.parse('x + 3').negate().equals(q.parse('-3 - x')));
  assert.ok(int(5).negate().equals(int(-5)));
  assert.ok(E.mul([int(-1), x]).negate().equals(x));
  const terms = q.parse('y + x + 1').flattenAddTerms();
  assert.deepEqual(terms.map((t) => t.format()), ['1', 'x', 'y']);
  assert.ok(x.flattenAddTerms()[0].equals(x));
  assert.equal(x.isValidExpression(), true);
  assert.equal(E.identityMatrix(0).isValidExpression(), false);
  assert.equal(E.identityMatrix(1000).isValidExpression(), true);
  assert.equal(E.zeroMatrix(1001, 1).isValidExpression(), false);
});
