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

// The address space, in KiB, that this Node takes to start and load the
// addon (about 0.77 GB for Node 20 and 1.3 GB for Node 24): the peak of a
// child that does only that.
function ownNeedKib() {
  const script = `require(${JSON.stringify(ADDON)});
    process.stdout.write(require('fs').readFileSync('/proc/self/status', 'utf8').match(/VmPeak:\\s+(\\d+)/)[1]);`;
  return Number(runGuarded(['-e', script]));
}

test('deep walks under a limited address space answer or refuse with a code', () => {
  const chain = 'let e = x; for (let i = 0; i < 7000; i++) e = q.sin(e);';
  // With 1.2 GB beyond Node's own need the stack is sized to leave room for
  // the walk; with 130 MB beyond it there is none for any stack worth
  // having.
  const need = ownNeedKib();
  assert.ok(need > 0);
  const cases = [
    [need + 1200000, ['e.simplify()', 'e.evaluate()', 'e.derivative(X)', 'e.evalNumeric(20)', 'e.expand()']],
    [need + 130000, ['e.simplify()', 'e.evaluate()']],
  ];
  for (const [limit, calls] of cases) {
    const body = `${chain} return [${calls.map((c) => `outcome(() => ${c})`).join(', ')}].join(' ');`;
    const outcomes = runLimited(limit, body).split(' ');
    assert.equal(outcomes.length, calls.length);
    for (const [i, outcome] of outcomes.entries()) assert.match(outcome, /^(ok|GenericFailure)$/, `${calls[i]} at ${limit} KiB`);
  }
});
