'use strict';
// `npm install` and `npm run build`: check the system packages, then build
// the engine, its tests, the benchmarks and the addon in Release.
const { checkSystemPackages, configureAndBuild } = require('./toolchain');

checkSystemPackages();
configureAndBuild('build', ['-DCMAKE_BUILD_TYPE=Release']);
