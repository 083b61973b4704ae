'use strict';
// Many background services share a bounded pool of worker threads that
// sleep while there is no work. Runs in a child process, so that the
// thread count is this script's alone, with a time limit.
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const { ADDON } = require('./helpers');

test('thousands of live services keep the worker threads under the bound and finish their tasks', () => {
  const script = `const q = require(${JSON.stringify(ADDON)});
    const threads = () => Number(require('fs').readFileSync('/proc/self/status', 'utf8').match(/Threads:\\s+(\\d+)/)[1]);
    const before = threads();
    const services = [];
    for (let i = 0; i < 4000; i++) {
      const service = new q.BackgroundCompute();
      service.predictAndPrecompute(q.parse('(x + 1)^2'));
      services.push(service);
    }
    const during = threads();
    const deadline = Date.now() + 60000;
    const done = () => services.every((s) => s.getResult(1) && s.getResult(2) && s.getResult(3));
    (function wait() {
      if (done() || Date.now() > deadline) {
        console.log(JSON.stringify({ before, during, after: threads(), done: done() }));
        for (const s of services) s.stopWorker();
        return;
      }
      setTimeout(wait, 20);
    })();`;
  const child = spawnSync(process.execPath, ['-e', script], { encoding: 'utf8', timeout: 90000 });
  assert.equal(child.error, undefined, `the script did not end: ${child.error}`);
  assert.equal(child.status, 0, child.stderr);
  const { before, during, after, done } = JSON.parse(child.stdout);
  assert.ok(done, 'every task has its result');
  assert.ok(during <= before + 4, `${during} threads with ${before} before`);
  assert.ok(after <= before + 4, `${after} threads with ${before} before`);
});
