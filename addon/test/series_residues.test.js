'use strict';
// Residues at complex poles, series of removable singularities, closed
// sums of constant and geometric summands, and sec, csc and cot values.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, int } = require('./helpers');

const x = new q.Symbol('x');
const z = new q.Symbol('z');
const n = new q.Symbol('n');
const same = (got, text) => assert.ok(got.equals(q.parse(text).simplify()), `${got.format()} is not ${text}`);

test('residues at i and the contour integral around them', () => {
  same(q.parse('1/(z^2+1)').residue(z, E.i()), '-i/2');
  same(q.parse('1/(z^4-1)').residue(z, E.i()), 'i/4');
  same(q.parse('z/(z^2+1)').contourIntegral(z), '2*pi*i');
  // Numerators analytic at the pole, and a pole of sin.
  same(q.parse('sqrt(x+1)/x').residue(x, int(0)), '1');
  same(q.parse('exp(z)/sin(z)').residue(z, q.parse('pi')), '-exp(pi)');
  // An order that cannot be decided is never a confident 0.
  assert.match(q.parse('1/(z^2+a^2)').residue(z, q.parse('a*i')).format(), /^residue\(/);
  // Nor is a point that is no number: NaN or an infinite float.
  for (const point of [NaN, Infinity]) assert.match(q.parse('1/z').residue(z, E.float(point)).format(), /^residue\(/);
});

test('residues at essential singularities, none at branch points', () => {
  same(q.parse('exp(1/z)/z').residue(z, int(0)), '1');
  same(q.parse('sin(1/z)/z').residue(z, int(0)), '0');
  for (const text of ['sqrt(z)/z', 'ln(z)/z']) assert.match(q.parse(text).residue(z, int(0)).format(), /^residue\(/);
});

test('contour integrals around essential singularities, none around branch points', () => {
  same(q.parse('exp(1/z)').contourIntegral(z), '2*pi*i');
  same(q.parse('exp(1/(z-1))/z').contourIntegral(z), '2*pi*i');
  same(q.parse('1/z + 1/(z-1)').contourIntegral(z), '4*pi*i');
  same(q.parse('exp(z)').contourIntegral(z), '0');
  for (const text of ['sqrt(z)', 'ln(z)/z', '1/sin(z)', 'tan(z)']) {
    assert.match(q.parse(text).contourIntegral(z).format(), /^contour_integral\(/, text);
  }
});

test('series of removable singularities, or the unevaluated call', () => {
  same(q.parse('sin(x)/x').taylorSeries(x, int(0), 4), '1 - x^2/6 + x^4/120');
  same(q.parse('(1-cos(x))/x^2').taylorSeries(x, int(0), 4), '1/2 - x^2/24 + x^4/720');
  same(q.parse('tan(x)').taylorSeries(x, int(0), 5), 'x + x^3/3 + 2*x^5/15');
  assert.match(q.parse('sin(x)/x^2').taylorSeries(x, int(0), 3).format(), /^taylor_series/);
});

test('finite sums of constants and geometric terms', () => {
  same(q.parse('1').finiteSum(n, int(1), int(10)), '10');
  same(q.parse('2^n').finiteSum(n, int(1), int(10)), '2046');
  same(q.parse('2^(-n)').finiteSum(n, int(1), int(10)), '1023/1024');
});

test('sec, csc and cot evaluate', () => {
  assert.ok(Math.abs(q.parse('sec(1)').evalNumeric(53).evaluateToF64() - 1 / Math.cos(1)) < 1e-14);
  assert.ok(Math.abs(q.parse('cot(1)').evalNumeric(53).evaluateToF64() - Math.cos(1) / Math.sin(1)) < 1e-14);
  same(q.parse('sec(0)').simplify(), '1');
  same(q.parse('csc(pi/6)').simplify(), '2');
});
