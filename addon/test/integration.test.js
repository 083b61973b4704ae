'use strict';
// Integration through the bindings: the Expression members, the dispatcher
// and its strategies as free functions, explanations and settings classes.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, int, throwsWith } = require('./helpers');

const x = new q.Symbol('x');
const p = (text) => q.parse(text);
const same = (a, b) => assert.ok(a.equals(b), `${a.format()} != ${b.format()}`);
const unevaluated = (e) => e.format().includes('\\int');

test('integrate and definiteIntegrate', () => {
  same(p('3*x^2').integrate(x, 0), p('x^3').simplify());
  same(p('x*exp(x)').integrate(x, 0), p('x*exp(x) - exp(x)').simplify());
  for (const depth of [10, -1]) assert.ok(unevaluated(p('x').integrate(x, depth)), `depth ${depth}`);
  assert.ok(!unevaluated(p('x').integrate(x, 9)));
  same(p('3*x^2').definiteIntegrate(x, int(0), int(2)), int(8));
  assert.ok(unevaluated(p('x^(-2)').definiteIntegrate(x, int(-1), int(1))));
  throwsWith(() => p('x').integrate('x', 0), 'InvalidArg', 'Failed to recover `JsSymbol` type from napi value');
  throwsWith(() => p('x').definiteIntegrate(x, 0, int(1)), 'InvalidArg',
    'Failed to recover `JsExpression` type from napi value');
});

test('products of exponentials, sums times exponentials and canonical names', () => {
  same(p('exp(x)*exp(-x)').integrate(x, 0), p('x'));
  same(p('(3*x+2)*exp(-x)').integrate(x, 0).derivative(x).simplify().expand(), p('(3*x+2)*exp(-x)').expand());
  const y = new q.Symbol('y');
  same(p('1/exp(y)').integrate(y, 0), p('exp(-y)').integrate(y, 0));
  assert.ok(!unevaluated(p('exp(x)*(-1-cos(x))').integrate(x, 0)));
  // The parser's names: arctan, never atan.
  const r = p('1/(x^2+1)').integrate(x, 0);
  same(r, p('atan(x)'));
  assert.equal(r.format(), p('atan(x)').format());
  assert.equal(r.toWolframWithDepth(new q.WolframContext(), 0), 'ArcTan[x]');
});

test('definite integrals across poles are refused, off-line poles do not block', () => {
  for (const [text, a, b] of [['sec(x)^2', 1, 2], ['1/x^2', -1, 1], ['tan(x)', 1, 2], ['cot(x)', -1, 1],
    ['csc(x)', -1, 1], ['ln(x)', 0, 1]]) {
    assert.ok(unevaluated(p(text).definiteIntegrate(x, int(a), int(b))), `${text} on [${a}, ${b}]`);
  }
  same(p('1/(x^2+1)').definiteIntegrate(x, int(0), int(1)), p('pi/4').simplify());
  same(p('1/(x^2+2*x+2)').definiteIntegrate(x, int(-1), int(0)), p('pi/4').simplify());
});

test('integrands read through their equivalent forms', () => {
  // Each result differentiates back to the integrand at a few points.
  const at = (e, v) => e.substitute({ x: E.float(v) }).evalNumeric(53).evaluateToF64();
  for (const text of ['pi', '1/sqrt(x)', 'ln(x)/x', '1/sqrt(1-x^2)', 'cos(x)^(-2)', 'exp(x)*sin(x)', 'ln(x)^2',
    'sin(x)^3*cos(x)^3', '1/(x*ln(x))', '-1/(2*x^(3/2))']) {
    const r = p(text).integrate(x, 0);
    assert.ok(!unevaluated(r), text);
    const d = r.derivative(x);
    for (const v of [0.3, 0.7]) {
      const want = at(p(text), v), got = at(d, v);
      assert.ok(Math.abs(want - got) < 1e-9 * Math.max(1, Math.abs(want)), `${text} at ${v}: ${got} != ${want}`);
    }
  }
});

test('strategies as free functions', () => {
  same(q.integrateWithStrategy(p('sin(2*x)'), x, 0), q.tryTableLookup(p('sin(2*x)'), x));
  assert.ok(unevaluated(q.integrateWithStrategy(p('x'), x, -1)));
  assert.equal(q.tryTableLookup(p('x*sin(x)'), x), null);
  assert.equal(q.tryRegistryIntegration(p('x^2'), x), null);
  assert.equal(q.tryByParts(p('x*exp(x)'), x, 3), null);
  assert.equal(q.tryByParts(p('x*exp(x)'), x, -1), null);
  same(q.tryByParts(p('x*exp(x)'), x, 1), p('x*exp(x) - exp(x)').simplify());
  same(q.trySubstitution(p('x*cos(x^2)'), x, 0), p('sin(x^2)/2').simplify());
  assert.equal(q.trySubstitution(p('exp(x)*sin(x)'), x, 0), null);
  assert.equal(q.tryTrigonometricIntegration(p('sin(x)^(-1)'), x), null);
  assert.ok(unevaluated(q.tryTrigonometricIntegration(p('sin(x)^70'), x)));
});

test('IntegrationByParts and IntegrationMethods', () => {
  const P = q.IntegrationByParts;
  same(P.integrateWithContext(p('x*exp(x)'), x, new q.StrategyContext(), 0), P.integrate(p('x*exp(x)'), x, 0));
  assert.equal(P.integrate(p('2*x*exp(x)'), x, 0), null);
  assert.equal(P.tryByParts(p('exp(x)'), p('x'), x, 0), null);
  assert.equal(P.isGoodUChoice(p('ln(y)'), x), true);
  assert.equal(P.isGoodUChoice(p('sin(x)'), x), false);
  for (const count of [0, -3]) assert.equal(P.integrateRepeated(p('x*exp(x)'), x, count), null);
  assert.ok(P.integrateRepeated(p('x*exp(x)'), x, 1));
  assert.throws(() => P.integrateWithContext(p('x'), x, {}, 0), { code: 'InvalidArg' });
  throwsWith(() => q.IntegrationMethods.byParts(p('y'), x), 'GenericFailure', /integration by parts for /);
  throwsWith(() => q.IntegrationMethods.substitution(p('y'), x), 'GenericFailure', /u-substitution for /);
  assert.throws(() => new q.IntegrationByParts());
});

test('explanations', () => {
  for (const explanation of [
    q.explainUSubstitution(p('x*cos(x^2)'), p('x^2'), x),
    q.explainDefiniteIntegral(p('x'), x, int(0), int(1)),
    q.explainIntegrationByParts(p('x'), p('exp(x)'), x),
    q.explainPowerRule(p('x'), int(2), x),
    q.explainConstantRule(int(5), x),
  ]) assert.ok(explanation.cloneValue().equals(explanation));
  const rows = [
    ['5', 'constant'], ['x', 'power'], ['x + 1', 'sum'], ['x*sin(x)', 'by_parts'], ['2*x*sin(x)', 'substitution'],
    ['2*x^2', 'basic'], ['x^3', 'power'], ['sin(x)^2', 'trig'], ['(x + 1)^2', 'complex'], ['ln(x)', 'table'],
    ['cos(x)', 'trig'], ['sinh(x)', 'function'], ['y', 'advanced'], ['pi', 'advanced'],
  ];
  for (const [text, strategy] of rows) {
    const e = q.IntegrationExplanation.generate(p(text), x);
    assert.equal(e.strategyUsed(), strategy, text);
    assert.ok(e.steps().length >= 2);
  }
  assert.match(q.IntegrationExplanation.generate(int(5), x).steps()[0], /^Integrating constant: /);
});

test('settings classes', () => {
  for (const order of [2, 3, 4, 5]) assert.ok(new q.GaussianQuadrature(order));
  for (const order of [1, 6, 0, -1]) {
    throwsWith(() => new q.GaussianQuadrature(order), 'GenericFailure',
      'Gaussian quadrature order must be between 2 and 5');
  }
  for (const v of [0, -7, 12]) assert.ok(new q.RombergIntegration(v));
  assert.ok(new q.AdaptiveSimpson());
  assert.ok(new q.IntegrationConfig().cloneValue());
  const context = new q.StrategyContext();
  assert.equal(context.depth(), 0);
  assert.equal(context.cloneValue().depth(), 0);
  assert.throws(() => new q.IntegrationStrategy());
  assert.throws(() => new q.IntegrationResult());
});
