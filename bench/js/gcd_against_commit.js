'use strict';
// The univariate gcd workload of gcd_workload.js (two expanded degree-100
// polynomials sharing a degree-50 factor) timed through polynomialGcd in
// this tree's addon and in the addon of an earlier commit (03bc533 unless
// another is named on the command line), builds alternating in one run as
// against_commit.js describes. Prints the median time of a call alone in
// its event-loop turn and of a call in a synchronous loop, the ratio this
// tree / commit and the load average.
const { serveCases, timeAgainstCommit, treeLabel, loadLine, printFigures } = require('./against_commit');

const DEFAULT_COMMIT = '03bc533';
const ROUNDS = 40;
const CALLS_PER_BATCH = 100;

function makeCases(q) {
  const { P, Q } = require('./gcd_workload');
  const p = q.parse(P).simplify(), r = q.parse(Q).simplify();
  const gcd = () => q.polynomialGcd(p, r);
  return { info: { degree: gcd().polynomialDegree(new q.Symbol('x')) }, cases: { gcd } };
}

async function main() {
  const commit = process.argv[2] || DEFAULT_COMMIT;
  const result = await timeAgainstCommit({ script: __filename, commit, title: 'gcd', rounds: ROUNDS,
    calls: { gcd: CALLS_PER_BATCH } });
  if (!result) return;
  const [ours, theirs] = result.info;
  console.log(`Univariate gcd, polynomialGcd of two expanded degree-100 polynomials sharing a degree-50 factor`);
  console.log(`  this tree (${treeLabel()}) against ${commit}, ${ROUNDS} rounds ` +
    `of ${CALLS_PER_BATCH} calls a build, alternating; gcd degree ${ours.degree} and ${theirs.degree}`);
  printFigures(commit, result.figures.gcd, { unit: ' ms' });
  console.log(`  ${loadLine()}`);
}

if (process.argv[2] === '--worker') serveCases(process.argv[3], makeCases);
else main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
