'use strict';
// The Gröbner bases of katsura-4, katsura-5, katsura-6, cyclic-5 and
// cyclic-6 under grevlex, timed through groebnerBasis in this tree's addon
// and in the addon of an earlier commit (c3ccdb7 unless another is named on
// the command line), builds alternating in one run as against_commit.js
// describes. A system that ends at a bound of the computation is timed to
// its error. Prints per system whether both builds answer alike (the hash
// of the formatted basis, or the error's text), the median time of a call
// alone in its event-loop turn and of a call in a synchronous loop, the
// ratios this tree / commit and the load average.
const crypto = require('crypto');
const { serveCases, timeAgainstCommit, treeLabel, loadLine, printFigures } = require('./against_commit');
const { katsura, cyclic } = require('./standard_systems');

const DEFAULT_COMMIT = 'c3ccdb7';
const ROUNDS = 7;
// Calls per batch, each batch of both builds in turn.
const CALLS = { 'katsura-4': 50, 'katsura-5': 5, 'katsura-6': 1, 'cyclic-5': 1, 'cyclic-6': 1 };

function makeCases(q) {
  const systems = { 'katsura-4': katsura(4, q), 'katsura-5': katsura(5, q), 'katsura-6': katsura(6, q),
    'cyclic-5': cyclic(5, q), 'cyclic-6': cyclic(6, q) };
  const cases = {};
  const answers = {};
  for (const [name, system] of Object.entries(systems)) {
    // The basis as text, or the error's message.
    const run = () => {
      try {
        return q.groebnerBasis(system.polynomials, system.variables, 'grevlex').map((e) => e.format()).join('\n');
      } catch (e) {
        return `error: ${e.message}`;
      }
    };
    answers[name] = crypto.createHash('sha256').update(run()).digest('hex').slice(0, 16);
    cases[name] = run;
  }
  return { info: answers, cases };
}

async function main() {
  const commit = process.argv[2] || DEFAULT_COMMIT;
  const result = await timeAgainstCommit({ script: __filename, commit, title: 'groebner', rounds: ROUNDS, calls: CALLS });
  if (!result) return;
  const [ours, theirs] = result.info;
  console.log(`Gröbner bases under grevlex, this tree (${treeLabel()}) against ${commit}, ${ROUNDS} rounds a build, ` +
    'alternating (ms per call)');
  for (const [name, figures] of Object.entries(result.figures)) {
    const alike = ours[name] === theirs[name] ? `the same answer (${ours[name]})` : `answers differ (${ours[name]}, ${theirs[name]})`;
    console.log(`${name}: ${alike}`);
    printFigures(commit, figures);
  }
  console.log(loadLine());
}

if (process.argv[2] === '--worker') serveCases(process.argv[3], makeCases);
else main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
