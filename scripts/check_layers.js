'use strict';
// `node scripts/check_layers.js [buildDir]`: holds the engine to its layers.
// Every file under engine/src/<layer> may include only headers of its own
// layer and of the layers listed before it in engine/layers.txt, and defines
// its names in the layer's namespace quorvane::<layer> (inline, so that
// quorvane::Name reaches every layer), or in that of a layer below whose
// declarations it defines. With a configured build folder, each layer's
// library is then built alone, in order, and the engine library is checked
// for names defined twice.
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { ROOT, run } = require('./toolchain');

const SRC = path.join(ROOT, 'engine', 'src');
const layers = fs
  .readFileSync(path.join(ROOT, 'engine', 'layers.txt'), 'utf8')
  .split('\n')
  .map((line) => line.trim())
  .filter((line) => /^[a-z]/.test(line));
const rank = new Map(layers.map((name, i) => [name, i]));

function* sourceFiles(dir) {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) yield* sourceFiles(full);
    else if (/\.(cpp|hpp)$/.test(entry.name)) yield full;
  }
}

const problems = [];
for (const folder of fs.readdirSync(SRC)) {
  if (!fs.statSync(path.join(SRC, folder)).isDirectory()) continue;
  if (!rank.has(folder)) {
    problems.push(`engine/src/${folder} is in no layer of engine/layers.txt`);
    continue;
  }
  for (const file of sourceFiles(path.join(SRC, folder))) {
    const lines = fs.readFileSync(file, 'utf8').split('\n');
    lines.forEach((line, i) => {
      const ns = /^\s*namespace quorvane\b(?:::inline ([a-z_]+))?/.exec(line);
      if (ns && !(ns[1] && rank.has(ns[1]) && rank.get(ns[1]) <= rank.get(folder))) {
        problems.push(`${path.relative(ROOT, file)}:${i + 1}: code of layer ${folder} belongs in namespace quorvane::inline ${folder}`);
      }
      const m = /^\s*#\s*include\s+"([a-z_]+)\//.exec(line);
      if (!m || !rank.has(m[1])) return;
      if (rank.get(m[1]) > rank.get(folder)) {
        problems.push(`${path.relative(ROOT, file)}:${i + 1}: layer ${folder} includes ${m[1]}, a layer above it`);
      }
    });
  }
}
if (problems.length) {
  console.error(problems.join('\n'));
  console.error(`${problems.length} line(s) against the layer order: ${layers.join(' < ')}`);
  process.exit(1);
}
console.log(`Layers hold: ${layers.join(' < ')}`);

const buildDir = process.argv[2];
if (buildDir) {
  for (const layer of layers) {
    run('cmake', ['--build', path.resolve(buildDir), '--target', `quorvane_${layer}`]);
  }
  run('cmake', ['--build', path.resolve(buildDir), '--target', 'quorvane_engine']);
  checkSingleDefinitions(path.join(path.resolve(buildDir), 'engine', 'libquorvane_engine.a'));
}

// A function or object defined in two files of the engine is one name with
// two meanings; the archive would hand the linker whichever it meets first.
function checkSingleDefinitions(archive) {
  const listing = spawnSync('nm', ['-A', '-g', '--defined-only', archive], { encoding: 'utf8', maxBuffer: 1 << 30 });
  if (listing.status !== 0) {
    console.error(`nm could not read ${archive}`);
    process.exit(1);
  }
  const owners = new Map();
  for (const line of listing.stdout.split('\n')) {
    const m = /^[^:]+:([^:]+): *\S* ([TDBR]) (.+)$/.exec(line);
    if (!m) continue;
    const list = owners.get(m[3]) || [];
    list.push(m[1]);
    owners.set(m[3], list);
  }
  const twice = [...owners].filter(([, files]) => files.length > 1);
  if (twice.length) {
    for (const [symbol, files] of twice) console.error(`${symbol} is defined in ${files.join(', ')}`);
    process.exit(1);
  }
  console.log(`Each of the engine's ${owners.size} external definitions is in one file.`);
}
