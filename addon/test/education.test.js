'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith } = require('./helpers');

const { OperationContext: Ctx } = q;

test('operation contexts cap the low eight bits of the level at 10', () => {
  // Each pair has equal contexts: [wanted level, level it stands for].
  const same = [[3, 3], [10, 10], [11, 10], [255, 10], [300, 10], [-1, 10], [256, 0], [0, 0], [12, 200]];
  for (const factory of ['simplification', 'differentiation', 'equationSolving']) {
    for (const [a, b] of same) assert.ok(Ctx[factory](a).equals(Ctx[factory](b)), `${factory} ${a} ${b}`);
    assert.equal(Ctx[factory](3).equals(Ctx[factory](4)), false);
    assert.equal(Ctx[factory](9).equals(Ctx[factory](10)), false);
    const c = Ctx[factory](7);
    assert.ok(c.cloneValue().equals(c));
    throwsWith(() => Ctx[factory]('3'), 'NumberExpected', /number/);
  }
  for (const level of [0, 5, 10]) {
    assert.equal(Ctx.simplification(level).equals(Ctx.differentiation(level)), false);
    assert.equal(Ctx.simplification(level).equals(Ctx.equationSolving(level)), false);
    assert.equal(Ctx.differentiation(level).equals(Ctx.equationSolving(level)), false);
  }
  throwsWith(() => Ctx.simplification(1).equals({}), 'InvalidArg',
    'Failed to recover `JsOperationContext` type from napi value');
  throwsWith(() => Ctx.prototype.cloneValue.call({}), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsOperationContext` type from napi value');
});

test('the function educator is built by its constructor; the PDE key classes have none', () => {
  assert.ok(new q.FunctionEducator() instanceof q.FunctionEducator);
  assert.ok(new q.FunctionEducator(1, 'ignored', {}) instanceof q.FunctionEducator);
  for (const name of ['OperationContext', 'PdeMessageKey', 'PdeMessageVariant']) {
    assert.throws(() => new q[name](), { message: 'Class contains no `constructor`, can not new it!' }, name);
  }
  assert.equal(typeof q.PdeMessageKey.prototype.cloneValue, 'function');
  assert.equal(typeof q.PdeMessageKey.prototype.equals, 'function');
});
