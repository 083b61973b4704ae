'use strict';
// `npm pack` (prepack): puts the prebuilt addon for this platform into
// prebuilds/, where the package's loader looks first; `postpack` removes
// it again, so that the repository's own runs load the addon of build/.
// The prebuilt is the Release tree's addon objects linked once more, with
// GMP and MPFR built in (scripts/static_libraries.js) and the C++ runtime
// linked in, and is checked to need nothing of the system but glibc, at a
// glibc no newer than OLDEST_GLIBC.
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { prebuiltPath } = require('../bindings');
const { ROOT, configureAndBuild, releaseOptions } = require('./toolchain');
const { staticLibraries } = require('./static_libraries');

// The oldest glibc the prebuilt loads on: that of the Linux x64 builds of
// Node.js itself.
const OLDEST_GLIBC = '2.28';
// The libraries of glibc, the only ones the prebuilt may need.
const GLIBC_LIBRARIES = ['libc.so.6', 'libm.so.6', 'libpthread.so.0', 'libdl.so.2', 'ld-linux-x86-64.so.2'];

const newer = (a, b) => {
  const [x, y] = [a, b].map((v) => v.split('.').map(Number));
  for (let i = 0; i < Math.max(x.length, y.length); ++i) {
    if ((x[i] || 0) !== (y[i] || 0)) return (x[i] || 0) > (y[i] || 0);
  }
  return false;
};

function output(cmd, args) {
  const r = spawnSync(cmd, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (r.error || r.status !== 0) throw new Error(`${cmd} ${args.join(' ')} failed: ${r.error ? r.error.message : r.stderr}`);
  return r.stdout;
}

// What a built module needs of the system: the libraries it names and the
// newest glibc symbol version it asks for; throws when it needs more than
// glibc, or a newer glibc than OLDEST_GLIBC.
function checkSelfContained(file) {
  const needed = [...output('readelf', ['-d', file]).matchAll(/\(NEEDED\)\s+Shared library: \[(.+)\]/g)].map((m) => m[1]);
  const versions = [...new Set(output('objdump', ['-T', file]).match(/\b[A-Z]+_[0-9][0-9.]*\b/g) || [])];
  const glibc = versions.filter((v) => v.startsWith('GLIBC_')).map((v) => v.slice('GLIBC_'.length));
  const newest = glibc.reduce((a, b) => (newer(b, a) ? b : a), '0');
  const problems = [
    ...needed.filter((n) => !GLIBC_LIBRARIES.includes(n)).map((n) => `needs ${n}`),
    ...versions.filter((v) => !v.startsWith('GLIBC_')).map((v) => `asks for symbols of ${v}`),
    ...(newer(newest, OLDEST_GLIBC) ? [`asks for glibc ${newest}, newer than ${OLDEST_GLIBC}`] : []),
  ];
  if (problems.length) throw new Error(`${file} is not self-contained: ${problems.join('; ')}`);
  return { needed, glibc: newest };
}

function prebuild() {
  const target = prebuiltPath(ROOT);
  if (target === null) {
    console.log(`No prebuilt addon is made on ${process.platform}-${process.arch}: the package builds from source.`);
    return;
  }
  const archives = staticLibraries();
  // An existing tree keeps the parts its last command turned on.
  const fresh = !fs.existsSync(path.join(ROOT, 'build', 'CMakeCache.txt'));
  const options = fresh ? releaseOptions({ tests: false, bench: false }) : ['-DCMAKE_BUILD_TYPE=Release'];
  configureAndBuild('build', [...options, `-DQUORVANE_STATIC_LIBRARIES=${archives.join(';')}`],
    ['quorvane_node_prebuilt']);
  const built = path.join(ROOT, 'build', 'prebuilt', path.basename(target));
  const { needed, glibc } = checkSelfContained(built);
  fs.mkdirSync(path.dirname(target), { recursive: true });
  fs.copyFileSync(built, target);
  const size = (fs.statSync(target).size / 1e6).toFixed(1);
  console.log(`Prebuilt addon ${path.relative(ROOT, target)}: ${size} MB, needs ${needed.join(', ')}; glibc ${glibc}.`);
}

function remove() {
  fs.rmSync(path.join(ROOT, 'prebuilds'), { recursive: true, force: true });
}

module.exports = { checkSelfContained, remove, OLDEST_GLIBC };

if (require.main === module) {
  if (process.argv[2] === '--remove') remove();
  else prebuild();
}
