'use strict';
// Exact numbers of every kind combine, have gcds and exact angles, numeric
// folding creates no zeros, factored forms are solved as they stand, JSON
// reads back what it writes, the pre-pass breaks no readable text, calls
// whose values lie beyond the doubles stay exact, and written floats
// multiply as the doubles do.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, int, throwsWith } = require('./helpers');

const { parse } = q;
const TWO_64 = '18446744073709551616';
const X = new q.Symbol('x');

// Each [text, expected] pair: the text simplifies to the expected form.
function expectSimplified(cases) {
  for (const [text, expected] of cases) {
    const e = parse(text).simplify();
    assert.ok(e.equals(parse(expected)), `${text}: ${e.format()}`);
  }
}

test('exact numbers combine whatever kind holds them', () => {
  const cases = [
    ['2^64 - 18446744073709551616', '0'],
    [`${TWO_64} + 1`, '18446744073709551617'],
    [`2 * ${TWO_64}`, '36893488147419103232'],
    ['9223372036854775808 * 1/2', '4611686018427387904'],
    [`x*${TWO_64} + x*${TWO_64}`, '36893488147419103232*x'],
    [`(2^64)*x - ${TWO_64}*x`, '0'],
    ['-9223372036854775808', '-9223372036854775808'],
    ['2*y/y', '2'],
    ['x*y/y', 'x'],
  ];
  expectSimplified(cases);
  assert.ok(parse('2^64').equals(parse(TWO_64)));
  assert.ok(parse('2^64 - 18446744073709551616').isZero());
  assert.ok(parse('2*y/y').equals(int(2)));
  assert.equal(parse(`${TWO_64} * x`).substitute({ x: parse('0.5') }).evalNumeric(53).evaluateToF64({}), 2 ** 63);
});

test('numeric folding creates no zeros', () => {
  const cases = [
    [parse('146410000 * 11.75^(-12)'), 146410000 * 11.75 ** -12],
    [parse('10^12 * x^3').substitute({ x: parse('0.00001') }), 0.001],
    [parse('1/(2*x^12)').substitute({ x: parse('0.1') }), 5e11],
  ];
  for (const [e, expected] of cases) {
    const value = e.evalNumeric(53).evaluateToF64({});
    assert.ok(Math.abs(value / expected - 1) < 1e-12, `${e.format()}: ${value}`);
  }
  const power = parse('(0.2*x)^32').evalNumeric(53);
  assert.ok(!power.isZero(), power.format());
  assert.match(power.format(), /^0\.0+4294967296\d* \\cdot x\^\{32\}$/);
});

test('whole numbers of any size have their gcd and lcm in every entry', () => {
  const [a, b] = [parse('2^70'), parse('2^65')];
  const g = parse('2^65');
  for (const r of [a.gcd(b), a.gcdWithOther(b), a.polynomialGcd(b), q.polynomialGcd(a, b), q.gcd(a, b).simplify()]) {
    assert.ok(r.equals(g), r.format());
  }
  // Polynomial gcds are primitive: the common factor 2^65 is not part of it.
  assert.ok(parse('2^70*x').gcd(parse('2^65*x')).equals(parse('x')));
  const l = parse('2^70*3^45');
  for (const r of [a.lcm(parse('3^45')), a.polynomialLcm(parse('3^45')), q.lcm(a, parse('3^45'))]) {
    assert.ok(r.equals(l), r.format());
  }
});

test('circular functions of huge exact angles are right to the last digit', () => {
  const value = (text) => parse(text).evalNumeric(30).evaluateToF64({});
  assert.equal(value('cos(10^23)'), -0.7130230032300483);
  assert.equal(value('sin(10^23)'), 0.7011406398610784);
  assert.equal(value('tan(10^22)'), -1.6287782256068988);
  assert.equal(value('sin(7/3 * 10^30)'), parse('sin(7/3 * 10^30)').simplify().evaluateToF64({}));
  const area = parse('sin(x)').definiteIntegrate(X, int(0), parse('10^300'));
  assert.equal(area.evaluateToF64({}), 1.168214444374245);
});

test('exact values become the nearest double, subnormals and ties included', () => {
  const cases = [
    ['10^(-310)', 1e-310],
    ['2^(-1074)', 5e-324],
    ['-2^(-1075)', -0],
    ['123456789/10^320', 123456789e-320],
    ['2^(-1022) - 2^(-1075)', 2.2250738585072014e-308],
    ['10^(-307)', 1e-307],
    ['1 + 2^(-53) + 1/(3*2^2000)', 1.0000000000000002],
    ['(3*2^2000 + 1)/2^2001', 1.5],
    ['2^1024 - 2^970 - 1', 1.7976931348623157e308],
  ];
  for (const [text, expected] of cases) assert.equal(parse(text).evaluateToF64(), expected, text);
  // A matrix's numeric form converts its entries alike.
  const numeric = q.Matrix.diagonal(cases.map(([text]) => parse(text))).asNumeric();
  cases.forEach(([text, expected], i) => assert.equal(numeric.get(i, i), expected, text));
});

test('circular functions of big exact multiples of pi are reduced exactly', () => {
  const cases = [
    ['sin(1180591620717411303424*pi)', 0],
    ['cos(10^20*pi)', 1],
    ['cos(10^20*pi + pi/3)', 0.5],
    ['sin(10^20 + (10^20 + 1)*pi)', 0.6452512852657808],  // −sin(10^20)
    ['sin(2*(1 + 10^20*pi))', 0.9092974268256817],  // sin(2)
  ];
  for (const [text, expected] of cases)
    assert.equal(parse(text).evalNumeric(53).evaluateToF64(), expected, text);
  // Another exact angle goes by its Float while that holds it, and stays a call past that.
  assert.equal(parse('sin(e)').evalNumeric(53).evaluateToF64(), Math.sin(Math.E));
  for (const text of ['sin(e*10^20)', 'cos(exp(50))', 'tan(2^30*e + 1)'])
    assert.ok(parse(text).evalNumeric(53).equals(parse(text)), text);
});

test('exact angles next to a pole have their values; past the double range no double', () => {
  const cases = [
    ['csc(10^(-20))', 1e20],
    ['cot(10^(-12))', 1e12],
    ['cot(1/100000000000)', 1e11],
    ['tan(1570796326794897/10^15)', -2626266436731867.5],
    ['csc(3141592653589793/10^15)', 4193528956200935.5],
    ['sin(10^(-310))', 1e-310],
  ];
  for (const [text, expected] of cases) {
    for (const e of [parse(text), parse(text).simplify(), parse(text).evaluate(), parse(text).evalNumeric(53)])
      assert.equal(e.evaluateToF64(), expected, text);
  }
  for (const text of ['csc(10^(-400))', 'cot(-10^(-310))'])
    throwsWith(() => parse(text).evaluateToF64(), 'GenericFailure', 'NumericOverflow { operation: "f64 conversion" }');
  // An exact pole is still one.
  throwsWith(() => parse('cot(0)').evaluateToF64(), 'GenericFailure', 'Pole { function: "cot", at: Number(Integer(0)) }');
});

test('functions whose values the doubles lose stay exact, so exact rules meet them', () => {
  expectSimplified([
    ['sin(10^(-330))/sin(10^(-330))', '1'],
    ['tan(10^(-400))/tan(10^(-400))', '1'],
    ['exp(-800)/exp(-800)', '1'],
    ['exp(800)/exp(800)', '1'],
    ['exp(-800)*exp(800)', '1'],
    ['exp(1000)*exp(-1000)', '1'],
    ['exp(800) - exp(800)', '0'],
    ['3*exp(-708)', '3*exp(-708)'],
    ['2*exp(-30)', '2*exp(-30)'],
  ]);
  // The evaluations give the value wherever the doubles hold it, whatever
  // the scale of the parts; the expected values come from decimal
  // logarithms here, e^a · 10^k = 10^(k + a log10 e).
  const scaled = (a, k) => 10 ** (k + a * Math.LOG10E);
  const cases = [
    ['exp(-800)', 0], ['exp(-800)*2', 0], ['exp(800)*exp(-800)', 1],
    ['sin(10^(-330))*10^330', 1], ['sin(420/10^326)*10^326', 420], ['sin(10^(-320))*10^320', 1],
    ['exp(-745)*10^320', scaled(-745, 320)], ['exp(-740)*10^320', scaled(-740, 320)],
    ['exp(-370)^2*10^320', scaled(-740, 320)], ['exp(-800)*10^340', scaled(-800, 340)],
    ['exp(800)*10^(-400)', scaled(800, -400)], ['cosh(706)*10^(-313)', scaled(706, -313) / 2],
    ['exp(1000)*exp(-999)', Math.E], ['exp(720)*exp(-721)', 1 / Math.E], ['exp(711)*exp(-708)', Math.exp(3)],
    ['exp(-706)/exp(-709)', Math.exp(3)], ['(exp(-738)+exp(-760))*10^338', scaled(-738, 338) + scaled(-760, 338)],
  ];
  for (const [text, expected] of cases) {
    for (const e of [parse(text), parse(text).simplify()]) {
      for (const value of [e.evaluateToF64(), e.evalNumeric(53).evaluateToF64(), e.evaluate().evaluateToF64()])
        assert.ok(Math.abs(value - expected) <= 1e-11 * Math.abs(expected), `${text}: ${value}, not ${expected}`);
    }
  }
  // erfc(26) · 10^308 from Laplace's continued fraction in 60-digit decimals.
  const erfc = q.Expression.mul([q.Expression.function('erfc', [int(26)]), parse('10^308')]).evaluate();
  assert.ok(Math.abs(erfc.evaluateToF64() / 5663192408856.1428 - 1) < 1e-11, erfc.format());
  // No double holds exp(800); NaN and ±∞ come only from Floats the user wrote.
  for (const text of ['exp(800)', '2*exp(800)', 'exp(800)*exp(10)'])
    throwsWith(() => parse(text).evaluateToF64(), 'GenericFailure', 'NumericOverflow { operation: "f64 conversion" }');
});

test('a float beside a lost call meets its value, not the exact number alone', () => {
  // c · e^a · 10^k from decimal logarithms: c · 10^(k + a log10 e); each
  // product in the orders where the text reaches the call before the float
  // meets the power of ten (the text multiplies from the left), and as one
  // list of factors, float and power of ten first.
  const cases = [
    [2.5, -1726, 429],  // a subnormal
    [2.5, -1700, 750],
    [0.5, 800, -400],
    [1.5, -800, 340],
  ];
  const orders = [[0, 1, 2], [1, 0, 2], [1, 2, 0], [2, 1, 0]];
  for (const [c, a, k] of cases) {
    const expected = c * 10 ** (k + a * Math.LOG10E);
    const factors = [String(c), `exp(${a})`, `10^(${k})`];
    const forms = orders.map((o) => parse(o.map((i) => factors[i]).join('*')));
    forms.push(E.mul([E.float(c), parse(`10^(${k})`), parse(`exp(${a})`)]));
    forms.push(parse(`${c}/exp(${-a})*10^(${k})`));
    for (const e of forms) {
      const text = e.format().slice(0, 60);
      assert.ok(e.simplify().equals(e), text);
      for (const value of [e.evaluateToF64(), e.evalNumeric(53).evaluateToF64(), e.evaluate().evaluateToF64()])
        assert.ok(Math.abs(value - expected) <= 1e-11 * Math.abs(expected) + 1e-323, `${text}: ${value}, not ${expected}`);
    }
  }
  // A long product read factor by factor gives the product of its list.
  const symbols = 'x*y*z*w*u*v*s*t';
  for (const text of [`exp(-1726)*${symbols}*2.5*10^429`, `2.5*${symbols}*exp(-1726)*10^429`])
    assert.ok(parse(text).equals(E.mul([parse(`exp(-1726)*${symbols}`), E.float(2.5), parse('10^429')])), text);
  // Alone with the exact number, the float and the number stay apart: the
  // product has no double, and the number that brings it back gives 2.5.
  throwsWith(() => parse('2.5*10^429').evaluateToF64(), 'GenericFailure', /NumericOverflow/);
  assert.equal(E.mul([parse('2.5*10^429'), parse('10^(-429)')]).evaluateToF64(), 2.5);
});

test('floats the user wrote multiply as the doubles do', () => {
  const cases = [
    ['0.0/0.0', NaN],
    ['0.0*0.0^(-1)', NaN],
    ['0.0*exp(800.0)', NaN],
    ['1.0/0.0', Infinity],
    ['0.0*x', 0],
  ];
  for (const [text, expected] of cases) assert.equal(parse(text).simplify().evaluateToF64(), expected, text);
});

test('the zero rule judges whole terms, not their partial products', () => {
  const at = (text, bindings) => parse(text).substitute(bindings).evalNumeric(53).evaluateToF64({});
  const sum = at('1225*x^34*sin(35*x) + 1225*x^35*cos(35*x)', { x: E.float(0.5) });
  assert.ok(Math.abs(sum / -6.174289616939345e-8 - 1) < 1e-12, String(sum));
  const zw = { z: E.float(1.5), w: E.float(1.8) };
  assert.ok(Math.abs(at('2*z*w^(-40) + 3*z*w^(-40)', zw) / 4.614886871321712e-10 - 1) < 1e-12);
});

test('factored forms are solved factor by factor', () => {
  assert.equal(parse('(x-1)^11').solve(X).solutionCount(), 1);
  const twenty = Array.from({ length: 20 }, (_, k) => `(x - ${k + 1})`).join('*');
  assert.equal(parse(twenty).solve(X).solutionCount(), 20);
  assert.ok(parse('(x-1)^11').solve(X).equals(parse('x - 1').solve(X)));
});

test('JSON reads back what it writes and refuses what it cannot', () => {
  for (const text of ['100000000000000000001', '-123456789012345678901234567890', `x + ${TWO_64}`]) {
    const e = parse(text);
    for (const json of [q.MathSerializer.stringify(e), q.MathSerializer.stringifyCompact(e)]) {
      assert.doesNotMatch(json, /[.eE]\d*\s*[,}]|null/);
      assert.ok(q.MathSerializer.parse(json).equals(e), json);
    }
  }
  assert.match(q.MathSerializer.stringifyCompact(parse('100000000000000000001')), /"value":100000000000000000001}/);
  for (const value of [Infinity, -Infinity, NaN]) {
    throwsWith(() => q.MathSerializer.stringify(E.float(value)), 'GenericFailure', /^UnsupportedType\(/);
    throwsWith(() => q.MathSerializer.stringifyCompact(E.add([x, E.float(value)])), 'GenericFailure', /^UnsupportedType\(/);
  }
});

test('factorial and gamma stay finite and exact where their values are', () => {
  assert.equal(q.factorialWithN(20), 2432902008176640000);
  assert.equal(q.factorialWithN(21), 51090942171709440000);
  assert.equal(q.factorialWithN(25), 15511210043330985984000000);
  assert.equal(q.factorialWithN(170), 7.257415615307999e306);
  assert.ok(parse('factorial(25)').simplify().equals(parse('15511210043330985984000000')));
  assert.ok(Math.abs(q.lanczosGamma(170.5) / 5.5620924145594e305 - 1) < 1e-12);
  const beta = q.betaNumerical(170.5, 0.5);
  assert.ok(Number.isFinite(beta) && Math.abs(beta / 0.13584108506180 - 1) < 1e-10, String(beta));
});

test('the implicit-multiplication pre-pass breaks no text the grammar reads as written', () => {
  assert.ok(parse('\\left(x+1\\right)^2').equals(E.pow(E.add([x, int(1)]), int(2))));
  // When both readings fail, the error is that of the pre-passed text "2*x)".
  throwsWith(() => parse('2x)'), 'InvalidArg', /\(3, Token\(7, "\)"\), 4\)/);
});
