'use strict';
// The package's TypeScript declarations and its ES module entry, written
// from the addon's own registration tables: every free function and class
// member describes the types its conversions accept and make
// (addon/src/runtime/type_table.hpp) and the names of its parameters, so
// the declarations follow any change of the bindings. The comments come
// from addon/docs (see its index.js); a member of a class that
// addon/docs/pending.js still lists, without a comment there, gets a note
// made from its name.
//
//   node scripts/declarations.js    writes index.d.ts, index.d.mts and
//                                   index.mjs from the built addon
//
// The tests compare the files with what this renders from the addon they
// load, so a member added or changed without running it fails them.
const fs = require('fs');
const path = require('path');
const { DOCS, PENDING } = require('../addon/docs');
const { ERROR_CODES } = require('../bindings');

const ROOT = path.join(__dirname, '..');
const FILES = ['index.d.ts', 'index.d.mts', 'index.mjs'];

const HEADER = '// Written by scripts/declarations.js from the addon\'s registration tables;\n' +
  '// run `npm run declarations` after changing the bindings instead of editing.\n';

const ERROR_TYPE = `/**
 * The error every function and member throws: an \`Error\` whose \`code\` names
 * what went wrong. An argument of the wrong kind is refused before any work,
 * with \`StringExpected\`, \`NumberExpected\`, \`BooleanExpected\` or
 * \`ObjectExpected\` for a value of another kind and \`InvalidArg\` for an
 * object of another class, an array that is none, a number out of range;
 * an operation the engine refuses throws \`GenericFailure\` with the
 * engine's reason as its message (the debug text of its error, such as
 * \`DivisionByZero\` or \`DomainError { … }\`). \`isQuorvaneError\` tells
 * such an error from any other value.
 */
export interface QuorvaneError extends Error {
  readonly code: QuorvaneErrorCode;
}

/** The \`code\`s the addon's errors carry, as Node-API names its statuses. */
export type QuorvaneErrorCode =
${ERROR_CODES.map((c) => `  | '${c}'`).join('\n')};

/**
 * Whether the value is an error the addon threw, so that a \`catch\` can read
 * its \`code\` without a cast: \`catch (e) { if (isQuorvaneError(e)) e.code }\`.
 * Errors of JavaScript itself or of other packages, and values thrown by a
 * script's own getters while an argument was read, are not.
 *
 * @param value any value, usually what a \`catch\` received
 * @returns true for an error thrown by a function or member of this package
 */
export declare function isQuorvaneError(value: unknown): value is QuorvaneError;
`;

// The exports the package's JavaScript layer adds to the addon's.
const SCRIPT_EXPORTS = ['isQuorvaneError'];

// The table the addon describes itself with, from its built module.
function loadTable(nativePath = path.join(ROOT, 'build', 'quorvane_node.node')) {
  return JSON.parse(require(nativePath).types());
}

const RESERVED = new Set(['break', 'case', 'catch', 'class', 'const', 'continue', 'debugger', 'default', 'delete',
  'do', 'else', 'enum', 'export', 'extends', 'false', 'finally', 'for', 'function', 'if', 'import', 'in',
  'instanceof', 'new', 'null', 'return', 'super', 'switch', 'this', 'throw', 'true', 'try', 'typeof', 'var',
  'void', 'while', 'with', 'yield', 'let', 'static', 'implements', 'interface', 'package', 'private',
  'protected', 'public', 'await', 'arguments', 'eval']);

// Names that say only a parameter's type: `n1`, `expression2`, `flag`,
// `text3`, `value1`, `symbols2`, a class name with a number.
const TYPE_WORDS = new Set(['n', 'flag', 'text', 'value', 'entries', 'bindings', 'expression', 'symbol', 'number',
  'string', 'boolean', 'array', 'object', 'arg', 'param']);
function namedAfterType(name, type) {
  const stem = name.replace(/\d+$/, '').replace(/s$/, '');
  const classOfType = /^(?:readonly )?(\w*)/.exec(type)[1];
  const lowerClass = classOfType.charAt(0).toLowerCase() + classOfType.slice(1);
  if (/\d$/.test(name) && (TYPE_WORDS.has(stem) || stem === lowerClass)) return true;
  return ['flag', 'flags', 'param', 'arg'].includes(name);
}

// The parameters of an entry: [{name, type, optional}], or a fault text
// when the registration names them not, not all, or after their types.
function parametersOf(label, entry) {
  const names = entry.names ? entry.names.split(', ') : [];
  const types = entry.parameters;
  if (names.length !== types.length) {
    return `${label}: the registration names ${names.length} of ${types.length} parameters ("${entry.names}")`;
  }
  const bad = names.filter((n, i) => !/^[a-z][A-Za-z0-9]*$/.test(n) || RESERVED.has(n) || namedAfterType(n, types[i]));
  if (bad.length) return `${label}: parameters named after their type or not as identifiers: ${bad.join(', ')}`;
  if (new Set(names).size !== names.length) return `${label}: two parameters of one name`;
  let optionalFrom = types.length;
  while (optionalFrom > 0 && types[optionalFrom - 1].endsWith(' | null | undefined')) optionalFrom--;
  return types.map((type, i) => ({
    name: names[i],
    type: i >= optionalFrom ? type.replace(/ \| undefined$/, '') : type,
    optional: i >= optionalFrom,
  }));
}

function parameterList(parameters) {
  return parameters.map((p) => `${p.name}${p.optional ? '?' : ''}: ${p.type}`).join(', ');
}

// "derivativeWithSteps" -> "Derivative with steps".
function sentenceOf(name) {
  const words = name.replace(/([a-z0-9])([A-Z])/g, '$1 $2').replace(/([A-Z]+)([A-Z][a-z])/g, '$1 $2');
  const lower = words.split(' ').map((w) => (/^[A-Z][a-z]/.test(w) ? w.toLowerCase() : w)).join(' ');
  return lower.charAt(0).toUpperCase() + lower.slice(1);
}

// A comment of addon/docs read into its parts.
function parseDoc(text) {
  const doc = { description: '', params: new Map(), returns: null, throws: [] };
  let current = null;
  for (const line of text.split('\n')) {
    const tag = /^\s*@(param|returns|throws)\s+(\S+)?\s*(.*)$/.exec(line);
    if (tag) {
      const [, kind, first, rest] = tag;
      if (kind === 'param') current = { kind, name: first, text: rest };
      else if (kind === 'throws') current = { kind, code: first, text: rest };
      else current = { kind, text: `${first || ''} ${rest}`.trim() };
      if (kind === 'param') doc.params.set(first, current);
      else if (kind === 'throws') doc.throws.push(current);
      else doc.returns = current;
    } else if (current) {
      current.text = `${current.text} ${line.trim()}`.trim();
    } else {
      doc.description = `${doc.description} ${line.trim()}`.trim();
    }
  }
  return doc;
}

function wrap(text, width) {
  const lines = [];
  let line = '';
  for (const word of text.split(/\s+/).filter(Boolean)) {
    if (line && line.length + 1 + word.length > width) {
      lines.push(line);
      line = word;
    } else {
      line = line ? `${line} ${word}` : word;
    }
  }
  if (line) lines.push(line);
  return lines;
}

// The doc comment of an entry: its comment from addon/docs, else a note
// made from the name and the codes of its errors.
function comment(indent, key, fallback, entry) {
  const text = DOCS[key];
  const doc = text ? parseDoc(text) : { description: fallback, params: new Map(), returns: null, throws: [] };
  if (!text && entry && entry.codes) {
    for (const code of entry.codes.split(' ')) doc.throws.push({ code, text: 'when the operation fails.' });
  }
  const width = 100 - indent.length - 3;
  const out = [...wrap(doc.description, width)];
  const tags = [
    ...[...doc.params.values()].map((p) => `@param ${p.name} ${p.text}`),
    ...(doc.returns ? [`@returns ${doc.returns.text}`] : []),
    ...doc.throws.map((t) => `@throws {QuorvaneError} \`${t.code}\` ${t.text}`),
  ];
  if (tags.length) out.push('');
  for (const tag of tags) {
    const [first, ...rest] = wrap(tag, width);
    out.push(first, ...wrap(rest.join(' '), width - 2).map((l) => `  ${l}`));
  }
  if (out.length === 1) return `${indent}/** ${out[0]} */\n`;
  return `${indent}/**\n${out.map((l) => `${indent} *${l ? ` ${l}` : ''}`).join('\n')}\n${indent} */\n`;
}

// Every fault of the registration's parameter names.
function namingFaults(table) {
  const faults = [];
  const check = (label, entry) => {
    const p = parametersOf(label, entry);
    if (typeof p === 'string') faults.push(p);
  };
  for (const f of table.functions) check(f.name, f);
  for (const c of table.classes) {
    if (c.constructor) check(`new ${c.name}`, c.constructor);
    for (const m of c.members) check(`${c.name}${m.static ? '.' : '#'}${m.name}`, m);
  }
  return faults;
}

// Words that say nothing of what a member does.
const EMPTY_WORDS = new Set(['the', 'a', 'an', 'of', 'to', 'in', 'and', 'or', 'as', 'by', 'its', 'it', 'is', 'are',
  'with', 'for', 'on', 'this', 'that', 'from', 'at', 'be', 'which', 'new', 'whether', 'returns', 'gives', 'given',
  'value', 'object', 'instance', 'copy', 'result']);

function words(text) {
  return (text.toLowerCase().match(/[a-z\u00c0-\u024f]+/g) || []).filter((w) => w.length > 1 && !EMPTY_WORDS.has(w));
}

// Whether a comment says no more than its name: fewer than three words
// beyond the name's own words and words that say nothing. A comment that
// names the member it shares its native function with passes.
function restatesName(name, description, twins) {
  if (twins.some((t) => description.includes(`\`${t}\``))) return false;
  const own = new Set(words(sentenceOf(name)));
  const more = words(description).filter((w) => !own.has(w) && !own.has(w.replace(/e?s$/, '')));
  return more.length < 3;
}

// Every fault of the comments of the entries that pending.js does not
// list: a missing comment, one that restates the name, a parameter without
// its @param (or an @param of no parameter), a result without @returns, a
// code the entry can throw without its @throws, a member of the same
// native function not named; and, for every entry, a comment of addon/docs
// whose key names nothing the addon exports.
function commentFaults(table) {
  const faults = [];
  const known = new Set();
  const check = (key, name, entry, { result = entry.result, pending }) => {
    known.add(key);
    if (pending) return;
    const text = DOCS[key];
    if (!text) {
      faults.push(`${key}: no comment in addon/docs`);
      return;
    }
    const doc = parseDoc(text);
    const twins = entry.same || [];
    if (restatesName(name, doc.description, twins)) faults.push(`${key}: the comment only restates the name`);
    const names = entry.names ? entry.names.split(', ') : [];
    for (const n of names) if (!doc.params.has(n)) faults.push(`${key}: no @param ${n}`);
    for (const n of doc.params.keys()) if (!names.includes(n)) faults.push(`${key}: @param ${n} names no parameter`);
    if (result !== 'void' && !doc.returns) faults.push(`${key}: no @returns`);
    if (result === 'void' && doc.returns) faults.push(`${key}: @returns of a member that returns nothing`);
    const thrown = new Set(doc.throws.map((t) => t.code));
    for (const code of entry.codes ? entry.codes.split(' ') : []) {
      if (!thrown.has(code)) faults.push(`${key}: no @throws ${code}`);
    }
    for (const code of thrown) if (!ERROR_CODES.includes(code)) faults.push(`${key}: @throws ${code}, no code of the addon`);
    for (const twin of twins) {
      if (!doc.description.includes(`\`${twin}\``)) faults.push(`${key}: does not name \`${twin}\`, the same function`);
    }
  };
  const { functions, classes } = exportsOf(table);
  for (const f of functions) check(f.name, f.name, f, { pending: PENDING.has('functions') });
  for (const c of classes) {
    const pending = PENDING.has(c.name);
    check(c.name, c.name, { names: '', parameters: [], codes: '' }, { result: 'void', pending });
    if (c.constructor) check(`new ${c.name}`, c.name, c.constructor, { result: 'void', pending });
    for (const m of c.members) check(`${c.name}${m.static ? '.' : '#'}${m.name}`, m.name, m, { pending });
  }
  for (const key of Object.keys(DOCS)) if (!known.has(key)) faults.push(`${key}: a comment of nothing the addon exports`);
  for (const name of PENDING) {
    if (name !== 'functions' && !classes.some((c) => c.name === name)) faults.push(`pending.js lists ${name}, no class`);
  }
  return faults;
}

function renderFunction(f) {
  const parameters = parametersOf(f.name, f);
  return comment('', f.name, `${sentenceOf(f.name)}.`, f) +
    `export declare function ${f.name}(${parameterList(parameters)}): ${f.result};\n`;
}

function renderClass(c) {
  // The private name makes the class nominal, as the addon's class check
  // is: another class of the same members is not accepted in its place.
  const lines = [comment('', c.name, `The ${c.name} class.`) + `export declare class ${c.name} {\n  #private;\n`];
  if (c.constructor) {
    const key = `new ${c.name}`;
    lines.push(comment('  ', key, `Makes a new ${c.name}.`, c.constructor) +
      `  constructor(${parameterList(parametersOf(key, c.constructor))});\n`);
  } else {
    lines.push('  /** Instances come only from the functions and members that return them. */\n' +
      '  private constructor();\n');
  }
  for (const m of c.members) {
    const key = `${c.name}${m.static ? '.' : '#'}${m.name}`;
    lines.push(comment('  ', key, `${sentenceOf(m.name)}.`, m) +
      `  ${m.static ? 'static ' : ''}${m.name}(${parameterList(parametersOf(key, m))}): ${m.result};\n`);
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
  const faults = namingFaults(table);
  if (faults.length) throw new Error(`parameters without their names:\n${faults.join('\n')}`);
  const { functions, classes } = exportsOf(table);
  const names = [...functions.map((f) => f.name), ...SCRIPT_EXPORTS, ...classes.map((c) => c.name)];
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

module.exports = { commentFaults, FILES, exportsOf, loadTable, namingFaults, parseDoc, render, restatesName, ROOT };

if (require.main === module) {
  const rendered = render(loadTable());
  for (const file of FILES) fs.writeFileSync(path.join(ROOT, file), rendered[file]);
  console.log(`Wrote ${FILES.join(', ')}.`);
}
