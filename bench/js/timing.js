'use strict';
// The best of three timings of `number` calls, in milliseconds per call,
// after one warm-up call.
function bestMs(work, number) {
  work();
  let best = Infinity;
  for (let r = 0; r < 3; r++) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < number; i++) work();
    best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e6 / number);
  }
  return best;
}

module.exports = { bestMs };
