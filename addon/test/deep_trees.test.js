'use strict';
// Deep trees in a process whose address space is too small for the large
// stack that deep walks move to: the walks take a smaller stack that still
// fits the tree, or refuse with a code, and never run on the caller's.
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const { ADDON } = require('./helpers');

// The sanitizers reserve terabytes of address space and cannot start under
// a limit; their runs check the walks without it.
const sanitized = Boolean(process.env.QUORVANE_ADDON);

function runLimited(limitKib, body) {
  const script = `const q = require(${JSON.stringify(ADDON)}); const x = q.symbol('x');
    const outcome = (f) => { try { f(); return 'ok'; } catch (err) { return String(err.code); } };
    process.stdout.write(String((() => { ${body} })()));`;
  const command = sanitized
    ? [process.execPath, ['-e', script]]
    : ['/bin/sh', ['-c', `ulimit -v ${limitKib}; exec "$0" -e "$1"`, process.execPath, script]];
  const child = spawnSync(command[0], command[1], { timeout: 60000, encoding: 'utf8' });
  assert.equal(child.signal, null, `killed by ${child.signal}: ${body}\n${child.stderr}`);
  assert.equal(child.status, 0, `${body}\n${child.stderr}`);
  return child.stdout;
}

test('deep walks under a limited address space answer or refuse with a code', () => {
  const chain = 'let e = x; for (let i = 0; i < 7000; i++) e = q.sin(e);';
  const calls = ['e.simplify()', 'e.evaluate()', 'e.derivative(x)', 'e.evalNumeric(20)', 'e.expand()'];
  const body = `${chain} return [${calls.map((c) => `outcome(() => ${c})`).join(', ')}].join(' ');`;
  // 2 GB leaves no room for the 1 GiB stack next to Node's own
  // reservations; 1.2 GB leaves none for a smaller one either.
  for (const limit of [2000000, 1200000]) {
    const outcomes = runLimited(limit, body).split(' ');
    assert.equal(outcomes.length, calls.length);
    for (const [i, outcome] of outcomes.entries()) assert.match(outcome, /^(ok|GenericFailure)$/, `${calls[i]} at ${limit} KiB`);
  }
});
