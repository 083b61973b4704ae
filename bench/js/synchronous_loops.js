'use strict';
// Long loops of calls, run in one synchronous stretch and yielding to the
// event loop every 100 calls: time per call and the growth of the resident
// size (its peak less its size before the loop), for parse + simplify and
// for expanding (x+y+z+1)^10. Results that the loop drops are freed as the
// collector collects them, so both kinds of loop stay within a bound and
// take about the same time per call.
//
//   node bench/js/synchronous_loops.js [package folder] [parses] [expansions]
//
// Each loop runs in a child process of the node that runs this script, so
// the figures are that Node's; the package folder defaults to this one.
const path = require('path');
const { spawnSync } = require('child_process');

const [packageDir = path.join(__dirname, '..', '..'), parses = '1000000', expansions = '50000'] =
  process.argv.slice(2);

const LOOPS = {
  'parse + simplify': { count: Number(parses), call: "q.parse('x^2+' + i + '*x+1').simplify()" },
  'expand (x+y+z+1)^10': { count: Number(expansions), call: 'E.pow(s, ten).expand()' },
};

// The child: warms up, then runs the loop and prints µs per call and the
// resident growth in MB.
function childScript(call, count, yielding) {
  return `const q = require(${JSON.stringify(path.resolve(packageDir))});
    const E = q.Expression;
    const s = q.parse('x+y+z+1'), ten = E.integer(10);
    const status = (key) => Number(require('fs').readFileSync('/proc/self/status', 'utf8')
      .match(new RegExp(key + ':\\\\s+(\\\\d+)'))[1]) / 1024;
    const turn = () => new Promise((resolve) => setImmediate(resolve));
    (async () => {
      for (let i = 0; i < 1000; i++) ${call};
      await turn();
      const start = status('VmRSS');
      const begin = process.hrtime.bigint();
      for (let i = 0; i < ${count}; i++) {
        ${call};
        ${yielding ? 'if (i % 100 === 99) await turn();' : ''}
      }
      const us = Number(process.hrtime.bigint() - begin) / 1e3 / ${count};
      process.stdout.write(JSON.stringify({ us, mb: status('VmHWM') - start }));
    })();`;
}

console.log(`Synchronous loops against loops that yield every 100 calls (node ${process.version})`);
console.log('loop                   calls      synchronous           yielding            ratio');
for (const [name, { call, count }] of Object.entries(LOOPS)) {
  const figures = [false, true].map((yielding) => {
    const child = spawnSync(process.execPath, ['-e', childScript(call, count, yielding)], { encoding: 'utf8' });
    if (child.status !== 0) return null;
    return JSON.parse(child.stdout);
  });
  const cell = (f) => (f ? `+${f.mb.toFixed(0)} MB, ${f.us.toFixed(2)} µs` : 'failed');
  const [sync, yielded] = figures;
  const ratio = sync && yielded ? (sync.us / yielded.us).toFixed(2) : '-';
  console.log(`${name.padEnd(22)} ${String(count).padEnd(10)} ${cell(sync).padEnd(21)} ${cell(yielded).padEnd(19)} ${ratio}`);
}
