'use strict';
// `node scripts/check_layers.js [buildDir]`: holds the engine to its layers.
// Every file under engine/src/<layer> may include only headers of its own
// layer and of the layers listed before it in engine/layers.txt, and never
// the addon's; an include is followed as the compiler finds it, whatever
// its form ("core/x.hpp", <core/x.hpp>, "../core/x.hpp", "x.hpp"). Each
// file defines its names in the layer's namespace quorvane::<layer>
// (inline, so that quorvane::Name reaches every layer), or in that of a
// layer below whose declarations it defines. With a built build folder, the
// objects of the engine's layers are then checked for names defined twice,
// each reported with its layer and source file.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { ROOT } = require('./toolchain');

const SRC = path.join(ROOT, 'engine', 'src');
const ADDON = path.join(ROOT, 'addon');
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
    else if (/\.(cpp|hpp|h|inc)$/.test(entry.name)) yield full;
  }
}

const isFile = (p) => fs.existsSync(p) && fs.statSync(p).isFile();
const inside = (dir, p) => !path.relative(dir, p).startsWith('..') && !path.isAbsolute(path.relative(dir, p));

// The file an include names, as the compiler finds it: a quoted name beside
// the including file first, then (both forms) in engine/src, the one include
// folder of the engine; null for a header found elsewhere (the system's).
function includedFile(file, spelling) {
  const quoted = /^"([^"]+)"/.exec(spelling);
  const angled = /^<([^>]+)>/.exec(spelling);
  const name = (quoted || angled)[1];
  const candidates = [...(quoted ? [path.resolve(path.dirname(file), name)] : []), path.resolve(SRC, name)];
  return candidates.find(isFile) || null;
}

const problems = [];
for (const folder of fs.readdirSync(SRC)) {
  if (!fs.statSync(path.join(SRC, folder)).isDirectory()) continue;
  if (!rank.has(folder)) {
    problems.push(`engine/src/${folder} is in no layer of engine/layers.txt`);
    continue;
  }
  for (const file of sourceFiles(path.join(SRC, folder))) {
    const where = (i) => `${path.relative(ROOT, file)}:${i + 1}`;
    fs.readFileSync(file, 'utf8').split('\n').forEach((line, i) => {
      const ns = /^\s*namespace quorvane\b(?:::inline ([a-z_]+))?/.exec(line);
      if (ns && !(ns[1] && rank.has(ns[1]) && rank.get(ns[1]) <= rank.get(folder))) {
        problems.push(`${where(i)}: code of layer ${folder} belongs in namespace quorvane::inline ${folder}`);
      }
      const include = /^\s*#\s*include\s*(.*?)\s*$/.exec(line);
      if (!include) return;
      if (!/^("[^"]+"|<[^>]+>)/.test(include[1])) {
        problems.push(`${where(i)}: an include this check cannot follow: ${include[1]}`);
        return;
      }
      const target = includedFile(file, include[1]);
      if (!target) return;
      if (inside(ADDON, target)) {
        problems.push(`${where(i)}: layer ${folder} includes the addon's ${path.relative(ROOT, target)}`);
      } else if (inside(SRC, target)) {
        const layer = path.relative(SRC, target).split(path.sep)[0];
        if (rank.has(layer) && rank.get(layer) > rank.get(folder)) {
          problems.push(`${where(i)}: layer ${folder} includes ${path.relative(ROOT, target)}, of the layer ${layer} above it`);
        }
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
if (buildDir) checkSingleDefinitions(path.resolve(buildDir));

// The compile commands of the engine's objects, each with the layer it
// belongs to and the sources it compiles (the files a unity batch includes,
// or the one source).
function engineObjects(build) {
  const commands = JSON.parse(fs.readFileSync(path.join(build, 'compile_commands.json'), 'utf8'));
  const objects = [];
  for (const entry of commands) {
    const layer = /CMakeFiles\/quorvane_([a-z_]+)\.dir\//.exec(entry.command || '');
    if (!layer) continue;
    const name = layer[1] === 'grammar_tables' ? 'parser' : layer[1];
    if (!rank.has(name)) continue;
    const output = / -o (\S+)/.exec(entry.command);
    if (!output) continue;
    const sources = /\/Unity\/unity_[^/]*$/.test(entry.file)
      ? [...fs.readFileSync(entry.file, 'utf8').matchAll(/^#include "([^"]+)"/gm)].map((m) => m[1])
      : [entry.file];
    objects.push({ layer: name, object: path.resolve(entry.directory, output[1]), sources, entry });
  }
  return objects;
}

// Functions and objects with external linkage that a file defines.
function definedNames(objectFile) {
  const listing = spawnSync('nm', ['-g', '--defined-only', objectFile], { encoding: 'utf8', maxBuffer: 1 << 30 });
  if (listing.status !== 0) return null;
  const names = new Set();
  for (const line of listing.stdout.split('\n')) {
    const m = /^\S* ([TDBR]) (.+)$/.exec(line);
    if (m) names.add(m[2]);
  }
  return names;
}

// The source of a batch that defines the name: each candidate compiled
// alone with the batch's command; all candidates when that cannot tell.
function definingSources(object, name) {
  if (object.sources.length === 1) return object.sources;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-layers-'));
  try {
    const found = object.sources.filter((source, i) => {
      const out = path.join(work, `${i}.o`);
      const command = object.entry.command.replace(/ -o \S+/, ` -o ${out}`).replace(/ -c \S+/, ` -c ${source}`);
      const compiled = spawnSync('/bin/sh', ['-c', command], { cwd: object.entry.directory, stdio: 'ignore' });
      const names = compiled.status === 0 ? definedNames(out) : null;
      return names && names.has(name);
    });
    return found.length ? found : object.sources;
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// A function or object defined in two files of the engine is one name with
// two meanings; the archive would hand the linker whichever it meets first.
function checkSingleDefinitions(build) {
  const objects = engineObjects(build);
  if (!objects.length) {
    console.error(`no compiled objects of the engine's layers are listed in ${build}/compile_commands.json`);
    process.exit(1);
  }
  const owners = new Map();
  for (const object of objects) {
    const names = definedNames(object.object);
    if (!names) {
      console.error(`nm could not read ${object.object}; build the engine first`);
      process.exit(1);
    }
    for (const name of names) owners.set(name, [...(owners.get(name) || []), object]);
  }
  const twice = [...owners].filter(([, list]) => list.length > 1);
  if (twice.length) {
    for (const [name, list] of twice) {
      const places = list.map((o) => `layer ${o.layer} (${definingSources(o, name).map((s) => path.relative(ROOT, s)).join(' or ')})`);
      const readable = spawnSync('c++filt', [name], { encoding: 'utf8' });
      console.error(`${readable.status === 0 ? readable.stdout.trim() : name} is defined in ${places.join(' and in ')}`);
    }
    process.exit(1);
  }
  console.log(`Each of the engine's ${owners.size} external definitions is in one file.`);
}
