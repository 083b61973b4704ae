'use strict';
// The peer benchmark data: the folder `shared/bench-data` beside the
// project root, or the folder that QUORVANE_BENCH_DATA names.
const fs = require('fs');
const path = require('path');

const ROOT = path.join(__dirname, '..', '..');
const FOLDER = process.env.QUORVANE_BENCH_DATA || path.join(ROOT, '..', 'shared', 'bench-data');

// The path of one file of the peer data; null, with a line that says where
// it was sought, when it is not there.
function peerDataFile(name) {
  const file = path.join(FOLDER, name);
  if (fs.existsSync(file)) return file;
  console.log(`peer data ${file} not found (set QUORVANE_BENCH_DATA to the folder that holds it)`);
  return null;
}

module.exports = { peerDataFile };
