'use strict';
// `npm run unicode-tables`: writes engine/src/core/unicode_tables.cpp, the
// character properties the engine reads, from the Unicode Character
// Database of the system's ICU (libicu-dev), through the small program in
// engine/tools/unicode_tables. Only a new Unicode version calls for it; the
// engine's build needs no ICU.
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { ROOT } = require('./toolchain');

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvane-unicode-'));
try {
  const program = path.join(tmp, 'write_tables');
  const source = path.join(ROOT, 'engine', 'tools', 'unicode_tables', 'write_tables.cpp');
  const built = spawnSync('g++', ['-std=c++20', '-O1', source, '-o', program, '-licuuc'], { stdio: 'inherit' });
  if (built.status !== 0) throw new Error('the table writer did not compile (it needs g++ and libicu-dev)');
  const written = spawnSync(program, [], { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (written.status !== 0) throw new Error(`the table writer failed: ${written.stderr}`);
  const target = path.join(ROOT, 'engine', 'src', 'core', 'unicode_tables.cpp');
  fs.writeFileSync(target, written.stdout);
  console.log(`Wrote ${path.relative(ROOT, target)}.`);
} finally {
  fs.rmSync(tmp, { recursive: true, force: true });
}
