'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, int, throwsWith } = require('./helpers');
const { dense } = require('./dense_matrix');

const { Matrix: M, NumericMatrix: N, CharacteristicPolynomial: CP } = q;

const values = (list) => list.map((e) => e.evaluateToF64());

test('factories, form tests and element access', () => {
  const I3 = M.diagonal([int(1), int(1), int(1)]);
  assert.ok(I3.isIdentity());
  assert.deepEqual(I3.dimensions(), [3, 3]);
  assert.deepEqual(M.diagonal([]).dimensions(), [0, 0]);
  assert.ok(M.diagonal([int(2), int(2)]).equals(M.scalar(2, int(2))));
  assert.ok(M.diagonal([int(0), int(0)]).isZero());
  assert.equal(M.scalar(3, int(1)).isIdentity(), true);
  assert.equal(M.scalar(3, int(1)).equals(M.identity(3)), false);
  const z = M.zero(2, 3);
  assert.deepEqual([z.isSquare(), z.isDiagonal(), z.isSymmetric()], [false, true, true]);
  assert.ok(M.permutation([1, 0]).getElement(0, 1).equals(int(1)));
  assert.ok(M.permutation([1, 0]).getElement(-1, 0).equals(int(0)));
  assert.deepEqual(M.permutation([5, 7]).dimensions(), [2, 2]);
  assert.ok(M.scalar(3, x).trace().equals(E.mul([int(3), x])));
  assert.ok(M.symmetric(2, [int(1), x, int(2)]).getElement(1, 0).equals(x));
  throwsWith(() => M.identity(-1), 'InvalidArg', /must be a whole number/);
  throwsWith(() => M.zero(2, -3), 'InvalidArg', /must be a whole number/);
  assert.throws(() => new M(), /constructor/);
});

test('fromRows writes a general matrix down: numbers exact or Float, texts parsed, the special form picked', () => {
  const m = M.fromRows([[1, 2], [3, 4]]);
  assert.equal(m.determinant().evaluateToF64(), -2);
  assert.ok(m.equals(dense([[1, 2], [3, 4]])));
  assert.ok(M.fromRows([[1, 0], [0, 1]]).isIdentity());
  assert.ok(M.fromRows([[0, 0, 0]]).isZero());
  assert.ok(M.fromRows([['x', 0], [0, 2]]).isDiagonal());
  const mixed = M.fromRows([[x, '1/3', 2.5, 2 ** 70, -0]]);
  assert.deepEqual(mixed.dimensions(), [1, 5]);
  assert.ok(mixed.getElement(0, 0).equals(x));
  assert.ok(mixed.getElement(0, 1).equals(E.rational(1, 3)));
  assert.ok(mixed.getElement(0, 2).equals(E.float(2.5)));
  assert.equal(mixed.getElement(0, 3).format(), '1180591620717411303424');
  assert.ok(mixed.getElement(0, 4).equals(int(0)));
  for (const [rows, message] of [
    [[], 'Matrix.fromRows: no rows'],
    [[[]], 'Matrix.fromRows: row 0 is empty'],
    [[[1, 2], [3]], 'Matrix.fromRows: row 1 has 1 elements where row 0 has 2'],
    [[[1], 2], 'Matrix.fromRows: row 1 is not an array'],
    [7, 'Matrix.fromRows: expected an array of rows'],
    [[[1, true]], 'Matrix.fromRows: row 0, column 1: expected an Expression, a number or a string'],
    [[[1], [{}]], /^Matrix\.fromRows: row 1, column 0: expected an Expression, a number or a string; Failed to recover/],
    [[['2 +']], /^Matrix\.fromRows: row 0, column 0: Parse error: /],
    // Refused from the lengths alone, before any element is read.
    [Array(5000).fill(new Array(5000)), 'Matrix.fromRows: 5000 x 5000 exceeds the limit of 16777216 elements'],
    [new Array(2 ** 32 - 1), 'Matrix.fromRows: 4294967295 rows exceed the limit of 16777216 elements'],
  ]) throwsWith(() => M.fromRows(rows), 'InvalidArg', message);
});

test('arithmetic errors carry the engine texts', () => {
  throwsWith(() => M.identity(2).add(M.identity(3)), 'GenericFailure',
    'DomainError { operation: "matrix_addition", value: Function { name: "incompatible_matrices", args: [] }, reason: "Cannot add 2x2 matrix to 3x3 matrix" }');
  throwsWith(() => M.zero(2, 3).multiply(M.zero(2, 3)), 'GenericFailure',
    /Cannot multiply 2x3 matrix by 2x3 matrix \(inner dimensions 3 != 2\)/);
  throwsWith(() => M.zero(2, 3).determinant(), 'GenericFailure', /Determinant requires square matrix, got 2x3/);
  throwsWith(() => M.identity(2).add(N.identity(2)), 'InvalidArg', 'Failed to recover `JsMatrix` type from napi value');
  assert.ok(M.identity(4).determinant().equals(int(1)));
});

test('decompositions come back as records or null', () => {
  const a = dense([[3, 0], [4, 5]]);
  const lu = a.luDecomposition();
  assert.ok(lu.equals(lu.cloneValue()));
  assert.notEqual(lu, lu.cloneValue());
  throwsWith(() => lu.equals(a.qrDecomposition()), 'InvalidArg', 'Failed to recover `JsLUDecomposition` type from napi value');
  assert.equal(dense([[1, 1], [1, 1]]).qrDecomposition(), null);
  assert.equal(dense([[1, 2], [2, 1]]).choleskyDecomposition(), null);
  assert.equal(M.symmetric(2, [int(1), int(2), int(1)]).choleskyDecomposition(), null);
  assert.equal(M.diagonal([int(-1), int(2)]).isPositiveDefinite(), false);
  assert.equal(M.scalar(2, int(-2)).isPositiveDefiniteCholesky(), false);
  assert.ok(M.symmetric(2, [int(4), int(2), int(3)]).choleskyDecompositionAll() !== null);
  assert.ok(a.svdDecomposition().equals(a.svdDecompositionAll()));
  assert.equal(dense([[x, int(1)], [int(2), int(3)]]).svdDecomposition(), null);
  assert.equal(a.complexEigenDecomposition(), null);
  assert.equal(M.identity(3).complexEigenDecompositionAll(), null);
  for (const C of [q.LUDecomposition, q.EigenvalueSolution, q.ComplexEigenvalue]) assert.throws(() => new C());
});

test('LU and QR of number matrices of any size within the bounds', () => {
  // A pseudo-random float matrix n × n (m × n), independent columns.
  let seed = 11;
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648 - 0.5;
  const floats = (m, n = m) => N.fromFlat(m, n, Array.from({ length: m * n }, random)).toMatrix();
  for (const n of [4, 6, 11, 40]) {
    assert.ok(floats(n).qrDecomposition() !== null, `QR ${n}`);
    assert.ok(floats(n).luDecomposition() !== null, `LU ${n}`);
  }
  assert.ok(floats(12, 5).qrDecompositionAll() !== null);
  assert.equal(floats(5, 6).qrDecomposition(), null, 'more columns than rows');
  assert.equal(floats(5, 6).luDecomposition(), null, 'not square');
  // A repeated column: QR refuses it, LU goes on.
  const data = Array.from({ length: 36 }, random);
  for (let i = 0; i < 6; i++) data[i * 6 + 5] = data[i * 6 + 2];
  const repeated = N.fromFlat(6, 6, data).toMatrix();
  assert.equal(repeated.qrDecomposition(), null);
  assert.ok(repeated.luDecomposition() !== null);
  // Exact: the same factors from the simplifier's Gram–Schmidt on one
  // column, and a clear error past the exact bounds.
  assert.ok(dense([[3, 0], [4, 5]]).qrDecomposition().equals(dense([[3, 0], [4, 5]]).qrDecompositionAll()));
  const big = M.symmetric(41, [int(2), int(1)]);
  throwsWith(() => big.luDecomposition(), 'GenericFailure', /Matrix too large for exact LU decomposition/);
  throwsWith(() => big.qrDecomposition(), 'GenericFailure', /Matrix too large for exact QR decomposition/);
});

test('the minimal polynomial is the least annihilating one', () => {
  const twoTwoThree = M.diagonal([int(2), int(2), int(3)]);
  assert.equal(twoTwoThree.minimalPolynomial().format(), 'Integer(6) + Integer(-5)\u00B7lambda + lambda^2');
  assert.equal(twoTwoThree.characteristicPolynomial().degree(), 3);
  // A Jordan block of 2 beside a 2: (λ − 2)².
  const jordan = dense([[2, 1, 0], [0, 2, 0], [0, 0, 2]]);
  assert.equal(jordan.minimalPolynomial().format(), 'Integer(4) + Integer(-4)\u00B7lambda + lambda^2');
  assert.ok(jordan.minimalPolynomial() instanceof CP);
  assert.equal(dense([[x, int(1)], [int(0), x]]).minimalPolynomial().format(), 'undefined()');
});

test('LU of floats: one decomposition per matrix, a clear error for values outside the doubles', () => {
  const lu = (a) => N.fromFlat(2, 2, a).toMatrix().luDecomposition();
  // Pairs of different matrices: each gets its own factors, or an error.
  const pairs = [
    [[1, 1, Infinity, 1], [1, 1, 0, 1]],
    [[1, 1, -Infinity, 1], [1, 1, 0, 1]],
    [[1, 1, NaN, 1], [1, 1, 0, 1]],
    [[1, 1e308, 1, 1.5e308], [1, 1e308, 1, 1e308]],
    [[1e-20, 1, 1, 1], [1e-20, 1, 1, 0]],
    // U = [[1, 1e-12], [0, 1]]: its entry below 1e-10 stays in the factor.
    [[1, 1e-12, 1, 1 + 1e-12], [1, 0, 1, 1]],
  ];
  for (const [a, b] of pairs) {
    let first;
    try {
      first = lu(a);
    } catch (err) {
      assert.match(err.message, /Element \(1, 0\) is not a finite double/, `${a}`);
      continue;
    }
    assert.equal(first.equals(lu(b)), false, `${a} and ${b}`);
  }
  throwsWith(() => lu([1, 1e308, -1, 1.5e308]), 'GenericFailure', /An entry of the factors leaves the range of doubles/);
});

test('the minimal polynomial of a symbolic matrix and of non-finite floats', () => {
  const P = q.parse;
  const cases = [
    [M.symmetric(2, [P('x'), int(1), P('x')]), M.symmetric(2, [P('x'), int(1), P('x')]).characteristicPolynomial().format()],
    [dense([[x, int(2)], [int(3), P('x^2')]]), dense([[x, int(2)], [int(3), P('x^2')]]).characteristicPolynomial().format()],
    [dense([[x, int(1)], [int(0), x]]), 'undefined()'],
    [N.fromFlat(2, 2, [Infinity, 1, 1, 1]).toMatrix(), 'undefined()'],
    [N.fromFlat(2, 2, [-Infinity, 1, 1, 1]).toMatrix(), 'undefined()'],
    [N.fromFlat(2, 2, [NaN, 1, 1, 1]).toMatrix(), 'undefined()'],
    [M.zero(2, 3), 'lambda^2'],
  ];
  for (const [m, text] of cases) assert.equal(m.minimalPolynomial().format(), text);
  // The characteristic polynomial keeps the infinite value.
  assert.match(N.fromFlat(2, 2, [Infinity, 1, 1, 1]).toMatrix().characteristicPolynomial().format(), /inf/i);
  assert.equal(M.zero(2, 3).characteristicPolynomial().format(), 'lambda^2');
});

test('NumericMatrix.get and set name the flat index in wrapping 64-bit arithmetic', () => {
  const m = N.fromFlat(2, 2, [1, 2, 3, 4]);
  const cases = [
    [() => m.get(-1, 0), 'get', -2, '18446744073709551615, 0'],
    [() => m.get(0, -1), 'get', -1, '0, 18446744073709551615'],
    [() => m.get(2, 0), 'get', 4, '2, 0'],
    [() => m.set(-1, -1, 5), 'set', -3, '18446744073709551615, 18446744073709551615'],
  ];
  for (const [call, operation, value, index] of cases) {
    throwsWith(call, 'GenericFailure',
      `DomainError { operation: "NumericMatrix::${operation}", value: Number(Integer(${value})), reason: "Index (${index}) out of bounds for 2x2 matrix" }`);
  }
});

test('rank, condition number, eigenvalues and the characteristic polynomial', () => {
  assert.equal(dense([[1, 2, 3], [2, 4, 6], [3, 6, 9]]).rank(), 1);
  assert.equal(M.diagonal([int(1), int(0)]).rankViaSvd(), 1);
  assert.equal(dense([[1, 2], [2, 4]]).conditionNumber().format(), '\\infty');
  assert.ok(Math.abs(dense([[3, 0], [4, 5]]).conditionNumberViaSvd().evaluateToF64() - 3) < 1e-12);
  assert.deepEqual(values(dense([[1, 2], [2, 1]]).eigenvalues()), [3, -1]);
  assert.deepEqual(values(M.diagonal([int(3), int(1), int(2)]).eigenvaluesAll()), [3, 1, 2]);
  assert.deepEqual(values(dense([[2, 0, 0], [0, 3, 4], [0, 4, 9]]).eigenvalues()), [11, 2, 1]);
  const p = dense([[1, 2], [3, 4]]).characteristicPolynomial();
  assert.deepEqual([p.degree(), p.evaluate(int(0)).evaluateToF64()], [2, -2]);
  assert.equal(p.format(), dense([[1, 2], [3, 4]]).minimalPolynomial().format());
  assert.equal(dense([[2, 1, 0], [0, 2, 0], [0, 0, 3]]).isDiagonalizable(), false);
  assert.equal(dense([[2, 1, 0], [0, 2, 0], [0, 0, 3]]).eigenDecomposition(), null);
  assert.equal(M.scalar(2, int(0)).isNilpotentAll(), true);
  assert.equal(M.zero(2, 3).isNilpotent(), false);
  assert.ok(M.diagonal([int(2), int(3)]).determinantViaEigenvalues().equals(int(6)));
  assert.equal(dense([[1, 2, 3], [4, 5, 6], [7, 8, 10]]).powerIterationEigenvalues().constructor.name, 'EigenDecomposition');
  assert.equal(M.identity(2).isSmallValue(int(0), x), true);
});

test('matrix functions and powers', () => {
  const cube = dense([[1, 2], [2, 1]]).matrixPowerEigen(3);
  assert.deepEqual([0, 1].map((j) => cube.getElement(0, j).evaluateToF64()), [13, 14]);
  assert.ok(dense([[1, 2], [2, 1]]).matrixPowerEigenWithN(2).getElement(1, 1).evaluateToF64() === 5);
  assert.ok(M.zero(2, 3).matrixPowerSpecial(0).equals(M.identity(2)));
  assert.equal(M.zero(2, 3).matrixPowerSpecial(-1), null);
  assert.equal(dense([[1, 1], [1, 1]]).matrixLogarithm(), null);
  assert.equal(dense([[1, 1], [0, 1]]).matrixExponential(), null);
  assert.ok(dense([[2, 1], [1, 2]]).matrixSqrtEigen() !== null);
});

test('answers that hold for float, closed-form and special-form matrices', () => {
  const floats = (rows) => N.fromFlat(rows.length, rows[0].length, rows.flat()).toMatrix();
  const grid = (m) => [0, 1].map((i) => [0, 1].map((j) => m.getElement(i, j).evaluateToF64()));
  const near = (actual, expected) =>
    actual.flat().forEach((v, k) => assert.ok(Math.abs(v - expected.flat()[k]) < 1e-9 * (1 + Math.abs(v)), `${actual} vs ${expected}`));
  // A singular matrix has no inverse, whatever its entries.
  assert.deepEqual(floats([[1, 2], [2, 4]]).inverse().dimensions(), [0, 0]);
  assert.deepEqual(dense([[1, 2], [2, 4]]).inverse().dimensions(), [0, 0]);
  assert.equal(floats([[1, 2, 3], [4, 5, 6], [7, 8, 9]]).determinant().evaluateToF64(), 0);
  // A float Jordan block has no eigenbasis; float eigenvalues are floats.
  assert.equal(floats([[1, 1], [0, 1]]).isDiagonalizable(), false);
  assert.equal(floats([[1, 1], [0, 1]]).matrixExponential(), null);
  assert.deepEqual(floats([[1, 2], [3, 4]]).eigenvalues().map((e) => e.format()), ['5.372281323269014', '-0.3722813232690143']);
  const e3 = Math.exp(3), e5 = Math.exp(5);
  for (const m of [floats([[3, 0], [4, 5]]), dense([[3, 0], [4, 5]])]) near(grid(m.matrixExponential()), [[e3, 0], [2 * (e5 - e3), e5]]);
  // The logarithm is natural; the diagonal of a symmetric form keeps its order.
  const h = Math.log(3) / 2;
  near(grid(M.symmetric(2, [2, 1, 2].map((n) => E.integer(n))).matrixLogarithm()), [[h, h], [h, h]]);
  const sym25 = M.symmetric(2, ['2', '0', '5'].map((t) => q.parse(t)));
  near(grid(sym25.matrixExponential()), [[Math.exp(2), 0], [0, e5]]);
  const root = sym25.matrixSqrt();
  const half = E.rational(1, 2);
  assert.deepEqual([root.getElement(0, 1).isZero(), root.getElement(1, 0).isZero()], [true, true]);
  assert.ok(root.getElement(0, 0).equals(E.pow(int(2), half)) && root.getElement(1, 1).equals(E.pow(int(5), half)));
  // Eigenvalue −3.32: not positive definite, and no factor.
  const indefinite = M.symmetric(3, ['3', '-1', '3', '4', '-3', '-1'].map((t) => q.parse(t)));
  assert.equal(indefinite.isPositiveDefinite(), false);
  assert.equal(indefinite.choleskyDecomposition(), null);
});

test('NumericMatrix: factories, access errors and arithmetic', () => {
  const m = N.fromFlat(2, 2, [1, 2, 3, 4]);
  assert.equal(m.get(1, 0), 3);
  assert.deepEqual(m.dimensions(), [2, 2]);
  throwsWith(() => N.fromFlat(2, 2, [1, 2, 3]), 'GenericFailure', /Data length 3 does not match dimensions 2x2/);
  throwsWith(() => N.fromFlat(0, 3, []), 'GenericFailure', /Matrix dimensions must be positive/);
  throwsWith(() => m.get(-1, 0), 'GenericFailure', /Index \(18446744073709551615, 0\) out of bounds for 2x2 matrix/);
  throwsWith(() => N.identity(-1), 'GenericFailure', /.+/);
  const copy = m.cloneValue();
  assert.equal(m.set(0, 1, 7), undefined);
  assert.deepEqual([m.get(0, 1), copy.get(0, 1)], [7, 2]);
  assert.equal(N.fromFlat(2, 2, [1, 2, 2, 4]).determinant(), 0);
  assert.ok(N.fromFlat(2, 2, [2, 0, 0, 4]).inverse().equals(N.fromFlat(2, 2, [0.5, 0, 0, 0.25])));
  assert.deepEqual(N.zeros(2, 3).transpose().dimensions(), [3, 2]);
  assert.ok(N.fromFlat(1, 1, [0]).negate().equals(N.fromFlat(1, 1, [0])));
  assert.equal(N.fromFlat(2, 2, [1, 2, 2 + 1e-11, 1]).isSymmetric(), true);
  assert.equal(N.tryFromMatrix(dense([[x, int(1)], [int(2), int(3)]])), null);
  assert.ok(dense([[1, 2], [3, 4]]).asNumeric().equals(N.fromFlat(2, 2, [1, 2, 3, 4])));
  assert.equal(N.canConvert(int(2)), false);
  assert.equal(N.tryFromExpression(int(2)), null);
  assert.ok(N.canConvertMatrix(M.identity(2)));
  assert.equal(N.identity(2).toExpression().isMatrix(), true);
});

test('CharacteristicPolynomial: construction, arithmetic and text', () => {
  const lambda = q.Symbol.scalar('x');
  const p = new CP([int(1), int(2), int(3)], lambda);
  assert.equal(p.evaluate(int(2)).evaluateToF64(), 17);
  assert.equal(new CP([], lambda).format(), '0');
  assert.equal(new CP([int(0), int(1)], lambda).format(), 'x');
  assert.equal(new CP([int(0), int(0)], lambda).degree(), 1);
  assert.equal(p.add(new CP([int(3)], q.Symbol.scalar('y'))).format(), 'Integer(4) + Integer(2)·x + Integer(3)·x^2');
  assert.equal(p.multiply(new CP([], lambda)).degree(), 0);
  assert.equal(p.multiply(new CP([int(1), int(1)], lambda)).degree(), 3);
  assert.ok(new CP([int(0), int(0)], lambda).toExpression().equals(int(0)));
  assert.ok(p.cloneValue().format() === p.format());
  throwsWith(() => p.add(M.identity(2)), 'InvalidArg', 'Failed to recover `JsCharacteristicPolynomial` type from napi value');
  throwsWith(() => new CP([int(1)], int(2)), 'InvalidArg', 'Failed to recover `JsSymbol` type from napi value');
});

test('float QR, SVD and Cholesky keep entries below 1e-10 and tell matrices apart at every scale', () => {
  // The symmetric form [[a, b], [b, c]], which keeps its floats as given.
  const sym = ([a, b, c]) => M.symmetric(2, [a, b, c].map((v) => E.float(v)));
  const pairs = [
    [[1, 1e-12, 1], [1, 0, 1]],
    [[4e-20, 1e-20, 3e-20], [4e-20, 2e-20, 3e-20]],
    [[1e-300, 1e-301, 2e-300], [1e-300, 1e-301, 3e-300]],
    [[1e308, 1e307, 1e308], [1e308, 2e307, 1e308]],
  ];
  for (const [a, b] of pairs) {
    for (const name of ['qrDecomposition', 'svdDecomposition', 'choleskyDecomposition']) {
      const first = sym(a)[name](), second = sym(b)[name]();
      assert.ok(first !== null && second !== null, `${name} of ${a} and ${b}`);
      assert.equal(first.equals(second), false, `${name} of ${a} and ${b}`);
      assert.ok(first.equals(first.cloneValue()));
    }
  }
  // No finite factors give back an infinite entry; a column norm of 2.1e308
  // has no double.
  throwsWith(() => sym([1, Infinity, 1]).qrDecomposition(), 'GenericFailure', /Element \(0, 1\) is not a finite double/);
  throwsWith(() => sym([1.5e308, 1.5e308, -1e308]).qrDecomposition(), 'GenericFailure',
    /An entry of the factors leaves the range of doubles/);
  assert.equal(sym([1.5e308, 1.5e308, -1e308]).svdDecomposition(), null);
  assert.equal(sym([NaN, 0, 1]).svdDecomposition(), null);
  assert.equal(sym([Infinity, 0, 1]).choleskyDecomposition(), null);
});

test('float determinants, inverses and eigenvalues of values outside the doubles: the value or a refusal', () => {
  const withNaN = N.fromFlat(3, 3, [2, 1, 0, 1, 2, 0, 0, 0, NaN]);
  const withInfinity = N.fromFlat(3, 3, [2, Infinity, 0, 1, 2, 0, 0, 0, 2]);
  for (const [m, where] of [[withNaN, '2, 2'], [withInfinity, '0, 1']]) {
    const reason = new RegExp(`Element \\(${where}\\) is not a finite double`);
    for (const call of [() => m.determinant(), () => m.inverse(), () => m.toMatrix().determinant(),
      () => m.toMatrix().eigenvalues()]) throwsWith(call, 'GenericFailure', reason);
    assert.deepEqual(m.toMatrix().inverse().dimensions(), [0, 0]);
    assert.equal(m.toMatrix().eigenDecomposition(), null);
  }
  const beyond = [
    [[1e200, 0, 0, 0, 1e200, 0, 0, 0, 1e200], Infinity],
    [[1e300, 2e300, 0, 3e300, 1e300, 0, 0, 0, 1e300], -Infinity],
    [[1e200, 1e200, 1e200, 1e200], 0],
  ];
  for (const [data, det] of beyond) {
    const m = N.fromFlat(Math.sqrt(data.length), Math.sqrt(data.length), data);
    assert.equal(m.determinant(), det, `${data}`);
    assert.equal(m.toMatrix().determinant().evaluateToF64(), det, `${data}`);
  }
  throwsWith(() => N.fromFlat(2, 2, [1.5e308, 1.5e308, 1.5e308, 1.5e308]).toMatrix().eigenvalues(), 'GenericFailure',
    /An entry of the factors leaves the range of doubles/);
});

test('a symmetric form is diagonalizable as its dense matrix is', () => {
  // Characteristic polynomial t⁴ − 36t³ + 193t² + 2564t − 8330: four real
  // roots, none rational.
  const s = M.symmetric(4, ['3', '0', '1', '0', '16', '-2', '13', '17', '-2', '0'].map((t) => q.parse(t)));
  for (const m of [s, dense([[3, 0, 1, 0], [0, 16, -2, 13], [1, -2, 17, -2], [0, 13, -2, 0]])]) {
    assert.equal(m.isDiagonalizable(), true);
    assert.notEqual(m.eigenDecomposition(), null);
    assert.notEqual(m.matrixExponential(), null);
    assert.notEqual(m.matrixSqrt(), null);
  }
});

test('eigenvalues of exact matrices of size 5 and up are right to double precision', () => {
  // Σλ and Σλ² against the traces of A and A², computed exactly here.
  const traces = (rows) => {
    const n = rows.length;
    let t1 = 0n, t2 = 0n;
    for (let i = 0; i < n; i++) {
      t1 += BigInt(rows[i][i]);
      for (let k = 0; k < n; k++) t2 += BigInt(rows[i][k]) * BigInt(rows[k][i]);
    }
    return [Number(t1), Number(t2)];
  };
  const fromUpper = (n, upper) => {
    const rows = Array.from({ length: n }, () => new Array(n));
    for (let i = 0, k = 0; i < n; i++) for (let j = i; j < n; j++, k++) rows[i][j] = rows[j][i] = upper[k];
    return rows;
  };
  const upper = [-1999, -2000, -2000, 0, 0, -2000, -2000, 1000, 1000, 2000, 2000, -2000, 1000, 0, -1000];
  const cases = [
    { name: 'symmetric form', m: M.symmetric(5, upper.map(int)), rows: fromUpper(5, upper),
      expected: [4659.785, 1358.146, -434.526, -2132.5, -5449.905] },
    { name: 'dense form', m: dense(fromUpper(5, upper)), rows: fromUpper(5, upper),
      expected: [4659.785, 1358.146, -434.526, -2132.5, -5449.905] },
  ];
  for (const { name, m, rows, expected } of cases) {
    const found = values(m.eigenvalues());
    assert.equal(found.length, expected.length, name);
    found.forEach((v, k) => assert.ok(Math.abs(v - expected[k]) < 1e-3, `${name}: ${v}`));
    const [t1, t2] = traces(rows);
    const largest = Math.max(...found.map(Math.abs));
    assert.ok(Math.abs(found.reduce((s, v) => s + v, 0) - t1) < 1e-12 * largest * 5, name);
    assert.ok(Math.abs(found.reduce((s, v) => s + v * v, 0) - t2) < 1e-12 * largest * largest * 5, name);
    assert.deepEqual([m.isDiagonalizable(), m.eigenDecomposition() !== null], [true, true], name);
    // The exponential reaches exp(4659.785), beyond the doubles.
    throwsWith(() => m.matrixExponential(), 'GenericFailure', /NumericOverflow/);
  }
  // Symmetric with a complex entry: A² = 0 and A ≠ 0, so no eigenbasis.
  const nilpotent = M.symmetric(2, [int(1), E.i(), int(-1)]);
  assert.deepEqual([nilpotent.isDiagonalizable(), nilpotent.eigenDecomposition(), nilpotent.matrixExponential()],
    [false, null, null]);
  // A symmetric matrix has a symmetric exponential.
  const blocks = M.symmetric(5, [1, -2, 0, 0, 0, -1, 0, 0, 0, 1, -2, 0, -1, 0, 1].map(int)).matrixExponential();
  assert.ok(blocks.getElement(0, 1).equals(blocks.getElement(1, 0)));
});

// Values uniform in [−1, 1) from a fixed seed (mulberry32).
function seededValues(count, seed) {
  let s = seed >>> 0;
  const out = [];
  for (let k = 0; k < count; k++) {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = Math.imul(s ^ (s >>> 15), s | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    out.push((((t ^ (t >>> 14)) >>> 0) / 2 ** 32) * 2 - 1);
  }
  return out;
}

test('well-conditioned float matrices of 60 and 100 rows are not singular', () => {
  const maxDistance = (m, expected) => {
    const [rows, cols] = m.dimensions();
    let worst = 0;
    for (let i = 0; i < rows; i++)
      for (let j = 0; j < cols; j++) worst = Math.max(worst, Math.abs(m.get(i, j) - expected(i, j)));
    return worst;
  };
  const unit = (i, j) => (i === j ? 1 : 0);
  for (const n of [60, 100]) {
    const a = N.fromFlat(n, n, seededValues(n * n, 2026 + n));
    const det = a.determinant();
    assert.notEqual(det, 0, `${n}`);
    assert.equal(a.toMatrix().determinant().evaluateToF64(), det, `${n}`);
    const inverse = a.toMatrix().inverse();
    assert.deepEqual(inverse.dimensions(), [n, n]);
    assert.ok(maxDistance(a.multiply(N.tryFromMatrix(inverse)), unit) < 1e-9, `A·A⁻¹ = I, ${n}`);
    // A·X = B for B the first column of A: X is the first unit column.
    const b = N.fromFlat(n, 1, Array.from({ length: n }, (_, i) => a.get(i, 0)));
    const solved = new q.MatrixEquationSolver().solveLeftDivision(a.toExpression(), b.toExpression());
    assert.ok(maxDistance(N.tryFromExpression(solved), (i) => (i === 0 ? 1 : 0)) < 1e-9, `A·X = B, ${n}`);
  }
  // Singular floats stay singular: the reported 3 × 3 and a product of
  // rank 59 at 60 rows.
  const singular = N.fromFlat(3, 3, [1, 2, 3, 4, 5, 6, 7, 8, 9]).toMatrix();
  assert.equal(singular.determinant().evaluateToF64(), 0);
  assert.deepEqual(singular.inverse().dimensions(), [0, 0]);
  const left = N.fromFlat(60, 59, seededValues(60 * 59, 7).map((v) => Math.round(4 * v)));
  const right = N.fromFlat(59, 60, seededValues(59 * 60, 8).map((v) => Math.round(4 * v)));
  const product = left.multiply(right);
  assert.equal(product.toMatrix().determinant().evaluateToF64(), 0);
  assert.deepEqual(product.toMatrix().inverse().dimensions(), [0, 0]);
  throwsWith(() => new q.MatrixEquationSolver().solveLeftDivision(product.toExpression(), N.zeros(60, 1).toExpression()),
    'GenericFailure', /Cannot invert singular matrix/);
});
