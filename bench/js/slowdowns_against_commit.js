'use strict';
// The Gröbner bases of cyclic-4 and katsura-4 under lex and two nested
// derivative workloads, d/dx of sin(cos(…(x))) 50 calls deep and the
// fifth derivative of x^3·sin(x)·exp(x) taken one order at a time, timed
// in this tree's addon and in the addon of an earlier commit (698d8b7
// unless another is named on the command line), builds alternating in one
// run as against_commit.js describes. Prints the median time of a call
// alone in its event-loop turn and of a call in a synchronous loop, the
// ratio this tree / commit and the load average.
const { serveCases, timeAgainstCommit, treeLabel, loadLine } = require('./against_commit');
const { katsura, cyclic } = require('./standard_systems');

const DEFAULT_COMMIT = '698d8b7';
const ROUNDS = 20;
// Calls per batch, each batch of both builds in turn.
const CALLS = { 'cyclic-4 lex': 200, 'katsura-4 lex': 2, 'chain of 50 calls d/dx': 200, 'fifth derivative order by order': 100 };

function makeCases(q) {
  const basis = (system) => () => q.groebnerBasis(system.polynomials, system.variables, 'lex');
  const x = new q.Symbol('x');
  let text = 'x';
  for (let k = 0; k < 50; k++) text = `${k % 2 ? 'cos' : 'sin'}(${text})`;
  const chain = q.parse(text);
  const product = q.parse('x^3*sin(x)*exp(x)');
  const cases = {
    'cyclic-4 lex': basis(cyclic(4, q)),
    'katsura-4 lex': basis(katsura(4, q)),
    'chain of 50 calls d/dx': () => chain.derivative(x),
    'fifth derivative order by order': () => {
      let d = product;
      for (let k = 0; k < 5; k++) d = d.derivative(x);
      return d;
    },
  };
  const sizes = {};
  for (const [name, run] of Object.entries(cases)) {
    const r = run();
    sizes[name] = Array.isArray(r) ? `${r.length} polynomials` : `${r.format().length} characters`;
  }
  return { info: sizes, cases };
}

async function main() {
  const commit = process.argv[2] || DEFAULT_COMMIT;
  const result = await timeAgainstCommit({ script: __filename, commit, title: 'slowdowns', rounds: ROUNDS, calls: CALLS });
  if (!result) return;
  const [ours, theirs] = result.info;
  console.log(`This tree (${treeLabel()}) against ${commit}, ${ROUNDS} rounds a build, alternating (ms per call)`);
  for (const [name, { turns, loops }] of Object.entries(result.figures)) {
    console.log(`${name} (results: ${ours[name]}; ${theirs[name]})`);
    const line = (label, [a, b]) =>
      console.log(`  ${label}: this tree ${a.toFixed(4)}, ${commit} ${b.toFixed(4)}, ratio ${(a / b).toFixed(3)}`);
    line('one call per event-loop turn, median', turns);
    line('synchronous loop, median batch mean ', loops);
  }
  console.log(loadLine());
}

if (process.argv[2] === '--worker') serveCases(process.argv[3], makeCases);
else main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
