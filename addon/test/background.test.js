'use strict';
// Background simplification: services of one's own and the process-wide one.
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { spawn, spawnSync } = require('node:child_process');
const { q, throwsWith } = require('./helpers');

const { ADDON: ROOT } = require('./helpers');

// Polls until fn() gives a value other than null, or fails after five seconds.
async function eventually(fn) {
  // Generous: under a heavily loaded machine the worker may wait for a core.
  const deadline = Date.now() + 60000;
  for (;;) {
    const value = fn();
    if (value !== null && value !== false) return value;
    if (Date.now() > deadline) assert.fail('timed out waiting for the background worker');
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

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
  const run = () => new Promise((resolve) => {
    const child = spawn(process.execPath, ['-e', script], {
      env: { ...process.env, XDG_CACHE_HOME: '/nonexistent-quorvane-test' }, stdio: 'ignore', timeout: 60000,
    });
    child.on('exit', (code, signal) => resolve({ code, signal }));
  });
  for (let batch = 0; batch < 20; batch++) {
    const outcomes = await Promise.all(Array.from({ length: 5 }, run));
    for (const outcome of outcomes) assert.deepEqual(outcome, { code: 0, signal: null });
  }
});

test('collected services end their worker threads', () => {
  const script = `const q = require(${JSON.stringify(ROOT)});
    const fs = require('fs');
    const threads = () => fs.readdirSync('/proc/self/task').length;
    const before = threads();
    for (let i = 0; i < 1000; i++) new q.BackgroundCompute();
    const deadline = Date.now() + 10000;
    const settle = () => {
      global.gc();
      if (threads() > before + 2 && Date.now() < deadline) setTimeout(settle, 20);
      else console.log(threads() - before);
    };
    settle();
`;
  const child = spawnSync(process.execPath, ['--expose-gc', '-e', script], { encoding: 'utf8', timeout: 20000 });
  assert.equal(child.status, 0, child.stderr);
  assert.ok(Number(child.stdout) <= 2, `extra threads: ${child.stdout}`);
});
