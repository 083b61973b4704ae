'use strict';
// `npm run bench`: the C++ benchmarks, then the JavaScript comparisons.
const fs = require('fs');
const path = require('path');
const { ROOT, run, checkSystemPackages, configureAndBuild, releaseOptions } = require('./toolchain');

checkSystemPackages(['bench']);
configureAndBuild('build', releaseOptions({ tests: false, bench: true }));
const benchDir = path.join(ROOT, 'build', 'bench');
for (const f of fs.readdirSync(benchDir).filter((f) => f.startsWith('bench_')).sort()) {
  run(path.join(benchDir, f), process.argv.slice(2));
}
// Each comparison runs under a time limit (their slow peers have their own,
// shorter ones), so the run always ends.
const COMPARISON_LIMIT_MS = 15 * 60 * 1000;
const jsDir = path.join(ROOT, 'bench', 'js');
if (fs.existsSync(jsDir)) {
  for (const f of fs.readdirSync(jsDir).filter((f) => f.endsWith('.js')).sort()) {
    run(process.execPath, [path.join(jsDir, f)], { timeout: COMPARISON_LIMIT_MS });
  }
}
