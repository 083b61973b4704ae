'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, int, throwsWith } = require('./helpers');

const NOT_EXPRESSION = 'Failed to recover `JsExpression` type from napi value';
const NOT_SYMBOL = 'Failed to recover `JsSymbol` type from napi value';

test('a receiver of another class, a plain object or nothing is refused with the receiver message', () => {
  const symbolName = q.Symbol.prototype.name;
  const message = 'Failed to unwrap exclusive reference of `JsSymbol` type from napi value';
  for (const receiver of [int(1), {}, undefined, 5]) {
    throwsWith(() => symbolName.call(receiver), 'InvalidArg', message);
  }
  throwsWith(() => E.prototype.equals.call(new q.Symbol('x'), x), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsExpression` type from napi value');
});

test('class arguments must be instances of their own class', () => {
  const cases = [
    [() => E.div(x, 5), NOT_EXPRESSION],
    [() => E.div(x, new q.Symbol('y')), NOT_EXPRESSION],
    [() => E.div(x, {}), NOT_EXPRESSION],
    [() => x.containsVariable(x), NOT_SYMBOL],
    [() => x.containsVariable('x'), NOT_SYMBOL],
    [() => new q.Symbol('x').equals(new q.SymbolType()), NOT_SYMBOL],
    [() => E.mul([x, 3]), NOT_EXPRESSION],
  ];
  for (const [fn, message] of cases) throwsWith(fn, 'InvalidArg', message);
});

test('primitive arguments fail with the status Node-API reports and show the value', () => {
  throwsWith(() => E.integer('a'), 'NumberExpected', /string "a"/);
  throwsWith(() => E.float(undefined), 'NumberExpected', /undefined/);
  throwsWith(() => new q.Symbol(), 'StringExpected', /undefined/);
  throwsWith(() => q.Symbol.matrix(7), 'StringExpected', /number 7/);
  throwsWith(() => E.interval(x, x, 1, 0), 'BooleanExpected', /number 1/);
  throwsWith(() => E.mul(x), 'InvalidArg', 'Given napi value is not an array');
});

test('arguments convert left to right and the first failure wins before any engine work', () => {
  throwsWith(() => E.rational('a', 0), 'NumberExpected', /string "a"/);
  throwsWith(() => E.divChecked(5, int(0)), 'InvalidArg', NOT_EXPRESSION);
  throwsWith(() => q.gcd({}, null), 'InvalidArg', 'Expected Expression object, number, or string');
});

test('missing arguments fail in their conversion and extra ones are ignored', () => {
  throwsWith(() => E.pow(x), 'InvalidArg', NOT_EXPRESSION);
  assert.ok(E.pi(1, 2).equals(E.pi()));
  assert.ok(E.integer(4, 'extra').equals(int(4)));
  assert.ok(q.sin(1, 2).equals(q.sin(1)));
});

test('engine failures are GenericFailure with the error debug text', () => {
  throwsWith(() => E.rational(1, 0), 'GenericFailure', 'DivisionByZero');
  throwsWith(() => E.divChecked(x, int(0)), 'GenericFailure', 'DivisionByZero');
  throwsWith(() => E.divChecked(x, E.float(1e-12)), 'GenericFailure', 'DivisionByZero');
  assert.ok(E.divChecked(x, q.symbol('y')) instanceof E);
});

test('negative or oversized counts are argument errors, never huge sizes', () => {
  const tooBig = /must be a whole number from 0 to/;
  throwsWith(() => E.identityMatrix(-1), 'InvalidArg', tooBig);
  throwsWith(() => E.zeroMatrix(2, 2 ** 40), 'InvalidArg', tooBig);
  throwsWith(() => E.scalarMatrix(-3, x), 'InvalidArg', tooBig);
  throwsWith(() => E.derivativeWithExpressionVariableOrder(x, new q.Symbol('x'), -1), 'InvalidArg', tooBig);
  throwsWith(() => E.derivativeWithExpressionVariableOrder(x, new q.Symbol('x'), 4294967298), 'InvalidArg', tooBig);
  throwsWith(() => E.identityMatrix(NaN), 'InvalidArg', tooBig);
  throwsWith(() => q.symbols('x:100000000'), 'InvalidArg', /exceeds the limit/);
});

test('trees deeper than the recursion limit are refused as arguments and receivers', () => {
  let e = x;
  for (let i = 0; i < 10000; i++) e = E.function('f', [e]);
  const tooDeep = E.function('f', [e]);
  throwsWith(() => E.function('f', [tooDeep]), 'InvalidArg', /nested 10001 levels deep; the limit is 10000/);
  throwsWith(() => tooDeep.equals(x), 'InvalidArg', /nested 10001 levels deep/);
  assert.ok(e.equals(e));
});

test('isQuorvaneError tells the errors of the addon from every other thrown value', () => {
  let caught;
  try {
    E.rational(1, 0);
  } catch (err) {
    caught = err;
  }
  assert.equal(q.isQuorvaneError(caught), true);
  const lookalike = Object.assign(new Error('DivisionByZero'), { code: 'GenericFailure' });
  for (const other of [lookalike, new TypeError('x'), undefined, null, 'GenericFailure', { code: 'InvalidArg' }]) {
    assert.equal(q.isQuorvaneError(other), false);
  }
  // A script's own getter that throws while an argument is read: its value
  // is passed on as it is, and is none of the addon's errors.
  const own = new RangeError('from the getter');
  const rows = [[1]];
  Object.defineProperty(rows, 0, { get() { throw own; } });
  assert.throws(() => q.Matrix.fromRows(rows), (err) => err === own && !q.isQuorvaneError(err));
});

test('every member answers odd arguments with a value or a coded error, never a crash', () => {
  const odd = [undefined, null, 0, -1, 2.5, NaN, -Infinity, 'x', '', {}, [], [x], [1], x, new q.Symbol('x'),
    E.identityMatrix(2), 2n, true];
  const callables = [];
  for (const [name, value] of Object.entries(q)) {
    if (typeof value !== 'function') continue;
    if (/^[A-Z]/.test(name)) {
      for (const member of Object.getOwnPropertyNames(value)) {
        if (typeof value[member] === 'function') callables.push([value, value[member]]);
      }
      for (const member of Object.getOwnPropertyNames(value.prototype)) {
        if (member !== 'constructor') callables.push(['receiver', value.prototype[member]]);
      }
    } else {
      callables.push([q, value]);
    }
  }
  const receivers = [x, new q.Symbol('x'), {}, undefined];
  for (const [self, fn] of callables) {
    for (const v of odd) {
      for (const receiver of self === 'receiver' ? receivers : [self]) {
        try {
          fn.call(receiver, v, v, v, v);
        } catch (err) {
          assert.ok(err instanceof Error);
          assert.ok(q.isQuorvaneError(err), `${fn.name}: ${err.code} ${err.message}`);
        }
      }
    }
  }
});
