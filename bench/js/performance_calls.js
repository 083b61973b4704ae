'use strict';
// The cache, stable-cache and hash calls of the performance runtime, each
// against the cost of a bare call of its kind measured in the same run: a
// call that returns no new object against x.isZeroFast(), one that returns
// a new Expression against Expression.integer. No peer library offers these
// calls, so the floor is the comparison.
const q = require('../..');

const N = 100_000;
const CHUNK = 10_000;
const turn = () => new Promise((resolve) => setImmediate(resolve));

// Nanoseconds per call of body(i) over N calls, in chunks so that the
// finalisers of released objects run between them. Best of three.
async function perCall(body) {
  let best = Infinity;
  for (let round = 0; round < 3; round++) {
    let ns = 0;
    for (let start = 0; start < N; start += CHUNK) {
      const t0 = process.hrtime.bigint();
      for (let i = start; i < start + CHUNK; i++) body(i);
      ns += Number(process.hrtime.bigint() - t0);
      await turn();
    }
    best = Math.min(best, ns / N);
  }
  return best;
}

async function main() {
  const x = q.symbol('x');
  const e = q.Expression.add([x, q.Expression.integer(1)]);
  const plain = await perCall(() => x.isZeroFast());
  const newObject = await perCall((i) => q.Expression.integer(i));

  // Lookups that hit: each cache holds exactly the keys read, below its
  // bound. Then stores of new keys at the bound, where every store evicts.
  const optimizer = new q.PerformanceOptimizer(new q.PerformanceConfig());
  for (let k = 0; k < 10_000; k++) {
    q.cacheResult(k, e);
    optimizer.cacheSimplify(k, e);
  }
  for (let k = 0; k < 1000; k++) q.StableCache.store(k, e);
  for (const hit of [q.getCachedResult(9999), optimizer.getCachedSimplify(9999), q.StableCache.get(999)]) {
    if (hit === null) throw new Error('the lookups must hit');
  }
  const rows = [
    ['getCachedResult (hit)', newObject, await perCall((i) => q.getCachedResult(i % 10_000))],
    ['getCachedSimplify (hit)', newObject, await perCall((i) => optimizer.getCachedSimplify(i % 10_000))],
    ['StableCache.get (hit)', newObject, await perCall((i) => q.StableCache.get(i % 1000))],
  ];
  let key = 10_000;
  rows.push(
    ['cacheResult (evicting)', plain, await perCall(() => q.cacheResult(key++, e))],
    ['cacheSimplify (evicting)', plain, await perCall(() => optimizer.cacheSimplify(key++, e))],
    ['StableCache.store (evicting)', plain, await perCall(() => q.StableCache.store(key++, e))],
    ['computeExprHash', plain, await perCall(() => q.computeExprHash(e))],
  );
  console.log(`\nPerformance-runtime calls (${N} each; floor: plain call ${plain.toFixed(0)} ns, ` +
    `new object ${newObject.toFixed(0)} ns)`);
  for (const [name, floor, ns] of rows) {
    console.log(`  ${name.padEnd(30)} ${ns.toFixed(0).padStart(6)} ns  ${(ns / floor).toFixed(2)}x floor`);
  }
  q.clearCache();
}

main();
