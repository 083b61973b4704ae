'use strict';
// Trees that share their subtrees stand for far more nodes than they store:
// `x*y + x` substituted into itself five times stores about 20 nodes for
// 2^32 leaves. Every member and function (found by walking the exports)
// gets such trees as receiver and as arguments, in a child process under a
// limit on its CPU time, and must return or throw an Error with a `code`:
// calls that work on the shared form finish, every other one is refused
// before any work.
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const path = require('node:path');
const { DEADLOCK_BACKSTOP_MS, guardedNode, earlyEnd } = require('./helpers');

// A hang detector, not a speed requirement: refused calls take
// microseconds, and all of them together a few seconds. A child that
// passes it ends, and the calls go on after the one it was in.
const CHILD_CPU_SECONDS = 120;
// Address space, as in the work-bound tests (not in sanitizer runs).
const MEMORY_LIMIT_KIB = 4 * 1024 * 1024;

// Lists the calls, runs those from argv[1] on, and reports each on its own
// line: "start i name", then "end i" with what went wrong, if anything.
const CHILD = `
const fs = require('node:fs');
const { q, E, x, callables } = require(${JSON.stringify(path.join(__dirname, 'helpers.js'))});
const NO_CONSTRUCTOR = 'Class contains no \`constructor\`, can not new it!';
let sum = q.parse('x*y + x');
for (let i = 0; i < 5; i++) sum = sum.substitute({ x: sum });
let call = x;
for (let i = 0; i < 40; i++) call = E.function('f', [call, call]);
const X = new q.Symbol('x');
const trees = [sum, call];
const instanceOf = (cls) => { try { return new cls(); } catch { return undefined; } };
const calls = [];
for (const c of callables()) {
  for (const t of trees) {
    if (c.construct) {
      calls.push([c.name, () => new c.fn(t)]);
    } else if (c.cls === E) {
      for (const args of [[], [t], [X], [x], [X, 0, 3]]) calls.push([c.name, () => c.fn.apply(t, args)]);
    } else if (c.cls) {
      const self = instanceOf(c.cls);
      if (self) for (const args of [[t], [t, x], [x, t]]) calls.push([c.name, () => c.fn.apply(self, args)]);
    } else {
      for (const args of [[t], [t, X], [t, x], [x, t], [t, t]]) calls.push([c.name, () => c.fn.apply(c.self, args)]);
    }
  }
}
const say = (line) => fs.writeSync(1, line + '\\n');
for (let i = Number(process.argv[1]); i < calls.length; i++) {
  const [name, run] = calls[i];
  say('start ' + i + ' ' + name);
  let fault = '';
  try {
    run();
  } catch (err) {
    if (!(err instanceof Error)) fault = 'threw a non-Error';
    else if (err.message !== NO_CONSTRUCTOR && typeof err.code !== 'string') fault = 'no code: ' + err.message.slice(0, 200);
  }
  say('end ' + i + ' ' + fault);
}
say('done ' + calls.length);
process.exit(0);
`;

// Runs the calls from `first` on; resolves with the faults seen and where
// to go on (past a call that hung or killed the child), or with `next`
// null when all ran.
function runFrom(first) {
  const limits = { cpuSeconds: CHILD_CPU_SECONDS, addressSpaceKib: MEMORY_LIMIT_KIB };
  const command = guardedNode(['-e', CHILD, String(first)], limits);
  return new Promise((resolve) => {
    const child = spawn(command[0], command[1], { stdio: ['ignore', 'pipe', 'pipe'] });
    const faults = [];
    let current = null;
    let finished = false;
    let buffered = '';
    let stderr = '';
    let timer = null;
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => {
        faults.push(`${current ? current.name : 'setup'}: no answer within ${DEADLOCK_BACKSTOP_MS / 60000} minutes`);
        child.kill('SIGKILL');
      }, DEADLOCK_BACKSTOP_MS);
    };
    arm();
    child.stderr.on('data', (chunk) => { stderr = (stderr + chunk).slice(-2000); });
    child.stdout.on('data', (chunk) => {
      buffered += chunk;
      let newline;
      while ((newline = buffered.indexOf('\n')) >= 0) {
        const line = buffered.slice(0, newline);
        buffered = buffered.slice(newline + 1);
        const [word, index, ...rest] = line.split(' ');
        if (word === 'start') current = { index: Number(index), name: rest.join(' ') };
        if (word === 'end' && rest.join(' ')) faults.push(`${current.name}: ${rest.join(' ')}`);
        if (word === 'done') finished = true;
        arm();
      }
    });
    child.on('close', (status, signal) => {
      clearTimeout(timer);
      if (finished) return resolve({ faults, next: null });
      if (!faults.length || !faults[faults.length - 1].includes('no answer'))
        faults.push(`${current ? current.name : 'setup'}: ${earlyEnd({ status, signal }, CHILD_CPU_SECONDS) || 'ended early'} ${stderr}`);
      resolve({ faults, next: current ? current.index + 1 : null });
    });
  });
}

test('every member given trees that share their subtrees answers or refuses with a code', async () => {
  const faults = [];
  for (let first = 0; first !== null;) {
    const run = await runFrom(first);
    faults.push(...run.faults);
    first = run.next;
  }
  assert.deepEqual(faults, []);
});

test('trees past the bound are refused before any work, and errors show an excerpt of their expression', () => {
  const { q, x, throwsWith } = require('./helpers');
  const rounds = (n) => {
    let e = q.parse('x*y + x');
    for (let i = 0; i < n; i++) e = e.substitute({ x: e });
    return e;
  };
  const refusal = 'Expression stands for more than 16777216 nodes when its shared subtrees are counted at each occurrence; the limit is 16777216';
  const huge = rounds(5);
  throwsWith(() => huge.evaluate(), 'InvalidArg', refusal);
  throwsWith(() => x.cofactorsWithOther(huge), 'InvalidArg', refusal);
  throwsWith(() => q.polynomialGcd(huge, x), 'InvalidArg', refusal);
  // Four rounds stay within the bound: about 7 MB of debug text, of which
  // the message shows the start.
  throwsWith(() => rounds(4).evaluateToF64(), 'GenericFailure', /^NonNumericalResult \{ expression: Add\(\[.{900,1000}… \}$/);
});
