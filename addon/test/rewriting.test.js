'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, y, int, throwsWith } = require('./helpers');

const NOT_EXPRESSION = 'Failed to recover `JsExpression` type from napi value';
const p = (text) => q.parse(text);
const same = (a, b, label) => assert.ok(a.equals(b), `${label}: ${a.format()} vs ${b.format()}`);

test('zero tests: by number, after simplification, by cancelling pairs', () => {
  same(p('x - x').simplifyToZero(), int(0), 'x - x');
  assert.equal(x.simplifyToZero(), null);
  assert.equal(p('x - x').isAlgebraicZero(), true);
  assert.equal(x.isAlgebraicZero(), false);
  // Every sum that reaches JavaScript is canonical, so the pair test finds
  // nothing left to cancel; it answers for two-term sums only.
  assert.equal(p('x + y').detectAdvancedZeroPatterns(), false);
  assert.equal(p('x - x').detectAdvancedZeroPatterns(), false);
  assert.equal(p('x - y').detectZeroPatterns(), false);
});

test('separateConstants splits a sum into its constant and variable parts', () => {
  const cases = [
    ['2 + x + 3', int(5), x],
    ['pi + 2', p('pi + 2'), int(0)],
    ['5', int(5), int(0)],
    ['x', int(0), x],
  ];
  for (const [text, constant, variable] of cases) {
    const [c, v] = p(text).separateConstants();
    same(c, constant, `${text} constant part`);
    same(v, variable, `${text} variable part`);
  }
});

test('expand and expandBinomial', () => {
  same(p('(x + 1)*(x - 1)').expand(), p('x^2 - 1'), 'difference of squares');
  same(int(7).expandBinomial(x, y, 2), p('(x + y)^2').expand(), 'square');
  same(int(7).expandBinomial(x, y, 0), int(1), 'count 0');
  same(x.expandBinomial(x, y, 1), E.add([x, y]), 'count 1');
  // Noncommutative operands with the largest count come back without
  // billions of distribution steps.
  const a = E.identityMatrix(2);
  const b = E.zeroMatrix(2, 2);
  assert.ok(x.expandBinomial(a, b, 2 ** 32 - 1) instanceof E);
  const badCount = /must be a whole number from 0 to 4294967295/;
  throwsWith(() => x.expandBinomial(x, y, -1), 'InvalidArg', badCount);
  throwsWith(() => x.expandBinomial(x, y, 2 ** 32), 'InvalidArg', badCount);
  throwsWith(() => x.expandBinomial(x, y, 'two'), 'NumberExpected', /string "two"/);
  throwsWith(() => x.expandBinomial(x, 5, 2), 'InvalidArg', NOT_EXPRESSION);
});

test('factoring forms', () => {
  const e = p('2*x + 4');
  same(e.factor(), E.mul([int(2), p('x + 2')]), 'factor');
  assert.equal(p('6*x + 4*x*y').factor().toSimpleWithDepth(new q.SimpleContext(), 0), '2 * x * (3 + 2 * y)');
  const common = p('3*x + 6*x^2').factorOutGcd();
  assert.ok(common.asPow() === null && !common.equals(p('3*x + 6*x^2')), 'factorOutGcd pulls a factor out');
  same(common.expand(), p('3*x + 6*x^2'), 'factorOutGcd expands back');
  same(e.factorCommon(), e.factorOutGcd(), 'factorCommon and factorOutGcd');
  for (const name of ['factorGcd', 'factorGcdAll', 'rationalize']) same(e[name](), e, name);
  const squares = int(7).factorDifferenceOfSquares(x, int(3));
  same(squares, y.factorDifferenceOfSquares(x, int(3)), 'the receiver takes no part');
  same(squares.expand(), p('x^2 - 9'), 'expanded back');
  throwsWith(() => x.factorDifferenceOfSquares(x, 3), 'InvalidArg', NOT_EXPRESSION);
});

test('rational forms', () => {
  const quotient = E.div(x, y);
  const [num, den] = quotient.toRationalForm();
  same(num, x, 'numerator');
  same(den, y, 'denominator');
  same(E.div(int(2), x).multiplyRationals(E.div(int(3), y)), E.div(int(6), E.mul([x, y])), '2/x · 3/y');
  same(E.div(int(1), x).addRationals(E.div(int(2), x)), E.div(int(3), x), 'equal denominators');
  throwsWith(() => x.multiplyRationals(5), 'InvalidArg', NOT_EXPRESSION);
  const sum = p('x + 1');
  same(sum.simplifyComplexRational(), sum, 'not a product');
  const z = q.symbol('z');
  const reciprocals = E.mul([E.pow(x, int(-1)), E.pow(y, int(-1)), z]);
  same(reciprocals.simplifyComplexRational(), E.mul([z, E.pow(E.mul([x, y]), int(-1))]), 'rational factors merged');
  same(E.mul([E.pow(x, int(-1)), z]).simplifyComplexRational(), E.mul([E.pow(x, int(-1)), z]), 'a single one stays');
});

test('extractRationalParts gives exact decimal texts and the rest', () => {
  const cases = [
    [int(6), '6', '1', int(1)],
    [E.rational(-3, 4), '-3', '4', int(1)],
    [E.mul([int(6), E.rational(1, 4), x]), '3', '2', x],
    [E.float(2.5), '1', '1', E.float(2.5)],
    [x, '1', '1', x],
    [int(0), '0', '1', int(1)],
  ];
  for (const [e, num, den, rest] of cases) {
    const [n, d, r] = e.extractRationalParts();
    assert.deepEqual([n, d], [num, den], e.format());
    same(r, rest, e.format());
  }
});

test('twin names agree and targeted simplifiers keep unrelated input', () => {
  const e = p('3*x + 2*x + y');
  const twins = [['collectTerms', 'combineLikeTerms'], ['abs', 'complexModulus'], ['conjugate', 'complexConjugate'],
    ['toPolar', 'toPolarForm'], ['factorCommon', 'factorOutGcd']];
  for (const [a, b] of twins) assert.deepEqual(String(e[a]()), String(e[b]()), `${a} vs ${b}`);
  same(p('x^2 + 3*x^2').collect(new q.Symbol('x')), p('4*x^2'), 'collect');
  for (const name of ['simplifyFactorial', 'simplifyLogarithms', 'simplifyTrigonometric', 'simplifySpecialFunctions',
    'advancedSimplify']) {
    same(p('x + y')[name](), p('x + y'), name);
  }
  throwsWith(() => x.collect(x), 'InvalidArg', 'Failed to recover `JsSymbol` type from napi value');
});

test('gcd and lcm of numbers and polynomials', () => {
  same(int(6).gcd(int(4)), int(2), 'gcd 6 4');
  same(int(6).gcdWithOther(int(4)), int(2), 'gcdWithOther');
  same(p('x^2 - 1').gcd(p('x - 1')), p('x - 1'), 'polynomial gcd');
  same(int(4).lcm(int(6)), int(12), 'lcm 4 6');
  same(int(-4).lcmWithOther(int(6)), int(12), 'lcm −4 6');
  same(int(0).lcm(int(5)), int(0), 'lcm 0 5');
  assert.equal(p('2^62').lcm(int(3)).format(), '13835058055282163712');
  // Symbolic operands stay an unevaluated call rather than a wrong value.
  same(x.lcm(int(6)), E.function('lcm', [x, int(6)]), 'lcm x 6');
});

test('isConstant', () => {
  assert.equal(E.pi().isConstant(), true);
  assert.equal(E.function('f', [int(1), int(2)]).isConstant(), true);
  assert.equal(x.isConstant(), false);
  assert.equal(E.identityMatrix(2).isConstant(), false);
});
