'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, int, throwsWith } = require('./helpers');

const x = new q.Symbol('x');

const p = (text) => q.parse(text);
const same = (actual, expected, label) => assert.ok(actual.equals(expected), `${label}: ${actual.format()}`);
const sameList = (actual, expected, label) => {
  assert.equal(actual.length, expected.length, label);
  actual.forEach((e, i) => same(e, expected[i], `${label}[${i}]`));
};
const undef = E.undefined();

test('polynomial gcds are primitive at every entry: the common numeric factor is not part of them', () => {
  same(p('6*x^2 - 6').gcd(p('4*x - 4')), p('x - 1'), 'gcd');
  same(p('6').polynomialGcd(p('2*x + 4')), int(1), 'polynomialGcd method');
  for (const [a, b, g] of [['2*x + 2', '4*x + 4', 'x + 1'], ['x^2 - 1', 'x^2 - 2*x + 1', 'x - 1'],
    ['6*x^2 + 4*x', '9*x', 'x'], ['-x - 1', 'x + 1', 'x + 1']]) {
    for (const [r, via] of [[p(a).gcd(p(b)), 'gcd'], [q.polynomialGcd(p(a), p(b)), 'polynomialGcd'],
      [q.univariateGcd(p(a), p(b), x), 'univariateGcd'], [q.polynomialGcdWithABVar(p(a), p(b), x), 'WithABVar']]) {
      same(r, p(g), `${via} of ${a}, ${b}`);
    }
  }
  same(q.polynomialGcd(p('x*(x + 1)'), p('x')), p('x'), 'polynomialGcd');
  same(q.univariateGcd(p('2*x^2 - 2'), p('4*x - 4'), x), p('x - 1'), 'univariateGcd');
  same(q.polynomialGcdWithABVar(p('6*x + 6'), p('4*x + 4'), x), p('x + 1'), 'polynomialGcdWithABVar');
  same(q.polynomialGcdWithABVar(int(0), int(0), x), int(0), 'polynomialGcdWithABVar of zeros');
  same(q.polynomialGcd(int(0), int(0)), int(0), 'polynomialGcd of zeros');
  for (const f of [() => q.univariateGcd(int(0), int(0), x), () => q.univariateGcdModular(int(0), int(0), x)]) {
    throwsWith(f, 'GenericFailure', 'GcdComputationFailed { reason: "DivisionByZero" }');
  }
  throwsWith(() => q.polynomialGcd(p('x^100001 + x'), p('x^2 + x')), 'GenericFailure',
    'GcdComputationFailed { reason: "degree above 1000" }');
  same(q.polynomialGcd(p('x^1001 + x'), p('x^2 + x')), p('x'), 'polynomialGcd past degree 1000');
  same(p('x^1100 - 1').gcd(p('x^550 - 1')), p('x^550 - 1'), 'gcd past degree 1000');
  assert.equal(q.polynomialGcd(p('-9223372036854775807 - 1'), int(0)).format(), '9223372036854775808');
});

test('the general gcd in several variables, and the lcm that divides by it', () => {
  same(q.polynomialGcd(p('x*y'), p('x')), p('x'), 'x*y, x');
  same(p('x^2 - y^2').gcd(p('x^2 + 2*x*y + y^2')), p('x + y'), 'x + y');
  same(q.polynomialGcd(p('6*x^2*y'), p('4*x*y^2')), p('x*y'), 'xy');
  same(p('x*y').polynomialLcm(p('x')), p('x*y'), 'polynomialLcm');
  sameList(p('x^2 - y^2').polynomialCofactors(p('x + y')), [p('x + y'), p('x - y'), int(1)], 'cofactors');
});

test('cofactor triples multiply back to the operands', () => {
  sameList(int(6).cofactors(int(4)), [int(2), int(3), int(2)], 'cofactors');
  sameList(int(6).cofactorsWithOther(int(4)), [int(2), int(3), int(2)], 'cofactorsWithOther');
  sameList(int(6).polynomialCofactors(int(4)), [int(2), int(3), int(2)], 'polynomialCofactors');
  sameList(int(0).polynomialCofactors(p('x')), [p('x'), int(0), int(1)], 'polynomialCofactors 0 x');
  sameList(q.univariateGcdModular(p('x^2 - 1'), p('x - 1'), x), [p('x - 1'), p('x + 1'), int(1)], 'modular');
  sameList(q.univariateGcdModular(p('sin(x)'), p('sin(x)'), x), [p('sin(x)'), int(1), int(1)], 'modular sin');
  same(p('2*x').polynomialLcm(int(4)), p('8*x'), 'polynomialLcm over the gcd 1');
  assert.equal(p('2^62').polynomialLcm(int(3)).format(), '13835058055282163712');
});

test('integers past 64 bits in polynomial contents, gcds and divisions', () => {
  same(p('2^70*x + 2^65').content(), p('2^65'), 'content');
  same(p('2^70*x + 2^65').primitivePart(), p('32*x + 1'), 'primitivePart');
  same(q.polynomialGcdWithABVar(p('2^70*x + 2^70'), p('2^65*x^2 - 2^65'), x), p('x + 1'), 'polynomialGcdWithABVar');
  for (const k of ['61', '62', '63']) {
    same(q.univariateGcd(p(`2^${k}*x + 2^${k}`), p('2^61*x^2 - 2^61'), x), p('x + 1'), `univariateGcd 2^${k}`);
  }
  sameList(q.univariateGcdModular(p('2^70*x + 2^70'), p('2^65*x^2 - 2^65'), x),
    [p('x + 1'), p('2^70'), p('2^65*x - 2^65')], 'univariateGcdModular');
  sameList(q.polynomialDiv(p('2^70*x^2 - 2^70'), p('x + 1'), x), [p('2^70*x - 2^70'), int(0)], 'polynomialDiv');
});

test('the three division families report failure each in its own way', () => {
  sameList(q.polynomialDiv(p('x^2 - 1'), p('x - 1'), x), [p('x + 1'), int(0)], 'polynomialDiv');
  sameList(q.polynomialDiv(p('x^2 + 1'), int(0), x), [undef, undef], 'polynomialDiv by 0');
  same(q.polynomialQuo(p('x^2 + 1'), int(0), x), undef, 'polynomialQuo by 0');
  for (const f of ['polynomialDivWithDividendDivisorVar', 'polynomialQuoWithDividendDivisorVar',
    'polynomialRemWithDividendDivisorVar']) {
    throwsWith(() => q[f](p('x'), int(0), x), 'GenericFailure', 'DivisionByZero');
  }
  sameList(p('x^2 + 1').divPolynomial(int(0), x), [undef, undef], 'divPolynomial');
  same(p('x^2 + 1').remPolynomial(int(0), x), undef, 'remPolynomial');
  sameList(p('x^2 - y^2').polyDiv(p('x - y'), x), [p('x + y'), int(0)], 'polyDiv');
  same(p('x^2 - y^2').polyQuo(p('x - y'), x), p('x + y'), 'polyQuo');
  assert.equal(p('x^2 - y^2').isDivisibleBy(p('x - y'), x), true);
  assert.equal(p('x^2 + 1').isDivisibleBy(p('sin(x)'), x), false);
  throwsWith(() => p('x^2 + 1').polyRem(int(0), x), 'GenericFailure', 'DivisionByZero');
  throwsWith(() => p('x').polyDiv(p('x'), 'x'), 'InvalidArg', 'Failed to recover `JsSymbol` type from napi value');
  throwsWith(() => p('x').isDivisibleBy(1, x), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
  sameList(int(6).polynomialDivide(int(3)), [int(2), int(0)], 'polynomialDivide');
  same(int(0).polynomialDivide(int(0))[0], E.mul([int(0), E.pow(int(0), int(-1))]), '0 / 0');
  same(p('x').polynomialRemainder(p('x + 1')), int(0), 'polynomialRemainder');
});

test('classification, degree, leading coefficient and content', () => {
  assert.ok(p('x^2 + 1').classify().equals(p('3*x^2').classify()));
  assert.ok(!p('x^2 + 1').classify().equals(p('y^2').classify()));
  assert.ok(p('x^2 + 1').classify().cloneValue().equals(p('x^2 + 1').classify()));
  assert.ok(int(5).classify().equals(int(7).classify()));
  assert.equal(p('x^2 + x').degree(x), 2);
  assert.equal(p('sin(x)').degree(x), null);
  assert.equal(p('x^2*y + x').totalDegree(), 3);
  assert.equal(p('x^y').totalDegree(), null);
  assert.equal(p('x + y').polynomialDegree(x), null);
  assert.equal(q.polynomialDegree(p('x^3 + x'), x), 3);
  same(p('3*y*x^2').polynomialLeadingCoefficient(x), p('3*y'), 'polynomialLeadingCoefficient');
  same(p('y*x^2 + 1').leadingCoefficient(x), p('y'), 'leadingCoefficient');
  same(p('6*x^2 + 4*x + 2').content(), int(2), 'content');
  same(p('4*x + 6').polynomialContent(), int(2), 'polynomialContent');
  assert.deepEqual(p('sin(x) + y').polynomialVariables().map((s) => s.name()), ['y']);
  assert.deepEqual(p('z*y + x').polynomialVariables().map((s) => s.name()), ['x', 'y', 'z']);
  assert.equal(p('abs(x) + 1').isDifferentiable(x), false);
  assert.equal(p('x^2 + 2.5').isPolynomial(), true);
  assert.equal(p('x*y').isIntpolyCompatible(), false);
  assert.equal(q.isPolynomial(p('y^2'), x), true);
  assert.equal(q.isPolynomialWithExprVar(p('sin(x)'), x), false);
  assert.equal(p('x').polynomialDiscriminant(x).format(), E.function('discriminant', [p('x'), p('x')]).format());
  throwsWith(() => p('x').polynomialResultant(x, p('x')), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
});

test('evaluation substitutes inside calls; interpolation refuses points below 2', () => {
  same(q.polynomialEvaluateAt(p('x^2 + 1'), x, 3), int(10), 'evaluate');
  same(q.polynomialEvaluateAt(p('sin(x) + x'), x, 0), int(0), 'evaluate inside sin');
  same(q.polynomialInterpolate(int(7), 10, x), p('x - 3'), 'base 10');
  same(q.polynomialInterpolate(int(6), 2, x), p('x^2 + x'), 'base 2');
  same(q.polynomialInterpolate(int(-7), 10, x), int(-7), 'negative');
  for (const point of [1, 0, -3]) {
    throwsWith(() => q.polynomialInterpolate(int(7), point, x), 'InvalidArg',
      `polynomialInterpolate needs a point of at least 2, got ${point}`);
  }
  throwsWith(() => q.polynomialInterpolate(int(7), 'ten', x), 'NumberExpected', /number/i);
});

test('answers that hold: nested terms, float coefficients, signs, tiny coefficients, exact numbers in JSON', () => {
  // 2·x·y is held as 2·(x·y) in the sum; factoring reads through it.
  const factored = p('2*x*y + y').factorOutGcd();
  assert.ok(!factored.equals(p('2*x*y + y')), factored.format());
  assert.ok(factored.expand().equals(p('2*x*y + y')), factored.format());
  same(p('x^2 - 1.0').gcd(p('x - 1.0')), p('x - 1'), 'float coefficients');
  same(p('-2').gcd(int(0)), int(2), 'a gcd is non-negative');
  // A tiny coefficient beside a large float power is weighed with it.
  const value = p('(0.2*x)^32').evalNumeric(53).substitute({ x: p('10.0') });
  assert.ok(Math.abs(value.evalNumeric(53).evaluateToF64({}) / 4294967296 - 1) < 1e-9, value.format());
  for (const text of ['10^309', '-(10^400)', '1/3', 'x/3 + 2^70']) {
    const e = p(text);
    assert.ok(q.MathSerializer.parse(q.MathSerializer.stringifyCompact(e)).equals(e), text);
  }
  assert.ok(q.MathSerializer.parse(q.MathSerializer.stringifyCompact(E.rational(1, 3))).equals(E.rational(1, 3)));
});

// Coefficients as JavaScript BigInts, constant first: the independent
// arithmetic the results below are checked against.
const bigPoly = {
  trim: (a) => { while (a.length && a[a.length - 1] === 0n) a.pop(); return a; },
  add: (a, b) => bigPoly.trim(Array.from({ length: Math.max(a.length, b.length) }, (_, i) => (a[i] ?? 0n) + (b[i] ?? 0n))),
  mul: (a, b) => {
    if (!a.length || !b.length) return [];
    const out = Array(a.length + b.length - 1).fill(0n);
    a.forEach((c, i) => b.forEach((d, j) => { out[i + j] += c * d; }));
    return bigPoly.trim(out);
  },
  text: (a) => (a.length ? a.map((c, k) => `(${c})*x^${k}`).join(' + ') : '0'),
};
const bigGcd = (a, b) => { a = a < 0n ? -a : a; b = b < 0n ? -b : b; while (b) [a, b] = [b, a % b]; return a; };
// A seeded generator of BigInts of a given number of bits (xorshift32).
function bigRandom(seed) {
  let s = seed >>> 0;
  const word = () => { s ^= s << 13; s >>>= 0; s ^= s >>> 17; s ^= s << 5; s >>>= 0; return BigInt(s); };
  // Exactly n bits, the top one set.
  const bits = (n) => {
    const words = Math.ceil(n / 32);
    let v = 0n;
    for (let k = 0; k < words; k++) v = (v << 32n) | word();
    return (v | (1n << BigInt(words * 32 - 1))) >> BigInt(words * 32 - n);
  };
  const below = (n) => Number(word() % BigInt(n));
  const signed = (n) => (below(2) ? -bits(n) : bits(n));
  return { bits, below, signed };
}
// Equal as polynomials: the expanded difference is zero.
const equalPoly = (actual, expected) =>
  actual.equals(expected) || E.add([actual, E.mul([int(-1), expected])]).expand().equals(int(0));

// gcd(g·a, g·b) with b = a·c + 1 is g made primitive: a common factor of a
// and b divides b − a·c = 1. From degree 20 (the modular kernel in words)
// past degree 1,000 (the values at a power of two), with coefficients of
// a few bits and of about 2,000 bits, where the values pass their bound and
// the modular gcd settles it; with g = 1 the operands are coprime.
test('gcds known by construction, at small degree and past degree 1000, narrow and wide', () => {
  const rand = bigRandom(65);
  const poly = (degree, bits, monic) => {
    const out = Array.from({ length: degree + 1 }, () => rand.signed(1 + rand.below(bits)));
    if (monic) out[degree] = 1n;
    return bigPoly.trim(out);
  };
  const primitive = (g) => {
    const content = g.reduce((c, v) => bigGcd(c, v), 0n) * (g[g.length - 1] < 0n ? -1n : 1n);
    return g.map((v) => v / content);
  };
  for (const [degrees, bits, label] of [[[20, 12, 30], [8, 8, 8], 'small degree'],
    [[500, 400, 700], [6, 6, 6], 'past degree 1000'], [[600, 500, 1000], [1000, 1000, 6], 'wide coefficients'],
    [[700, 500, 0], [1000, 1000, 1], 'coprime, wide coefficients'], [[1100, 900, 0], [6, 6, 1], 'coprime']]) {
    const a = poly(degrees[0], bits[0], bits[0] > 64), c = poly(degrees[1], bits[1]), g = poly(degrees[2], bits[2]);
    const b = bigPoly.add(bigPoly.mul(a, c), [1n]);
    const [A, B] = [bigPoly.mul(g, a), bigPoly.mul(g, b)].map((f) => p(bigPoly.text(f)));
    const expected = p(bigPoly.text(primitive(g)));
    same(q.polynomialGcd(A, B), expected, `polynomialGcd, ${label}`);
    same(B.gcd(A), expected, `gcd, ${label}`);
  }
  // Past the modular gcd's work: operands of degree 17,000 with wide
  // coefficients are refused by the bound, and gcd gives 1.
  const wide = rand.bits(1500);
  const [A, B] = [`${wide}*x^17000 + ${wide + 2n}`, `${wide}*x^17000 + x + ${wide}`].map(p);
  throwsWith(() => q.polynomialGcd(A, B), 'GenericFailure', 'GcdComputationFailed { reason: "degree above 1000" }');
  same(A.gcd(B), int(1), 'gcd past the bound');
});

test('coefficients past the gcd bound: divisions divide, the gcds bound the primitive parts and refuse past it with a coded error', () => {
  const b = '3'.repeat(617), a = '7'.repeat(617);
  for (const [r, via] of [[q.polynomialDiv(p(`${b}*x^2 - ${b}`), p('x + 1'), x), 'polynomialDiv'],
    [p(`${b}*x^2 - ${b}`).polyDiv(p('x + 1'), x), 'polyDiv'],
    [q.polynomialDivWithDividendDivisorVar(p(`${b}*x^2 - ${b}`), p('x + 1'), x), 'WithDividendDivisorVar']]) {
    sameList(r, [p(`${b}*x - ${b}`), int(0)], via);
  }
  // The content a taken out, a·x + a is x + 1 times a number within the
  // bound; a·x + 1 is primitive and past it.
  const B = p(`${b}*x^2 - ${b}`);
  const gcds = (A) => [['univariateGcd', () => q.univariateGcd(A, B, x)],
    ['univariateGcdModular', () => q.univariateGcdModular(A, B, x)[0]],
    ['polynomialGcdWithABVar', () => q.polynomialGcdWithABVar(A, B, x)], ['polynomialGcd', () => q.polynomialGcd(A, B)]];
  // polynomialGcdWithABVar reads rational coefficients too.
  for (const [name, f] of [...gcds(p(`${a}*x + ${a}`)), ...gcds(p(`${a}/3*x + ${a}/3`)).slice(2, 3)]) {
    same(f(), p('x + 1'), name);
  }
  for (const [name, f] of [...gcds(p(`${a}*x + 1`)), ...gcds(p(`${a}/3*x + 1/7`)).slice(2, 3),
    ['unexpanded univariateGcd', () => q.univariateGcd(p(`${a}*(x + 1)`), p(`${b}*(x^2 - 1)`), x)]]) {
    assert.throws(f, (err) => err instanceof Error && typeof err.code === 'string' && err.code.length > 0, name);
  }
});

test('content times primitive part is the input when numbers sit inside powers', () => {
  for (const [e, c] of [['(2*x)^(1/2) + 2', 1], ['(6*x)^y + 6', 1], ['(4*x)^(-1) + 2', 1], ['6*(2*x)^(1/2) + 4', 2]]) {
    same(p(e).content(), int(c), `content of ${e}`);
    assert.ok(equalPoly(E.mul([p(e).content(), p(e).primitivePart()]), p(e)), `content · primitivePart of ${e}`);
  }
});

// a = q·b + r with deg r < deg b, built here with coefficients past 10^308
// (the divisor's up to 2200 bits, past the gcd bound), far within the
// division's work bound: every division entry gives exactly (q, r), the
// only such pair.
test('random divisions with coefficients past 10^308 at every entry', () => {
  const rand = bigRandom(2071);
  const poly = (degree, low, high) => {
    const out = Array.from({ length: degree + 1 }, () => rand.signed(low + rand.below(high - low)));
    return bigPoly.trim(out);
  };
  for (let round = 0; round < 12; round++) {
    const b = poly(1 + (round % 3), 1030, 2200), q0 = poly(round % 4, 1030, 1100);
    const r0 = round % 3 === 0 ? [] : poly(b.length - 2, 1030, 2100);
    const a = bigPoly.add(bigPoly.mul(q0, b), r0);
    const [A, B, Q, R] = [a, b, q0, r0].map((c) => p(bigPoly.text(c)));
    const entries = {
      polynomialDiv: () => q.polynomialDiv(A, B, x),
      polynomialQuoRem: () => [q.polynomialQuo(A, B, x), q.polynomialRem(A, B, x)],
      polyDiv: () => A.polyDiv(B, x),
      polyQuoRem: () => [A.polyQuo(B, x), A.polyRem(B, x)],
      divPolynomial: () => A.divPolynomial(B, x),
      quoRemPolynomial: () => [A.quoPolynomial(B, x), A.remPolynomial(B, x)],
      polynomialDivWithDividendDivisorVar: () => q.polynomialDivWithDividendDivisorVar(A, B, x),
      QuoRemWithDividendDivisorVar: () => [q.polynomialQuoWithDividendDivisorVar(A, B, x),
        q.polynomialRemWithDividendDivisorVar(A, B, x)],
    };
    for (const [name, f] of Object.entries(entries)) {
      const result = f();
      assert.ok(equalPoly(result[0], Q) && equalPoly(result[1], R),
        `${name} round ${round}: ${result.map((e) => e.format()).join(' , ')}`);
    }
    assert.equal(A.isDivisibleBy(B, x), r0.length === 0, `isDivisibleBy round ${round}`);
  }
});

// Long division by leading terms: a dividend that expansion leaves whole,
// or whose degrees outnumber what the step bound can reach, is refused
// before any step; a sparse dividend of high degree takes the few steps it
// needs.
test('symbolic long division takes the steps it needs and refuses past its bounds before the work', () => {
  const powers = (n) => Array.from({ length: n }, (_, i) => `x^${i + 1}`).join(' + ');
  const refused = 'MaxIterationsExceeded { operation: "polynomial division", limit: 1000 }';
  const cases = [
    // (x + … + x^600)²: 360,000 products, past the distribution bound.
    [`(${powers(600)})^2*(x + 1)`, 'x + 1', refused],
    [powers(10000), 'x + 1', refused],
    [Array.from({ length: 10000 }, (_, i) => `(x + ${i + 1})`).join('*'), 'x + 1', refused],
    ['x^5000', 'x', ['x^4999', '0']],
    ['x^5001 + x^5000 + x + 1', 'x + 1', ['x^5000 + 1', '0']],
    ['x^3 + y', 'x + y', ['x^2 - x*y + y^2', 'y - y^3']],
  ];
  for (const [a, b, want] of cases) {
    if (typeof want === 'string') {
      for (const f of ['polyDiv', 'polyQuo', 'polyRem']) throwsWith(() => p(a)[f](p(b), x), 'GenericFailure', want);
      continue;
    }
    const [quotient, remainder] = p(a).polyDiv(p(b), x);
    assert.ok(equalPoly(quotient, p(want[0])) && equalPoly(remainder, p(want[1])),
      `${a} by ${b}: ${quotient.format()}, ${remainder.format()}`);
  }
});

// The coefficients of (x + 1)(x + 2)…(x + n), computed here with BigInts.
const risingProduct = (n) => Array.from({ length: n }, (_, k) => [BigInt(k + 1), 1n]).reduce(bigPoly.mul, [1n]);

test('a product multiplies out up to the estimated size of its result, and past it stays a product', () => {
  const product = (n) => p(Array.from({ length: n }, (_, k) => `(x + ${k + 1})`).join('*'));
  for (const n of [300, 1400]) {
    assert.ok(product(n).expand().equals(p(bigPoly.text(risingProduct(n))).simplify()), `${n} factors`);
  }
  // 2,001 terms of coefficients up to 10^5736, and 10,001 of up to 10^35660;
  // as a factor, a term or an argument of what is expanded.
  const whole = (n) => Array.from({ length: n }, (_, k) => `(x + ${k + 1})`).join('*');
  for (const text of [whole(2000), whole(10000), `(${whole(10000)} + 1)*(x + 1)`, `x + ${whole(10000)}`,
    `sin(${whole(10000)})`]) {
    assert.ok(p(text).expand().equals(p(text)), text.slice(0, 40));
  }
});

// s·G·f and t·G·g with G primitive, coefficients past 10^308, f linear and
// not dividing g, s and t coprime: every gcd entry gives G, and cofactors
// and least common multiples multiply back.
test('random gcds with coefficients past 10^308 at every entry', () => {
  const rand = bigRandom(2063);
  for (let round = 0; round < 10; round++) {
    let G = Array.from({ length: 2 + (round % 2) }, () => rand.signed(1030 + rand.below(60)));
    const content = G.reduce((c, v) => bigGcd(c, v), 0n) * (G[G.length - 1] < 0n ? -1n : 1n);
    G = G.map((c) => c / content);
    let f;
    do { f = [rand.signed(20), rand.bits(1 + rand.below(20))]; } while (bigGcd(f[0], f[1]) !== 1n);
    let g;
    const rootOfF = (h) => h.reduce((sum, c, k) => sum + c * (-f[0]) ** BigInt(k) * f[1] ** BigInt(h.length - 1 - k), 0n);
    do { g = [rand.signed(20), rand.signed(20), rand.bits(1 + rand.below(20))]; } while (rootOfF(g) === 0n);
    const s = rand.bits(1 + rand.below(30));
    let t = rand.bits(1 + rand.below(30));
    if (bigGcd(s, t) !== 1n) t = 1n;
    const a = bigPoly.mul([s], bigPoly.mul(G, f)), b = bigPoly.mul([t], bigPoly.mul(G, g));
    const [A, B, EG] = [a, b, G].map((c) => p(bigPoly.text(c)));
    const L = p(bigPoly.text(bigPoly.mul([s * t], bigPoly.mul(G, bigPoly.mul(f, g)))));
    const label = (name) => `${name} round ${round}`;
    for (const [name, f2] of [['univariateGcd', () => q.univariateGcd(A, B, x)],
      ['polynomialGcdWithABVar', () => q.polynomialGcdWithABVar(A, B, x)],
      ['polynomialGcd', () => q.polynomialGcd(A, B)], ['polynomialGcd method', () => A.polynomialGcd(B)],
      ['gcd', () => A.gcd(B)]]) {
      const r = f2();
      assert.ok(equalPoly(r, EG), `${label(name)}: ${r.format()}`);
    }
    for (const [name, f2] of [['univariateGcdModular', () => q.univariateGcdModular(A, B, x)],
      ['cofactors', () => A.cofactors(B)], ['polynomialCofactors', () => A.polynomialCofactors(B)]]) {
      const [g0, ca, cb] = f2();
      assert.ok(equalPoly(g0, EG), `${label(name)}: ${g0.format()}`);
      assert.ok(equalPoly(E.mul([g0, ca]), A) && equalPoly(E.mul([g0, cb]), B), label(name));
    }
    assert.ok(equalPoly(A.polynomialLcm(B), L), label('polynomialLcm'));
  }
});
