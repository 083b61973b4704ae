'use strict';
// `npm install` and `npm run build`: check the system packages the addon
// needs, then build the addon alone in Release. The tests and the benchmarks
// are built by `npm test` and `npm run bench`.
const { checkSystemPackages, configureAndBuild, releaseOptions } = require('./toolchain');

checkSystemPackages();
configureAndBuild('build', releaseOptions({ tests: false, bench: false }), ['quorvane_node']);
