'use strict';
// `npm run test:sanitize`: the engine tests and the addon's JavaScript tests
// against a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer
// in `build-sanitize/`, then the thread stress test built with
// ThreadSanitizer in another. Node itself is not instrumented, so the
// sanitizer runtimes are preloaded into it; leak checking is left to the
// engine tests, since Node keeps much of its own memory until exit.
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ROOT, run, checkSystemPackages, configureAndBuild } = require('./toolchain');

checkSystemPackages(['tests']);

const BUILD = 'build-sanitize';
configureAndBuild(BUILD, ['-DCMAKE_BUILD_TYPE=Debug', '-DQUORVANE_SANITIZE=ON', '-DQUORVANE_TESTS=ON',
  '-DQUORVANE_BENCH=OFF']);
process.env.UBSAN_OPTIONS = 'print_stacktrace=1:halt_on_error=1';
process.env.ASAN_OPTIONS = 'detect_leaks=1';
run('ctest', ['--test-dir', path.join(ROOT, BUILD), '--output-on-failure', '-j', String(os.cpus().length)]);

// The tests load the sanitizer build through the package's JavaScript layer,
// from an entry beside it.
const entry = path.join(ROOT, BUILD, 'index.js');
fs.writeFileSync(entry, "'use strict';\nmodule.exports = require('../bindings').load(require('path').join(__dirname, " +
  "'quorvane_node.node'));\n");

const runtime = (name) => execFileSync('g++', [`-print-file-name=${name}`], { encoding: 'utf8' }).trim();
const jsTests = path.join(ROOT, 'addon', 'test');
const files = fs.readdirSync(jsTests).filter((f) => f.endsWith('.test.js'));
run(process.execPath, ['--test', ...files.map((f) => path.join('addon', 'test', f))], {
  env: {
    ...process.env,
    LD_PRELOAD: [runtime('libasan.so'), runtime('libubsan.so')].join(' '),
    ASAN_OPTIONS: 'detect_leaks=0:handle_segv=0:allow_user_segv_handler=1',
    QUORVANE_ADDON: entry,
  },
});

configureAndBuild('build-tsan', ['-DCMAKE_BUILD_TYPE=Debug', '-DQUORVANE_SANITIZE_THREAD=ON', '-DQUORVANE_ADDON=OFF',
  '-DQUORVANE_TESTS=ON', '-DQUORVANE_BENCH=OFF'], ['test_threads']);
process.env.TSAN_OPTIONS = 'halt_on_error=1';
run(path.join(ROOT, 'build-tsan', 'engine', 'test_threads'), []);
