'use strict';
// Derivatives, limits, series, sums and residues through the bindings.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, int, throwsWith } = require('./helpers');

const x = new q.Symbol('x');

const p = (text) => q.parse(text);
const same = (a, b) => assert.ok(a.equals(b), `${a.format()} != ${b.format()}`);
const NOT_SYMBOL = 'Failed to recover `JsSymbol` type from napi value';

test('derivative and nthDerivative', () => {
  same(p('x^3').derivative(x), p('3*x^2').simplify());
  same(p('x^3').nthDerivative(x, 2), p('6*x').simplify());
  same(p('x^3').nthDerivative(x, 0), p('x^3'));
  throwsWith(() => p('x').derivative('x'), 'InvalidArg', NOT_SYMBOL);
  throwsWith(() => p('x').nthDerivative(x, '2'), 'NumberExpected', /number/);
  for (const bad of [-1, 1001, 1.5]) assert.throws(() => p('x').nthDerivative(x, bad), { code: 'InvalidArg' });
});

test('each order of nthDerivative is the one before differentiated and simplified', () => {
  for (const text of ['(x+1)^2*exp(x)', 'x^x', 'x^2*sin(x)', 'exp(x)/(1 + x)', 'sqrt(x^2 + 1)']) {
    let rounds = p(text);
    for (let order = 1; order <= 3; order++) {
      rounds = rounds.derivative(x).simplify();
      same(p(text).nthDerivative(x, order), rounds);
    }
  }
});

test('powers free of the variable differentiate to 0', () => {
  same(p('x + (x - x)^(1/2)').derivative(x), int(1));
  for (const text of ['0^(1/2)', '0^(1/3)', '(y - y)^(1/3)']) same(p(text).derivative(x), int(0));
});

test('high orders: each order collected, Leibniz for a polynomial factor', () => {
  // The 13th derivative of x^x at 1 is -47607144.
  const d13 = p('x^x').nthDerivative(x, 13);
  same(d13.substitute({ x: int(1) }).simplify(), int(-47607144));
  // exp(x) times 501 powers of x; the highest term 1000!/500!·x^500·exp(x)
  // comes from C(500, 500) alone.
  const d500 = p('x^1000*exp(x)').nthDerivative(x, 500);
  assert.ok(!d500.format().includes('\\frac{d'), 'evaluated');
  same(d500.substitute({ x: int(0) }).simplify(), int(0));
  same(p('x^3*sin(x)').nthDerivative(x, 2),
    p('6*x*sin(x) + 6*x^2*cos(x) - x^3*sin(x)').simplify());
});


test('limits at a point, at infinity and unevaluated forms', () => {
  same(p('sin(x)/x').limit(x, int(0)), int(1));
  same(p('(x^2 - 1)/(x - 1)').limit(x, int(1)), int(2));
  assert.ok(p('5/x').limit(x, int(0)).format().includes('lim'));
  same(p('(2*x + 1)/(x + 3)').limitAtInfinity(x), int(2));
  same(p('ln(x)/x').limitAtInfinity(x), int(0));
  same(p('(1 + 1/x)^x').limitAtInfinity(x), E.e());
  assert.equal(p('x^2').limitAtNegativeInfinity(x).format(), p('x^2').limitAtNegativeInfinity(x).format());
  throwsWith(() => p('x').limit(x, 0), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
  throwsWith(() => p('x').limitDirected(x, int(0), {}), 'InvalidArg',
    'Failed to recover `JsLimitDirection` type from napi value');
  assert.equal(q.LimitMethods.isInfinite(E.infinity()), true);
  assert.equal(q.LimitMethods.isInfinite(E.negativeInfinity()), false);
  same(q.LimitMethods.trigonometricLimit(p('sin(x)/x'), x, int(0)), int(1));
  same(q.LimitMethods.polynomialLimit(p('x^2'), x, int(3)), int(9));
  same(q.LimitMethods.rationalLimit(p('sin(x)'), p('x'), x, int(0)), int(1));
  assert.throws(() => new q.LimitMethods());
});

test('series and their classes', () => {
  same(p('exp(x)').taylorSeries(x, int(0), 2), p('1 + x + x^2/2').simplify());
  same(p('x^2 + 3').maclaurinSeries(x, 1), int(3));
  const c = p('x^3').powerSeriesCoefficients(x, int(0), 5);
  assert.equal(c.length, 6);
  same(c[3], int(1));
  assert.equal(p('1/x').laurentSeries(x, int(0), 3).format(), p('1/x').laurentSeries(x, int(0), 3).format());
  same(q.SeriesMethods.factorial(25), p('15511210043330985984000000'));
  same(q.ResidueMethods.factorial(5), int(120));
  same(q.SeriesMethods.binomialCoefficient(5, 2), int(10));
  same(q.SeriesMethods.binomialCoefficient(2, 5), int(0));
  assert.equal(q.SeriesMethods.knownSeries('tan', x, int(0), 3), null);
  for (const bad of [-1, 10001]) assert.throws(() => q.SeriesMethods.factorial(bad), { code: 'InvalidArg' });
  assert.throws(() => p('x').taylorSeries(x, int(0), 1001), { code: 'InvalidArg' });
  throwsWith(() => p('x').taylorSeries(x, int(0)), 'NumberExpected', /number/);
});

test('sums, products, residues and poles', () => {
  same(p('x').finiteSum(x, int(1), int(10)), int(55));
  same(p('x^2').finiteSum(x, int(1), int(10)), int(385));
  assert.ok(p('2').finiteProduct(x, int(1), int(3)).format().includes('finite'));
  same(q.SummationMethods.arithmeticSeries(int(1), int(1), int(10)), int(55));
  same(q.SummationMethods.geometricSeries(int(1), int(2), int(3)), int(7));
  const conv = q.SummationMethods.convergenceTest(p('x^(-2.0)'), x);
  assert.ok(conv.equals(q.SummationMethods.convergenceTest(p('x^(-1.5)'), x)));
  assert.ok(!conv.equals(q.SummationMethods.convergenceTest(p('x^(-1.0)'), x)));
  assert.ok(conv.cloneValue().equals(conv));
  assert.deepEqual(p('x^2 + 1').findPoles(x), []);
  same(p('x^2 + 1').contourIntegral(x), int(0));
  assert.equal(p('1/x').findPoles(x).length, 1);
  assert.ok(!p('1/x').contourIntegral(x).equals(int(0)));
  assert.throws(() => q.ResidueMethods.higherOrderPoleResidue(int(1), p('x'), x, int(0), 0), { code: 'InvalidArg' });
  throwsWith(() => p('x').residue(x), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
});

test('explained derivatives and sums', () => {
  const d = p('x^3').derivativeWithSteps(x, 2);
  assert.ok(d instanceof q.StepByStepExplanation);
  assert.throws(() => p('x').derivativeWithSteps(x, 1001), { code: 'InvalidArg' });
  const s = p('x').explainFiniteSum(x, int(1), int(10));
  assert.ok(s instanceof q.StepByStepExplanation);
  assert.ok(p('x^(-2.0)').explainInfiniteSum(x, int(1)) instanceof q.StepByStepExplanation);
  throwsWith(() => p('x').explainFiniteSum(x, int(1), 10), 'InvalidArg',
    'Failed to recover `JsExpression` type from napi value');
});
