'use strict';
// Float linear algebra timed in this tree's addon and in the addon of an
// earlier commit (92bb5d0 unless another is named on the command line),
// builds alternating in one run as against_commit.js describes: the
// NumericMatrix determinant and inverse of the 100 × 100 matrix of the
// peer data file lu100.txt and of its leading 10 × 10 block, and the
// solution of A·x = b (b the first column of A) through
// MatrixEquationSolver.solveLeftDivision, which takes the Matrix class's
// determinant, then the NumericMatrix inverse and product. A case one build
// refuses is named with the refusal and not timed. Prints per case the
// median time of a call alone in its event-loop turn and of a call in a
// synchronous loop, the ratios this tree / commit and the load average.
const fs = require('fs');
const { serveCases, timeAgainstCommit, treeLabel, loadLine } = require('./against_commit');
const { peerDataFile } = require('./peer_data');

const DEFAULT_COMMIT = '92bb5d0';
const ROUNDS = 40;
const SIZES = [10, 100];
const OPERATIONS = ['determinant', 'inverse', 'solve'];
// Calls per batch: a batch of the 100 × 100 cases lasts some milliseconds.
const CALLS = { 10: 400, 100: 20 };

const caseName = (operation, n) => `${operation} ${n} × ${n}`;

// The leading n × n block of the 100 × 100 matrix, row by row.
function block(values, n) {
  const out = [];
  for (let i = 0; i < n; i++) out.push(...values.slice(i * 100, i * 100 + n));
  return out;
}

function makeCases(q) {
  const values = fs.readFileSync(peerDataFile('lu100.txt'), 'utf8').trim().split(/\s+/).map(Number);
  const cases = {};
  const refused = {};
  for (const n of SIZES) {
    const a = q.NumericMatrix.fromFlat(n, n, block(values, n));
    const column = q.NumericMatrix.fromFlat(n, 1, block(values, n).filter((_, k) => k % n === 0)).toExpression();
    const solver = new q.MatrixEquationSolver();
    const matrix = a.toExpression();
    const runs = {
      determinant: () => a.determinant(),
      inverse: () => a.inverse(),
      solve: () => solver.solveLeftDivision(matrix, column),
    };
    for (const operation of OPERATIONS) {
      try {
        runs[operation]();
        cases[caseName(operation, n)] = runs[operation];
      } catch (e) {
        refused[caseName(operation, n)] = e.message;
      }
    }
  }
  return { info: { refused }, cases };
}

async function main() {
  if (!peerDataFile('lu100.txt')) return;
  const commit = process.argv[2] || DEFAULT_COMMIT;
  const calls = {};
  for (const n of SIZES) for (const operation of OPERATIONS) calls[caseName(operation, n)] = CALLS[n];
  const result = await timeAgainstCommit({ script: __filename, commit, title: 'Float determinant', rounds: ROUNDS,
    calls });
  if (!result) return;
  console.log('NumericMatrix determinant and inverse, and A·x = b by MatrixEquationSolver.solveLeftDivision, of ' +
    'lu100.txt (100 × 100) and its leading 10 × 10 block');
  console.log(`  this tree (${treeLabel()}) against ${commit}, ${ROUNDS} rounds of a batch per case, mode and build, ` +
    'alternating; milliseconds per call');
  const header = ['this tree', commit, 'ratio'];
  const modes = `${'one call per event-loop turn (median)'.padEnd(40)}synchronous loop (median batch mean)`;
  console.log(`  ${''.padEnd(22)}${modes}`);
  console.log(`  ${'case'.padEnd(22)}${[...header, '', ...header].map((h) => h.padStart(10)).join('')}`);
  const cells = ([a, b]) =>
    [a.toPrecision(3), b.toPrecision(3), (a / b).toFixed(2)].map((c) => c.padStart(10)).join('');
  for (const [name, { turns, loops }] of Object.entries(result.figures))
    console.log(`  ${name.padEnd(22)}${cells(turns)}${''.padStart(10)}${cells(loops)}`);
  const labels = ['this tree', commit];
  result.info.forEach(({ refused }, k) => {
    for (const [name, reason] of Object.entries(refused))
      console.log(`  ${name.padEnd(22)}not timed, ${labels[k]} refuses: ${reason}`);
  });
  console.log(`  ${loadLine()}`);
}

if (process.argv[2] === '--worker') serveCases(process.argv[3], makeCases);
else main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
