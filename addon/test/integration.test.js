'use strict';
// Integration through the bindings: the Expression members, the dispatcher
// and its strategies as free functions, explanations and settings classes.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, int, throwsWith } = require('./helpers');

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
