'use strict';
// The parse of a sum of n distinct symbols, a1 + a2 + … + an, which orders
// its terms canonically, and isZero of the result: the CPU time of each
// call (every thread of the process counted), in a process of its own so
// that the names are interned afresh and no collection of another
// workload's garbage falls into the time. Run as
// `node bench/js/long_symbol_sum.js n`; the last line printed is JSON.
const v8 = require('v8');
const vm = require('vm');
const q = require('../..');

v8.setFlagsFromString('--expose-gc');
const collect = vm.runInNewContext('gc');

function cpuMs(run) {
  collect();
  const start = process.cpuUsage();
  const value = run();
  const used = process.cpuUsage(start);
  return { ms: (used.user + used.system) / 1000, value };
}

const n = Number(process.argv[2] || 1000000);
const text = Array.from({ length: n }, (_, i) => `a${i + 1}`).join(' + ');
const parsed = cpuMs(() => q.parse(text));
const zero = cpuMs(() => parsed.value.isZero());
process.stdout.write(`${JSON.stringify({ n, parseMs: parsed.ms, isZeroMs: zero.ms, isZero: zero.value })}\n`);
