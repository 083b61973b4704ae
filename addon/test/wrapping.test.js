'use strict';
// Wrapped values: each object owns its native value until the garbage
// collector finds it, and only objects that hold a value of the expected
// class are read as instances of it.
const test = require('node:test');
const assert = require('node:assert/strict');
const { once } = require('node:events');
const { Worker } = require('node:worker_threads');
const { ADDON, NATIVE, q, E, x, int, throwsWith, runGuarded } = require('./helpers');

const NOT_SYMBOL = 'Failed to recover `JsSymbol` type from napi value';
const NOT_EXPRESSION_RECEIVER = 'Failed to unwrap exclusive reference of `JsExpression` type from napi value';

test('objects that only look like instances are refused, instances of subclasses are read', () => {
  const symbol = new q.Symbol('s');
  const lookalikes = [
    Object.create(q.Symbol.prototype), Object.setPrototypeOf({}, symbol), new Proxy(symbol, {}),
    Object.assign(Object.create(q.Symbol.prototype), symbol), new q.SymbolType(), int(2), () => symbol,
  ];
  for (const lookalike of lookalikes) {
    throwsWith(() => x.containsVariable(lookalike), 'InvalidArg', NOT_SYMBOL);
    throwsWith(() => q.Symbol.prototype.name.call(lookalike), 'InvalidArg',
      'Failed to unwrap exclusive reference of `JsSymbol` type from napi value');
  }
  throwsWith(() => E.prototype.isConstant.call(Object.create(E.prototype)), 'InvalidArg', NOT_EXPRESSION_RECEIVER);
  throwsWith(() => E.prototype.isConstant.call(new Proxy(x, {})), 'InvalidArg', NOT_EXPRESSION_RECEIVER);
  class Derived extends q.Symbol {}
  const derived = new Derived('x');
  assert.equal(derived.name(), 'x');
  assert.equal(x.containsVariable(derived), true);
});

// Results are made by constructors of the JavaScript layer: each is a bare
// object of its class, and a second load of the module over the same addon
// (in a child, which the load changes) hands over its own constructors
// without breaking the first.
test('results are bare instances of their class, also after a second load of the module', () => {
  const script = `const assert = require('node:assert/strict');
    const q = require(${JSON.stringify(ADDON)});
    const again = require(${JSON.stringify(require.resolve('../../bindings'))}).load(${JSON.stringify(NATIVE)});
    const results = [
      [q.parse('x + 1'), q.Expression], [again.parse('x + 1'), q.Expression],
      [q.NumericMatrix.fromFlat(1, 1, [2]).inverse(), q.NumericMatrix],
      [new q.QuadraticSolver().solve(q.parse('x^2 - 1'), new q.Symbol('x')), q.SolverResult],
    ];
    for (const [result, Class] of results) {
      assert.equal(Object.getPrototypeOf(result), Class.prototype);
      assert.deepEqual(Reflect.ownKeys(result), []);
    }
    assert.ok(results[0][0].equals(results[1][0]) && results[1][0].equals(q.parse('1 + x')));
    assert.equal(results[3][0].solutionCount(), 2);
    console.log('ok');`;
  assert.equal(runGuarded(['-e', script]).trim(), 'ok');
});

// The values of the objects that stay reachable are read after each
// collection, while the objects around them come and go.
test('values survive the collection of the objects around them', () => {
  const script = `const q = require(${JSON.stringify(ADDON)});
    let seed = 12345;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    const kept = [];
    for (let round = 0; round < 6; round++) {
      for (let i = 0; i < 20000; i++) {
        const value = q.Expression.integer(round * 100000 + i);
        if (random() < 0.05) kept.push([round * 100000 + i, value]);
      }
      for (let i = kept.length - 1; i >= 0; i--) if (random() < 0.3) kept.splice(i, 1);
      global.gc();
      for (const [n, value] of kept) {
        if (!value.equals(q.Expression.integer(n))) throw new Error('value ' + n + ' changed');
      }
    }
    console.log(kept.length);
`;
  assert.ok(Number(runGuarded(['--expose-gc', '-e', script])) > 1000);
});

test('worker threads that end while they hold values leave the main thread working', async () => {
  const entry = JSON.stringify(ADDON);
  const source = `const q = require(${entry});
    const kept = [];
    for (let i = 0; i < 20000; i++) kept.push(q.parse('x^' + (i % 50) + ' + ' + i));
    require('node:worker_threads').parentPort.postMessage(kept.length);
    for (let i = 0; i < 2e6; i++) kept.push(q.symbol('y'));`;
  for (let round = 0; round < 3; round++) {
    const workers = Array.from({ length: 3 }, () => new Worker(source, { eval: true }));
    const counts = await Promise.all(workers.map((w) => once(w, 'message')));
    assert.deepEqual(counts, [[20000], [20000], [20000]]);
    await Promise.all(workers.map((w) => w.terminate()));
  }
  assert.ok(q.parse('x + 1').equals(E.add([x, int(1)])));
});
