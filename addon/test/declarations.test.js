'use strict';
// The package's TypeScript declarations and its ES module entry, against
// the addon that is loaded: the files are what the addon's type table
// renders, they declare exactly what the addon exports with the argument
// counts its functions report, a typed program compiles under --strict and
// runs, and wrong arguments do not compile.
//
// TypeScript compiles each set of inputs once: its results are kept under
// build/typescript-check by a hash of what it read, so the runs of the
// tests under other Node.js releases reuse them.
const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { NATIVE, q } = require('./helpers');
const { commentFaults, FILES, loadTable, namingFaults, render, restatesName, ROOT } = require('../../scripts/declarations');

// The sanitizer build is loaded through an entry of its own; the package
// entry, which `import 'quorvane'` reaches, loads the Release build.
const ownEntry = !process.env.QUORVANE_ADDON;
const notOwnEntry = ownEntry ? false : 'the package entry does not load the addon under test';
const TYPED = path.join(__dirname, 'typed');
const TSC = path.join(path.dirname(require.resolve('typescript/package.json')), 'bin', 'tsc');
const TSC_OPTIONS = ['--strict', '--module', 'nodenext', '--moduleResolution', 'nodenext', '--target', 'es2022',
  '--pretty', 'false'];
const NO_CONSTRUCTOR = 'Class contains no `constructor`, can not new it!';
const FUNCTION_OWN = ['length', 'name', 'prototype', 'arguments', 'caller'];

test('the declarations and the ES module entry are what the addon\'s type table renders', () => {
  const rendered = render(loadTable(NATIVE));
  for (const file of FILES) {
    assert.ok(fs.readFileSync(path.join(ROOT, file), 'utf8') === rendered[file],
      `${file} differs from what the bindings declare: run \`npm run declarations\``);
  }
});

test('every parameter carries the name the registration gives it, never one of its type', () => {
  assert.deepEqual(namingFaults(loadTable(NATIVE)), []);
  // What the check refuses: a name missing, and names that only say the type.
  const entry = (names, parameters) => ({ functions: [{ name: 'f', names, parameters, result: 'void', codes: '' }], classes: [] });
  const cases = [
    ['', ['number'], /names 0 of 1/],
    ['n1, n2', ['number', 'number'], /n1, n2/],
    ['expression1', ['Expression'], /expression1/],
    ['flag2', ['boolean'], /flag2/],
    ['symbols1', ['readonly Symbol[]'], /symbols1/],
    ['matrix2', ['Matrix'], /matrix2/],
    ['rows, cols', ['number', 'number'], null],
    ['a11', ['Expression'], null],
  ];
  for (const [names, parameters, fault] of cases) {
    const faults = namingFaults(entry(names, parameters));
    if (fault) assert.match(faults.join('\n'), fault, names);
    else assert.deepEqual(faults, [], names);
  }
});

test('the comments of every class not listed as pending say more than the name, with their tags', () => {
  assert.deepEqual(commentFaults(loadTable(NATIVE)), []);
  for (const [name, text, restates] of [
    ['inverse', 'Inverse.', true],
    ['eigenDecomposition', 'Eigen decomposition.', true],
    ['cloneValue', 'Clone value.', true],
    ['determinant', 'The determinant of the matrix.', true],
    ['inverse', 'The inverse; the empty 0 × 0 matrix for a singular matrix.', false],
  ]) assert.equal(restatesName(name, text, []), restates, text);
  assert.equal(restatesName('rankViaSvd', 'The same function as `rank`.', ['rank']), false);
});

// Calls that take each word of a keyword union, and a word outside it: the
// binding's answer to a word outside (an error code, or null).
const KEYWORD_CALLS = {
  'groebnerBasis#2': { call: (w) => q.groebnerBasis([q.parse('x^2 - y')], ['x', 'y'], w), outside: 'InvalidArg' },
  'ODEExamples.getExample#0': { call: (w) => q.ODEExamples.getExample(w), outside: null },
  'SeriesMethods.knownSeries#0': {
    call: (w) => q.SeriesMethods.knownSeries(w, new q.Symbol('x'), q.Expression.integer(w === 'ln' ? 1 : 0), 3),
    outside: null,
  },
};

test('every keyword union is what the binding accepts: each word taken, a word outside refused', () => {
  const table = loadTable(NATIVE);
  const unions = [];
  const scan = (key, entry) => entry.parameters.forEach((type, i) => {
    if (/^'[^']*'( \| '[^']*')*$/.test(type)) unions.push([`${key}#${i}`, type.split(' | ').map((w) => w.slice(1, -1))]);
  });
  for (const f of table.functions) scan(f.name, f);
  for (const c of table.classes) for (const m of c.members) scan(`${c.name}${m.static ? '.' : '#'}${m.name}`, m);
  assert.ok(unions.length >= 1);
  for (const [key, words] of unions) {
    const probe = KEYWORD_CALLS[key];
    assert.ok(probe, `${key}: no call in KEYWORD_CALLS checks its words`);
    for (const word of words) assert.notEqual(probe.call(word), null, word);
    for (const outside of ['', words[0].toUpperCase(), `${words[0]} `, 'grvlex']) {
      if (probe.outside === null) assert.equal(probe.call(outside), null, outside);
      else assert.throws(() => probe.call(outside), (e) => q.isQuorvaneError(e) && e.code === probe.outside, outside);
    }
  }
});

// A TypeScript module that holds only when the declarations give every
// export and member of the loaded addon, nothing more, and as many
// parameters as each function's length.
function surfaceProbe() {
  const union = (names) => (names.length ? names.map((n) => `'${n}'`).join(' | ') : 'never');
  const lines = [
    "import * as q from 'quorvane';",
    'type Arity<F> = F extends (...args: infer A) => unknown ? Required<A>[\'length\'] : never;',
    'type ConstructorArity<C> = C extends abstract new (...args: infer A) => unknown ? Required<A>[\'length\'] : never;',
    'const none = null as never;',
  ];
  const both = (label, found, declared) => lines.push(
    `export const ${label}Undeclared: never = none as Exclude<${union(found)}, ${declared}>;`,
    `export const ${label}DeclaredNotFound: never = none as Exclude<${declared}, ${union(found)}>;`);
  const constructors = [];
  both('exports', Object.keys(q), "Exclude<keyof typeof q, 'default'>");
  for (const [name, value] of Object.entries(q)) {
    if (!/^[A-Z]/.test(name)) {
      lines.push(`export const arityOf_${name}: Arity<typeof q.${name}> = ${value.length};`);
      continue;
    }
    const statics = Object.getOwnPropertyNames(value).filter((n) => !FUNCTION_OWN.includes(n));
    const members = Object.getOwnPropertyNames(value.prototype).filter((n) => n !== 'constructor');
    both(`${name}Statics`, statics, `Exclude<keyof typeof q.${name}, 'prototype'>`);
    both(`${name}Members`, members, `keyof q.${name}`);
    for (const m of statics) lines.push(`export const arityOf_${name}_static_${m}: Arity<typeof q.${name}.${m}> = ${value[m].length};`);
    for (const m of members) lines.push(`export const arityOf_${name}_${m}: Arity<q.${name}['${m}']> = ${value.prototype[m].length};`);
    let constructible = true;
    try {
      new value();
    } catch (err) {
      constructible = err.message !== NO_CONSTRUCTOR;
    }
    if (constructible) lines.push(`export const arityOf_new_${name}: ConstructorArity<typeof q.${name}> = ${value.length};`);
    else constructors.push(`  // @ts-expect-error: ${name} has no constructor`, `  new q.${name}();`);
  }
  lines.push('export function constructorsRefused() {', ...constructors, '}');
  return `${lines.join('\n')}\n`;
}

// tsc over the files, its result kept by a hash of every input (the
// package's declarations and package.json among them); `emit` writes the
// JavaScript into the returned folder.
function compiled(name, files, emit) {
  const hash = crypto.createHash('sha256');
  hash.update(require('typescript/package.json').version);
  for (const file of [...FILES, 'package.json', ...files]) hash.update(file).update(fs.readFileSync(path.resolve(ROOT, file)));
  const folder = path.join(ROOT, 'build', 'typescript-check', `${name}-${hash.digest('hex').slice(0, 16)}`);
  const record = path.join(folder, 'result.json');
  if (fs.existsSync(record)) return { folder, ...JSON.parse(fs.readFileSync(record, 'utf8')) };
  // The results of earlier inputs are of no further use.
  const kept = path.dirname(folder);
  if (fs.existsSync(kept)) {
    for (const old of fs.readdirSync(kept).filter((f) => f.startsWith(`${name}-`))) {
      fs.rmSync(path.join(kept, old), { recursive: true, force: true });
    }
  }
  fs.mkdirSync(folder, { recursive: true });
  const args = emit ? ['--rootDir', ROOT, '--outDir', folder] : ['--noEmit'];
  const r = spawnSync(process.execPath, [TSC, ...TSC_OPTIONS, ...args, ...files], { cwd: ROOT, encoding: 'utf8' });
  if (r.error) throw r.error;
  const result = { status: r.status, output: r.stdout + r.stderr };
  fs.writeFileSync(record, JSON.stringify(result));
  return { folder, ...result };
}

// The errors tsc reported in one file, by line: [[line, message], ...].
function errorsIn(output, file) {
  const prefix = `${path.relative(ROOT, file)}(`;
  return output.split('\n').filter((l) => l.startsWith(prefix)).map((l) => {
    const [, line, message] = /^[^(]*\((\d+),\d+\): error (.*)$/.exec(l);
    return [Number(line), message];
  });
}

test('the declarations state every export and member of the addon, nothing else, with its argument count', () => {
  const probe = surfaceProbe();
  const file = path.join(ROOT, 'build', 'typescript-check', 'surface.mts');
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, probe);
  const { status, output } = compiled('surface', [path.relative(ROOT, file)], false);
  const source = probe.split('\n');
  const faults = errorsIn(output, file).map(([line, message]) => `${source[line - 1].trim().slice(0, 120)}\n    ${message}`);
  assert.equal(status === 0 && faults.length === 0, true, `${faults.join('\n')}\n${faults.length ? '' : output}`);
});

test('a typed program of every subsystem compiles under --strict and runs from both module systems', { skip: notOwnEntry }, () => {
  const programs = ['tour.mts', 'require.cts'].map((f) => path.relative(ROOT, path.join(TYPED, f)));
  const { folder, status, output } = compiled('programs', programs, true);
  assert.equal(status, 0, output);
  for (const [program, line] of [['tour.mjs', 'typed tour passed'], ['require.cjs', 'typed require passed']]) {
    const r = spawnSync(process.execPath, [path.join(folder, 'addon', 'test', 'typed', program)], { encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
    assert.equal(r.stdout.trim(), line);
  }
});

test('arguments and results of the wrong type do not compile', () => {
  const program = path.join(TYPED, 'wrong_arguments.mts');
  const { status, output } = compiled('wrong', [path.relative(ROOT, program)], false);
  const refused = fs.readFileSync(program, 'utf8').split('\n').flatMap((l, i) => (l.includes('// refused') ? [i + 1] : []));
  assert.notEqual(status, 0);
  assert.ok(refused.length >= 5);
  assert.deepEqual([...new Set(errorsIn(output, program).map(([line]) => line))], refused, output);
});

test('import and require give one module: the same functions and classes', { skip: notOwnEntry }, async () => {
  const esm = await import('quorvane');
  const cjs = require('quorvane');
  assert.equal(esm.default, cjs);
  assert.deepEqual(Object.keys(esm).filter((k) => k !== 'default').sort(), Object.keys(cjs).sort());
  for (const name of Object.keys(cjs)) assert.equal(esm[name], cjs[name], name);
  assert.ok(new esm.Symbol('x') instanceof cjs.Symbol);
  assert.ok(cjs.parse('x + 1') instanceof esm.Expression);
});
