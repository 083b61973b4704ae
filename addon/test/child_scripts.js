'use strict';
// Scripts run in child processes with q bound to the addon under test,
// under the CPU-time guard of helpers.js (a busy machine never trips it).
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { ADDON, DEADLOCK_BACKSTOP_MS, guardedNode, earlyEnd, runGuardedChild } = require('./helpers');

const scriptArgs = (body) => ['-e', `const q = require(${JSON.stringify(ADDON)});\n${body}`];

// Runs the script to its end: its status, stdout and stderr.
function runScript(body, { env = {}, cwd, cpuSeconds }) {
  return runGuardedChild(scriptArgs(body), { env: { ...process.env, ...env }, cwd, cpuSeconds, what: 'the script' });
}

// Starts the script: the child process, and the promise of what
// runScript gives once it ends.
function startScript(body, { env = {}, cwd, cpuSeconds }) {
  const [file, args] = guardedNode(scriptArgs(body), { cpuSeconds });
  const child = spawn(file, args, { cwd, env: { ...process.env, ...env } });
  const backstop = setTimeout(() => child.kill('SIGKILL'), DEADLOCK_BACKSTOP_MS);
  const output = { stdout: '', stderr: '' };
  child.stdout.setEncoding('utf8').on('data', (text) => { output.stdout += text; });
  child.stderr.setEncoding('utf8').on('data', (text) => { output.stderr += text; });
  const ended = new Promise((resolve, reject) => {
    child.on('error', reject);
    child.on('close', (status, signal) => {
      clearTimeout(backstop);
      const result = { status, signal, ...output };
      try {
        const problem = earlyEnd(result, cpuSeconds);
        assert.equal(problem, null, `the script: ${problem}\n${result.stderr}`);
        resolve(result);
      } catch (failure) {
        reject(failure);
      }
    });
  });
  return { child, ended };
}

module.exports = { runScript, startScript };
