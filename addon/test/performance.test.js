'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { Worker } = require('node:worker_threads');
const { ADDON, q, E, x, y, int, throwsWith } = require('./helpers');

const P = q.PerformanceConfig;

// The summary text with its values filled in, line by line.
function summary({ simd = 'Enabled', simdAt = 50, parallel = 'Disabled', parallelAt = 1000, memo = 'Enabled',
  limit = 10000, entries = 0, percent = '0.0', kb = '0.00', status = 'Available',
  optimization = 'Fully Optimized' } = {}) {
  return [
    'Quorvane Performance Summary:',
    '├─ Configuration:',
    `│  ├─ SIMD: ${simd} (threshold: ${simdAt})`,
    `│  ├─ Parallelism: ${parallel} (threshold: ${parallelAt})`,
    `│  └─ Memoization: ${memo} (limit: ${limit})`,
    '├─ Cache Statistics:',
    `│  ├─ Size: ${entries}/10000 (${percent}%)`,
    `│  ├─ Memory: ${kb} KB`,
    `│  └─ Status: ${status}`,
    `└─ Optimization Status: ${optimization}`,
  ].join('\n');
}

const NEVER = '18446744073709551615';

// Runs first: the file's process is fresh.
test('a fresh process: default summary, empty stable cache counters, default records', () => {
  assert.equal(q.getPerformanceSummary(), summary());
  assert.equal(q.getPerformanceSummary().split('\n').length, 10);

  assert.equal(q.StableCache.get(3), null);
  q.StableCache.store(3, x);
  const hit = q.StableCache.get(3);
  assert.ok(hit.equals(x) && hit !== x);
  assert.deepEqual(q.StableCache.stats(), [1, 1, 0]);

  const records = [[q.getGlobalConfig, P], [q.getConfigInfo, q.ConfigInfo],
    [q.getPerformanceMetrics, q.PerformanceMetrics], [q.cacheStats, q.CacheStatistics],
    [q.getAdaptiveThresholds, q.AdaptiveThresholds], [q.getProfilerStatistics, q.ProfilerStatistics],
    [q.getGpuCapabilities, q.GpuCapabilities], [q.getGpuStatistics, q.GpuStatistics]];
  for (const [fn, cls] of records) {
    const record = fn(1, 2, 3);
    assert.ok(record instanceof cls, fn.name);
    assert.ok(record.cloneValue() instanceof cls, fn.name);
    assert.notEqual(fn(), record, fn.name);
  }
  assert.equal(q.isGpuAvailable(), false);
});

test('each preset shows in the summary once it is the process-wide configuration', () => {
  const rows = [
    [P.nativeOptimized(), { simdAt: 20, parallel: 'Enabled', parallelAt: 100, limit: 100000 }],
    [P.pythonOptimized(), { parallelAt: NEVER, limit: 50000 }],
    [P.nodejsOptimized(), { parallel: 'Enabled', parallelAt: 500, limit: 20000 }],
    [P.wasmOptimized(), { simdAt: 100, parallelAt: NEVER, limit: 1000 }],
    [new P(1, 2, 3), {}],
    [new P().cloneValue(), {}],
  ];
  for (const [config, fields] of rows) {
    assert.equal(q.setGlobalConfig(config), undefined);
    assert.equal(q.getPerformanceSummary(), summary(fields));
  }
  // The fixed size tests never read the configuration.
  q.setGlobalConfig(P.nativeOptimized());
  assert.equal(q.shouldUseSimd(20), false);
  q.setGlobalConfig(new P());
});

test('the fixed size tests compare unsigned: -1 is the largest size', () => {
  const rows = [[q.shouldUseSimd, 49, false], [q.shouldUseSimd, 50, true], [q.shouldUseSimd, -1, true],
    [q.meetsParallelThreshold, 999, false], [q.meetsParallelThreshold, 1000, true],
    [q.meetsParallelThreshold, -1, true]];
  for (const [fn, size, expected] of rows) assert.equal(fn(size), expected, `${fn.name}(${size})`);
});

test('an optimizer answers with the thresholds and switches of its configuration', () => {
  const sizes = [49, 50, 499, 500, 999, 1000, -1];
  const rows = [
    ['default', new P(), [false, true, true, true, true, true, true], [false, false, false, false, false, false, false]],
    ['native', P.nativeOptimized(), [true, true, true, true, true, true, true], [false, false, true, true, true, true, true]],
    ['nodejs', P.nodejsOptimized(), [false, true, true, true, true, true, true], [false, false, false, true, true, true, true]],
    ['python', P.pythonOptimized(), [false, true, true, true, true, true, true], [false, false, false, false, false, false, false]],
    ['wasm', P.wasmOptimized(), [false, false, true, true, true, true, true], [false, false, false, false, false, false, false]],
  ];
  for (const [name, config, simd, parallel] of rows) {
    const optimizer = new q.PerformanceOptimizer(config);
    assert.deepEqual(sizes.map((n) => optimizer.shouldUseSimd(n)), simd, name);
    assert.deepEqual(sizes.map((n) => optimizer.shouldUseParallel(n)), parallel, name);
  }
});

test('the simplify cache keys by the 64 bits of the number and keeps at most its limit', () => {
  const optimizer = new q.PerformanceOptimizer(new P());
  assert.ok(optimizer.cacheStats() instanceof q.CacheStats);
  const e = E.add([x, int(1)]);
  optimizer.cacheSimplify(7, e);
  optimizer.cacheSimplify(-7, y);
  const found = optimizer.getCachedSimplify(7);
  assert.ok(found.equals(e) && found !== e);
  assert.ok(optimizer.getCachedSimplify(-7).equals(y));
  optimizer.cacheSimplify(7, y);
  assert.ok(optimizer.getCachedSimplify(7).equals(y), 'a second store replaces');
  assert.equal(optimizer.getCachedSimplify(8), null);
  assert.equal(new q.PerformanceOptimizer(new P()).getCachedSimplify(7), null, 'caches are per optimizer');

  const small = new q.PerformanceOptimizer(P.wasmOptimized());  // limit 1000
  for (let key = 0; key <= 1000; key++) small.cacheSimplify(key, int(key));
  const kept = Array.from({ length: 1001 }, (_, key) => small.getCachedSimplify(key)).filter((v) => v !== null);
  assert.equal(kept.length, 1000);
  assert.ok(small.getCachedSimplify(1000).equals(int(1000)));

  q.initPerformanceOptimizer(P.wasmOptimized());
  q.initPerformanceOptimizer(P.nativeOptimized());
});

test('the result cache: stores, replaces, evicts at 10000 and reports its size in the summary', () => {
  const e = E.pow(x, int(2));
  q.cacheResult(5, e);
  const found = q.getCachedResult(5);
  assert.ok(found.equals(e) && found !== e);
  q.cacheResult(-1, y);
  assert.ok(q.getCachedResult(-1).equals(y));
  assert.equal(q.getCachedResult(2 ** 53), null);
  assert.equal(q.clearCache(), undefined);
  assert.equal(q.getCachedResult(5), null);
  assert.equal(q.getPerformanceSummary(), summary());

  const sizes = [[1, '0.0', '0.50', 'Available'], [1234, '12.3', '617.00', 'Available'],
    [9999, '100.0', '4999.50', 'Available'], [10000, '100.0', '5000.00', 'Full']];
  let stored = 0;
  for (const [entries, percent, kb, status] of sizes) {
    for (; stored < entries; stored++) q.cacheResult(stored, int(stored));
    assert.equal(q.getPerformanceSummary(), summary({ entries, percent, kb, status }), `${entries} entries`);
  }
  q.cacheResult(123456, x);  // a new key at the bound evicts one first
  assert.equal(q.getPerformanceSummary(), summary({ entries: 10000, percent: '100.0', kb: '5000.00', status: 'Full' }));
  assert.ok(q.getCachedResult(123456).equals(x));
  q.clearCache();
});

test('computeExprHash: SipHash-1-3 of the top variant alone, as a signed 64-bit number', () => {
  // Independently computed for the variant indices 0, 1, 2, ...
  const table = ['bd60acb658c79e45', '1e9f734161d62dd9', 'a4d31070d122b816', 'fd8c671699409cfa', '55d754f7c9ed6591',
    'db30eb0519197f1c', 'fbd8f25ee5d0c5a8', '6634b0bda4fe8a7b', '215d83d34b64736a', 'b5add7fc67e64910',
    'ee4a2cc9e1a0a487', '157dbcb1260ec7ee', '819e0257143b0bb8', '53d1166d79c4dddf', '16f61d279d209292']
    .map((hex) => Number(BigInt.asIntN(64, BigInt('0x' + hex))));
  const methodCall = q.MathSerializer.parse(JSON.stringify(
    { type: 'MethodCall', object: { type: 'Symbol', name: 'x' }, method_name: 'f', args: [] }));
  // A piecewise node cannot be made from JavaScript.
  const variants = [[0, int(2)], [1, x], [2, E.add([x, int(1)])], [3, E.mul([x, y])], [4, E.pow(x, y)],
    [5, E.function('f', [x])], [6, E.pi()], [7, E.set([x, y])], [8, E.complex(x, y)], [9, E.identityMatrix(2)],
    [10, E.equation(x, y)], [12, E.interval(x, y, true, false)], [13, E.integral(x, new q.Symbol('x'))],
    [14, methodCall]];
  for (const [index, e] of variants) assert.equal(q.computeExprHash(e), table[index], `variant ${index}`);
  assert.equal(q.computeExprHash(E.add([q.symbol('y'), q.symbol('z')])), table[2]);
});

test('a worker thread has a stable cache of its own but shares the counters', async () => {
  q.StableCache.store(42, x);
  const [hits, misses] = q.StableCache.stats();
  const code = `
    const { parentPort } = require('node:worker_threads');
    const q = require(${JSON.stringify(ADDON)});
    parentPort.postMessage(q.StableCache.get(42) === null);`;
  const missed = await new Promise((resolve, reject) => {
    const worker = new Worker(code, { eval: true });
    worker.once('message', resolve);
    worker.once('error', reject);
  });
  assert.equal(missed, true);
  assert.deepEqual(q.StableCache.stats(), [hits, misses + 1, 0]);
  assert.ok(q.StableCache.get(42).equals(x));
});

test('the stable cache keeps at most 1000 entries per thread, the last one stored among them', () => {
  for (let key = 1000; key <= 2000; key++) q.StableCache.store(key, int(key));
  const everyKey = [3, 42, ...Array.from({ length: 1001 }, (_, i) => 1000 + i)];
  const kept = everyKey.map((key) => q.StableCache.get(key)).filter((v) => v !== null);
  assert.equal(kept.length, 1000);
  assert.ok(q.StableCache.get(2000).equals(int(2000)));
});

test('profilers made from JavaScript start at the initial thresholds and share nothing', () => {
  const profiler = new q.RuntimeProfiler(7);
  const [a, b] = [profiler.getThresholds(), profiler.getThresholds()];
  assert.ok(a instanceof q.AdaptiveThresholds && b instanceof q.AdaptiveThresholds && a !== b);
  assert.ok(profiler.getStatistics() instanceof q.ProfilerStatistics);
  assert.ok(new q.AdaptiveThresholds(1).cloneValue() instanceof q.AdaptiveThresholds);
});

test('GPU objects: the CPU-only device, replaceable thresholds, records that copy', () => {
  const gpu = new q.GpuAccelerator();
  const [c1, c2] = [gpu.getCapabilities(), gpu.getCapabilities()];
  assert.ok(c1 instanceof q.GpuCapabilities && c1 !== c2);
  assert.equal(gpu.updateThresholds(new q.GpuThresholds()), undefined);
  const copy = new q.GpuThresholds().cloneValue();
  assert.ok(copy instanceof q.GpuThresholds);
  assert.ok(new q.GpuStatistics().cloneValue() instanceof q.GpuStatistics);
  assert.ok(new q.SimdStatistics().cloneValue() instanceof q.SimdStatistics);
  assert.ok(new q.ParallelStatistics().cloneValue() instanceof q.ParallelStatistics);
  assert.ok(new q.AdaptiveConfig().cloneValue() instanceof q.AdaptiveConfig);
  assert.ok(new q.CacheStatistics(5).cloneValue() instanceof q.CacheStatistics);
});

test('class arguments must be objects of exactly their class', () => {
  const recover = (name) => `Failed to recover \`${name}\` type from napi value`;
  const optimizer = new q.PerformanceOptimizer(new P());
  const profiler = new q.RuntimeProfiler();
  const gpu = new q.GpuAccelerator();
  const rows = [
    [() => q.setGlobalConfig({}), 'JsPerformanceConfig'],
    [() => q.initPerformanceOptimizer(1), 'JsPerformanceConfig'],
    [() => new q.PerformanceOptimizer(), 'JsPerformanceConfig'],
    [() => new q.PerformanceOptimizer(q.getConfigInfo()), 'JsPerformanceConfig'],
    [() => q.setBindingConfig(P.nativeOptimized()), 'JsBindingContext'],
    [() => P.forBinding(), 'JsBindingContext'],
    [() => P.forBinding(0), 'JsBindingContext'],
    [() => P.forBinding(P.nativeOptimized()), 'JsBindingContext'],
    [() => q.cacheResult(1, 'x'), 'JsExpression'],
    [() => q.computeExprHash(1), 'JsExpression'],
    [() => optimizer.cacheSimplify(1, 5), 'JsExpression'],
    [() => q.StableCache.store(1, {}), 'JsExpression'],
    [() => profiler.recordMeasurement(), 'JsPerformanceMeasurement'],
    [() => profiler.recordMeasurement(3), 'JsPerformanceMeasurement'],
    [() => profiler.recordMeasurement(profiler.getStatistics()), 'JsPerformanceMeasurement'],
    [() => gpu.shouldUseGpu(1, 'not read'), 'JsGpuOperation'],
    [() => gpu.updateThresholds(new q.GpuStatistics()), 'JsGpuThresholds'],
  ];
  for (const [fn, wrapper] of rows) throwsWith(fn, 'InvalidArg', recover(wrapper));
  assert.equal(profiler.getStatistics() instanceof q.ProfilerStatistics, true);

  for (const fn of [() => q.shouldUseSimd('a'), () => q.getCachedResult(), () => optimizer.getCachedSimplify(null),
    () => q.StableCache.get('3'), () => optimizer.cacheSimplify('7', x)]) {
    throwsWith(fn, 'NumberExpected', /number/);
  }
});

test('a receiver of another class is refused with the wrapper of the method\'s own class', () => {
  const classes = ['PerformanceConfig', 'AdaptiveThresholds', 'ConfigInfo', 'AdaptiveConfig', 'PerformanceOptimizer',
    'CacheStats', 'CacheStatistics', 'SimdStatistics', 'ParallelStatistics', 'RuntimeProfiler', 'ProfilerStatistics',
    'PerformanceMeasurement', 'PerformanceMetrics', 'GpuAccelerator', 'GpuCapabilities', 'GpuStatistics',
    'GpuThresholds', 'BindingContext', 'Version', 'CompatibilityInfo', 'ComplexityEstimate', 'GpuBackend',
    'GpuOperation'];
  const stranger = x;
  let checked = 0;
  for (const name of classes) {
    const methods = Object.getOwnPropertyNames(q[name].prototype).filter((m) => m !== 'constructor');
    for (const method of methods) {
      throwsWith(() => q[name].prototype[method].call(stranger, stranger),
        'InvalidArg', `Failed to unwrap exclusive reference of \`Js${name}\` type from napi value`);
      checked++;
    }
  }
  assert.equal(checked, 35);
});

test('classes without a constructor cannot be created with new', () => {
  for (const name of ['BindingContext', 'ConfigInfo', 'Version', 'CompatibilityInfo', 'ComplexityEstimate',
    'CacheStats', 'StableCache', 'SimdOptimized', 'StableMatrix', 'StableSIMD', 'ProfilerStatistics',
    'PerformanceMeasurement', 'PerformanceMetrics', 'GpuBackend', 'GpuCapabilities', 'GpuOperation']) {
    assert.throws(() => new q[name](), (err) => {
      assert.equal(err.message, 'Class contains no `constructor`, can not new it!', name);
      assert.equal(err.code, undefined, name);
      return true;
    });
  }
  assert.deepEqual(Object.getOwnPropertyNames(q.StableCache).filter((n) => ['get', 'stats', 'store'].includes(n)),
    ['get', 'stats', 'store']);
});
