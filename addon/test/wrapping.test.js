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

// The addon's own callbacks, called as the JavaScript layer calls them but
// with slot numbers that are not the objects' own: a number of no box, or
// of a box of another class, leaves the object's own box; the number of
// another object's box reads that box, which stays alive until the call
// ends although its object is collected during the call (by a getter that
// the call runs), and the result is made from it.
test('slot numbers that are not the object\'s own read no freed or foreign box', () => {
  const script = `const q = require(${JSON.stringify(ADDON)});
    const native = require(${JSON.stringify(NATIVE)});
    const entry = (list, stride, name) => {
      for (let i = 0; i < list.length; i += stride) if (list[i] === name) return list[i + 1];
      throw new Error('no ' + name);
    };
    const members = (name) => native.classes.find((c) => c[0] === name)[4];
    const parse = entry(native.functions, 4, 'parse');
    const substitute = entry(members('Expression'), 5, 'substitute');
    const makeSymbol = native.classes.find((c) => c[0] === 'Symbol')[2];
    const own = q.parse('z');
    const symbolNumber = makeSymbol({}, 'w', undefined);
    const results = [];
    for (const number of [987654321, -1, 0.5, symbolNumber, undefined]) {
      const into = Object.create(q.Expression.prototype);
      if (typeof substitute(own, number, {}, undefined, into) !== 'number') throw new Error('no slot number');
      results.push(into.equals(own));
    }
    let holder = {};
    let collected = false;
    const registry = new FinalizationRegistry(() => { collected = true; });
    registry.register(holder, 0);
    const number = parse('x^2 + y', undefined, holder);
    const substitutions = {
      get x() {
        holder = null;
        for (let i = 0; i < 4; i++) global.gc();
        return q.parse('3');
      },
    };
    const into = Object.create(q.Expression.prototype);
    substitute(own, number, substitutions, undefined, into);
    results.push(into.equals(q.parse('9 + y')));
    const report = (turns) => setImmediate(() => {
      global.gc();
      if (collected || turns === 0) console.log(JSON.stringify([...results, collected]));
      else report(turns - 1);
    });
    report(20);`;
  assert.deepEqual(JSON.parse(runGuarded(['--expose-gc', '-e', script])), [true, true, true, true, true, true, true]);
});
