'use strict';
// `npm install` and `npm run build`. A package that holds a prebuilt addon
// loading under this Node.js needs nothing built. Otherwise: check the
// system packages a source build needs, then build the addon alone in
// Release into build/. The tests and the benchmarks are built by `npm test`
// and `npm run bench`.
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { prebuiltPath } = require('../bindings');
const { ROOT, checkSystemPackages, configureAndBuild, releaseOptions } = require('./toolchain');

const prebuilt = prebuiltPath(ROOT);
if (prebuilt !== null && fs.existsSync(prebuilt)) {
  const probe = spawnSync(process.execPath, ['-e',
    `try { require(${JSON.stringify(prebuilt)}); } catch (err) { console.error(err.message); process.exit(1); }`],
  { encoding: 'utf8' });
  if (probe.status === 0) {
    console.log(`quorvane: the prebuilt addon ${path.relative(ROOT, prebuilt)} loads here; nothing to build.`);
    process.exit(0);
  }
  console.log(`quorvane: the prebuilt addon does not load here (${probe.stderr.trim().split('\n')[0]}).`);
}
console.log('quorvane: building the addon from source in Release into build/ (several minutes).');
checkSystemPackages();
configureAndBuild('build', releaseOptions({ tests: false, bench: false }), ['quorvane_node']);
