'use strict';
// Part of `npm test`: the package as npm would publish it. `npm pack` must
// leave out the tests, benchmarks and build output and bring the prebuilt
// addon, which must need nothing of the system but glibc; the tarball must
// stay small. Under the system's Node.js and each release of
// TEST_NODE_VERSIONS the tarball is installed into a folder of its own with
// install scripts disabled, through a PATH that holds that node alone (no
// compiler, cmake or ninja), and must load there as `require('quorvane')`
// without mapping any GMP, MPFR or ICU of the system, run the README's
// example and the tour, and serve an ES module and a TypeScript program that
// the project's TypeScript compiles under --strict. One more install, with
// its install script, must build nothing.
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ROOT, TEST_NODE_VERSIONS, registryNode } = require('./toolchain');
const { checkSelfContained } = require('./prebuild');
const { prebuiltPath } = require('../bindings');

// The goal for the packed size.
const MAX_TARBALL_BYTES = 10 * 1000 * 1000;

// npm's own script, run by each node under test.
function npmScript() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const npm = path.join(dir, 'npm');
    if (!fs.existsSync(npm)) continue;
    const real = fs.realpathSync(npm);
    return real.endsWith('.js') ? real : path.join(path.dirname(real), 'npm-cli.js');
  }
  throw new Error('npm is not on the PATH');
}

let stopped = null;

function npm(args, cwd, env = process.env, node = process.execPath) {
  if (stopped) throw new Error(`stopped by ${stopped}`);
  const r = spawnSync(node, [npmScript(), ...args], { cwd, env, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  if (r.error) throw r.error;
  if (r.status !== 0) throw new Error(`npm ${args.join(' ')} failed with status ${r.status}: ${r.stderr}${r.stdout}`);
  return r.stdout;
}

// Runs a command in the consumer's folder, which must print `expected`.
function run(command, args, cwd, expected, what, env = process.env) {
  const r = spawnSync(command, args, { cwd, env, encoding: 'utf8' });
  if (r.status !== 0 || r.stdout !== expected) {
    throw new Error(`the installed package failed ${what}: ${r.stderr || r.stdout || r.error}`);
  }
}

const FORBIDDEN = [/^engine\/tests\//, /^addon\/test\//, /^bench\//, /^build/, /^node_modules\//, /^examples\//,
  /testdata\//];
const PREBUILT = path.relative(ROOT, prebuiltPath(ROOT));

// A PATH of one folder that holds `node` alone.
function nodeOnlyPath(node, folder) {
  fs.mkdirSync(folder);
  fs.symlinkSync(node, path.join(folder, 'node'));
  return folder;
}

// The README's JavaScript example.
function readmeExample() {
  const readme = fs.readFileSync(path.join(ROOT, 'README.md'), 'utf8');
  const block = /```js\n([\s\S]*?)```/.exec(readme);
  if (!block) throw new Error('the README has no JavaScript example');
  return block[1];
}

// The CommonJS probe: the value of a parse, and the files the process maps
// that are the system's GMP, MPFR or ICU, and the addon it loaded.
const PROBE = `const q = require('quorvane');
const files = require('fs').readFileSync('/proc/self/maps', 'utf8').split('\\n').map((l) => l.split(/\\s+/)[5] || '');
process.stdout.write(JSON.stringify({
  value: q.parse('x + x').simplify().format(),
  foreign: [...new Set(files.filter((f) => /lib(gmp|mpfr|icu)/.test(f)))],
  addon: files.find((f) => f.endsWith('.node')),
}));
`;

const ES_MODULE = `import q, { parse, Symbol } from 'quorvane';
import { createRequire } from 'node:module';
const required = createRequire(import.meta.url)('quorvane');
if (q !== required || !(new Symbol('x') instanceof required.Symbol)) throw new Error('two modules');
process.stdout.write(parse('x + x').simplify().format());
`;

const TYPED = `import { Expression, Symbol, parse } from 'quorvane';
import type { QuorvaneError } from 'quorvane';
const x: Symbol = new Symbol('x');
const derivative: Expression = parse('x^2').derivative(x);
let code: QuorvaneError['code'] | undefined;
try {
  parse('2 + ');
} catch (err) {
  code = (err as QuorvaneError).code;
}
console.log(derivative.format(), code);
`;

// Installs the tarball with scripts disabled under `node` and runs every
// use of it there.
function checkUnder(node, version, tarball, work) {
  const consumer = path.join(work, `consumer-${version}`);
  fs.mkdirSync(consumer);
  fs.writeFileSync(path.join(consumer, 'package.json'), JSON.stringify({ name: 'consumer', private: true }));
  const env = { ...process.env, PATH: nodeOnlyPath(node, path.join(work, `bin-${version}`)) };
  const started = process.hrtime.bigint();
  npm(['install', '--ignore-scripts', '--no-audit', '--no-fund', tarball], consumer, env, node);
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;

  const r = spawnSync(node, ['-e', PROBE], { cwd: consumer, env, encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`the installed package does not load under node ${version}: ${r.stderr}`);
  const { value, foreign, addon } = JSON.parse(r.stdout);
  const expected = path.join(fs.realpathSync(consumer), 'node_modules', 'quorvane', PREBUILT);
  if (value !== '2 \\cdot x') throw new Error(`the installed package computes ${value} for x + x`);
  if (addon !== expected) throw new Error(`the installed package loaded ${addon}, not its prebuilt addon`);
  if (foreign.length) throw new Error(`the installed package maps the system's ${foreign.join(', ')}`);

  const readme = path.join(consumer, 'readme.js');
  fs.writeFileSync(readme, readmeExample());
  const example = spawnSync(node, [readme], { cwd: consumer, env, encoding: 'utf8' });
  if (example.status !== 0 || !example.stdout.includes('x^2')) {
    throw new Error(`the README's example failed: ${example.stderr}`);
  }
  const tour = path.join(consumer, 'tour.js');
  fs.writeFileSync(tour, fs.readFileSync(path.join(ROOT, 'examples', 'tour.js'), 'utf8')
    .replace("require('..')", "require('quorvane')"));
  const toured = spawnSync(node, [tour], { cwd: consumer, env, encoding: 'utf8' });
  if (toured.status !== 0) throw new Error(`the tour failed: ${toured.stderr}`);

  fs.writeFileSync(path.join(consumer, 'module.mjs'), ES_MODULE);
  run(node, ['module.mjs'], consumer, '2 \\cdot x', 'as an ES module', env);
  fs.writeFileSync(path.join(consumer, 'typed.mts'), TYPED);
  const tsc = path.join(path.dirname(require.resolve('typescript/package.json')), 'bin', 'tsc');
  run(node, [tsc, '--strict', '--module', 'nodenext', '--moduleResolution', 'nodenext', '--target', 'es2022',
    'typed.mts'], consumer, '', 'compiled by TypeScript', env);
  run(node, ['typed.mjs'], consumer, '2 \\cdot x InvalidArg\n', 'as compiled TypeScript', env);
  console.log(`node ${version}: installed in ${seconds.toFixed(1)} s without scripts; loads its prebuilt addon ` +
    'alone, runs the README\'s example and the tour, and serves ES modules and TypeScript.');
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-pack-'));
// Asked to stop (npm test stopped by its user): the commands running end
// with the same signal, and the folder goes with the rest below.
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    stopped = signal;
  });
}
try {
  // npm prints what its prepack step says before its own list.
  const out = npm(['pack', '--json', '--pack-destination', work], ROOT);
  const list = out.search(/^\[$/m);
  for (const line of out.slice(0, list).split('\n')) {
    if (line.startsWith('Prebuilt addon')) console.log(line);
  }
  const [packed] = JSON.parse(out.slice(list));
  const paths = packed.files.map((f) => f.path);
  const wrong = paths.filter((p) => FORBIDDEN.some((re) => re.test(p)) || (p.endsWith('.node') && p !== PREBUILT));
  if (wrong.length) throw new Error(`the tarball holds files it should not: ${wrong.slice(0, 10).join(', ')}`);
  if (!paths.includes(PREBUILT)) throw new Error(`the tarball lacks the prebuilt addon ${PREBUILT}`);
  const tarball = path.join(work, packed.filename);
  const size = fs.statSync(tarball).size;
  if (size > MAX_TARBALL_BYTES) throw new Error(`the tarball takes ${size} bytes, above ${MAX_TARBALL_BYTES}`);
  console.log(`Packed ${packed.filename}: ${(size / 1e6).toFixed(1)} MB, ${packed.files.length} files.`);

  const nodes = [{ version: process.version.slice(1), path: process.execPath }];
  for (const version of TEST_NODE_VERSIONS) {
    const node = registryNode(version);
    if (node.error) throw new Error(node.error);
    nodes.push({ version, path: node.path });
  }
  for (const { version, path: node } of nodes) checkUnder(node, version, tarball, work);

  // The shipped file itself, and an install that runs the install script
  // on a PATH without a compiler: it must find the prebuilt and build
  // nothing.
  const installed = path.join(work, `consumer-${nodes[0].version}`, 'node_modules', 'quorvane', PREBUILT);
  const { glibc } = checkSelfContained(installed);
  const scripted = path.join(work, 'scripted');
  fs.mkdirSync(scripted);
  fs.writeFileSync(path.join(scripted, 'package.json'), JSON.stringify({ name: 'consumer', private: true }));
  const env = { ...process.env, PATH: nodeOnlyPath(process.execPath, path.join(work, 'bin-scripted')) };
  const started = process.hrtime.bigint();
  npm(['install', '--no-audit', '--no-fund', '--script-shell=/bin/sh', tarball], scripted, env);
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  run(process.execPath, ['-e', "process.stdout.write(require('quorvane').parse('x + x').simplify().format())"],
    scripted, '2 \\cdot x', 'to load after its install script', env);
  console.log(`The prebuilt addon needs glibc ${glibc} and no other library; with its install script the package ` +
    `installs in ${seconds.toFixed(1)} s, building nothing.`);
} finally {
  fs.rmSync(work, { recursive: true, force: true });
  if (stopped) process.exit(1);
}
