'use strict';
// The Gröbner bases of cyclic-4 and katsura-4 under lex and two nested
// derivative workloads, d/dx of sin(cos(…(x))) 50 calls deep and the
// fifth derivative of x^3·sin(x)·exp(x) taken one order at a time, timed
// in this tree's addon and in the addon of an earlier commit (698d8b7
// unless another is named on the command line), builds alternating in one
// run as against_commit.js describes. Prints the median time of a call
// alone in its event-loop turn and of a call in a synchronous loop, the
// ratio this tree / commit and the load average. With --instructions (and
// valgrind installed) it counts instead the instructions that each build
// executes per call inside the engine's entry (callgrind), which a loaded
// machine does not change.
const { spawnSync } = require('child_process');
const { serveCases, timeAgainstCommit, commitRoot, treeLabel, loadLine, printFigures, ROOT } = require('./against_commit');
const { katsura, cyclic } = require('./standard_systems');

const DEFAULT_COMMIT = '698d8b7';
const ROUNDS = 20;
// Calls per batch, each batch of both builds in turn.
const CALLS = { 'cyclic-4 lex': 200, 'katsura-4 lex': 2, 'chain of 50 calls d/dx': 200, 'fifth derivative order by order': 100 };

function buildCases(q) {
  const basis = (system) => () => q.groebnerBasis(system.polynomials, system.variables, 'lex');
  const x = new q.Symbol('x');
  let text = 'x';
  for (let k = 0; k < 50; k++) text = `${k % 2 ? 'cos' : 'sin'}(${text})`;
  const chain = q.parse(text);
  const product = q.parse('x^3*sin(x)*exp(x)');
  return {
    'cyclic-4 lex': basis(cyclic(4, q)),
    'katsura-4 lex': basis(katsura(4, q)),
    'chain of 50 calls d/dx': () => chain.derivative(x),
    'fifth derivative order by order': () => {
      let d = product;
      for (let k = 0; k < 5; k++) d = d.derivative(x);
      return d;
    },
  };
}

// The cases with the size of each result, which shows both builds answer
// alike.
function makeCases(q) {
  const cases = buildCases(q);
  const sizes = {};
  for (const [name, run] of Object.entries(cases)) {
    const r = run();
    sizes[name] = Array.isArray(r) ? `${r.length} polynomials` : `${r.format().length} characters`;
  }
  return { info: sizes, cases };
}

// The engine entry whose instructions a case counts, and the calls
// counted.
const GROEBNER_ENTRY = 'quorvane_node::groebner_members::groebner_basis(*';
const DERIVATIVE_ENTRY = 'quorvane_node::calculus_members::derivative(*';
const COUNTED = {
  'cyclic-4 lex': [GROEBNER_ENTRY, 20], 'katsura-4 lex': [GROEBNER_ENTRY, 1],
  'chain of 50 calls d/dx': [DERIVATIVE_ENTRY, 50], 'fifth derivative order by order': [DERIVATIVE_ENTRY, 20],
};

// Instructions per call of the case in the package at `root`, or null.
function instructionsPerCall(root, name) {
  const [entry, calls] = COUNTED[name];
  const r = spawnSync('valgrind', ['--tool=callgrind', '--callgrind-out-file=/dev/null', `--toggle-collect=${entry}`,
    process.execPath, __filename, '--count', root, name, String(calls)], { encoding: 'utf8' });
  const m = /Collected : (\d+)/.exec(r.stderr || '');
  return m ? Number(m[1]) / calls : null;
}

function countInstructions(commit) {
  if (spawnSync('valgrind', ['--version']).status !== 0) {
    console.log('valgrind not installed: the instruction counts are skipped (install it with `sudo apt-get install valgrind`)');
    return;
  }
  const theirs = commitRoot(commit, 'slowdowns');
  if (!theirs) return;
  console.log(`This tree (${treeLabel()}) against ${commit}: instructions per call inside the engine's entry (callgrind)`);
  for (const name of Object.keys(COUNTED)) {
    const [a, b] = [ROOT, theirs].map((root) => instructionsPerCall(root, name));
    if (a === null || b === null) console.log(`${name}: not counted`);
    else console.log(`${name}: this tree ${a.toFixed(0)}, ${commit} ${b.toFixed(0)}, ratio ${(a / b).toFixed(3)}`);
  }
}

async function main() {
  const args = process.argv.slice(2).filter((a) => a !== '--instructions');
  const commit = args[0] || DEFAULT_COMMIT;
  if (process.argv.includes('--instructions')) {
    countInstructions(commit);
    return;
  }
  const result = await timeAgainstCommit({ script: __filename, commit, title: 'slowdowns', rounds: ROUNDS, calls: CALLS });
  if (!result) return;
  const [ours, theirs] = result.info;
  console.log(`This tree (${treeLabel()}) against ${commit}, ${ROUNDS} rounds a build, alternating (ms per call)`);
  for (const [name, figures] of Object.entries(result.figures)) {
    console.log(`${name} (results: ${ours[name]}; ${theirs[name]})`);
    printFigures(commit, figures, { digits: 4 });
  }
  console.log(loadLine());
}

if (process.argv[2] === '--worker') serveCases(process.argv[3], makeCases);
else if (process.argv[2] === '--count') {
  const run = buildCases(require(process.argv[3]))[process.argv[4]];
  for (let i = 0; i < Number(process.argv[5]); i++) run();
} else main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
