'use strict';
// Quorvane against the JavaScript libraries a Node user would pick instead,
// on the same work: parse 10,000 formulas, parse and simplify them, and
// write them as LaTeX. Also the cost of one trivial call across the
// binding. Prints each time and the ratio peer / Quorvane.
const q = require('../..');
const math = require('mathjs');
const nerdamer = require('nerdamer');
const Algebrite = require('algebrite');
const { formulas } = require('./formulas');

function time(run) {
  const start = process.hrtime.bigint();
  run();
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// Lets the event loop turn: Node-API runs the finalisers of released
// native objects there, so long synchronous loops would hold them all.
const turn = () => new Promise((resolve) => setImmediate(resolve));

// Runs `each` over the formulas in chunks; a slow peer stops after the
// time budget and its total is scaled up from the formulas it finished.
const BUDGET_MS = 5000;
async function timeAll(texts, each) {
  texts.slice(0, 20).forEach(each);  // warm-up: lazy tables, JIT
  await turn();
  let done = 0;
  let ms = 0;
  while (done < texts.length && ms < BUDGET_MS) {
    const chunk = texts.slice(done, done + 100);
    ms += time(() => chunk.forEach(each));
    done += chunk.length;
    await turn();
  }
  return { ms: (ms * texts.length) / done, estimated: done < texts.length ? done : 0 };
}

function row(label, result) {
  if (result === null) return `${label.padEnd(12)} ${'n/a'.padStart(10)}`;
  const note = result.estimated ? `  (estimated from ${result.estimated})` : '';
  return `${label.padEnd(12)} ${result.ms.toFixed(1).padStart(8)}ms${note}`;
}

async function compare(task, texts, quorvane, peers) {
  console.log(`\n${task} (${texts.length} formulas)`);
  const ours = quorvane ? await timeAll(texts, quorvane) : null;
  console.log(row('quorvane', ours) + (ours === null ? '  (not available yet)' : ''));
  for (const [name, each] of peers) {
    let result;
    try {
      result = await timeAll(texts, each);
    } catch (err) {
      console.log(row(name, null) + `  (failed: ${err.message})`);
      continue;
    }
    const ratio = ours === null ? '' : `  ratio ${(result.ms / ours.ms).toFixed(2)}x`;
    console.log(row(name, result) + ratio);
  }
}

async function trivialCall() {
  const x = q.symbol('x');
  const n = 2_000_000;
  const chunk = 100_000;
  for (let i = 0; i < chunk; i++) x.isZeroFast();
  const query = time(() => {
    for (let i = 0; i < n; i++) x.isZeroFast();
  });
  let factory = 0;
  for (let done = 0; done < n; done += chunk) {
    factory += time(() => {
      for (let i = 0; i < chunk; i++) q.Expression.integer(i);
    });
    await turn();
  }
  console.log('\nOne call across the binding');
  console.log(`  instance query (x.isZeroFast())     ${((query * 1e6) / n).toFixed(0)} ns`);
  console.log(`  factory with a new object (integer)  ${((factory * 1e6) / n).toFixed(0)} ns`);
}

const texts = formulas();
const has = (name) => typeof q[name] === 'function';
const latex = has('parse') && typeof q.Expression.prototype.format === 'function';

async function main() {
  await compare('parse', texts, has('parse') ? (t) => q.parse(t) : null, [
    ['mathjs', (t) => math.parse(t)],
    ['nerdamer', (t) => nerdamer(t)],
  ]);
  await compare('parse + simplify', texts, has('parse') ? (t) => q.parse(t).simplify() : null, [
    ['mathjs', (t) => math.simplify(math.parse(t))],
    ['nerdamer', (t) => nerdamer(t).expand()],
    ['algebrite', (t) => Algebrite.run(t)],
  ]);
  await compare('parse + LaTeX', texts, latex ? (t) => q.parse(t).format() : null, [
    ['mathjs', (t) => math.parse(t).toTex()],
    ['nerdamer', (t) => nerdamer(t).toTeX()],
  ]);
  await trivialCall();
}

main();
