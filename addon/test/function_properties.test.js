'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, x, throwsWith } = require('./helpers');

const registry = new q.UniversalFunctionRegistry();
const props = (name) => registry.getProperties(name);

// Every answer of a record, with the derivative taken at x.
function answers(record) {
  return {
    hasDerivative: record.hasDerivative(),
    hasAntiderivative: record.hasAntiderivative(),
    specialValueCount: record.specialValueCount(),
    wolframName: record.wolframName(),
    derivative: record.getDerivativeExpression(x),
  };
}

test('a new registry holds the 42 registered names, each found by exact name only', () => {
  assert.equal(registry.registrySize(), 42);
  const names = registry.listAllFunctions();
  assert.equal(names.length, 42);
  assert.equal(new Set(names).size, 42);
  for (const name of names) {
    assert.ok(registry.hasIntelligence(name), name);
    assert.ok(props(name) instanceof q.FunctionProperties, name);
  }
  for (const name of ['bessel_j', 'legendre_p', 'is_prime', 'ln', 'log']) assert.ok(names.includes(name), name);
  for (const miss of ['SIN', 'Sin', 'sin ', ' sin', '', 'factorial', 'erf']) {
    assert.equal(registry.hasIntelligence(miss), false, miss);
    assert.equal(props(miss), null, miss);
  }
  const other = new q.UniversalFunctionRegistry();
  assert.deepEqual(new Set(other.listAllFunctions()), new Set(names));
});

test('Wolfram names come from the registered records', () => {
  const cases = { sin: 'Sin', arccot: 'ArcCot', ln: 'Log', log: 'Log10', sqrt: 'Sqrt', gamma: 'Gamma', sinh: null,
    abs: null, digamma: null, hermite: null, gcd: null };
  for (const [name, head] of Object.entries(cases)) assert.equal(props(name).wolframName(), head, name);
});

test('the answers of each family', () => {
  const sin = answers(props('sin'));
  assert.deepEqual([sin.hasDerivative, sin.hasAntiderivative], [true, true]);
  assert.ok(sin.derivative.equals(E.function('cos', [x])), 'a simple rule names the derivative');
  assert.ok(props('ln').getDerivativeExpression(x) instanceof E, 'a custom rule builds the derivative');
  assert.equal(props('sqrt').specialValueCount(), 2, 'the exponential family\'s sqrt record');

  for (const name of ['legendre_p', 'hermite', 'laguerre', 'chebyshev_first', 'chebyshev_second']) {
    const polynomial = answers(props(name));
    assert.deepEqual([polynomial.hasDerivative, polynomial.hasAntiderivative, polynomial.derivative],
      [true, true, null], name);
  }
  assert.equal(props('gamma').getDerivativeExpression(x), null, 'special records have no derivative expression');
  const gcd = answers(props('gcd'));
  assert.deepEqual([gcd.hasDerivative, gcd.hasAntiderivative, gcd.derivative], [false, false, null]);

  const argument = E.function('f', [x]);
  props('exp').getDerivativeExpression(argument);
  assert.ok(argument.equals(E.function('f', [x])), 'the argument is left as it was');
});

test('a cloned record answers as the original and is of the same family', () => {
  for (const name of registry.listAllFunctions()) {
    const record = props(name);
    const copy = record.cloneValue();
    assert.ok(copy instanceof q.FunctionProperties);
    assert.notEqual(copy, record);
    const [a, b] = [answers(record), answers(copy)];
    assert.deepEqual({ ...a, derivative: null }, { ...b, derivative: null }, name);
    assert.equal(a.derivative === null, b.derivative === null, name);
    if (a.derivative !== null) assert.ok(a.derivative.equals(b.derivative), name);
    assert.ok(copy.family().equals(record.family()), name);
  }
});

test('families compare equal exactly within one family', () => {
  const representatives = ['sin', 'gamma', 'legendre_p'].map((name) => props(name).family());
  for (const [i, a] of representatives.entries()) {
    assert.ok(a instanceof q.FunctionFamily);
    for (const [j, b] of representatives.entries()) assert.equal(a.equals(b), i === j);
  }
  assert.ok(props('gcd').family().equals(props('abs').family()), 'number theory is elementary');
  assert.ok(props('zeta').family().cloneValue().equals(representatives[1]));
});

test('getFunctionIntelligence answers for calls of registered names only', () => {
  const sqrt = E.sqrt(x).getFunctionIntelligence();
  assert.ok(sqrt instanceof q.FunctionProperties);
  assert.equal(sqrt.wolframName(), 'Sqrt');
  assert.equal(E.ln(x).getFunctionIntelligence().wolframName(), 'Log');
  for (const e of [E.factorial(x), E.function('Sin', [x]), x, E.integer(2)]) {
    assert.equal(e.getFunctionIntelligence(), null);
    assert.equal(e.isFunction(), false);
  }
});

test('wrong receivers, arguments and new are refused', () => {
  const record = props('sin');
  const family = record.family();
  throwsWith(() => q.FunctionProperties.prototype.hasDerivative.call(registry), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsFunctionProperties` type from napi value');
  throwsWith(() => q.UniversalFunctionRegistry.prototype.registrySize.call({}), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsUniversalFunctionRegistry` type from napi value');
  throwsWith(() => E.prototype.getFunctionIntelligence.call(record), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsExpression` type from napi value');
  throwsWith(() => family.equals(record), 'InvalidArg', 'Failed to recover `JsFunctionFamily` type from napi value');
  throwsWith(() => family.equals(), 'InvalidArg', 'Failed to recover `JsFunctionFamily` type from napi value');
  throwsWith(() => record.getDerivativeExpression('x'), 'InvalidArg',
    'Failed to recover `JsExpression` type from napi value');
  throwsWith(() => registry.getProperties(5), 'StringExpected', /number 5/);
  throwsWith(() => registry.hasIntelligence(), 'StringExpected', /undefined/);
  for (const cls of [q.FunctionProperties, q.FunctionFamily]) {
    assert.throws(() => new cls(), (err) => {
      assert.equal(err.message, 'Class contains no `constructor`, can not new it!');
      assert.equal(err.code, undefined);
      return true;
    });
  }
});

test('the classes list their members in byte order', () => {
  const members = (cls) => Object.getOwnPropertyNames(cls.prototype).filter((n) => n !== 'constructor');
  assert.deepEqual(members(q.UniversalFunctionRegistry),
    ['getProperties', 'hasIntelligence', 'listAllFunctions', 'registrySize']);
  assert.deepEqual(members(q.FunctionProperties), ['cloneValue', 'family', 'getDerivativeExpression',
    'hasAntiderivative', 'hasDerivative', 'specialValueCount', 'wolframName']);
  assert.deepEqual(members(q.FunctionFamily), ['cloneValue', 'equals']);
});
