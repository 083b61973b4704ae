'use strict';
// PARI/GP beside Quorvane: expressions evaluated and timed inside gp
// (Debian's pari-gp), so that a figure holds the evaluation alone, neither
// the start of gp nor the passing of text.

const { spawnSync } = require('child_process');

// The command of gp, or null (with a notice that says how to install it)
// when gp does not run.
function findGp() {
  const probe = spawnSync('gp', ['-q', '-f'], { input: 'print(1)\n', encoding: 'utf8', timeout: 60000 });
  if (probe.error || probe.status !== 0 || probe.stdout.trim() !== '1') {
    console.log('PARI not installed: its in-run figures are skipped (install it with `sudo apt-get install pari-gp`)');
    return null;
  }
  return 'gp';
}

// Milliseconds per evaluation of `expression` (GP syntax), or undefined
// when gp fails. After one warm-up evaluation, each of `rounds` rounds
// times `calls` evaluations in a GP loop with getabstime (milliseconds) and
// subtracts the same loop over a function that returns 0, the loop's own
// cost; the figure is the least round over `calls`. `setup`, GP statements
// run once before (the operands, say), is not timed.
function gpCallMs(gp, expression, calls, rounds = 5, timeoutMs = 300000, setup = '') {
  const script = [
    setup,
    `work()=${expression};`,
    'empty()=0;',
    'work();',
    'best=10^15;',
    `for(r=1,${rounds},t0=getabstime();for(i=1,${calls},work());t1=getabstime();` +
      `for(i=1,${calls},empty());t2=getabstime();best=min(best,(t1-t0)-(t2-t1)));`,
    `print(best*1.0/${calls});`,
    '',
  ].join('\n');
  const run = spawnSync(gp, ['-q', '-f'], { input: script, encoding: 'utf8', timeout: timeoutMs, killSignal: 'SIGKILL' });
  if (run.error || run.status !== 0) return undefined;
  const ms = Number(run.stdout.trim().split('\n').pop());
  return Number.isFinite(ms) ? ms : undefined;
}

module.exports = { findGp, gpCallMs };
