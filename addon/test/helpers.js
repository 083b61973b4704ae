'use strict';
// Shared helpers of the addon tests.
const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const path = require('node:path');
const { cpuLimited } = require('../../scripts/toolchain');
// The addon under test: the package's own, or the one QUORVANE_ADDON names
// (the sanitizer build of `npm run test:sanitize`).
const ADDON = process.env.QUORVANE_ADDON || require.resolve('../..');
const q = require(ADDON);
// The native module of that addon, whose `types()` gives its type table.
const NATIVE = process.env.QUORVANE_ADDON
  ? path.join(path.dirname(ADDON), 'quorvane_node.node')
  : path.join(__dirname, '..', '..', 'build', 'quorvane_node.node');

// Asserts that fn throws an Error with this code and message.
function throwsWith(fn, code, message) {
  assert.throws(fn, (err) => {
    assert.ok(err instanceof Error);
    assert.equal(err.code, code);
    if (message instanceof RegExp) assert.match(err.message, message);
    else assert.equal(err.message, message);
    return true;
  });
}

const E = q.Expression;
const x = q.symbol('x');
const y = q.symbol('y');
const int = (n) => E.integer(n);

// Every exported function and every member of every class, found by
// walking the exports so that classes added later are covered too: each
// with its display name, the function and, for free functions and static
// members, the receiver to call it on; classes are listed with
// `construct`.
function callables() {
  const out = [];
  for (const [name, value] of Object.entries(q)) {
    if (typeof value !== 'function') continue;
    if (value.prototype && Object.getOwnPropertyNames(value.prototype).length > 1) {
      out.push({ name, fn: value, construct: true });
      for (const member of Object.getOwnPropertyNames(value)) {
        if (typeof value[member] === 'function') out.push({ name: `${name}.${member}`, fn: value[member], self: value });
      }
      for (const member of Object.getOwnPropertyNames(value.prototype)) {
        if (member !== 'constructor') out.push({ name: `${name}#${member}`, fn: value.prototype[member], cls: value });
      }
    } else {
      out.push({ name, fn: value, self: q });
    }
  }
  return out;
}

// Guards against hangs. A slow or busy machine stretches wall time but not
// the CPU time a piece of work takes, so a guard judges CPU time, with a
// margin far beyond a quiet run; speed itself is measured by the benchmarks.
// The sanitizer builds run many times slower, and get ten times the limit.
const sanitized = Boolean(process.env.QUORVANE_ADDON);
const cpuScale = sanitized ? 10 : 1;
const DEFAULT_CPU_SECONDS = 120;
// A process that waits on a deadlock uses no CPU at all, so one clock bound
// stays: so long that no load reaches it, it only ends a run that would
// otherwise never end.
const DEADLOCK_BACKSTOP_MS = 30 * 60 * 1000;

// The command and arguments that run node with `nodeArgs` under the guards:
// at most `cpuSeconds` of CPU time (the kernel ends the process with
// SIGXCPU past it) and, outside sanitizer runs (the sanitizers reserve
// terabytes of address space), at most `addressSpaceKib` of address space.
function guardedNode(nodeArgs, { cpuSeconds = DEFAULT_CPU_SECONDS, addressSpaceKib } = {}) {
  const [shell, [flag, script, ...rest]] = cpuLimited(process.execPath, nodeArgs, cpuSeconds * cpuScale);
  const memory = addressSpaceKib && !sanitized ? `ulimit -v ${addressSpaceKib}; ` : '';
  return [shell, [flag, memory + script, ...rest]];
}

// Why a guarded child ended early, in words; null when it exited with 0.
function earlyEnd(child, cpuSeconds = DEFAULT_CPU_SECONDS) {
  if (child.signal === 'SIGXCPU') return `used more than ${cpuSeconds * cpuScale} s of CPU time`;
  if (child.error && child.error.code === 'ETIMEDOUT') return `no end after ${DEADLOCK_BACKSTOP_MS / 60000} minutes`;
  if (child.signal) return `killed by ${child.signal}`;
  if (child.status !== 0) return `exit status ${child.status}`;
  return null;
}

// Runs node with `nodeArgs` (as `node -e script` takes them) under the
// guards and asserts that it ended with status 0; returns the ended child
// (its status, stdout and stderr). Options: cpuSeconds, addressSpaceKib,
// env, cwd, what (named in a failure).
function runGuardedChild(nodeArgs, options = {}) {
  const [command, args] = guardedNode(nodeArgs, options);
  const child = spawnSync(command, args, {
    encoding: 'utf8', env: options.env || process.env, cwd: options.cwd, timeout: DEADLOCK_BACKSTOP_MS,
    killSignal: 'SIGKILL', maxBuffer: 1 << 30,
  });
  const problem = earlyEnd(child, options.cpuSeconds);
  assert.equal(problem, null, `${options.what || nodeArgs.join(' ')}: ${problem}\n${child.stderr}`);
  return child;
}

// The same, returning only the child's output.
const runGuarded = (nodeArgs, options = {}) => runGuardedChild(nodeArgs, options).stdout;

// The same without waiting: resolves with { status, signal, problem } once
// the child has ended. Options as for runGuarded, and stdio.
function startGuarded(nodeArgs, options = {}) {
  const [command, args] = guardedNode(nodeArgs, options);
  return new Promise((resolve) => {
    const child = spawn(command, args, { env: options.env || process.env, stdio: options.stdio || 'ignore' });
    const backstop = setTimeout(() => child.kill('SIGKILL'), DEADLOCK_BACKSTOP_MS);
    child.on('close', (status, signal) => {
      clearTimeout(backstop);
      resolve({ status, signal, problem: earlyEnd({ status, signal }, options.cpuSeconds) });
    });
  });
}

// Polls fn until it gives a value other than null or false, and returns
// it. Fails once this process has used `cpuSeconds` of CPU time (all its
// threads, the background workers among them) while waiting.
async function eventually(fn, { cpuSeconds = 60 } = {}) {
  const start = process.cpuUsage();
  const backstop = Date.now() + DEADLOCK_BACKSTOP_MS;
  for (;;) {
    const value = fn();
    if (value !== null && value !== false) return value;
    const used = process.cpuUsage(start);
    if ((used.user + used.system) / 1e6 > cpuSeconds * cpuScale) assert.fail(`no result after ${cpuSeconds} s of CPU time`);
    if (Date.now() > backstop) assert.fail(`no result after ${DEADLOCK_BACKSTOP_MS / 60000} minutes`);
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

module.exports = {
  ADDON, NATIVE, q, E, x, y, int, throwsWith, callables, sanitized, DEADLOCK_BACKSTOP_MS, guardedNode, earlyEnd,
  runGuardedChild, runGuarded, startGuarded, eventually,
};
