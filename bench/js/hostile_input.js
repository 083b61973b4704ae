'use strict';
// Inputs whose naive handling hangs or exhausts memory, timed as a caller
// meets them: a long sum parsed (against mathjs, nerdamer and Algebrite on
// the same text), a long number followed by a long chain of terms, whose
// time per term must stay flat as both grow, and the work bombs that end at a bound (exact squaring,
// shared trees substituted into themselves, oversized writing and JSON,
// strings offered as substitutions). Each case runs in a child process, so
// its peak memory is its own; a peer is skipped at larger sizes once it
// fails or passes the time budget.
const { spawnSync } = require('child_process');
const path = require('path');

const ROOT = path.resolve(__dirname, '..', '..');
const BUDGET_MS = 20000;

// Runs `body` (a function body that sees `q`, `E`, `x`, `X` and returns a
// short note) in a child; its time, peak memory and note, or null.
function measure(setup, body) {
  const script = `const q = require(${JSON.stringify(ROOT)}); const E = q.Expression; const x = q.symbol('x');
    const X = new q.Symbol('x');
    ${setup}
    const start = process.hrtime.bigint();
    const note = (() => { ${body} })();
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    process.stdout.write(JSON.stringify({ ms, rssMb: process.resourceUsage().maxRSS / 1024, note: String(note) }));`;
  const child = spawnSync(process.execPath, ['-e', script], { encoding: 'utf8', timeout: 2 * BUDGET_MS });
  if (child.status !== 0 || !child.stdout) return null;
  return JSON.parse(child.stdout);
}

function sumText(terms) {
  return `const text = Array.from({ length: ${terms} }, (_, i) => 'x' + i).join(' + ');`;
}

// Each peer: what it loads outside the timing, and the timed parse.
const PARSERS = [
  ['quorvane', '', "q.parse(text); return 'parsed';"],
  ['mathjs', "const math = require('mathjs');", 'return math.parse(text).type;'],
  ['nerdamer', "const nerdamer = require('nerdamer');", "nerdamer(text); return 'parsed';"],
  // Algebrite answers a failure with a "Stop: ..." text instead of throwing.
  ['algebrite', "const Algebrite = require('algebrite');",
    "const r = String(Algebrite.run(text)); if (r.startsWith('Stop')) throw new Error(r); return 'parsed';"],
];

function longSums() {
  console.log('\nParsing a sum of n distinct symbols (x0 + x1 + ...; time, µs a term, peak memory of the process)');
  const gaveUp = new Set();
  for (const terms of [1000, 10000, 100000, 1000000]) {
    for (const [name, load, body] of PARSERS) {
      const label = `${name.padEnd(10)} n=${String(terms).padStart(7)}`;
      if (gaveUp.has(name)) {
        console.log(`${label}  skipped (failed or over ${BUDGET_MS / 1000} s at a smaller n)`);
        continue;
      }
      const r = measure(`${load} ${sumText(terms)}`, body);
      if (r === null || r.ms > BUDGET_MS) gaveUp.add(name);
      if (r === null) {
        console.log(`${label}  failed or over ${(2 * BUDGET_MS) / 1000} s`);
        continue;
      }
      const perTerm = ((r.ms * 1000) / terms).toFixed(2).padStart(6);
      console.log(`${label}  ${r.ms.toFixed(0).padStart(7)} ms  ${perTerm} µs/term  ${r.rssMb.toFixed(0).padStart(5)} MB`);
    }
  }
}

const codeOf = 'const codeOf = (f) => { try { f(); return "ok"; } catch (err) { return err.code; } };';

// n digits, then n terms "+x" or "+1": a number the chain leaves as it is
// costs nothing per term; one the chain changes is made anew at each term,
// until the bound on the numbers a parse builds.
function longNumbers() {
  console.log('\nParsing 1…1 (n digits) followed by n terms (time, µs a term, peak memory, outcome)');
  for (const term of ['+x', '+1']) {
    for (const n of [25000, 50000, 100000, 200000, 1000000]) {
      const r = measure(`${codeOf} const text = '1'.repeat(${n}) + '${term}'.repeat(${n});`, 'return codeOf(() => q.parse(text));');
      const label = `"${term}" n=${String(n).padStart(7)}`;
      if (r === null) {
        console.log(`${label}  failed or over ${(2 * BUDGET_MS) / 1000} s`);
        continue;
      }
      const perTerm = ((r.ms * 1000) / n).toFixed(2).padStart(6);
      console.log(`${label}  ${r.ms.toFixed(0).padStart(7)} ms  ${perTerm} µs/term  ${r.rssMb.toFixed(0).padStart(5)} MB  ${r.note}`);
    }
  }
}

const BOMBS = [
  ['squaring 3 thirty-two times', '',
    "let e = E.integer(3); for (let i = 0; i < 32; i++) e = E.mul([e, e]).simplify(); return e.format().slice(-10);"],
  ["f(x, x) substituted into itself 4 times, simplified", '',
    "let e = q.parse('f(x, x)'); for (let i = 0; i < 4; i++) e = e.subs(x, e); e.simplify(); return 'done';"],
  ['occurrences and validity of 9,000 nested f(e, e)',
    "let e = q.symbol('x'); for (let i = 0; i < 9000; i++) e = E.function('f', [e, e]);",
    "return e.countVariableOccurrences(X) + ' ' + e.isValidExpression();"],
  ['x*y + x substituted 5 times, written as text',
    `${codeOf} let e = q.parse('x*y+x'); for (let i = 0; i < 5; i++) e = e.subs(x, e);`,
    'return codeOf(() => e.toSimpleWithDepth(new q.SimpleContext(), 0));'],
  ['JSON of a million numbers read',
    `${codeOf} const terms = Array.from({ length: 1000000 }, (_, i) => ({ type: 'Number', value: i }));
     const doc = JSON.stringify({ type: 'Add', terms });`,
    'return codeOf(() => q.MathSerializer.parse(doc));'],
  ['16 MiB string as substitutions', `${codeOf} const s = Buffer.alloc(16 * 1024 * 1024, 'a').toString();`,
    'return codeOf(() => x.substitute(s));'],
];

function bombs() {
  console.log('\nWork bombs (time of the call, peak memory of the process, outcome)');
  for (const [name, setup, body] of BOMBS) {
    const r = measure(setup, body);
    const line = r === null ? 'failed' : `${r.ms.toFixed(1).padStart(8)} ms  ${r.rssMb.toFixed(0).padStart(5)} MB  ${r.note}`;
    console.log(`${name.padEnd(52)} ${line}`);
  }
}

longSums();
longNumbers();
bombs();
