'use strict';
// Scripts run in child processes with q bound to the addon under test,
// guarded against hangs by the CPU time they spend rather than by the
// clock, so that a busy machine never fails them: past `cpuSeconds` of CPU
// the kernel stops the child (SIGXCPU). A child that waits without working
// (on a pipe, say) is stopped after ten minutes of the clock, far beyond
// what any of these scripts takes on a loaded machine.
const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const { ADDON } = require('./helpers');

const WAIT_LIMIT_MS = 10 * 60 * 1000;

function command(body, cpuSeconds) {
  const script = `const q = require(${JSON.stringify(ADDON)});\n${body}`;
  return ['/bin/sh', ['-c', `ulimit -c 0; ulimit -S -t ${cpuSeconds}; exec "$0" -e "$1"`, process.execPath, script]];
}

function checkEnded({ status, signal, error, stderr }, cpuSeconds) {
  assert.equal(error, undefined, `the script did not end: ${error}`);
  assert.notEqual(signal, 'SIGXCPU', `the script spent more than ${cpuSeconds} s of CPU`);
  assert.equal(status, 0, `${signal ?? ''}\n${stderr}`);
}

// Runs the script to its end: its status, stdout and stderr.
function runScript(body, { env = {}, cwd, cpuSeconds }) {
  const [file, args] = command(body, cpuSeconds);
  const child = spawnSync(file, args, {
    cwd, encoding: 'utf8', env: { ...process.env, ...env }, timeout: WAIT_LIMIT_MS, maxBuffer: 1 << 26,
  });
  checkEnded(child, cpuSeconds);
  return child;
}

// Starts the script: the child process, and the promise of what
// runScript gives once it ends.
function startScript(body, { env = {}, cwd, cpuSeconds }) {
  const [file, args] = command(body, cpuSeconds);
  const child = spawn(file, args, { cwd, env: { ...process.env, ...env }, timeout: WAIT_LIMIT_MS });
  const output = { stdout: '', stderr: '' };
  child.stdout.setEncoding('utf8').on('data', (text) => { output.stdout += text; });
  child.stderr.setEncoding('utf8').on('data', (text) => { output.stderr += text; });
  const ended = new Promise((resolve, reject) => {
    child.on('error', reject);
    child.on('close', (status, signal) => {
      const result = { status, signal, ...output };
      try {
        checkEnded(result, cpuSeconds);
        resolve(result);
      } catch (failure) {
        reject(failure);
      }
    });
  });
  return { child, ended };
}

module.exports = { runScript, startScript };
