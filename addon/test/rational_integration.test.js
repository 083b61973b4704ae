'use strict';
// Rational-function and Risch-style integration through the bindings: the
// free functions that run each step, the record classes, and integrate on
// rational functions.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, int, throwsWith } = require('./helpers');

const x = new q.Symbol('x');
const p = (text) => q.parse(text);
const same = (a, b) => assert.ok(a.equals(b), `${a.format()} != ${b.format()}`);
const unevaluated = (e) => e.format().includes('\\int');

test('integrate takes partial fractions', () => {
  for (const text of ['1/(x^2 + 1)', '1/(x*(x^2 + 1)^2)', '(x^4 + 3*x^2 + 2*x + 7)/((x - 1)^2*(x^2 + 2*x + 5))',
    '1/(x^3 - 1)', '(x + 1)^3/(x*(x + 2))']) {
    assert.ok(!unevaluated(p(text).integrate(x, 0)), text);
  }
  same(q.integrateRational(p('1/(x + 1)^2'), x), p('-1/(x + 1)').simplify());
  assert.equal(q.integrateRational(p('1/(x*(x^3 + 2)^2)'), x), null);
  assert.equal(q.integrateRational(p('1/x'), x), null);
});

test('the steps as free functions', () => {
  const [n, d] = q.extractNumeratorDenominator(p('y^(-2)'));
  same(n, int(1));
  same(d, p('y^2').simplify());
  assert.equal(q.extractDivision(E.mul([int(2), p('x'), E.pow(p('x + 1'), int(-1))])), null);
  const [num, den] = q.extractDivision(E.pow(p('x + 1'), int(-1)));
  same(num, int(1));
  same(den, p('x + 1'));
  assert.equal(q.tryExtractQuadratic(p('2*x^2 + 1'), x), null);
  const [b, c] = q.tryExtractQuadratic(p('x^2 + 3*x + 2'), x);
  same(b, int(3));
  same(c, int(2));
  assert.equal(q.integrateSimpleQuadratic(int(7), int(8), int(0), int(-1), x), null);
  assert.equal(q.integrateSimpleQuadratic(int(7), int(8), int(0), E.rational(-1, 8), x), null);
  assert.ok(q.integrateSimpleQuadratic(int(7), int(8), int(0), int(1), x));
  assert.equal(q.integrateRepeatedQuadratic(int(1), int(0), int(0), int(1), 3, x), null);
  same(q.integrateLinearFactor(int(1), p('x'), int(0), 0, x), int(0));
  same(q.computeHeavisideCoefficient(int(1), p('x^2 - 3*x + 2'), int(2), 1, 1, x), int(1));
  for (const [m, k] of [[2, 3], [2, 0], [30, 1], [-1, -1]]) {
    assert.equal(q.computeHeavisideCoefficient(int(1), p('x^30'), int(0), m, k, x), null, `${m} ${k}`);
  }
  const [B, C] = q.extractLinearCoefficients(p('3*x + 2'), x);
  same(B, int(3));
  same(C, int(2));
  assert.equal(q.isRationalFunction(p('sin(x)')), false);
  assert.equal(q.isRationalFunctionWithExprVar(p('1/x + 1/(x + 1)'), x), true);
  assert.equal(q.isJustVariable(p('x'), x), true);
  assert.equal(q.isJustVariable(E.mul([int(2), p('x')]), x), false);
  assert.equal(q.isJustVariable(p('x'), q.Symbol.matrix('x')), false);
  same(q.substituteVariable(p('x^2 + 1'), x, int(2)), int(5));
  throwsWith(() => q.computeHeavisideCoefficient(int(1), p('x'), int(0), '1', 1, x), 'NumberExpected',
    /number/i);
});

test('Risch-style integration and its records', () => {
  assert.equal(q.tryRischIntegration(p('x^2 + 1'), x), null);
  assert.ok(q.tryRischIntegration(p('x*exp(x)'), x));
  const tower = q.buildExtensionTower(p('exp(2*x)'), x);
  assert.equal(tower.length, 2);
  assert.ok(tower[0].equals(q.buildExtensionTower(p('sin(x)'), x)[0]));
  assert.ok(!tower[0].equals(tower[1]));
  assert.ok(tower[1].cloneValue().equals(tower[1]));

  // Negative powers of x are Laurent terms: ln|x|, −1/x.
  const laurent = (n) => q.assembleIntegral(q.integrateRationalWithNumeratorDenominatorVar(p(n), int(1), x));
  assert.ok(laurent('1/x').equals(p('ln(abs(x))')), laurent('1/x').format());
  assert.ok(laurent('x^(-2)').equals(p('-1/x').simplify()), laurent('x^(-2)').format());
  const ri = q.integrateRationalWithNumeratorDenominatorVar(p('2*x'), p('x^2 + 1'), x);
  assert.ok(ri.cloneValue().equals(ri));
  const t = new q.Symbol('t');
  const rest = q.integrateRationalWithNumeratorDenominatorVar(int(1), p('t^3 + t + 1'), t);
  // The unevaluated rest is written in the record's own variable.
  assert.match(q.assembleIntegral(rest).format(), /dt$/);
  assert.ok(!rest.equals(ri));
  throwsWith(() => ri.equals(tower[0]), 'InvalidArg', 'Failed to recover `JsRationalIntegral` type from napi value');
  for (const cls of ['RationalIntegral', 'DifferentialExtension', 'PartialFractionDecomposition', 'RischResult',
    'ConstantOfIntegration']) {
    assert.throws(() => new q[cls](), { message: 'Class contains no `constructor`, can not new it!' }, cls);
  }
});

test('deep denominators stay within the bounds', () => {
  // ((x + y)^2 + y)^2 + y … three thousand levels deep.
  let d = p('x + y');
  for (let i = 0; i < 3000; i += 1) d = E.add([E.pow(d, int(2)), p('y')]);
  const f = E.pow(d, int(-1));
  assert.equal(q.integrateRational(f, x), null);
  assert.equal(q.buildExtensionTower(f, x).length, 2);
  assert.equal(q.tryRischIntegration(f, x), null);
  assert.ok(q.integrateRationalWithNumeratorDenominatorVar(int(1), d, x));
});

// Quotient chains (x+a1)/((x+a2)/((x+a3)/(…/2))) with random a_k in 1…30:
// F(1) − F(0) of the antiderivative against Simpson's rule on [0, 1] of
// the integrand computed here from its factors, for chains whose
// partial fractions stay within the degree bound, long ones (numerator
// and denominator of degree 30 to 60) included.
test('antiderivatives of random quotient chains agree with Simpson\'s rule', () => {
  let seed = 12345;
  const below = (n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };
  for (let round = 0; round < 8; round++) {
    const n = round < 6 ? 2 + below(15) : 60 + below(60);
    const a = Array.from({ length: n }, () => 1 + below(30));
    const text = a.map((k) => `(x+${k})/(`).join('') + '2' + ')'.repeat(n);
    const f = (t) => a.reduce((acc, k, i) => acc * (i % 2 ? 1 / (t + k) : t + k), 1) * (n % 2 ? 0.5 : 2);
    const steps = 20000;
    let sum = 0;
    for (let i = 0; i <= steps; i++) sum += (i === 0 || i === steps ? 1 : i % 2 ? 4 : 2) * f(i / steps);
    const simpson = sum / (3 * steps);
    const F = p(text).integrate(x, 0);
    const at = (v) => F.substitute({ x: E.integer(v) }).evalNumeric(200).evaluateToF64({});
    const integral = at(1) - at(0);
    // The long chains' logarithm terms are millions of times their
    // difference, which the evaluation in doubles then carries.
    const tolerance = n < 20 ? 1e-9 : 1e-5;
    assert.ok(Math.abs(integral - simpson) <= tolerance * Math.abs(simpson), `${text.slice(0, 40)}…: ${integral} against ${simpson}`);
  }
});
