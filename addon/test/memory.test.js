'use strict';
// Native memory of results in long loops, errors thrown amid collections,
// and substitution rounds whose trees double in shared form and square in
// unshared size. Each case runs in a child process: memory is judged by its
// resident size, and a hang only by a limit on its CPU time.
const test = require('node:test');
const assert = require('node:assert/strict');
const { ADDON, sanitized, runGuarded } = require('./helpers');

// Runs the script in a guarded child and returns what it printed, parsed
// as JSON.
const runChild = (script, cpuSeconds) => JSON.parse(runGuarded(['-e', script], { cpuSeconds }));

test('a loop that yields to the event loop now and then frees its results as it goes', async () => {
  // A million parses and simplifications and twenty thousand expansions of
  // (x+y+z+1)^10: held until the loop ends, they would take about 750 MB
  // and 1.6 GB. The finalizers of collected results run when the loop
  // yields, here every ten thousand calls. The sanitizer build runs the
  // loops shorter, and its resident size (red zones, quarantine) is not
  // judged.
  const parses = sanitized ? 20000 : 1000000;
  const expansions = sanitized ? 500 : 20000;
  const script = `const q = require(${JSON.stringify(ADDON)});
    const E = q.Expression;
    const mb = () => process.memoryUsage().rss / 1048576;
    const turn = () => new Promise((resolve) => setImmediate(resolve));
    (async () => {
      const start = mb();
      let peak = 0;
      for (let i = 0; i < ${parses}; i++) {
        q.parse('x^2+' + i + '*x+1').simplify();
        if (i % 10000 === 0) {
          peak = Math.max(peak, mb());
          await turn();
        }
      }
      const parsed = Math.max(peak, mb());
      const s = q.parse('x+y+z+1'), ten = E.integer(10);
      for (let i = 0; i < ${expansions}; i++) {
        E.pow(s, ten).expand();
        if (i % 100 === 0) {
          peak = Math.max(peak, mb());
          await turn();
        }
      }
      process.stdout.write(JSON.stringify({ start, parsed, expanded: Math.max(peak, mb()) }));
    })();`;
  const rss = runChild(script, 300);
  if (sanitized) return;
  assert.ok(rss.parsed - rss.start < 150, `parsing grew the resident size from ${rss.start} to ${rss.parsed} MB`);
  assert.ok(rss.expanded - rss.start < 200, `expanding grew the resident size from ${rss.start} to ${rss.expanded} MB`);
});

test('errors thrown while the collector collects earlier results leave the process running', () => {
  // Every call makes a result for the collector and throws an error; a
  // collection that starts while an error is being thrown must not run a
  // finalizer that reports it as uncaught.
  const calls = sanitized ? 100000 : 1000000;
  const script = `const q = require(${JSON.stringify(ADDON)});
    const E = q.Expression;
    let caught = 0;
    for (let i = 0; i < ${calls}; i++) {
      E.integer(i % 1024);
      try { E.integer('not a number'); } catch (err) { if (err.code) caught++; }
    }
    process.stdout.write(JSON.stringify({ caught }));`;
  assert.deepEqual(runChild(script, 120), { caught: calls });
});

test('substituting a sum into itself ends in every round, with a result or an error with a code', () => {
  // Round k stores about 4^k nodes, 2^k levels deep, and stands for a tree
  // of about 2^(2^k) leaves: substitution works on the shared form, refuses
  // to build past its bound (at round 11), and calls that would unshare
  // the result refuse it. A quiet run takes about three seconds of CPU,
  // forty-five in the sanitizer build.
  const script = `const q = require(${JSON.stringify(ADDON)});
    const x = q.symbol('x');
    const steps = {
      substitute: (e) => e.substitute({ x: e }),
      subs: (e) => e.subs(x, e),
      substituteAndSimplify: (e) => e.substituteAndSimplify({ x: e }),
    };
    const outcome = (f) => { try { f(); return 'ok'; } catch (err) { return String(err.code); } };
    const out = {};
    for (const [name, step] of Object.entries(steps)) {
      let e = q.parse('x*y + x');
      const rounds = [];
      while (rounds.length < 11 && !rounds.includes('GenericFailure')) rounds.push(outcome(() => { e = step(e); }));
      out[name] = { rounds: rounds.join(' '), simplify: outcome(() => e.simplify()), expand: outcome(() => e.expand()),
        same: e.equals(e.cloneValue()) };
    }
    process.stdout.write(JSON.stringify(out));`;
  const out = runChild(script, 45);
  const refusedAtEleventh = 'ok '.repeat(10) + 'GenericFailure';
  assert.deepEqual(out, {
    substitute: { rounds: refusedAtEleventh, simplify: 'ok', expand: 'InvalidArg', same: true },
    subs: { rounds: refusedAtEleventh, simplify: 'ok', expand: 'InvalidArg', same: true },
    substituteAndSimplify: { rounds: 'ok '.repeat(5) + 'InvalidArg '.repeat(5) + 'InvalidArg', simplify: 'ok',
      expand: 'InvalidArg', same: true },
  });
});
