'use strict';
// `npm test`: build what is out of date, then run every suite, whatever the
// others give: the layer check, every C++ test through CTest, every
// JavaScript test of the addon with node's test runner (under the system's
// node and under each Node.js release of TEST_NODE_VERSIONS), and the
// install of a packed copy of the package (scripts/pack_check.js). Prints
// a summary line per suite and exits with 1 when any failed. Each test
// process runs under a limit on its CPU time, a guard against hangs that a
// busy machine cannot trip.
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {
  ROOT, cpuLimited, checkSystemPackages, configureAndBuild, releaseOptions, TEST_NODE_VERSIONS, registryNode,
} = require('./toolchain');
const { remove: removePrebuilt } = require('./prebuild');

// CPU time of one test binary or one JavaScript test file: far beyond what
// any of them takes.
const TEST_PROCESS_CPU_SECONDS = 1800;

checkSystemPackages(['tests']);
configureAndBuild('build', releaseOptions({ tests: true, bench: false }));

// The repository's tests load the addon of build/: a prebuilt left behind
// by an interrupted `npm pack` would come first.
removePrebuilt();

const results = [];
function suite(name, cmd, args) {
  const r = spawnSync(cmd, args, { stdio: 'inherit', cwd: ROOT });
  const passed = !r.error && r.status === 0;
  results.push({ name, passed });
  if (r.error) console.error(`${name}: ${r.error.message}`);
}

suite('layer check', process.execPath, [path.join(ROOT, 'scripts', 'check_layers.js'), path.join(ROOT, 'build')]);
suite('C++ tests', ...cpuLimited('ctest', ['--test-dir', path.join(ROOT, 'build'), '--output-on-failure', '-j',
  String(os.cpus().length)], TEST_PROCESS_CPU_SECONDS));
const jsTests = path.join(ROOT, 'addon', 'test');
const files = fs.existsSync(jsTests) ? fs.readdirSync(jsTests).filter((f) => f.endsWith('.test.js')) : [];
// The JavaScript tests run under the system's node and under each release
// of TEST_NODE_VERSIONS; the addon, built once, loads in all of them.
if (files.length) {
  const args = ['--test', ...files.map((f) => path.join('addon', 'test', f))];
  suite(`JavaScript tests (node ${process.version})`, ...cpuLimited(process.execPath, args, TEST_PROCESS_CPU_SECONDS));
  for (const version of TEST_NODE_VERSIONS) {
    const name = `JavaScript tests (node v${version})`;
    const node = registryNode(version);
    if (node.error) {
      console.error(`${name}: ${node.error}`);
      results.push({ name, passed: false });
    } else {
      suite(name, ...cpuLimited(node.path, args, TEST_PROCESS_CPU_SECONDS));
    }
  }
}

// The packed package, last: its `npm pack` links the prebuilt addon from
// the Release tree's objects.
suite('packed package', process.execPath, [path.join(ROOT, 'scripts', 'pack_check.js')]);

console.log('');
for (const { name, passed } of results) console.log(`${passed ? 'passed' : 'FAILED'}  ${name}`);
process.exit(results.every((r) => r.passed) ? 0 : 1);
