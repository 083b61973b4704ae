'use strict';
// Numbers the engine makes from exact input: sums, products, quotients and
// whole powers of calls of exact numbers and exact numbers are never ±∞,
// NaN, zero or undefined unless that is their exact value, through parse,
// simplify, evaluate, evalNumeric and evaluateToF64. A Float they give is
// within a unit in the last place of the value, which the test works out
// itself with decimal.js at 60 digits and an exponent range far beyond the
// doubles; a value the doubles lose stays exact, and its evaluateToF64 is
// its nearest double, or NumericOverflow above the doubles.
const test = require('node:test');
const assert = require('node:assert/strict');
const Decimal = require('decimal.js');
const { q, E, throwsWith } = require('./helpers');

const D = Decimal.clone({ precision: 60, maxE: 9e15, minE: -9e15, toExpNeg: -9e15, toExpPos: 9e15 });
const P = q.parse;

// The independent value of a text of numbers and calls: decimal.js reads
// the same grammar through a small evaluator of its own.
const KERNELS = {
  exp: (a) => a.exp(), sqrt: (a) => a.sqrt(), sin: (a) => a.sin(), cos: (a) => a.cos(), tan: (a) => a.tan(),
  sinh: (a) => a.sinh(), cosh: (a) => a.cosh(), tanh: (a) => a.tanh(), atan: (a) => a.atan(), ln: (a) => a.ln(),
};

function reference(written) {
  const text = written.replace(/ /g, '');
  let at = 0;
  const peek = () => text[at];
  const eat = (c) => {
    assert.equal(text[at], c, `reference parser: ${text} at ${at}`);
    at += 1;
  };
  function primary() {
    if (peek() === '(') {
      eat('(');
      const v = sum();
      eat(')');
      return v;
    }
    if (peek() === '-') {
      eat('-');
      return power().neg();
    }
    const word = /^[a-z]+/.exec(text.slice(at));
    if (word) {
      at += word[0].length;
      eat('(');
      const a = sum();
      eat(')');
      return KERNELS[word[0]](a);
    }
    const digits = /^\d+/.exec(text.slice(at))[0];
    at += digits.length;
    return new D(digits);
  }
  function power() {
    const base = primary();
    if (peek() !== '^') return base;
    eat('^');
    const n = power();
    assert.ok(n.isInteger(), `whole exponent in ${text}`);
    return base.pow(n);
  }
  function product() {
    let v = power();
    while (peek() === '*' || peek() === '/') {
      const op = text[at++];
      v = op === '*' ? v.mul(power()) : v.div(power());
    }
    return v;
  }
  function sum() {
    let v = product();
    while (peek() === '+' || peek() === '-') {
      const op = text[at++];
      v = op === '+' ? v.add(product()) : v.sub(product());
    }
    return v;
  }
  const v = sum();
  assert.equal(at, text.length, `reference parser: ${text}`);
  return v;
}

// The double nearest a decimal value (string to number rounds correctly).
const nearest = (d) => Number(d.toString());

// Doubles apart, counted along the ordered doubles.
function ulpsApart(a, b) {
  const order = (v) => {
    const view = new DataView(new ArrayBuffer(8));
    view.setFloat64(0, v);
    const bits = view.getBigInt64(0);
    return bits < 0n ? -(bits & 0x7fffffffffffffffn) : bits;
  };
  const d = order(a) - order(b);
  return Number(d < 0n ? -d : d);
}

// The unit in the last place of doubles of the size of |v|.
function ulpOf(v) {
  const a = Math.abs(v);
  if (!(a >= 2 ** -1022)) return 2 ** -1074;
  return 2 ** (Math.floor(Math.log2(a)) - 52);
}

// Whether a double lies within `tolerance` units in the last place of the
// value, or, for a sum whose terms are larger than its value, within as
// many units of the terms' size (the cancellation double arithmetic has).
function close(got, exact, tolerance, magnitude) {
  if (ulpsApart(got, exact) <= tolerance) return true;
  return Number.isFinite(magnitude) && Math.abs(got - exact) <= tolerance * ulpOf(magnitude);
}

const NUMBER_TEXT = /^-?\d+(\.\d+)?$/;

// Checks one expression given as text (parsed) or built: its form, its
// evaluate and evalNumeric, and its evaluateToF64, against the value.
function checkMade(label, build, value, tolerance = 1, magnitude = value.abs()) {
  const exact = nearest(value);
  const size = nearest(magnitude);
  const beyond = !Number.isFinite(exact);
  const lost = beyond || Math.abs(exact) < 1e-10;
  const forms = [
    ['parse', () => build()],
    ['simplify', () => build().simplify()],
    ['evaluate', () => build().evaluate()],
    ['evalNumeric', () => build().evalNumeric(53)],
  ];
  for (const [how, make] of forms) {
    const e = make();
    const text = e.format();
    assert.doesNotMatch(text, /inf|NaN|undefined/, `${label} ${how}: ${text}`);
    if (!value.isZero()) assert.notEqual(text, '0', `${label} ${how}: zero for ${value.toPrecision(17)}`);
    if (q.MathSerializer.stringifyCompact(e).startsWith('{"type":"Float"')) {
      assert.match(text, NUMBER_TEXT, `${label} ${how}`);
      // A whole result of an evaluation is a Float wherever it is a normal
      // double; a part of a larger expression only where the 1e-10 rule
      // does not count it as zero.
      const whole = how === 'evaluate' || how === 'evalNumeric';
      const taken = whole ? !beyond && Math.abs(exact) >= 2 ** -1022 : !lost;
      assert.ok(taken, `${label} ${how}: ${text} for a value the doubles lose (${value.toPrecision(17)})`);
      const got = Number(text);
      assert.ok(close(got, exact, tolerance, size), `${label} ${how}: ${text}, the value is ${value.toPrecision(17)}`);
    }
  }
  if (beyond) {
    throwsWith(() => build().evaluateToF64(), 'GenericFailure', /NumericOverflow/);
  } else {
    const got = build().evaluateToF64();
    assert.ok(close(got, exact, tolerance, size), `${label} evaluateToF64: ${got}, the value is ${value.toPrecision(17)}`);
  }
}

test('the listed values of calls of exact numbers keep their value', () => {
  const cases = [
    'sqrt(2)/10^20', 'sqrt(2)*10^(-11)', '(sqrt(2)/10^20)*10^20', '(sqrt(2)/10^20)^(-1)',
    'exp(1)/10^20', 'sinh(1)/10^20', 'cosh(1)/10^20', 'tanh(1)/10^20', 'atan(2)/10^20', 'tan(1/2)/10^20',
    'sin(1)/10^20', 'sin(1)/10^11', 'sqrt(2)*10^400/10^399', 'exp(705)*exp(5)*exp(-10)',
    'cosh(-709)*10^340 - cosh(-709)*10^340 + 1', 'sqrt(2)*10^400', '1000*exp(705)', 'exp(709)*exp(709)',
    'sin(1)*10^400', 'exp(exp(7))', 'cosh(709)^(-3)', 'sin(9/10^308)', 'exp(2^50)/exp(2^50-1)',
    'sin(1/10^400)^(10^5)*10^(4*10^7)', '3*sqrt(2)', 'sqrt(2)*sqrt(2)', 'exp(800)/exp(800)', 'exp(711)*exp(-708)',
    'sin(10^(-330))*10^330', 'exp(800)', 'exp(-800)', '2*exp(800)', 'sqrt(2)^10000', 'sqrt(2)-1414213562373095/10^15',
    // A Float made at one step of the parser meets an exact number at the
    // next, after a sum still waiting, after a negation, as a power.
    'sqrt(2)*10^11/10^22', 'sqrt(2)*sqrt(3)*10^400', '-sqrt(2)*10^400', '(1+2+sqrt(2))*10^400',
    '(10^298*tanh(1))^(-2)', 'sqrt(26)^67*10^(-70)', '(sqrt(2)+1)*10^(-20)',
  ];
  for (const text of cases) {
    const readable = text.replace(/\(-(\d+)\)/g, '(0-$1)').replace(/^-/, '0-');
    checkMade(text, () => P(text), reference(readable));
  }
});

test('the parts keep their double arithmetic where every value lies within the doubles', () => {
  assert.equal(P('3*sqrt(2)').format(), '4.242640687119286');
  assert.equal(P('sqrt(2)*sqrt(2)').format(), '2.0000000000000004');
  assert.equal(P('exp(711)*exp(-708)').format(), '20.085536923187668');
  assert.equal(P('sin(10^(-330))*10^330').evaluateToF64(), 1);
  assert.equal(P('exp(800)/exp(800)').evaluateToF64(), 1);
  // Floats the user writes keep the IEEE results and the 1e-10 rule among
  // themselves; beside exact numbers they are decided by the whole value.
  assert.ok(P('0.00000000001*x').isZero());
  assert.ok(E.mul([E.float(6.626e-34), E.integer(2)]).isZero());
  assert.equal(P('1.0/0.0').evaluateToF64(), Infinity);
  assert.equal(P('0.5*0.25').format(), '0.125');
  throwsWith(() => P('2.5*10^429').evaluateToF64(), 'GenericFailure', /NumericOverflow/);
});

// The double that a Float expression holds, as decimal.js reads it
// exactly; null for any other expression.
function floatValue(e) {
  const data = JSON.parse(q.MathSerializer.stringifyCompact(e));
  return data.type === 'Float' ? new D(data.value) : null;
}

test('a Float one call hands out keeps its value when the next call meets it with exact numbers', () => {
  const f = P('sqrt(2)*sqrt(3)');
  const v = floatValue(f);
  assert.ok(v, 'sqrt(2)*sqrt(3) is a Float');
  const big = P('10^400');
  const small = P('10^(-400)');
  const cases = [
    ['f · 10^400', () => E.mul([f, big]), v.mul(new D(10).pow(400))],
    ['f · 10^-400', () => E.mul([f, small]), v.mul(new D(10).pow(-400))],
    ['f / 10^400', () => E.div(f, big), v.div(new D(10).pow(400))],
    ['f / 10^-20', () => E.div(f, P('10^(-20)')), v.mul(new D(10).pow(20))],
    ['f · 10^-20', () => E.mul([f, P('10^(-20)')]), v.mul(new D(10).pow(-20))],
    ['f^1000', () => E.pow(f, E.integer(1000)), v.pow(1000)],
    ['f^-1000', () => E.pow(f, E.integer(-1000)), v.pow(-1000)],
    ['f + 10^400', () => E.add([f, big]), v.add(new D(10).pow(400))],
    ['-10^400 + f', () => E.add([E.mul([E.integer(-1), big]), f]), v.sub(new D(10).pow(400))],
    ['(f · 10^400) / 10^400', () => E.div(E.mul([f, big]), big), v],
    ['(f · 10^400)^2 · 10^-800', () => E.mul([E.pow(E.mul([f, big]), E.integer(2)), P('10^(-800)')]), v.pow(2)],
    ['(f + 10^400) - 10^400', () => E.add([E.add([f, big]), E.mul([E.integer(-1), big])]), v],
  ];
  for (const [label, build, value] of cases) checkMade(label, build, value, 2);
  // A Float times an exact number past the doubles keeps the two apart;
  // the Floats among themselves stay IEEE.
  assert.equal(E.mul([f, big]).format(), P('2.4494897427831783*10^400').format());
  assert.equal(E.mul([f, E.float(2)]).format(), '4.898979485566357');
});

test('an exact number past the doubles has no double, however it is written', () => {
  for (const text of ['10^400', '2^1030', '10^400/3', '-(10^400)', '1' + '0'.repeat(400)]) {
    throwsWith(() => P(text).evaluateToF64(), 'GenericFailure', /NumericOverflow/);
  }
  assert.equal(P('10^400/10^399').evaluateToF64(), 10);
  assert.equal(P('1/10^400').evaluateToF64(), 0);
});

// A small deterministic generator, so that a failure is found again.
function generator(seed) {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

test('sums, products, quotients and whole powers of calls of exact numbers at every scale', () => {
  const random = generator(62);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const int = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));
  const calls = [
    () => `exp(${int(-720, 720)})`, () => `sqrt(${int(2, 99)})`, () => `cosh(${int(-720, 720)})`,
    () => `sinh(${int(1, 720)})`, () => `tanh(${int(1, 9)}/${int(2, 9)})`, () => `atan(${int(2, 50)})`,
    () => `sin(${int(1, 9)}/${int(2, 9)})`,
  ];
  const scale = () => `10^(${int(-400, 400)})`;
  const exactNumber = () => pick([scale, () => `${int(2, 999)}`, () => `${int(1, 99)}/${int(2, 99)}`])();
  // Each step of the parser meets a call, or exact numbers alone: a Float
  // made at one step and met by an exact number at the next has lost its
  // calls (see the README).
  // Each shape gives a text and the units in the last place that the same
  // arithmetic in doubles may lose: one per rounding, times the exponent
  // of a power.
  const shapes = [
    () => [`${pick(calls)()}*${scale()}`, 2],
    () => [`${scale()}*${pick(calls)()}*${pick(calls)()}`, 3],
    () => [`${pick(calls)()}*${pick(calls)()}*${scale()}`, 3],
    () => [`${exactNumber()}*${pick(calls)()}/${scale()}`, 3],
    () => [`-${pick(calls)()}*${scale()}/${exactNumber()}`, 3],
    () => {
      const n = int(-3, 3) || 2;
      return [`(${scale()}*${pick(calls)()})^${n}`, 3 * Math.abs(n) + 2];
    },
    () => {
      const n = int(2, 400);
      return [`${pick(calls)()}^${n}*${scale()}`, n + 3];
    },
    () => {
      const [a, b] = [`${pick(calls)()}*${scale()}`, `${pick(calls)()}*${scale()}`];
      return [`${a} + ${b}`, 4, [a, b]];
    },
    () => {
      const [a, b, c] = [pick(calls)(), exactNumber(), scale()];
      return [`(${a} - ${b})*${c}`, 4, [`${a}*${c}`, `${b}*${c}`]];
    },
    () => {
      const [a, b, c, d] = [`${int(1, 99)}`, `${int(1, 99)}`, pick(calls)(), scale()];
      return [`(${a} + ${b} + ${c})*${d}`, 4, [`(${a} + ${b})*${d}`, `${c}*${d}`]];
    },
  ];
  let checked = 0;
  for (let k = 0; k < 300; k++) {
    const [text, tolerance, terms] = pick(shapes)();
    const readable = (t) => t.replace(/\(-(\d+)\)/g, '(0-$1)');
    const magnitude = terms ? terms.reduce((m, t) => m.add(reference(readable(t)).abs()), new D(0)) : undefined;
    checkMade(text, () => P(text), reference(readable(text)), tolerance, magnitude);
    checked++;
  }
  // The same values built by the constructors from their parts at once,
  // in any order: products and sums of calls and numbers. (A Float that
  // one call of a constructor hands back stands as a Float in the next.)
  const part = (text) => P(text);
  for (let k = 0; k < 200; k++) {
    const factors = [pick(calls)(), pick(calls)(), scale(), exactNumber()].sort(() => random() - 0.5);
    const product = () => E.mul(factors.map(part));
    const productText = factors.map((f) => `(${f})`).join('*').replace(/\(-(\d+)\)/g, '(0-$1)');
    checkMade(`product ${factors.join(' · ')}`, product, reference(productText), 4);
    const terms = [pick(calls)(), pick(calls)(), scale(), `0-${exactNumber()}`].sort(() => random() - 0.5);
    const sum = () => E.add(terms.map(part));
    const sumText = terms.map((t) => `(${t})`).join('+').replace(/\(-(\d+)\)/g, '(0-$1)');
    const termsSize = terms.reduce((m, t) => m.add(reference(`(${t})`.replace(/\(-(\d+)\)/g, '(0-$1)')).abs()), new D(0));
    checkMade(`sum ${sumText}`, sum, reference(sumText), 4, termsSize);
    checked += 2;
  }
  assert.equal(checked, 700);
});

test('results passed from one call into the next meet exact numbers at every scale', () => {
  const random = generator(6201);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const int = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));
  const made = [
    () => `sqrt(${int(2, 99)})*sqrt(${int(2, 99)})`, () => `${int(2, 99)}*exp(${int(-700, 700)})`,
    () => `cosh(${int(-700, 700)})*${int(2, 9)}`, () => `atan(${int(2, 50)})*sqrt(${int(2, 9)})`,
    () => `sqrt(${int(2, 99)})*10^(${int(-400, 400)})`, () => `${int(2, 999)}.${int(1, 999)}`,
  ];
  const exponent = () => int(-400, 400);
  const power = (k) => new D(10).pow(k);
  let checked = 0;
  for (let k = 0; k < 300; k++) {
    const text = pick(made)();
    const previous = P(text);
    // The next call reads what the first handed out: a Float by its double.
    const value = floatValue(previous) ?? reference(text.replace(/\(-(\d+)\)/g, '(0-$1)'));
    const e = exponent();
    const scale = () => P(`10^(${e})`);
    const n = int(-60, 60) || 3;
    const [label, build, expected, tolerance, magnitude] = pick([
      () => [`mul(${text}, 10^${e})`, () => E.mul([previous, scale()]), value.mul(power(e)), 3],
      () => [`mul(10^${e}, ${text}, ${n})`, () => E.mul([scale(), previous, E.integer(n)]), value.mul(power(e)).mul(n), 3],
      () => [`div(${text}, 10^${e})`, () => E.div(previous, scale()), value.div(power(e)), 3],
      () => [`pow(${text}, ${n})`, () => E.pow(previous, E.integer(n)), value.pow(n), Math.abs(n) + 3],
      () => [`pow(mul(${text}, 10^${e}), ${n % 7 || 2})`, () => E.pow(E.mul([previous, scale()]), E.integer(n % 7 || 2)),
        value.mul(power(e)).pow(n % 7 || 2), 3 * Math.abs(n % 7 || 2) + 3],
      () => [`add(${text}, 10^${e})`, () => E.add([previous, scale()]), value.add(power(e)), 3,
        value.abs().add(power(e))],
      () => [`add(${text}, -10^${e})`, () => E.add([previous, E.mul([E.integer(-1), scale()])]), value.sub(power(e)), 3,
        value.abs().add(power(e))],
    ])();
    checkMade(label, build, expected, tolerance, magnitude ?? expected.abs());
    checked++;
  }
  assert.equal(checked, 300);
});
