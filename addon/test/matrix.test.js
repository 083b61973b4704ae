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
