'use strict';
// Part of `npm test`: the package as npm would publish it. `npm pack` must
// leave out the tests, benchmarks and build output, and the tarball must
// install into a separate folder (building the addon there) and load there
// as `require('quorvane')`.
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
  const r = spawnSync(process.execPath, ['-e', probe], { cwd: consumer, encoding: 'utf8' });
  if (r.status !== 0 || r.stdout !== '2 \\cdot x') {
    throw new Error(`the installed package did not load: ${r.stderr || r.stdout}`);
  }
  console.log('The packed package installs and loads as require(\'quorvane\').');
} finally {
  fs.rmSync(work, { recursive: true, force: true });
  if (stopped) process.exit(1);
}
