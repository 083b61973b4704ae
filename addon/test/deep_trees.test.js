'use strict';
// Deep trees in a process whose address space is too small for the large
// stack that deep walks move to: the walks take a smaller stack that still
// fits the tree, or refuse with a code, and never run on the caller's.
const test = require('node:test');
const assert = require('node:assert/strict');
const { ADDON, runGuarded } = require('./helpers');

// Runs body under a limit on the address space, which sanitizer runs leave
// out (the sanitizers reserve terabytes of it and cannot start under one):
// they check the walks without it.
function runLimited(limitKib, body) {
  const script = `const q = require(${JSON.stringify(ADDON)}); const x = q.symbol('x'); const X = new q.Symbol('x');
    const outcome = (f) => { try { f(); return 'ok'; } catch (err) { return String(err.code); } };
    process.stdout.write(String((() => { ${body} })()));`;
  return runGuarded(['-e', script], { addressSpaceKib: limitKib, what: body });
}

test('deep walks under a limited address space answer or refuse with a code', () => {
  const chain = 'let e = x; for (let i = 0; i < 7000; i++) e = q.sin(e);';
  // Under 2 GB the stack is sized to leave room for the walk; under 0.9 GB
  // Node's own reservations leave none for any stack worth having.
  const cases = [
    [2000000, ['e.simplify()', 'e.evaluate()', 'e.derivative(X)', 'e.evalNumeric(20)', 'e.expand()']],
    [900000, ['e.simplify()', 'e.evaluate()']],
  ];
  for (const [limit, calls] of cases) {
    const body = `${chain} return [${calls.map((c) => `outcome(() => ${c})`).join(', ')}].join(' ');`;
    const outcomes = runLimited(limit, body).split(' ');
    assert.equal(outcomes.length, calls.length);
    for (const [i, outcome] of outcomes.entries()) assert.match(outcome, /^(ok|GenericFailure)$/, `${calls[i]} at ${limit} KiB`);
  }
});
