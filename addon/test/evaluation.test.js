'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, y, int, throwsWith } = require('./helpers');

const NOT_EXPRESSION = 'Failed to recover `JsExpression` type from napi value';
const NO_NAMES = 'Failed to get property names of given object';
const p = (text) => q.parse(text);
const same = (a, b, label) => assert.ok(a.equals(b), `${label}: ${a.format()} vs ${b.format()}`);

test('exact and numeric evaluation', () => {
  same(p('2 + 3*4').evaluate(), int(14), 'evaluate');
  assert.equal(p('1/4').evaluateToF64(), 0.25);
  assert.ok(Math.abs(E.pi().evalNumeric(53).evaluateToF64() - Math.PI) < 1e-15);
  same(E.pi().evalNumeric(0), E.pi().evalNumeric(53), 'the precision is not used');
  throwsWith(() => E.pi().evalNumeric(), 'NumberExpected', /undefined/);
  throwsWith(() => p('sqrt(-1)').evaluate(), 'GenericFailure', /^DomainError .*sqrt requires non-negative input/);
  throwsWith(() => x.evaluateToF64(), 'GenericFailure', /^NonNumericalResult \{ expression: /);
  // JSON keeps a float zero under a negative power as written.
  const floatZeroToMinusOne = q.MathSerializer.parse('{"type":"Pow","base":' +
    q.MathSerializer.stringifyCompact(E.float(0)) + ',"exponent":' + q.MathSerializer.stringifyCompact(int(-1)) + '}');
  throwsWith(() => floatZeroToMinusOne.evalNumeric(0), 'GenericFailure', 'DivisionByZero');
  throwsWith(() => E.function('undefined', []).evaluate(), 'GenericFailure', 'DivisionByZero');
  // Exact algebraic numbers stay as they are; their double comes from the
  // same number with a float exponent, through evalNumeric.
  for (const text of ['3^(1/2)', '3 + 3^(1/2)', '3 + 3^0.5']) {
    throwsWith(() => p(text).evaluateToF64(), 'GenericFailure', /^NonNumericalResult/);
  }
  same(p('3 + 3^(1/2)').evalNumeric(53), p('3 + 3^(1/2)'), 'an algebraic number under evalNumeric');
  assert.equal(p('3 + 3^0.5').evalNumeric(53).evaluateToF64(), 3 + Math.sqrt(3));
});

test('evaluation under a context', () => {
  const e = p('x^2 + y');
  same(e.evaluateWithContext(new q.EvalContext()), e, 'default context changes nothing');
  same(e.evaluateWithContext(q.EvalContext.symbolic()), e, 'symbolic context changes nothing');
  const ctx = q.EvalContext.numeric({ x: int(3), y: E.float(0.5), z: undefined });
  assert.equal(e.evaluateWithContext(ctx).evaluateToF64(), 9.5);
  assert.equal(e.evaluateWithContext(ctx.withPrecision(-1)).evaluateToF64(), 9.5);
  assert.equal(e.evaluateWithContext(ctx.withSimplify(false).cloneValue()).evaluateToF64(), 9.5);
  throwsWith(() => x.evaluateWithContext(5), 'InvalidArg', 'Failed to recover `JsEvalContext` type from napi value');
  throwsWith(() => x.evaluateWithContext(new q.LaTeXContext()), 'InvalidArg',
    'Failed to recover `JsEvalContext` type from napi value');
  throwsWith(() => q.EvalContext.numeric({ x: 5 }), 'InvalidArg', NOT_EXPRESSION);
  throwsWith(() => q.EvalContext.numeric(null), 'ObjectExpected', NO_NAMES);
  throwsWith(() => ctx.withSimplify(1), 'BooleanExpected', /number 1/);
  throwsWith(() => ctx.withPrecision('53'), 'NumberExpected', /string "53"/);
});

test('substitute binds names from a plain object', () => {
  const e = p('x + 1');
  same(e.substitute({ x: int(2) }), int(3), 'rebuilt canonically');
  same(e.substituteAndSimplify({ x: int(2) }), int(3), 'and simplified');
  same(e.substitute({}), e, 'no bindings');
  same(e.substitute({ x: undefined, w: int(5) }), e, 'undefined and unused bindings');
  same(p('x - y').substitute({ x: y, y: x }), p('y - x'), 'all names at once');
  const inherited = Object.create({ x: int(4) });
  same(e.substitute(inherited), int(5), 'inherited properties count');
  throwsWith(() => e.substitute({ x: 2 }), 'InvalidArg', NOT_EXPRESSION);
  throwsWith(() => e.substitute(undefined), 'ObjectExpected', NO_NAMES);
  throwsWith(() => e.substituteAndSimplify(null), 'ObjectExpected', NO_NAMES);
});

test('subs replaces subexpressions and simplifies again', () => {
  const sinx = E.function('sin', [x]);
  const e = E.add([sinx, E.mul([int(2), sinx])]);
  same(e.subs(sinx, y), E.mul([int(3), y]), 'pattern replaced');
  same(e.subs(q.parse('cos(x)'), y), e.simplify(), 'pattern absent');
  throwsWith(() => e.subs(sinx), 'InvalidArg', NOT_EXPRESSION);
});
