'use strict';
// The package's TypeScript declarations and its ES module entry, written
// from the addon's own registration tables: every free function and class
// member describes the types its conversions accept and make
// (addon/src/runtime/type_table.hpp), so the declarations follow any change
// of the bindings. The one-line comments come from declaration_notes.js;
// a member without a note gets one made from its name.
//
//   node scripts/declarations.js    writes index.d.ts, index.d.mts and
//                                   index.mjs from the built addon
//
// The tests compare the files with what this renders from the addon they
// load, so a member added or changed without running it fails them.
const fs = require('fs');
const path = require('path');
const NOTES = require('./declaration_notes');

const ROOT = path.join(__dirname, '..');
const FILES = ['index.d.ts', 'index.d.mts', 'index.mjs'];

const HEADER = '// Written by scripts/declarations.js from the addon\'s registration tables;\n' +
  '// run `npm run declarations` after changing the bindings instead of editing.\n';

// The codes the addon's errors carry, as Node-API names its statuses.
const ERROR_CODES = ['InvalidArg', 'ObjectExpected', 'StringExpected', 'NameExpected', 'FunctionExpected',
  'NumberExpected', 'BooleanExpected', 'ArrayExpected', 'GenericFailure', 'PendingException', 'Cancelled',
  'EscapeCalledTwice', 'HandleScopeMismatch', 'CallbackScopeMismatch', 'QueueFull', 'Closing', 'BigintExpected',
  'DateExpected', 'ArrayBufferExpected', 'DetachableArraybufferExpected', 'WouldDeadlock',
  'NoExternalBuffersAllowed', 'Unknown'];

const ERROR_TYPE = `/**
 * The error every function and member throws: an \`Error\` whose \`code\` names
 * what went wrong. An argument of the wrong kind is refused before any work,
 * with \`StringExpected\`, \`NumberExpected\`, \`BooleanExpected\` or
 * \`ObjectExpected\` for a value of another kind and \`InvalidArg\` for an
 * object of another class, an array that is none, a number out of range;
 * an operation the engine refuses throws \`GenericFailure\` with the
 * engine's reason as its message.
 */
export interface QuorvaneError extends Error {
  readonly code: QuorvaneErrorCode;
}

export type QuorvaneErrorCode =
${ERROR_CODES.map((c) => `  | '${c}'`).join('\n')};
`;

// The table the addon describes itself with, from its built module.
function loadTable(nativePath = path.join(ROOT, 'build', 'quorvane_node.node')) {
  return JSON.parse(require(nativePath).types());
}

const RESERVED = new Set(['break', 'case', 'catch', 'class', 'const', 'continue', 'debugger', 'default', 'delete',
  'do', 'else', 'enum', 'export', 'extends', 'false', 'finally', 'for', 'function', 'if', 'import', 'in',
  'instanceof', 'new', 'null', 'return', 'super', 'switch', 'this', 'throw', 'true', 'try', 'typeof', 'var',
  'void', 'while', 'with', 'yield', 'let', 'static', 'implements', 'interface', 'package', 'private',
  'protected', 'public', 'await', 'arguments', 'eval']);

// A parameter's name, made from its type: `expression`, `symbols`,
// `text`, `n`.
function baseName(type) {
  const plain = type.replace(/ \| null \| undefined$/, '');
  const array = /^readonly (\w+)\[\]$/.exec(plain);
  if (array) return `${baseName(array[1])}s`;
  if (plain === 'string') return 'text';
  if (plain === 'number') return 'n';
  if (plain === 'boolean') return 'flag';
  if (plain.startsWith('Readonly<Record<string, Expression')) return 'bindings';
  if (plain.startsWith('Readonly<Record<')) return 'entries';
  if (plain.includes('|')) return 'value';
  const capitals = /^[A-Z]+(?=[A-Z][a-z]|$)/.exec(plain);
  const name = capitals && capitals[0].length > 1
    ? capitals[0].toLowerCase() + plain.slice(capitals[0].length)
    : plain.charAt(0).toLowerCase() + plain.slice(1);
  return RESERVED.has(name) ? `${name}Value` : name;
}

// The parameter list: names numbered where one would repeat, and trailing
// parameters that may be left out marked optional.
function parameterList(types) {
  const bases = types.map(baseName);
  const seen = new Map();
  const names = bases.map((base) => {
    if (bases.filter((b) => b === base).length === 1) return base;
    seen.set(base, (seen.get(base) || 0) + 1);
    return `${base}${seen.get(base)}`;
  });
  let optionalFrom = types.length;
  while (optionalFrom > 0 && types[optionalFrom - 1].endsWith(' | null | undefined')) optionalFrom--;
  return types.map((type, i) => (i >= optionalFrom
    ? `${names[i]}?: ${type.replace(/ \| undefined$/, '')}`
    : `${names[i]}: ${type}`)).join(', ');
}

// "derivativeWithSteps" -> "Derivative with steps".
function sentenceOf(name) {
  const words = name.replace(/([a-z0-9])([A-Z])/g, '$1 $2').replace(/([A-Z]+)([A-Z][a-z])/g, '$1 $2');
  const lower = words.split(' ').map((w) => (/^[A-Z][a-z]/.test(w) ? w.toLowerCase() : w)).join(' ');
  return lower.charAt(0).toUpperCase() + lower.slice(1);
}

function comment(indent, text, codes) {
  const thrown = codes ? ` Throws ${codes.split(' ').map((c) => `\`${c}\``).join(' or ')} when it fails.` : '';
  return `${indent}/** ${text}${thrown} */\n`;
}

function note(key, fallback) {
  return NOTES[key] || fallback;
}

function renderFunction(f) {
  return comment('', note(f.name, `${sentenceOf(f.name)}.`), f.codes) +
    `export declare function ${f.name}(${parameterList(f.parameters)}): ${f.result};\n`;
}

function renderClass(c) {
  // The private name makes the class nominal, as the addon's class check
  // is: another class of the same members is not accepted in its place.
  const lines = [comment('', note(c.name, `The ${c.name} class.`), '') + `export declare class ${c.name} {\n  #private;\n`];
  if (c.constructor) {
    lines.push(comment('  ', note(`new ${c.name}`, `Makes a new ${c.name}.`), c.constructor.codes) +
      `  constructor(${parameterList(c.constructor.parameters)});\n`);
  } else {
    lines.push('  /** Instances come only from the functions and members that return them. */\n' +
      '  private constructor();\n');
  }
  for (const m of c.members) {
    const key = `${c.name}${m.static ? '.' : '#'}${m.name}`;
    lines.push(comment('  ', note(key, `${sentenceOf(m.name)}.`), m.codes) +
      `  ${m.static ? 'static ' : ''}${m.name}(${parameterList(m.parameters)}): ${m.result};\n`);
  }
  lines.push('}\n');
  return lines.join('');
}

// The exports as the package presents them, a later free function of a
// name replacing an earlier one; in byte order of the names, so that the
// files do not depend on the order in which a build registers classes.
function exportsOf(table) {
  const functions = new Map();
  for (const f of table.functions) functions.set(f.name, f);
  const byName = (a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0);
  return { functions: [...functions.values()].sort(byName), classes: [...table.classes].sort(byName) };
}

// { 'index.d.ts': text, 'index.d.mts': text, 'index.mjs': text }
function render(table) {
  const { functions, classes } = exportsOf(table);
  const names = [...functions.map((f) => f.name), ...classes.map((c) => c.name)];
  const clash = names.filter((n) => RESERVED.has(n));
  if (clash.length) throw new Error(`exports that no ES module can name: ${clash.join(', ')}`);
  const declarations = [
    HEADER,
    '// The declarations of the CommonJS entry, index.js.\n\n',
    ERROR_TYPE,
    ...functions.map((f) => `\n${renderFunction(f)}`),
    ...classes.map((c) => `\n${renderClass(c)}`),
  ].join('');
  const moduleDeclarations = `${HEADER}// The declarations of the ES module entry, index.mjs.
import * as quorvane from './index.js';

export * from './index.js';
export default quorvane;
`;
  const moduleEntry = `${HEADER}// The ES module entry: the CommonJS entry's exports, by name and as the
// default export, so that both module systems share one loaded addon.
import quorvane from './index.js';

export default quorvane;
export const {
${names.map((n) => `  ${n},`).join('\n')}
} = quorvane;
`;
  return { 'index.d.ts': declarations, 'index.d.mts': moduleDeclarations, 'index.mjs': moduleEntry };
}

module.exports = { FILES, loadTable, render, ROOT };

if (require.main === module) {
  const rendered = render(loadTable());
  for (const file of FILES) fs.writeFileSync(path.join(ROOT, file), rendered[file]);
  console.log(`Wrote ${FILES.join(', ')}.`);
}
