'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, y, int, throwsWith } = require('./helpers');

const NOT_EXPRESSION = 'Failed to recover `JsExpression` type from napi value';
const call = (name, ...args) => E.function(name, args);

test('generated evaluators replace their hand-written namesakes; the others stay builders', () => {
  throwsWith(() => q.ln(2), 'InvalidArg', NOT_EXPRESSION);
  throwsWith(() => q.abs(), 'InvalidArg', NOT_EXPRESSION);
  assert.ok(q.sin(2).equals(call('sin', int(2))));
  assert.ok(q.gcd(12, 18).equals(call('gcd', int(12), int(18))));
});

test('evaluators compute where they can and leave the call otherwise', () => {
  const cases = [
    [q.ln(int(1)), int(0)],
    [q.ln(x), call('ln', x)],
    [q.exp(int(0)), int(1)],
    [q.factorial(int(5)), int(120)],
    [q.modulo(int(7), int(-3)), int(1)],
    [q.modulo(int(7), int(0)), call('mod', int(7), int(0))],
    [q.beta(int(2), int(3)), E.rational(1, 12)],
    [q.besselJ(0, int(0)), int(1)],
    [q.besselJ(1, int(0)), int(0)],
    [q.besselJ(0, y), call('bessel_j', int(0), y)],
    [q.simplifySqrt(int(4)), int(2)],
    [q.simplifyAbs(int(-3)), int(3)],
  ];
  for (const [got, want] of cases) assert.ok(got.equals(want));
  assert.equal(q.isOne(E.float(1)), true);
  assert.equal(q.isOne(x), false);
  throwsWith(() => q.besselJ('2', int(0)), 'NumberExpected', /string "2"/);
  // Orders are read whole and within their bounds, never cut to 32 bits.
  for (const n of [2 ** 32, 2 ** 32 + 5, 100001, 0.5, NaN]) throwsWith(() => q.besselJ(n, x), 'InvalidArg', /-100000 to 100000/);
  for (const n of [-1, 101, 2 ** 32 + 1]) throwsWith(() => q.polygamma(n, x), 'InvalidArg', /from 0 to 100/);
  assert.ok(q.besselJ(-100000, x).equals(call('bessel_j', int(-100000), x)));
});

test('numerical special functions work on plain numbers', () => {
  const close = (a, b) => assert.ok(Math.abs(a - b) < 1e-9, `${a} vs ${b}`);
  close(q.lanczosGamma(5), 24);
  close(q.lanczosGamma(0.5), Math.sqrt(Math.PI));
  assert.equal(q.lanczosGamma(0), Infinity);
  assert.ok(Number.isNaN(q.lanczosGamma(NaN)));
  assert.equal(q.zetaNumerical(1), Infinity);
  assert.equal(q.zetaNumerical(0), -0.5);
  close(q.betaNumerical(1, 1), 1);
  assert.ok(Number.isNaN(q.betaNumerical(Infinity, 1)));
  close(q.digammaNumerical(1), -0.5772156649015329);
  assert.ok(Number.isNaN(q.digammaNumerical(-3)));
  assert.equal(q.factorialWithN(20), 2432902008176640000);
  assert.equal(q.factorialWithN(0), 1);
  for (const n of [-7, 5.9, 171, NaN, Infinity]) throwsWith(() => q.factorialWithN(n), 'InvalidArg', /from 0 to 170/);
  throwsWith(() => q.zetaNumerical('2'), 'NumberExpected', /string "2"/);
});

test('orthogonal polynomials by degree, with the degree bounded', () => {
  assert.ok(q.expandLegendreSymbolic(0).equals(int(1)));
  assert.ok(q.expandLegendreSymbolic(1).equals(x));
  assert.ok(q.expandChebyshevFirstSymbolic(1).equals(x));
  assert.ok(q.expandHermiteSymbolic(1).equals(E.mul([int(2), x])));
  assert.ok(q.expandChebyshevSecondSymbolic(1).equals(E.mul([int(2), x])));
  assert.ok(q.expandLaguerreSymbolic(1).equals(E.add([int(1), E.mul([int(-1), x])])));
  throwsWith(() => q.expandLegendreSymbolic(2.7), 'InvalidArg', /from 0 to 1000/);
  throwsWith(() => q.expandHermiteSymbolic('3'), 'NumberExpected', /string "3"/);
  throwsWith(() => q.expandHermiteSymbolic(-1), 'InvalidArg', /from 0 to 1000/);
  throwsWith(() => q.expandLegendreSymbolic(1001), 'InvalidArg', /from 0 to 1000/);
});

test('evaluateRecurrence takes only a PolynomialProperties record, read before the degree', () => {
  const NOT_RECORD = 'Failed to recover `JsPolynomialProperties` type from napi value';
  throwsWith(() => q.evaluateRecurrence(q.parse('x'), 2, 0.5), 'InvalidArg', NOT_RECORD);
  throwsWith(() => q.evaluateRecurrence({}, -1, 'a'), 'InvalidArg', NOT_RECORD);
  throwsWith(() => q.evaluateRecurrence(), 'InvalidArg', NOT_RECORD);
  assert.throws(() => new q.PolynomialProperties(), { message: 'Class contains no `constructor`, can not new it!' });
  assert.deepEqual(Object.getOwnPropertyNames(q.PolynomialProperties.prototype).sort(), ['cloneValue', 'constructor']);
});

test('isFunction asks the function registry', () => {
  assert.equal(E.sqrt(x).isFunction(), true);
  assert.equal(E.ln(x).isFunction(), true);
  assert.equal(call('Sin', x).isFunction(), false);
  assert.equal(x.isFunction(), false);
});

test('commutators of scalars cancel and anticommutators merge; empty sums and products', () => {
  assert.ok(E.commutator(x, y).equals(int(0)));
  assert.ok(E.anticommutator(x, y).equals(E.add([E.mul([x, y]), E.mul([x, y])])));
  assert.ok(!E.anticommutator(x, y).equals(E.add([E.mul([x, y])])));
  assert.ok(E.add([]).equals(int(0)));
  assert.ok(E.mul([]).equals(int(1)));
  assert.ok(E.add([x]).equals(x));
});
