'use strict';
// Background simplification: services of one's own and the process-wide one.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith, eventually, runGuarded, startGuarded } = require('./helpers');

const { ADDON: ROOT } = require('./helpers');

test('a new service is empty and running; its first ids are the common expressions', async () => {
  const service = new q.BackgroundCompute();
  assert.ok(service.getStatistics() instanceof q.BackgroundComputeStatistics);
  assert.equal(service.getResult(1), null);
  assert.equal(service.precomputeCommonExpressions(), undefined);
  for (let id = 1; id <= 8; id++) {
    const result = await eventually(() => service.getResult(id));
    assert.ok(result instanceof q.ComputeResult);
    assert.ok(result.cloneValue() instanceof q.ComputeResult);
  }
  assert.equal(service.getResult(0), null);
  assert.equal(service.getResult(-1), null);
  assert.ok(service.getResultByExpression(q.parse('(x + 1)^2')) instanceof q.ComputeResult);
  assert.equal(service.getResultByExpression(q.parse('y + 2')), null);

  service.clear();
  assert.equal(service.getResult(1), null);
  service.precomputeCommonExpressions();
  await eventually(() => service.getResult(16));
  assert.equal(service.getResult(8), null);
  assert.equal(service.stopWorker(), undefined);
  assert.equal(service.stopWorker(), undefined);
});

test('priorities come from ComputePriority.level for the levels 0 to 3', async () => {
  const service = new q.BackgroundCompute();
  const levels = [0, 1, 2, 3].map((n) => q.ComputePriority.level(n));
  assert.ok(levels.every((l) => l instanceof q.ComputePriority));
  assert.ok(levels[2].equals(q.ComputePriority.level(2)) && !levels[2].equals(levels[3]));
  for (const bad of [-1, 4, 255]) {
    throwsWith(() => q.ComputePriority.level(bad), 'InvalidArg', `priority level must be 0, 1, 2 or 3, got ${bad}`);
  }
  const id = service.submitTask(q.parse('(x + 1)^2'), levels[3], 1.0);
  assert.equal(typeof id, 'number');
  assert.ok(await eventually(() => service.getResult(id)) instanceof q.ComputeResult);
  assert.equal(typeof q.submitBackgroundTask(q.parse('x + x'), levels[0], 0.5), 'number');
  throwsWith(() => service.submitTask(q.parse('x'), {}, 1.0), 'InvalidArg',
    'Failed to recover `JsComputePriority` type from napi value');
  throwsWith(() => service.submitTask('x', {}, 1.0), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
  for (const Class of [q.ComputePriority, q.ComputeTask, q.ComputeResult, q.BackgroundComputeStatistics]) {
    assert.throws(() => new Class(), { message: 'Class contains no `constructor`, can not new it!' });
  }
  throwsWith(() => q.BackgroundCompute.prototype.getStatistics.call({}), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsBackgroundCompute` type from napi value');
  service.stopWorker();
});

test('the process-wide service queues the common expressions on first use', async () => {
  assert.equal(q.getBackgroundResult(0), null);
  const first = await eventually(() => q.getBackgroundResult(1));
  assert.ok(first instanceof q.ComputeResult);
  // The common expressions are computed in turn; the first result says nothing about the others.
  assert.ok(await eventually(() => q.getBackgroundResultByExpression(q.parse('(x + y)^2'))) instanceof q.ComputeResult);
  assert.equal(q.getBackgroundResultByExpression(q.parse('y + 2')), null);
  assert.equal(q.predictAndPrecompute(q.parse('sin(x)')), undefined);
  assert.ok(q.getBackgroundComputeStatistics() instanceof q.BackgroundComputeStatistics);
  assert.equal(q.clearBackgroundCompute(), undefined);
  assert.equal(q.getBackgroundResult(1), null);
});

test('scripts that use both services exit at once with code 0', async () => {
  const script = `const q = require(${JSON.stringify(ROOT)});
    const own = new q.BackgroundCompute(); own.precomputeCommonExpressions();
    q.predictAndPrecompute(q.parse('x*y'));
    q.storePersistentCachedResult(1, q.parse('x + 1'));`;
  const run = () => startGuarded(['-e', script], { env: { ...process.env, XDG_CACHE_HOME: '/nonexistent-quorvane-test' } });
  for (let batch = 0; batch < 20; batch++) {
    const outcomes = await Promise.all(Array.from({ length: 5 }, run));
    for (const outcome of outcomes) assert.equal(outcome.problem, null);
  }
});

test('collected services end their worker threads', () => {
  const script = `const q = require(${JSON.stringify(ROOT)});
    const fs = require('fs');
    const threads = () => fs.readdirSync('/proc/self/task').length;
    const before = threads();
    for (let i = 0; i < 1000; i++) new q.BackgroundCompute();
    // The wait ends when the threads have gone, or once the collections it
    // runs have taken 20 s of CPU time: a machine that is only slow makes
    // it wait longer, never end early.
    const cpu = process.cpuUsage();
    const settle = () => {
      global.gc();
      const used = process.cpuUsage(cpu);
      if (threads() > before + 2 && used.user + used.system < 20e6) setTimeout(settle, 20);
      else console.log(threads() - before);
    };
    settle();
`;
  const extra = runGuarded(['--expose-gc', '-e', script]);
  assert.ok(Number(extra) <= 2, `extra threads: ${extra}`);
});
