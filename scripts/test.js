'use strict';
// `npm test`: build what is out of date, hold the engine to its layers, run
// every C++ test through CTest, then every JavaScript test of the addon with
// node's test runner, and install a packed copy of the package.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ROOT, run, checkSystemPackages, configureAndBuild, releaseOptions } = require('./toolchain');

checkSystemPackages(['tests']);
configureAndBuild('build', releaseOptions({ tests: true, bench: false }));
run(process.execPath, [path.join(ROOT, 'scripts', 'check_layers.js'), path.join(ROOT, 'build')]);
run('ctest', ['--test-dir', path.join(ROOT, 'build'), '--output-on-failure', '-j', String(os.cpus().length)]);

const jsTests = path.join(ROOT, 'addon', 'test');
const files = fs.existsSync(jsTests) ? fs.readdirSync(jsTests).filter((f) => f.endsWith('.test.js')) : [];
if (files.length) {
  run(process.execPath, ['--test', ...files.map((f) => path.join('addon', 'test', f))]);
}

run(process.execPath, [path.join(ROOT, 'scripts', 'pack_check.js')]);
