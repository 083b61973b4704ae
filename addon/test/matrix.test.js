'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { E, x, int, throwsWith } = require('./helpers');

const UNDEFINED = E.function('undefined', []);
const I2 = E.identityMatrix(2);
const diag = E.diagonalMatrix([int(1), x]);

test('matrix sums, differences and scalar multiples by form', () => {
  const cases = [
    [I2.matrixAdd(diag), E.diagonalMatrix([int(2), E.add([int(1), x])])],
    [I2.matrixSubtract(E.scalarMatrix(2, int(3))), E.scalarMatrix(2, int(-2))],
    [diag.matrixSubtract(I2), E.diagonalMatrix([int(0), E.add([x, int(-1)])])],
    [I2.matrixScalarMultiply(x), E.scalarMatrix(2, x)],
  ];
  for (const [got, want] of cases) assert.ok(got.equals(want), got.format());
  assert.ok(I2.matrixSubtract(I2).isZeroMatrix());
  assert.ok(diag.matrixScalarMultiply(int(0)).isZeroMatrix());
});

test('operands that are not matrices, or of other shapes, give undefined()', () => {
  for (const got of [
    I2.matrixAdd(E.zeroMatrix(3, 3)),
    I2.matrixSubtract(E.zeroMatrix(2, 3)),
    x.matrixAdd(I2),
    I2.matrixSubtract(x),
    x.matrixScalarMultiply(I2),
  ]) {
    assert.ok(got.equals(UNDEFINED), got.format());
  }
  throwsWith(() => I2.matrixAdd(5), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
});

test('simplifyMatrix keeps the special form and copies a non-matrix', () => {
  assert.ok(x.simplifyMatrix().equals(x));
  const zeros = diag.matrixSubtract(diag);
  assert.equal(zeros.isZeroMatrix(), false);
  assert.ok(zeros.simplifyMatrix().isZeroMatrix());
  assert.ok(diag.simplifyMatrix().equals(diag));
});

test('determinant, trace, transpose and inverse of matrix expressions', () => {
  const two = int(2);
  const cases = [
    [I2.matrixDeterminant(), int(1)],
    [diag.matrixDeterminant(), x],
    [E.scalarMatrix(3, x).matrixDeterminant(), E.pow(x, int(3))],
    [E.identityMatrix(5).matrixTrace(), int(5)],
    [diag.matrixTrace(), E.add([int(1), x])],
    [E.zeroMatrix(2, 3).matrixTranspose(), E.zeroMatrix(3, 2)],
    [E.scalarMatrix(2, int(4)).matrixInverse(), E.scalarMatrix(2, E.rational(1, 4))],
    [E.diagonalMatrix([two, x]).matrixInverse(), E.diagonalMatrix([E.rational(1, 2), E.pow(x, int(-1))])],
  ];
  for (const [got, want] of cases) assert.ok(got.equals(want), got.format());
  assert.ok(E.zeroMatrix(2, 3).matrixDeterminant().equals(UNDEFINED));
  assert.deepEqual(E.zeroMatrix(2, 2).matrixInverse().matrixDimensions(), [0, 0]);
  for (const got of [x.matrixDeterminant(), x.matrixTrace(), x.matrixInverse(), x.matrixTranspose()]) {
    assert.ok(got.equals(UNDEFINED), got.format());
  }
});

test('matrix products and integer powers', () => {
  const d = E.diagonalMatrix([int(2), x]);
  assert.ok(d.matrixMultiply(I2).equals(d));
  assert.ok(d.matrixPower(int(0)).equals(I2));
  assert.ok(d.matrixPower(int(1)).equals(d));
  assert.ok(d.matrixPower(int(2)).equals(d.matrixMultiply(d)));
  assert.ok(d.matrixPower(int(-1)).equals(d.matrixInverse()));
  for (const got of [
    d.matrixMultiply(E.zeroMatrix(3, 3)),
    x.matrixMultiply(d),
    d.matrixPower(E.float(2)),
    E.zeroMatrix(2, 3).matrixPower(int(0)),
    d.matrixPower(E.integer(-(2 ** 53))),
  ]) {
    assert.ok(got.equals(UNDEFINED), got.format());
  }
  throwsWith(() => d.matrixPower(2), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
});

test('evaluateMethodCall leaves other expressions as they are', () => {
  for (const e of [x, I2, E.add([x, int(1)])]) assert.ok(e.evaluateMethodCall().equals(e));
});

test('inverse and transpose of matrix expressions', () => {
  assert.ok(int(2).inverse().equals(E.rational(1, 2)));
  assert.ok(x.inverse().equals(E.function('inverse', [x])));
  assert.ok(int(3).transpose().equals(int(3)));
  assert.ok(x.transpose().equals(E.function('transpose', [x])));
  assert.ok(E.zeroMatrix(2, 3).transpose().equals(E.zeroMatrix(3, 2)));
  assert.ok(E.diagonalMatrix([int(4)]).inverse().equals(E.diagonalMatrix([E.rational(1, 4)])));
});
