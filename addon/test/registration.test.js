'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { ADDON, q, E } = require('./helpers');
const { expectedExportOrder } = require('./export_order');

test('free functions come in registration order, hand-written before generated', () => {
  const keys = Object.keys(q);
  assert.deepEqual(keys.slice(0, 10), ['ln', 'abs', 'cos', 'erf', 'exp', 'gcd', 'lcm', 'sin', 'tan', 'acos']);
  assert.ok(keys.indexOf('polygamma') < keys.indexOf('expand'));
  for (const name of ['symbol', 'symbols', 'sin', 'gcd', 'factor', 'expand']) assert.equal(typeof q[name], 'function');
});

test('every free function takes its place in the registration order', () => {
  const functions = Object.keys(q).filter((k) => typeof q[k] === 'function' && !/^[A-Z]/.test(k));
  assert.deepEqual(functions, expectedExportOrder(new Set(functions)));
});

test('the classes are on the exports', () => {
  for (const name of ['Expression', 'Symbol', 'SymbolType', 'Commutativity', 'MathConstant', 'RelationType', 'ExpressionClass']) {
    assert.equal(typeof q[name], 'function', name);
  }
});

test('members are defined in byte order; instance methods writable, enumerable, configurable; static ones none', () => {
  const instance = Object.getOwnPropertyNames(E.prototype).filter((n) => n !== 'constructor');
  assert.deepEqual(instance, [...instance].sort());
  const statics = Object.getOwnPropertyNames(E).filter((n) => !['length', 'name', 'prototype', 'arguments', 'caller'].includes(n));
  assert.deepEqual(statics, [...statics].sort());

  const method = Object.getOwnPropertyDescriptor(E.prototype, 'equals');
  assert.deepEqual([method.writable, method.enumerable, method.configurable], [true, true, true]);
  const factory = Object.getOwnPropertyDescriptor(E, 'integer');
  assert.deepEqual([factory.writable, factory.enumerable, factory.configurable], [false, false, false]);
  assert.ok(Object.getOwnPropertyNames(q.Symbol).includes('matrix'));
  assert.ok(Object.getOwnPropertyNames(q.Symbol.prototype).includes('name'));
});

test('classes without a constructor cannot be created with new, yet results still wrap', () => {
  for (const cls of [E, q.Commutativity, q.MathConstant, q.RelationType]) {
    assert.throws(() => new cls(), (err) => {
      assert.equal(err.message, 'Class contains no `constructor`, can not new it!');
      assert.equal(err.code, undefined);
      return true;
    });
  }
  const three = E.integer(3);
  assert.ok(three instanceof E);
  assert.ok(three.cloneValue().equals(three));
  assert.ok(new q.Symbol('x').commutativity() instanceof q.Commutativity);
});

test('generated factor and expand share one callback and return a copy', () => {
  const e = q.sin('x');
  for (const fn of [q.factor, q.expand]) {
    const copy = fn(e);
    assert.notEqual(copy, e);
    assert.ok(copy.equals(e));
  }
});

test('a worker thread loads the module with classes of its own', async () => {
  const { Worker } = require('node:worker_threads');
  const { once } = require('node:events');
  const entry = JSON.stringify(ADDON);
  const worker = new Worker(
    `const q = require(${entry});
     const two = q.Expression.integer(2);
     require('node:worker_threads').parentPort.postMessage(two.cloneValue().equals(two) && q.symbols('a:2').length);`,
    { eval: true });
  // Both waits start at once: the worker may end in the same turn of the
  // event loop that delivers its message.
  const [[message], [code]] = await Promise.all([once(worker, 'message'), once(worker, 'exit')]);
  assert.equal(message, 2);
  assert.equal(code, 0);
});
