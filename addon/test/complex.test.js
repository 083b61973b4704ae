'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { E, x, int, throwsWith } = require('./helpers');

const NOT_EXPRESSION = 'Failed to recover `JsExpression` type from napi value';
const same = (a, b, label) => assert.ok(a.equals(b), `${label}: ${a.format()} vs ${b.format()}`);
const z = (re, im) => E.complex(int(re), int(im));

test('parts and polar form', () => {
  same(z(3, 4).real(), int(3), 'real');
  same(z(3, 4).imag(), int(4), 'imag');
  same(x.real(), x, 'real of x');
  same(x.imag(), int(0), 'imag of x');
  const [modulus, angle] = z(3, 4).toPolar();
  same(modulus, E.function('sqrt', [int(25)]), 'modulus');
  same(angle, E.function('atan2', [int(4), int(3)]), 'argument');
  same(x.toPolar()[0], E.function('abs', [x]), 'modulus of x');
  same(x.toPolar()[1], E.function('arg', [x]), 'argument of x');
  same(int(-1).arg(), E.pi(), 'argument of a negative number');
  same(int(-3).abs(), E.function('abs', [int(-3)]), 'abs stays a call');
});

test('complex arithmetic', () => {
  same(z(1, 2).complexAdd(z(3, -2)), E.complex(int(4), int(0)), 'add');
  same(z(1, 2).complexAdd(int(3)), z(4, 2), 'a plain value counts as real');
  same(z(1, 2).complexSubtract(z(1, 2)), z(0, 0), 'subtract equal values');
  same(z(1, 2).complexMultiply(z(1, -2)), z(5, 0), 'times the conjugate');
  same(z(1, 2).conjugate(), z(1, -2), 'conjugate');
  same(x.conjugate(), x, 'conjugate of a real');
  same(z(4, 2).complexDivide(int(2)), z(2, 1), 'divide by a real');
  throwsWith(() => z(1, 2).complexMultiply(5), 'InvalidArg', NOT_EXPRESSION);
  throwsWith(() => z(1, 2).complexDivide(), 'InvalidArg', NOT_EXPRESSION);
});

test('polar construction and complex simplification', () => {
  same(E.fromPolar(int(2), int(0)), E.fromPolarForm(int(2), int(0)), 'twin factories');
  assert.ok(E.fromPolar(int(2), int(0)).isImaginary() === false);
  same(E.simplifyComplex(x), x, 'not complex');
  same(E.simplifyComplex(z(1, 0)), int(1), 'zero imaginary part');
  same(E.simplifyComplex(z(0, 2)), E.mul([int(2), E.i()]), 'zero real part');
});
