'use strict';
// Part of `npm test`: the package as npm would publish it. `npm pack` must
// leave out the tests, benchmarks and build output, and the tarball must
// install into a separate folder (building the addon there) and load there
// as `require('quorvane')`, as an ES module and in a TypeScript program that
// the project's TypeScript compiles under --strict.
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ROOT } = require('./toolchain');

function npm(args, cwd) {
  if (stopped) throw new Error(`stopped by ${stopped}`);
  const r = spawnSync('npm', args, { cwd, encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] });
  if (r.error) throw r.error;
  if (r.status !== 0) {
    console.error(r.stdout);
    throw new Error(`npm ${args.join(' ')} failed with status ${r.status}`);
  }
  return r.stdout;
}

// Runs a command in the consumer's folder, which must print `expected`.
function run(command, args, cwd, expected, what) {
  const r = spawnSync(command, args, { cwd, encoding: 'utf8' });
  if (r.status !== 0 || r.stdout !== expected) {
    throw new Error(`the installed package failed ${what}: ${r.stderr || r.stdout || r.error}`);
  }
}

const FORBIDDEN = [/^engine\/tests\//, /^addon\/test\//, /^bench\//, /^build/, /^node_modules\//, /\.node$/,
  /^examples\//, /testdata\//];

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-pack-'));
// Asked to stop (npm test stopped by its user): the commands running end
// with the same signal, and the folder goes with the rest below.
let stopped = null;
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    stopped = signal;
  });
}
try {
  const [packed] = JSON.parse(npm(['pack', '--json', '--pack-destination', work], ROOT));
  const wrong = packed.files.map((f) => f.path).filter((p) => FORBIDDEN.some((re) => re.test(p)));
  if (wrong.length) throw new Error(`the tarball holds files it should not: ${wrong.slice(0, 10).join(', ')}`);

  const consumer = path.join(work, 'consumer');
  fs.mkdirSync(consumer);
  fs.writeFileSync(path.join(consumer, 'package.json'), JSON.stringify({ name: 'consumer', private: true }));
  console.log(`Installing ${packed.filename} (${packed.files.length} files) into a separate folder...`);
  npm(['install', '--no-audit', '--no-fund', path.join(work, packed.filename)], consumer);

  const probe = "const q = require('quorvane'); process.stdout.write(q.parse('x + x').simplify().format());";
  run(process.execPath, ['-e', probe], consumer, '2 \\cdot x', 'to load');
  console.log('The packed package installs and loads as require(\'quorvane\').');

  // An ES module with the default and named imports, beside require in the
  // same process: one module behind both.
  fs.writeFileSync(path.join(consumer, 'module.mjs'), `import q, { parse, Symbol } from 'quorvane';
import { createRequire } from 'node:module';
const required = createRequire(import.meta.url)('quorvane');
if (q !== required || !(new Symbol('x') instanceof required.Symbol)) throw new Error('two modules');
process.stdout.write(parse('x + x').simplify().format());
`);
  run(process.execPath, ['module.mjs'], consumer, '2 \\cdot x', 'as an ES module');

  // A TypeScript consumer, compiled against the installed declarations.
  fs.writeFileSync(path.join(consumer, 'typed.mts'), `import { Expression, Symbol, parse } from 'quorvane';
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
`);
  const tsc = path.join(path.dirname(require.resolve('typescript/package.json')), 'bin', 'tsc');
  run(process.execPath, [tsc, '--strict', '--module', 'nodenext', '--moduleResolution', 'nodenext', '--target', 'es2022',
    'typed.mts'], consumer, '', 'compiled by TypeScript');
  run(process.execPath, ['typed.mjs'], consumer, '2 \\cdot x InvalidArg\n', 'as compiled TypeScript');
  console.log('The packed package serves ES modules and TypeScript.');
} finally {
  fs.rmSync(work, { recursive: true, force: true });
  if (stopped) process.exit(1);
}
