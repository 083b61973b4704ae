'use strict';
// `npm run test:sanitize`: the engine tests built with AddressSanitizer and
// UndefinedBehaviorSanitizer in their own build folder, then the thread
// stress test built with ThreadSanitizer in another.
const os = require('os');
const path = require('path');
const { ROOT, run, configureAndBuild } = require('./toolchain');

configureAndBuild('build-sanitize', ['-DCMAKE_BUILD_TYPE=Debug', '-DQUORVANE_SANITIZE=ON', '-DQUORVANE_ADDON=OFF', '-DQUORVANE_BENCH=OFF']);
process.env.UBSAN_OPTIONS = 'print_stacktrace=1:halt_on_error=1';
process.env.ASAN_OPTIONS = 'detect_leaks=1';
run('ctest', ['--test-dir', path.join(ROOT, 'build-sanitize'), '--output-on-failure', '-j', String(os.cpus().length)]);

configureAndBuild('build-tsan', ['-DCMAKE_BUILD_TYPE=Debug', '-DQUORVANE_SANITIZE_THREAD=ON', '-DQUORVANE_ADDON=OFF',
  '-DQUORVANE_BENCH=OFF'], ['test_threads']);
process.env.TSAN_OPTIONS = 'halt_on_error=1';
run(path.join(ROOT, 'build-tsan', 'engine', 'test_threads'), []);
