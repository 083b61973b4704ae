'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith } = require('./helpers');

const keys = (object) => Object.keys(object).sort();

// Each family class: its listing and membership methods, the names it
// lists, and names that are not its keys.
const FAMILY_CLASSES = [
  ['AbsoluteValueIntelligence', 'getProperties', 'hasFunction', ['abs'], ['ABS', ' abs', 'abs ', '', 'sqrt']],
  ['SqrtIntelligence', 'getProperties', 'hasFunction', ['sqrt'], ['exp', 'Sqrt']],
  ['TrigonometricIntelligence', 'getProperties', 'hasFunction',
    ['arccos', 'arccot', 'arccsc', 'arcsec', 'arcsin', 'arctan', 'cos', 'cot', 'csc', 'sec', 'sin', 'tan'],
    ['atan', 'asin', 'sinh', 'SIN']],
  ['ExponentialIntelligence', 'getProperties', 'hasFunction', ['exp', 'sqrt'], ['ln', 'Exp']],
  ['LogarithmicIntelligence', 'getProperties', 'hasFunction', ['ln', 'log'], ['log10', 'exp']],
  ['HyperbolicIntelligence', 'getProperties', 'hasFunction',
    ['acosh', 'asinh', 'atanh', 'cosh', 'coth', 'csch', 'sech', 'sinh', 'tanh'], ['arcsinh', 'sin']],
  ['ElementaryIntelligence', 'getAllProperties', 'isElementaryFunction',
    ['abs', 'acosh', 'arccos', 'arccot', 'arccsc', 'arcsec', 'arcsin', 'arctan', 'asinh', 'atanh', 'cos', 'cosh',
      'cot', 'coth', 'csc', 'csch', 'exp', 'ln', 'log', 'sec', 'sech', 'sin', 'sinh', 'sqrt', 'tan', 'tanh'],
    ['gcd', 'gamma', 'legendre_p', 'asin']],
  ['LegendreIntelligence', 'getProperties', 'hasFunction', ['legendre_p'], ['legendre', 'hermite']],
  ['HermiteIntelligence', 'getProperties', 'hasFunction', ['hermite'], ['Hermite', 'laguerre']],
  ['LaguerreIntelligence', 'getProperties', 'hasFunction', ['laguerre'], ['laguerre_l']],
  ['ChebyshevIntelligence', 'getProperties', 'hasFunction', ['chebyshev_first', 'chebyshev_second'],
    ['chebyshev_t', 'chebyshev']],
  ['PolynomialIntelligence', 'getAllProperties', 'isPolynomialFunction',
    ['chebyshev_first', 'chebyshev_second', 'hermite', 'laguerre', 'legendre_p'], ['chebyshev_t', 'legendre']],
  ['NumberTheoryIntelligence', 'getAllProperties', 'hasIntelligence', ['gcd', 'is_prime', 'lcm', 'mod'],
    ['isprime', 'factorial']],
];

test('each family class lists its records and knows exactly its names', () => {
  for (const [cls, listing, membership, names, misses] of FAMILY_CLASSES) {
    const family = new q[cls](1, 'ignored');
    const listed = family[listing]();
    assert.deepEqual(keys(listed), names, cls);
    for (const name of names) {
      assert.ok(listed[name] instanceof q.FunctionProperties, `${cls} ${name}`);
      assert.equal(family[membership](name), true, `${cls} ${name}`);
    }
    for (const miss of misses) assert.equal(family[membership](miss), false, `${cls} ${JSON.stringify(miss)}`);
    const again = family[listing]();
    assert.notEqual(again, listed);
    assert.notEqual(again[names[0]], listed[names[0]]);
    assert.deepEqual(keys(again), names);
    throwsWith(() => family[membership](), 'StringExpected', /undefined/);
    throwsWith(() => family[membership](7), 'StringExpected', /number 7/);
    for (const receiver of [{}, new q.SpecialIntelligence()]) {
      throwsWith(() => family[listing].call(receiver), 'InvalidArg',
        `Failed to unwrap exclusive reference of \`Js${cls}\` type from napi value`);
      throwsWith(() => family[membership].call(receiver, 'abs'), 'InvalidArg',
        `Failed to unwrap exclusive reference of \`Js${cls}\` type from napi value`);
    }
  }
});

test('merged listings keep the later family\'s record of a shared name', () => {
  const elementarySqrt = new q.ElementaryIntelligence().getAllProperties().sqrt;
  const ownSqrt = new q.SqrtIntelligence().getProperties().sqrt;
  assert.equal(elementarySqrt.specialValueCount(), 2, 'the exponential family\'s record');
  assert.equal(elementarySqrt.wolframName(), 'Sqrt');
  assert.equal(ownSqrt.specialValueCount(), 4, 'the square-root family\'s own record');
  assert.equal(ownSqrt.wolframName(), null);
  assert.equal(new q.ExponentialIntelligence().hasFunction('sqrt'), true);
});

test('the special functions come as seven ordered pairs, built afresh', () => {
  const special = new q.SpecialIntelligence();
  const pairs = special.getAllProperties();
  assert.deepEqual(pairs.map(([name]) => name),
    ['gamma', 'beta', 'digamma', 'polygamma', 'bessel_j', 'bessel_y', 'zeta']);
  for (const pair of pairs) {
    assert.equal(pair.length, 2);
    assert.ok(pair[1] instanceof q.FunctionProperties);
  }
  assert.equal(pairs[0][1].wolframName(), 'Gamma');
  assert.notEqual(special.getAllProperties()[0][1], pairs[0][1]);
  assert.equal(special.hasFunction, undefined);
});

test('a new extension registry is empty', () => {
  const registry = new q.ExtensionRegistry();
  const all = registry.getAllProperties();
  assert.deepEqual(Object.keys(all), []);
  assert.notEqual(registry.getAllProperties(), all);
  assert.deepEqual(registry.registeredFamilies(), []);
  assert.equal(registry.hasFunction('sin'), false);
  throwsWith(() => registry.hasFunction(), 'StringExpected', /undefined/);
  throwsWith(() => registry.getAllProperties.call(new q.AccuracyVerifier()), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsExtensionRegistry` type from napi value');
});

test('the accuracy verifier checks against strict per-category thresholds', () => {
  const verifier = new q.AccuracyVerifier();
  const cases = [
    ['elementary', 1.000000000000002, 1, false], ['special', 1.000000000000002, 1, true],
    ['polynomial', 1 + 2e-15, 1, true], ['polynomial', 1 + 2e-14, 1, false],
    ['hypergeometric', 1 + 5e-11, 1, true], ['elliptic', 1 + 5e-11, 1, false],
    ['unknown', 1.0000000000001, 1, true], ['unknown', 1.00000000001, 1, false], ['Special', 1 + 1e-13, 1, true],
    ['elementary', 0, 0, false], ['elementary', 1, 0, false], ['elementary', NaN, 1, false],
    ['elementary', 1, NaN, false], ['elementary', Infinity, 1, false], ['elementary', -3, -3, true],
  ];
  for (const [category, computed, reference, expected] of cases) {
    assert.equal(verifier.verifyAccuracy(category, computed, reference), expected, `${category} ${computed} ${reference}`);
  }
  throwsWith(() => verifier.verifyAccuracy('elementary', 1), 'NumberExpected', /undefined/);
  throwsWith(() => verifier.verifyAccuracy(1, 1, 1), 'StringExpected', /number 1/);
});

test('verified constants and relationships are found by exact key only', () => {
  const verifier = new q.AccuracyVerifier();
  for (const name of ['pi', 'e', 'euler_gamma', 'golden_ratio', 'catalan']) {
    const constant = verifier.getVerifiedConstant(name);
    assert.ok(constant instanceof q.VerifiedConstant, name);
    assert.notEqual(verifier.getVerifiedConstant(name), constant);
    const copy = constant.cloneValue();
    assert.ok(copy instanceof q.VerifiedConstant && copy !== constant);
  }
  for (const name of ['euler_identity', 'stirling_approximation', 'basel_problem', 'gamma_reflection',
    'jacobi_triple_product']) {
    const relationship = verifier.getVerifiedRelationship(name);
    assert.ok(relationship instanceof q.VerifiedRelationship, name);
    assert.ok(relationship.cloneValue() instanceof q.VerifiedRelationship);
  }
  for (const miss of ['PI', 'π', ' pi', '', 'euler_identity']) assert.equal(verifier.getVerifiedConstant(miss), null, miss);
  assert.equal(verifier.getVerifiedRelationship('pi'), null);
  throwsWith(() => q.VerifiedConstant.prototype.cloneValue.call(verifier.getVerifiedRelationship('basel_problem')),
    'InvalidArg', 'Failed to unwrap exclusive reference of `JsVerifiedConstant` type from napi value');
});

test('the accuracy report lists every table entry once', () => {
  const lines = new q.AccuracyVerifier().generateAccuracyReport().split('\n');
  assert.equal(lines[0], '# Mathematical Accuracy Verification Report');
  for (const heading of ['## Verified Constants', '## Verified Relationships', '## Accuracy Thresholds']) {
    assert.equal(lines.filter((line) => line === heading).length, 1, heading);
  }
  for (const line of ['- **elementary**: 1e-15 relative error', '- **special**: 1e-12 relative error',
    '- **polynomial**: 1e-14 relative error', '- **hypergeometric**: 1e-10 relative error',
    '- **elliptic**: 1e-11 relative error']) {
    assert.equal(lines.filter((l) => l === line).length, 1, line);
  }
  assert.ok(lines.some((l) => l.startsWith('- **pi**: π (Precision: 50 digits, Reference: ')));
  assert.ok(lines.some((l) => l.startsWith('- **euler_identity**: e^(iπ) + 1 = 0 (Domain: Complex numbers, Reference: ')));
  assert.equal(lines.filter((l) => l.startsWith('- **')).length, 15);
});

test('IntelligenceConfig is built with its defaults and copied', () => {
  const config = new q.IntelligenceConfig('ignored', 3);
  const copy = config.cloneValue();
  assert.ok(copy instanceof q.IntelligenceConfig);
  assert.notEqual(copy, config);
  throwsWith(() => config.cloneValue.call({}), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsIntelligenceConfig` type from napi value');
});

test('the strategy registry holds its 19 names, each once', () => {
  const registry = new q.SimplificationRegistry('ignored');
  const names = ['abs', 'acos', 'asin', 'atan', 'cos', 'cosh', 'cot', 'csc', 'exp', 'factorial', 'gamma', 'ln', 'log',
    'sec', 'sin', 'sinh', 'sqrt', 'tan', 'tanh'];
  assert.equal(registry.strategyCount(), 19);
  assert.deepEqual([...registry.listFunctions()].sort(), names);
  for (const name of names) assert.equal(registry.hasStrategy(name), true, name);
  for (const miss of ['Sin', 'sech', 'log10', ' sin', '']) assert.equal(registry.hasStrategy(miss), false, miss);
  const other = new q.SimplificationRegistry();
  assert.deepEqual([...other.listFunctions()].sort(), names);
  throwsWith(() => registry.hasStrategy(1), 'StringExpected', /number 1/);
});

test('a generic strategy answers the name it was made with', () => {
  for (const name of ['sech', '', 'arbitrary name']) {
    assert.equal(new q.GenericTrigSimplificationStrategy(name).name(), name);
  }
  throwsWith(() => new q.GenericTrigSimplificationStrategy(), 'StringExpected', /undefined/);
  throwsWith(() => new q.GenericTrigSimplificationStrategy(3), 'StringExpected', /number 3/);
  throwsWith(() => q.GenericTrigSimplificationStrategy.prototype.name.call(new q.SimplificationRegistry()), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsGenericTrigSimplificationStrategy` type from napi value');
});
