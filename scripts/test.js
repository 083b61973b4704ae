'use strict';
// `npm test`: build what is out of date, hold the engine to its layers, run
// every C++ test through CTest, then every JavaScript test of the addon with
// node's test runner, and install a packed copy of the package.
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ROOT, run, checkSystemPackages, configureAndBuild, releaseOptions } = require('./toolchain');

checkSystemPackages(['tests']);
configureAndBuild('build', releaseOptions({ tests: true, bench: false }));
run(process.execPath, [path.join(ROOT, 'scripts', 'check_layers.js'), path.join(ROOT, 'build')]);

// The packed copy builds the addon again in a folder of its own. It runs at
// low priority beside the tests, and its report follows theirs.
const packLog = path.join(os.tmpdir(), `quorvane-pack-check-${process.pid}.log`);
const packOutput = fs.openSync(packLog, 'w');
const pack = spawn('nice', ['-n', '19', process.execPath, path.join(ROOT, 'scripts', 'pack_check.js')], {
  cwd: ROOT,
  detached: true,
  stdio: ['ignore', packOutput, packOutput],
});
const packDone = new Promise((resolve) => pack.on('close', resolve));
process.on('exit', () => {
  try {
    process.kill(-pack.pid, 'SIGKILL');
  } catch {
    // Already ended.
  }
  fs.rmSync(packLog, { force: true });
});

run('ctest', ['--test-dir', path.join(ROOT, 'build'), '--output-on-failure', '-j', String(os.cpus().length)]);

const jsTests = path.join(ROOT, 'addon', 'test');
const files = fs.existsSync(jsTests) ? fs.readdirSync(jsTests).filter((f) => f.endsWith('.test.js')) : [];
if (files.length) {
  run(process.execPath, ['--test', ...files.map((f) => path.join('addon', 'test', f))]);
}

packDone.then((status) => {
  process.stdout.write(fs.readFileSync(packLog, 'utf8'));
  if (status !== 0) process.exit(status === null ? 1 : status);
});
