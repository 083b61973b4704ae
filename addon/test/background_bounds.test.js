'use strict';
// Many background services share a bounded pool of worker threads that
// sleep while there is no work. Runs in a child process, so that the
// thread count is this script's alone, under a limit on its CPU time.
const test = require('node:test');
const assert = require('node:assert/strict');
const { ADDON, runGuarded } = require('./helpers');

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
    const done = () => services.every((s) => s.getResult(1) && s.getResult(2) && s.getResult(3));
    // The workers' CPU time counts in the process's: a wait past 60 s of
    // it reports the tasks unfinished.
    (function wait() {
      const used = process.cpuUsage();
      if (done() || used.user + used.system > 60e6) {
        console.log(JSON.stringify({ before, during, after: threads(), done: done() }));
        for (const s of services) s.stopWorker();
        return;
      }
      setTimeout(wait, 20);
    })();`;
  const { before, during, after, done } = JSON.parse(runGuarded(['-e', script]));
  assert.ok(done, 'every task has its result');
  assert.ok(during <= before + 4, `${during} threads with ${before} before`);
  assert.ok(after <= before + 4, `${after} threads with ${before} before`);
});
