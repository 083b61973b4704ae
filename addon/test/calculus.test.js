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
