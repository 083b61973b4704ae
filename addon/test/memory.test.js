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

// The resident size that a loop adds, in MB: its peak during the loop less
// the size before it.
const RESIDENT = `const status = (key) => Number(require('fs').readFileSync('/proc/self/status', 'utf8')
  .match(new RegExp(key + ':\\\\s+(\\\\d+)'))[1]) / 1024;`;

test('a synchronous loop frees its results as it goes, so its resident size stays bounded', () => {
  // Held until the loop ends, a million parses and simplifications would
  // take about 700 MB and fifty thousand expansions of (x+y+z+1)^10 about
  // 2.5 GB. The sanitizer build runs the loops shorter, and its resident
  // size (red zones, quarantine) is not judged.
  const loops = [
    ['parse + simplify', "q.parse('x^2+' + i + '*x+1').simplify()", sanitized ? 20000 : 1000000],
    ['expand', 'E.pow(s, ten).expand()', sanitized ? 500 : 50000],
  ];
  for (const [name, call, count] of loops) {
    const script = `const q = require(${JSON.stringify(ADDON)});
      const E = q.Expression, s = q.parse('x+y+z+1'), ten = E.integer(10);
      ${RESIDENT}
      for (let i = 0; i < 100; i++) ${call};
      const start = status('VmRSS');
      for (let i = 0; i < ${count}; i++) ${call};
      process.stdout.write(JSON.stringify(status('VmHWM') - start));`;
    const growth = runChild(script, 300);
    if (!sanitized) assert.ok(growth < 100, `${name}: the loop grew the resident size by ${growth} MB`);
  }
});

test('every way to throw ends with its error caught, also with collections forced while errors are thrown', () => {
  // Each turn makes a result for the collector to free and then throws
  // once in each way, on the main thread and in a worker thread at once;
  // getters force full collections in the middle of calls now and then, and
  // collections start at random points of allocation, the making and
  // throwing of errors among them (a native callback that returned with its
  // error pending aborted such a run within a few ten thousand turns).
  // Every error must arrive as it does in a quiet run: the same code and
  // message, and a getter's own exception as that same object, after the
  // same reads. A quiet run takes about ten seconds of CPU.
  const turns = sanitized ? 1000 : 30000;
  const loop = `const q = require(${JSON.stringify(ADDON)});
    const E = q.Expression, one = E.integer(1), zero = E.integer(0), x = q.symbol('x'), X = new q.Symbol('x');
    const boom = new RangeError('boom');
    let reads = 0;
    const collecting = (i) => { reads++; if (i % 1024 === 0) gc(); return one; };
    const ways = {
      engine: () => E.divChecked(one, zero),
      getter: (i) => E.add(Object.defineProperty([], 0, { get() { collecting(i); throw boom; } })),
      wrongClass: (i) => E.add(Object.defineProperty([0, X], 0, { get() { return collecting(i); } })),
      receiver: () => E.prototype.simplify.call(X),
      construct: () => new q.Symbol(42),
      parse: () => q.parse('x +* ('),
      noConstructor: () => new E(),
    };
    const outcome = (way, i) => {
      try {
        way(i);
        return 'returned';
      } catch (err) {
        return err === boom ? 'boom' : err.code + ' ' + err.message.slice(0, 70);
      }
    };
    const run = (turns) => {
      const seen = {};
      for (let i = 0; i < turns; i++) {
        E.pow(x, E.integer(i % 7 + 2)).expand();
        for (const [name, way] of Object.entries(ways)) {
          const text = outcome(way, i);
          seen[name] = seen[name] || {};
          seen[name][text] = (seen[name][text] || 0) + 1;
        }
      }
      return { seen, reads };
    };`;
  const script = `const { Worker } = require('node:worker_threads');
    const worker = new Worker(${JSON.stringify(loop)} +
      "require('node:worker_threads').parentPort.postMessage(run(${turns}));", { eval: true });
    ${loop}
    const main = run(${turns});
    worker.once('message', (inWorker) => process.stdout.write(JSON.stringify({ main, inWorker })));`;
  // Each way's one outcome, as the loop writes it down.
  const every = (code, message) => ({ [`${code} ${message.slice(0, 70)}`]: turns });
  const expected = {
    seen: {
      engine: every('GenericFailure', 'DivisionByZero'),
      getter: { boom: turns },
      wrongClass: every('InvalidArg', 'Failed to recover `JsExpression` type from napi value'),
      receiver: every('InvalidArg', 'Failed to unwrap exclusive reference of `JsExpression` type from napi value'),
      construct: every('StringExpected', 'Expected a string, got number 42'),
      parse: every('InvalidArg', 'Parse error: Syntax error: LALR parse error: UnrecognizedToken { token: (3'),
      noConstructor: every(undefined, 'Class contains no `constructor`, can not new it!'),
    },
    reads: 2 * turns,
  };
  const out = JSON.parse(runGuarded(['--expose-gc', '--stress-marking=1', '-e', script], { cpuSeconds: 300 }));
  assert.deepEqual(out, { main: expected, inWorker: expected });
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
