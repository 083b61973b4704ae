'use strict';
// The gcd in several variables of p = A·G and q = B·G, expanded (447 and
// 419 terms), G = (x+y+z+1)^6 + xyz - 3, A = (x-y+2z+3)^6 + 1,
// B = (2x+y-z-1)^6 - 2: polynomialGcd from JavaScript with the conversions
// included, beside SymPy where python3 has it (timed inside python3, best
// of three after a warm-up) and Giac's gcd where libgiac-dev is installed
// (bench/peers/giac_calls.cpp, minimum of five rounds after a warm-up).
// Prints each time, the ratio peer / Quorvane and the load average.
const os = require('os');
const { perTask, sympyGcdMs, peerTimes, giacCalls } = require('./timing');

const PEER_LIMIT_MS = 20000;
const G = '((x+y+z+1)^6 + x*y*z - 3)';
const A = '((x-y+2*z+3)^6 + 1)';
const B = '((2*x+y-z-1)^6 - 2)';

const q = require('../..');
const p1 = q.parse(`${A}*${G}`).expand(), p2 = q.parse(`${B}*${G}`).expand();
const base = perTask(() => q.polynomialGcd(p1, p2));
const g = q.polynomialGcd(p1, p2);
console.log('Multivariate gcd of two expanded products sharing G = (x+y+z+1)^6 + xyz - 3');
console.log(`  quorvane polynomialGcd, conversions included: ${base.toFixed(3)} ms (gcd degree ${g.totalDegree()})`);

const sympySetup = `from sympy import symbols, expand
x, y, z = symbols('x y z')
G = (x+y+z+1)**6 + x*y*z - 3
p, q = expand(((x-y+2*z+3)**6 + 1)*G), expand(((2*x+y-z-1)**6 - 2)*G)`;
const r = sympyGcdMs(sympySetup, [], PEER_LIMIT_MS);
if (r.timedOut) console.log(`  SymPy: timed out (over ${PEER_LIMIT_MS / 1000} s)`);
else if (r.error) console.log(`  SymPy: skipped (${r.error})`);
else console.log(`  SymPy: ${r.ms.toFixed(3)} ms (${(r.ms / base).toFixed(1)}x)`);
// Giac expands the products while its arguments are read, outside the
// timing.
const giac = peerTimes('giac_calls', [], PEER_LIMIT_MS, giacCalls([['gcd', 5, 'gcd', `expand(${A}*${G}), expand(${B}*${G})`]]));
if (giac.gcd !== undefined) console.log(`  Giac: ${giac.gcd.toFixed(3)} ms (${(giac.gcd / base).toFixed(1)}x)`);
console.log(`  load average ${os.loadavg().map((v) => v.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
