'use strict';
// The core's most used paths from JavaScript, conversions and object
// creation included: parsing the shared 10,000 formulas, parsing and
// simplifying them, expanding powers and products of sums, and canonical
// sums of growing size, and the CPU time of parsing a sum of n distinct
// symbols a1 + … + an and of its isZero, for n = 10^5 and 10^6, against
// the aims of 2 s and 1 s at 10^6 (bench/js/hostile_input.js times the same
// parse beside mathjs, nerdamer and Algebrite). Where libginac-dev is installed, each figure stands
// beside GiNaC's measured in the same run, with their ratio; the figures of
// the shared benchmark table, taken on another machine, follow for
// orientation, and no ratio is drawn from them.
const fs = require('fs');
const q = require('../..');
const path = require('path');
const { bestMs, peerTimes, inChild } = require('./timing');
const { formulas } = require('./formulas');
const { peerDataFile } = require('./peer_data');

function sharedFormulas() {
  const file = peerDataFile('formulas.txt');
  if (!file) return { texts: formulas(), file: null };
  return { texts: fs.readFileSync(file, 'utf8').split('\n').filter((l) => l.trim() !== ''), file };
}

// The peer table of the shared README: workload label -> { peer: text }.
function peerTable() {
  const readme = peerDataFile('README.md');
  if (!readme) return {};
  const rows = fs.readFileSync(readme, 'utf8').split('\n').filter((l) => l.startsWith('|'));
  const header = rows.find((l) => l.includes('FLINT'));
  if (!header) return {};
  const cells = (l) => l.split('|').slice(1, -1).map((c) => c.trim());
  const peers = cells(header).slice(1);
  const table = {};
  for (const row of rows.slice(rows.indexOf(header) + 2)) {
    const [label, ...values] = cells(row);
    table[label] = Object.fromEntries(peers.map((p, i) => [p, values[i]]).filter(([, v]) => v && v !== '–'));
  }
  return table;
}


function polynomial(text) {
  return q.parse(text);
}

function binomialProduct() {
  const factors = [];
  for (let k = 1; k <= 10; k++) factors.push(`(x + ${k})*(x - ${k})`);
  return q.parse(factors.join('*'));
}

function distinctMonomials(n) {
  const x = q.symbol('x');
  const terms = [];
  for (let i = 1; i <= n; i++) terms.push(q.Expression.mul([q.Expression.integer(i), q.Expression.pow(x, q.Expression.integer(i))]));
  return terms;
}

function main() {
  const { texts, file } = sharedFormulas();
  const table = peerTable();
  const ginac = peerTimes('ginac_core', file ? [file] : [], 120000);
  const E = q.Expression;
  const s = E.add([q.symbol('x'), q.symbol('y'), q.symbol('z'), E.integer(1)]);
  const expanded = (n) => E.pow(s, E.integer(n)).expand();
  const xy = polynomial('(x + 1)^10*(y + 1)^10');
  const binomials = binomialProduct();

  const cases = [
    ['f0: parse 10,000 formulas', 'parse', () => texts.forEach((t) => q.parse(t)), 1],
    ['f: parse and simplify 10,000 formulas', 'parse-simplify', () => texts.forEach((t) => q.parse(t).simplify()), 1],
    // A call whose result only needs wrapping: the binding's own cost of
    // handing a value to JavaScript and of collecting it again.
    ["q.symbol('x') 10,000 times", 'wrap', () => { for (let i = 0; i < 10000; i++) q.symbol('x'); }, 5],
    ['expand (x+y+z+1)^10, 286 terms', 'expand-xyz1-10', () => expanded(10), 20],
    // Powers above the tenth stay powers when expanded: the fifteenth is
    // expand(expand(s^10)·expand(s^5)), beside GiNaC's expand(s^15).
    ['expand (x+y+z+1)^15, 816 terms', 'expand-xyz1-15', () => E.mul([expanded(10), expanded(5)]).expand(), 5],
    ['expand (x+1)^10·(y+1)^10', 'expand-x1-10-y1-10', () => xy.expand(), 20],
    ['expand ∏(x+k)(x−k), k = 1..10', 'expand-20-binomials', () => binomials.expand(), 20],
  ];
  // The terms of each sum are made when its turn comes: thousands of live
  // wrapped values would slow every collection during the other cases.
  for (const n of [1000, 10000, 100000]) {
    let terms = null;
    const sum = () => q.Expression.add(terms || (terms = distinctMonomials(n)));
    cases.push([`canonical sum of ${n} distinct monomials`, `sum-distinct-${n}`, sum, n > 10000 ? 1 : 5]);
  }

  const load = require('os').loadavg()[0].toFixed(1);
  console.log(`\nCore speed (milliseconds, best of 10 rounds; load average ${load}${file ? '' : '; generated formulas'})`);
  for (const [label, key, run, repeats] of cases) {
    // Ten rounds, so that the figure does not hinge on whether a collection
    // of the previous rounds' trees falls inside one of a few rounds.
    const ms = bestMs(run, repeats, 10);
    const notes = [];
    if (ginac[key] !== undefined) notes.push(`GiNaC here ${ginac[key].toFixed(3)} (ratio ${(ginac[key] / ms).toFixed(2)}x)`);
    const elsewhere = Object.entries(table[label] || {}).map(([p, v]) => `${p} ${v}`);
    if (elsewhere.length) notes.push(`table, another machine: ${elsewhere.join(', ')}`);
    console.log(`${label.padEnd(42)} quorvane ${ms.toFixed(3).padStart(9)}   ${notes.join('; ')}`);
  }
}

// The aims at a million terms, CPU milliseconds.
const LONG_SUM_AIMS = { parseMs: 2000, isZeroMs: 1000 };

function longSymbolSums() {
  const load = require('os').loadavg()[0].toFixed(1);
  console.log(`\nA sum of n distinct symbols a1 + … + an (CPU milliseconds, a fresh process each; load average ${load})`);
  for (const n of [100000, 1000000]) {
    const r = inChild(path.join(__dirname, 'long_symbol_sum.js'), [String(n)], 120000);
    const label = `n = ${n}`.padEnd(12);
    if (r.error || r.timedOut) {
      console.log(`${label} ${r.timedOut ? 'timed out' : r.error}`);
      continue;
    }
    const aim = (key) => (n === 1000000 ? ` (aim ${LONG_SUM_AIMS[key]}: ${r[key] <= LONG_SUM_AIMS[key] ? 'within' : 'over'})` : '');
    console.log(`${label} parse ${r.parseMs.toFixed(0).padStart(6)}${aim('parseMs')}   isZero ${r.isZeroMs.toFixed(0).padStart(6)}${aim('isZeroMs')}`);
  }
}

main();
longSymbolSums();
