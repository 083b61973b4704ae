'use strict';
// Calls whose work is estimated before it is done: repeated differentiation,
// Gröbner bases and the characteristic polynomial record. Each call at or
// past its bound must end with a result or an error carrying a code; the
// time limit of each test only stops a hang.
const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { q, E, int, throwsWith } = require('./helpers');

const LIMIT = { timeout: 60_000 };
const X = new q.Symbol('x');

function sinChain(depth) {
  let e = q.parse('x');
  for (let i = 0; i < depth; i++) e = q.sin(e);
  return e;
}

const unevaluated = (e, order) => E.derivativeWithExpressionVariableOrder(e, X, order);

test('repeated differentiation stops at its work budget with the unevaluated derivative', LIMIT, () => {
  const chain = sinChain(1000);
  // The first derivative, one product of 1000 factors, is within the budget.
  const first = chain.nthDerivative(X, 1);
  assert.ok(!first.equals(unevaluated(chain, 1)));
  // The second would be 1000 terms of about 1000 deep factors each.
  assert.ok(chain.nthDerivative(X, 2).equals(unevaluated(chain, 2)));

  const swelling = q.parse('x^x^x');
  assert.ok(swelling.nthDerivative(X, 40).equals(unevaluated(swelling, 40)));
  // A polynomial factor takes Leibniz's rule: 1001 terms, within the budget.
  const leibniz = q.parse('x^1000*exp(x)');
  assert.ok(!leibniz.nthDerivative(X, 1000).equals(unevaluated(leibniz, 1000)));
  // Within the budget the result is the exact one.
  assert.ok(q.parse('x^3*exp(x)').nthDerivative(X, 3).equals(q.parse('(x^3 + 9*x^2 + 18*x + 6)*exp(x)').expand()));
});

test('derivatives with steps refuse deep chains with an error naming the work bound', LIMIT, () => {
  for (const depth of [400, 1000]) {
    throwsWith(() => sinChain(depth).derivativeWithSteps(X, 2), 'GenericFailure',
      /^DomainError \{ operation: "derivative_with_steps", .*reason: "the derivatives need more than 3000000 units of work" \}$/s);
  }
  assert.ok(sinChain(1000).derivativeWithSteps(X, 1) instanceof q.StepByStepExplanation);
});

// ---- Gröbner bases

function cyclic(n) {
  const v = Array.from({ length: n }, (_, i) => `x${i}`);
  const gens = [];
  for (let d = 1; d < n; d++) {
    const terms = v.map((_, i) => Array.from({ length: d }, (_, j) => v[(i + j) % n]).join('*'));
    gens.push(terms.join(' + '));
  }
  gens.push(`${v.join('*')} - 1`);
  return [gens, v];
}

function katsura(n) {
  const v = Array.from({ length: n + 1 }, (_, i) => `u${i}`);
  const u = (k) => v[Math.abs(k)];
  const gens = [];
  for (let m = 0; m < n; m++) {
    const terms = [];
    for (let l = -n; l <= n; l++) if (u(l) && u(m - l)) terms.push(`${u(l)}*${u(m - l)}`);
    gens.push(`${terms.join(' + ')} - ${v[m]}`);
  }
  const all = [];
  for (let l = -n; l <= n; l++) all.push(u(l));
  gens.push(`${all.join(' + ')} - 1`);
  return [gens, v];
}

const basis = ([gens, vars], order) => q.groebnerBasis(gens.map((g) => q.parse(g)), vars, order);
const BOUND = /^DomainError \{ operation: "groebner_basis", value: Number\(Integer\((\d+)\)\), reason: "(more than 1200000000 units of coefficient work|a coefficient above 65536 bits)" \}$/;

test('standard systems end with a basis or an error naming the bound and the quantity reached', LIMIT, () => {
  const systems = [
    [cyclic(5), 'grevlex'], [cyclic(6), 'grevlex'], [cyclic(7), 'grevlex'],
    [katsura(5), 'grevlex'], [katsura(7), 'grevlex'], [katsura(5), 'lex'], [katsura(6), 'lex'],
    [[['x^7 - y^5 + z^3', 'y^7 - z^5 + x^3', 'z^7 - x^5 + y^3'], ['x', 'y', 'z']], 'lex'],
  ];
  for (const [system, order] of systems) {
    try {
      assert.ok(basis(system, order).length > 0);
    } catch (err) {
      assert.equal(err.code, 'GenericFailure', err.message);
      const m = BOUND.exec(err.message);
      assert.ok(m, err.message);
      const [, value, reason] = m;
      assert.ok(BigInt(value) > (reason.startsWith('more') ? 1_200_000_000n : 65_536n), err.message);
    }
  }
  assert.equal(basis(cyclic(4), 'grevlex').length, 7);
  assert.equal(basis(katsura(3), 'lex').length, 4);
});

// Random small systems: each row is a digest of the formatted bases in the
// three orders, taken before the kernel kept its remainders primitive and
// estimated its work; null where that computation ended at a bound (those
// systems are not computed here).
const RANDOM_BASES = [
  'd7481a6b043c', 'aadd865dd226', 'a34c15429e3f', '6243438eb4a2', 'e66cf9ba858c', '8d19ea1a006c',
  null, 'e7f196ee54e5', '784f21d5598d', 'ec58fc4751fc', 'd9a8e1024677', 'bafa3fc0e579',
  '1e5546e30432', '749fc5970ec5', 'a6b6330f1f45', '3faaf7ee6c3b', '2c5a23f9878c', '2b2d3215f4de',
  '87ab72ea0a8b', 'b4f4dcb9d3da', '68c23c33a6f7', '3240a4f51b3f', '5bdd8f83b0ce', '1b4e8d181dc2',
  'c155958b138b', '2140f09baedf', '0692e2cf7e83', '38ebff875ade', 'e51cb3ba604c', '84151059f23e',
  '9bf3aedad904', '36e387685432', 'ea2120cc9f76', '30c89c5f5181', '7086a7190e2f', '7a66ac0979da',
  '70a6d6e5860c', 'b2b7a011b13c', '7036ad4728d6', 'cdb5db202926', 'fe8fe2717a58', '1249ebbdd06a',
  'be012176a138', 'd608ac6c28ba', '62e604f87540', null, '7d5f5c1ed14b', '27ea72841c16',
  'c376f885ea0b', 'c62aaca3fe60', '3a55333afce8', 'e225e9be1830', '5c84b6c94652', 'ba1358f2c3cc',
  '3391f214a3c9', '2e859e5b4a19', 'efd9aac263ae', 'ee8b497850ad', '7b1ca5f28afe', '326b2fe28d08',
  '40ec607453b1', '7de617e75a6b', null, '7c1f1f231208', '0d60e2447688', 'b7ec81ea3177',
  'baf7d66aecd1', '123346f173ce', '3ddf13ec7d34', 'd49ec7e6842a', '22f1e96cbd93', '3ecf697caced',
  'dda693e646cc', 'cc1fd8a0cbb1', '1098225cc329', '73035121325f', 'a540f824eca9', '8faf2c916bf5',
  null, '3526457d1e60',
];

function randomSystems(count) {
  let seed = 20261216;
  const rand = () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = seed;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const between = (lo, hi) => lo + Math.floor(rand() * (hi - lo + 1));
  const out = [];
  for (let s = 0; s < count; s++) {
    const vars = ['x', 'y', 'z'].slice(0, between(2, 3));
    const gens = [];
    for (let g = between(2, 3); g > 0; g--) {
      const terms = [];
      for (let t = between(1, 4); t > 0; t--) {
        const c = between(-9, 9) || 1;
        const powers = vars.map((v) => { const e = between(0, 2); return e ? `${v}^${e}` : null; }).filter(Boolean);
        terms.push([c, ...powers].join('*'));
      }
      gens.push(terms.join(' + '));
    }
    out.push([gens, vars]);
  }
  return out;
}

test('the bases of random small systems are the ones computed before', LIMIT, () => {
  const systems = randomSystems(RANDOM_BASES.length);
  systems.forEach((system, i) => {
    if (RANDOM_BASES[i] === null) return;
    const texts = [];
    for (const order of ['lex', 'grlex', 'grevlex']) {
      texts.push(basis(system, order).map((e) => e.format()).join(' ; '));
    }
    const digest = crypto.createHash('sha256').update(texts.join(' | ')).digest('hex').slice(0, 12);
    assert.equal(digest, RANDOM_BASES[i], `system ${i} ${system[0].join(', ')}`);
  });
});

// ---- CharacteristicPolynomial

test('characteristic polynomial arithmetic refuses work past its bound', LIMIT, () => {
  const lambda = new q.Symbol('lambda');
  const ones = new q.CharacteristicPolynomial(Array(2_000_000).fill(int(1)), lambda);
  const WORK = (op) => new RegExp(`^DomainError \\{ operation: "CharacteristicPolynomial::${op}", value: Number\\(Integer\\(\\d+\\)\\), reason: "more than 64000000 units of work" \\}$`);
  throwsWith(() => ones.evaluate(int(2)), 'GenericFailure', WORK('evaluate'));
  throwsWith(() => ones.toExpression(), 'GenericFailure',
    'DomainError { operation: "CharacteristicPolynomial::to_expression", value: Number(Integer(2000000)), reason: "more than 131072 terms" }');
  assert.equal(ones.degree(), 1_999_999);

  const sums = new q.CharacteristicPolynomial(Array.from({ length: 1024 }, (_, i) => q.parse(`a${i % 7} + b`)), lambda);
  throwsWith(() => sums.multiply(sums), 'GenericFailure', WORK('multiply'));

  // Within the bounds the values are exact.
  const small = new q.CharacteristicPolynomial(Array(20_000).fill(int(1)), lambda);
  assert.ok(small.evaluate(int(2)).equals(q.parse('2^20000 - 1')));
  const numbers = new q.CharacteristicPolynomial(Array(1024).fill(int(7)), lambda);
  assert.equal(numbers.multiply(numbers).degree(), 2046);
});
