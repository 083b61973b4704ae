'use strict';
// Matrix work at and past its bounds: each call runs in a child process
// under a limit on its CPU time, and past a bound must give its refusal
// instead of a result reached after minutes of work.
const test = require('node:test');
const assert = require('node:assert/strict');
const { ADDON, runGuarded, sanitized } = require('./helpers');

// Runs `body` (a function body that sees q, M, int and the builders below
// and returns a string) in a child and returns what it returned.
function runBounded(body) {
  const script = `const q = require(${JSON.stringify(ADDON)}); const M = q.Matrix; const int = (v) => q.Expression.integer(v);
    const dense = (n, entry) => {
      const up = [], lo = [];
      for (let i = 0; i < n; i++) for (let j = i; j < n; j++) up.push(q.parse(entry(i, j)));
      for (let i = 0; i < n; i++) for (let j = 0; j <= i; j++) lo.push(i === j ? int(0) : q.parse(entry(i, j)));
      return M.upperTriangular(n, up).add(M.lowerTriangular(n, lo));
    };
    const symbols = (n, terms = 1) => dense(n, (i, j) => Array.from({ length: terms }, (_, k) => 'abcd'[k] + i + '_' + j).join('+'));
    const rationals = (n) => dense(n, (i, j) => ((i * 7 + j * 3 + i * j * 5) % 97 + 1) + '/' + ((i + 2 * j + i * j) % 13 + 2));
    const reason = (f) => { try { f(); return 'ok'; } catch (err) { return err.code + ' ' + (/reason: "([^"]*)"/.exec(err.message) || [])[1]; } };
    process.stdout.write(String((() => { ${body} })()));`;
  return runGuarded(['-e', script], { what: body });
}

// Each [body, wanted output] pair, run in its own child.
function expectEach(cases) {
  for (const [body, want] of cases) assert.equal(runBounded(body), want, body);
}

test('symbolic determinants are estimated from the entries term counts before expanding', () => {
  const cases = [
    // 8! distinct products: within the bounds.
    ['return symbols(8).determinant().isZero();', 'false'],
    ['return reason(() => symbols(9).determinant());', 'GenericFailure Determinant has too many terms'],
    ['return reason(() => symbols(10).determinant());', 'GenericFailure Determinant has too many terms'],
    ['return reason(() => symbols(6, 2).determinant());', 'ok'],
    ['return reason(() => symbols(7, 2).determinant());', 'GenericFailure Determinant has too many terms'],
  ];
  expectEach(cases);
});

test('symbolic characteristic polynomials within the term work are given, beyond it undefined at once', () => {
  const cases = [
    ['const p = symbols(6).characteristicPolynomial(); return p.degree() + " " + p.format().includes("undefined");',
      '6 false'],
    ['return symbols(4, 4).characteristicPolynomial().degree();', '4'],
    ['return symbols(7).characteristicPolynomial().format();', 'undefined()'],
    ['return symbols(8).characteristicPolynomial().format() + " " + symbols(8).minimalPolynomial().format();',
      'undefined() undefined()'],
    ['return symbols(5, 3).characteristicPolynomial().format();', 'undefined()'],
  ];
  expectEach(cases);
});

test('symbolic rank and exact work on number matrices stay at their bounds', () => {
  const cases = [
    ['return symbols(5).rank();', '5'],
    ['return reason(() => symbols(10).rank());', 'GenericFailure Matrix too large for exact rank'],
    ['return rationals(40).rank() + " " + rationals(40).characteristicPolynomial().degree();', '40 40'],
  ];
  expectEach(cases);
});

test('QR of numbers runs to the exact bounds, through the simplifier to its column bounds', () => {
  const cases = [
    ['return [6, 10, 40].map((n) => rationals(n).qrDecomposition() !== null).join(" ");', 'true true true'],
    ['return reason(() => rationals(41).qrDecomposition());', 'GenericFailure Matrix too large for exact QR decomposition'],
    ['return symbols(4).qrDecomposition() !== null;', 'true'],
    ['return String(symbols(5).qrDecomposition());', 'null'],
  ];
  expectEach(cases);
});

test('long diagonal determinants multiply in a balanced tree or refuse at once', () => {
  const cases = [
    ['return M.diagonal(Array.from({ length: 1e6 }, (_, i) => int(i % 97 === 0 ? 3 : 1))).determinant().format().length;',
      '4920'],
    ['return reason(() => M.diagonal(Array.from({ length: 3e6 }, (_, i) => int(i + 2))).determinant());',
      'GenericFailure the exact diagonal needs more than 1000000 bits'],
    // An exact zero decides the product before its size is counted.
    ["const h = q.parse('10^100000'); return M.diagonal(Array.from({ length: 1e6 }, (_, i) => (i === 999999 ? int(0) : h))).determinant().format();",
      '0'],
  ];
  expectEach(cases);
});

test('large special forms are refused before a dense copy or a sweep', () => {
  const cases = [
    ['return reason(() => M.symmetric(65536, [int(1)]).rank()) + "; " + reason(() => M.symmetric(65536, [int(1)]).determinant());',
      'GenericFailure Matrix too large for exact rank; GenericFailure Matrix too large for symbolic elimination'],
    ["return reason(() => M.symmetric(4096, [q.parse('1.5')]).rank());",
      'GenericFailure Singular values not found within the iteration bounds'],
    ["return reason(() => M.symmetric(4096, [q.parse('1.5')]).determinant());", 'GenericFailure Matrix too large'],
  ];
  expectEach(cases);
});

test('numeric factories name the bound a size passes', () => {
  const out = runBounded(`const N = q.NumericMatrix;
    return [reason(() => N.zeros(20000, 20000)), reason(() => N.identity(9000)), reason(() => N.zeros(-1, 3)),
      reason(() => N.identity(-1)), reason(() => N.zeros(8192, 8192))].join('; ');`);
  assert.equal(out, ['GenericFailure Matrix dimensions 20000x20000 exceed the limit of 67108864 elements',
    'GenericFailure Matrix dimensions 9000x9000 exceed the limit of 67108864 elements',
    'GenericFailure Matrix dimensions must be positive', 'GenericFailure Matrix dimension must be positive',
    'ok'].join('; '));
});

// Every operation of a Matrix on the largest number matrices the exact
// paths take (40 rows: integers of 100 digits, one with the exact
// eigenvalue 3; the rationals 1/k; quotients of 100-digit integers) answers
// or refuses within the call bound, each call judged on its own CPU time in
// the child with ten times a quiet run's margin.
test('each operation on the largest number matrices answers or refuses within the call bound', () => {
  const perCallSeconds = 25 * (sanitized ? 10 : 1);
  const operations = ['characteristicPolynomial', 'choleskyDecomposition', 'complexEigenDecomposition',
    'conditionNumber', 'determinant', 'determinantViaEigenvalues', 'eigenDecomposition', 'eigenvalues', 'inverse',
    'isDiagonalizable', 'isNilpotent', 'isPositiveDefinite', 'luDecomposition', 'matrixExponential', 'matrixLogarithm',
    'matrixPowerEigen', 'matrixPowerEigenWithN', 'matrixPowerSpecial', 'matrixSqrt', 'minimalPolynomial', 'multiply', 'powerIterationEigenvalues',
    'qrDecomposition', 'rank', 'svdDecomposition', 'trace', 'transpose'];
  const inputs = {
    digits: 'dense(40, () => digits())',
    eigenvalueThree: "dense(40, (i, j) => (i === j ? '3' : j === 0 ? '0' : digits()))",
    reciprocals: "M.symmetric(40, Array.from({ length: 820 }, (_, k) => q.parse('1/' + (k + 1))))",
    quotients: "dense(40, () => digits() + '/' + digits().replace('-', ''))",
  };
  // Results that must be answers, not refusals.
  const answered = ['determinant', 'inverse', 'matrixPowerEigenWithN', 'eigenvalues', 'characteristicPolynomial', 'rank'];
  for (const [name, build] of Object.entries(inputs)) {
    const out = JSON.parse(runGuarded(['--expose-gc', '-e', `const q = require(${JSON.stringify(ADDON)}); const M = q.Matrix;
      let seed = 7;
      const digits = () => {
        let s = '';
        while (s.length < 100) { seed = (seed * 1103515245 + 12345) % 2147483648; s += String(seed % 10); }
        return (seed % 3 === 0 ? '-' : '') + '1' + s.slice(1);
      };
      const dense = (n, entry) => {
        const up = [], lo = [];
        for (let i = 0; i < n; i++) for (let j = i; j < n; j++) up.push(q.parse(entry(i, j)));
        for (let i = 0; i < n; i++) for (let j = 0; j <= i; j++) lo.push(q.parse(i === j ? '0' : entry(i, j)));
        return M.upperTriangular(n, up).add(M.lowerTriangular(n, lo));
      };
      const a = ${build};
      // matrixPowerEigenWithN serves the inverse power A^-1.
      const args = { matrixPowerEigen: [3], matrixPowerEigenWithN: [-1], matrixPowerSpecial: [3], multiply: [a] };
      const out = {};
      for (const op of ${JSON.stringify(operations)}) {
        // The collection of earlier results is not this call's work.
        global.gc();
        const start = process.cpuUsage();
        let result;
        try {
          const r = a[op](...(args[op] || []));
          result = r === null ? 'null' : Array.isArray(r) ? 'list of ' + r.length
            : typeof r === 'object' && r.dimensions ? 'matrix ' + r.dimensions().join(' × ')
            : typeof r === 'object' && r.format ? (r.format().includes('undefined') ? 'undefined' : 'value') : String(r);
        } catch (err) {
          result = 'refused: ' + (/reason: "([^"]*)"/.exec(err.message) || [err.message])[1];
        }
        const used = process.cpuUsage(start);
        out[op] = { result, seconds: (used.user + used.system) / 1e6 };
      }
      process.stdout.write(JSON.stringify(out));`], { cpuSeconds: 600, what: name }));
    for (const op of operations) {
      assert.ok(out[op].seconds <= perCallSeconds, `${name} ${op}: ${out[op].seconds} s of CPU`);
    }
    if (name === 'digits' || name === 'reciprocals') {
      for (const op of answered) {
        assert.ok(!/^refused|^undefined$|^list of 0$|^matrix 0/.test(out[op].result), `${name} ${op}: ${out[op].result}`);
      }
    }
  }
});
