'use strict';
// Limits from JavaScript: every value returned holds, sides that differ
// leave the limit unevaluated, and one-sided limits are reachable.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, int } = require('./helpers');

const x = new q.Symbol('x');
const p = (text) => q.parse(text);
const D = q.LimitDirection;
const isUnevaluated = (r) => r.format().startsWith('limit');
// Equal when the difference simplifies to zero.
const same = (actual, expected) =>
  assert.ok(p(`(${actual.format()}) - (${expected})`).simplify().equals(int(0)) || actual.equals(p(expected).simplify()),
    `${actual.format()} != ${expected}`);

test('limits that substitution or the canonical forms got wrong', () => {
  const cases = [
    ['(1+x)^(1/x)', '0', 'e'],
    ['(1+2*x)^(1/x)', '0', 'e^2'],
    ['cos(x)^(1/x^2)', '0', 'e^(-1/2)'],
    ['x^(1/(x-1))', '1', 'e'],
    ['1/x - 1/(x*(x+1))', '0', '1'],
    ['1/(x-1) - 2/(x^2-1)', '1', '1/2'],
  ];
  for (const [f, at, expected] of cases) same(p(f).limit(x, p(at)), expected);
  assert.ok(p('ln((1 + sin(x)/x)/(1 - sin(x)/x))/2').limit(x, int(0)).equals(E.infinity()));
  const golden = p('(x - sqrt(5)/2 + 1/2)/(x^2 + x - 1)').limit(x, p('-1/2 + sqrt(5)/2'));
  assert.ok(Math.abs(Number(golden.format()) - 1 / Math.sqrt(5)) < 1e-12, golden.format());
  const z = new q.Symbol('z');
  const withIdentity = p('z/(1 - sqrt(1 + z)*sin(a)^2 - sqrt(1 - z)*cos(a)^2)').limit(z, int(0));
  assert.ok(!isUnevaluated(withIdentity) && !withIdentity.format().includes('z'), withIdentity.format());
});

test('leading terms, poles of tan and cot, domain edges and bounded terms give values', () => {
  const cases = [
    [p('x^4 + x^3 - x^2').limitAtInfinity(x), E.infinity()],
    [p('-1/(3*x^4+x^3-2*x^2+x+3)').limitAtInfinity(x), int(0)],
    [p('x^4 - 2*x^5').limitAtNegativeInfinity(x), E.infinity()],
    [p('1/tan(x)').limit(x, p('-pi/2')), int(0)],
    [p('1/tan(x)').limit(x, p('3*pi/2')), int(0)],
    [p('tan(x)').limitDirected(x, p('-pi/2'), D.left()), E.infinity()],
    [p('cot(x)').limitDirected(x, p('-3*pi'), D.right()), E.infinity()],
    [p('x*ln(x)').limit(x, int(0)), int(0)],
    [p('x^x').limit(x, int(0)), int(1)],
    [p('abs(ln(x))^x').limit(x, int(0)), int(1)],
    [p('(2*x+sin(x))/(2*x)').limitAtInfinity(x), int(1)],
    [p('ln(exp(x)+1)/x').limitAtInfinity(x), int(1)],
    [p('x^(77/3)/(x^(77/3)+1)').limitAtInfinity(x), int(1)],
    [p('abs(x-2)/(x-2)').limitDirected(x, int(2), D.left()), int(-1)],
    [p('abs(x-2)/(x-2)').limitDirected(x, int(2), D.right()), int(1)],
  ];
  for (const [got, expected] of cases) assert.ok(got.equals(expected), `${got.format()} != ${expected.format()}`);
  assert.ok(p('tan(x)').limitDirected(x, p('-pi/2'), D.right()).format().startsWith('-'));
});

test('at a point of continuity the limit is the value as the simplifier writes it', () => {
  for (const [f, at, value] of [['cos(x)', 'pi/5', 'cos(pi/5)'], ['tan(x) + x', '2*pi/7', 'tan(2*pi/7) + 2*pi/7']]) {
    const got = p(f).limit(x, p(at));
    assert.ok(got.equals(p(value).simplify()), `${got.format()} != ${value}`);
  }
});

test('no two-sided limit where the sides differ or are not shown', () => {
  for (const [f, at] of [['floor(x)', '2'], ['(3^(1/x) + 5^(1/x))^x', '0'], ['5/x', '0'], ['tan(x)', '-pi/2'],
    ['x*(ln(x) + ln(-x))', '0'],
    ['(1 - 1/x)^x*(ln(1 - 1/x) + 1/(x*(1 - 1/x)))', '1']]) {
    assert.ok(isUnevaluated(p(f).limit(x, p(at))), f);
  }
});

test('negative powers and minus infinity', () => {
  same(q.LimitMethods.rationalLimitAtInfinity(p('1/x^2'), p('1/x'), x), '0');
  same(p('x^(-3)*(2*x^(-2))^(-1)').limitAtInfinity(x), '0');
  same(p('(2*x + 1)/(x + 3)').limitAtNegativeInfinity(x), '2');
  same(p('exp(x)').limitAtNegativeInfinity(x), '0');
  assert.ok(p('sin(x)').limitAtNegativeInfinity(x).format().startsWith('limit'));
});

test('LimitDirection factories reach one-sided limits', () => {
  assert.ok(D.left().equals(D.left()));
  assert.ok(!D.left().equals(D.right()));
  assert.ok(D.both().cloneValue().equals(D.both()));
  same(p('floor(x)').limitDirected(x, int(2), D.left()), '1');
  same(p('floor(x)').limitDirected(x, int(2), D.right()), '2');
  assert.ok(p('1/x').limitDirected(x, int(0), D.right()).equals(E.infinity()));
  same(p('x^2').limitDirected(x, int(3), D.both()), '9');
  const undecided = p('sin(1/x)').limitDirected(x, int(0), D.left());
  assert.ok(undecided.format().includes('left'), undecided.format());
});
