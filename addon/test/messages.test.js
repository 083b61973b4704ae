'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith } = require('./helpers');

const { Step, EducationalMessageGenerator: G, MessageHashSystem, MessageOptimizer } = q;
const step = (title, description) => Step.fromStrings(title, description);
const sameSteps = (actual, expected) => {
  assert.ok(Array.isArray(actual));
  assert.equal(actual.length, expected.length);
  actual.forEach((s, i) => assert.ok(s instanceof Step && s.equals(expected[i]), `step ${i}`));
};

const linearSteps = (equation, v, solution) => [
  step('Given Equation', `We need to solve: ${equation} = 0\nThis is a linear equation because ${v} appears only to the first power.`),
  step('Solution Strategy', `To solve ax + b = 0, we isolate ${v} by using inverse operations.\nWe'll work step by step to get ${v} by itself.`),
  step('Solution Found', `The solution is: ${v} = ${solution}\nThis means when ${v} equals ${solution}, the original equation is satisfied.`),
  step('Verify Solution', `Let's check: substitute ${v} = ${solution} into the original equation.\nResult: ${v}(${solution}) + constant = 0`),
];
const quadraticSteps = [
  step('Quadratic Equation', 'We need to solve: x^2 - 4 = 0\nThis is a quadratic equation because the highest power of x is 2.'),
  step('Quadratic Formula', 'For quadratic equations ax^2 + bx + c = 0, we use the quadratic formula:\nx = (-b +/- sqrt(b^2 - 4ac)) / (2a)'),
  step('Identify Coefficients', 'From our equation, we identify:\na = 1 (coefficient of x^2)\nb = 0 (coefficient of x)\nc = -4 (constant term)'),
  step('Solutions', 'Using the quadratic formula:\nx = (-b +/- sqrt(Delta))/(2a)\nSolutions: x = +/-2'),
];

test('linear and quadratic step lists fill their templates', () => {
  sameSteps(G.linearEquationSteps('2x + 4', 'x', '-2'), linearSteps('2x + 4', 'x', '-2'));
  sameSteps(G.quadraticEquationSteps('x^2 - 4', 'x', '1', '0', '-4', 'x = +/-2'), quadraticSteps);
  throwsWith(() => G.linearEquationSteps('x', 'x', 3), 'StringExpected', 'Expected a string, got number 3');
});

test('numbers in messages are the shortest text that reads back, laid out as JavaScript writes them', () => {
  for (const v of [2.7, 0.1, 1e-7, 1e21, 1 / 3, 5e-324, 123456789012345680000, 0.000001234, -1.5e300]) {
    throwsWith(() => q.expandLegendreSymbolic(v), 'InvalidArg', `The count must be a whole number from 0 to 1000, got ${v}`);
  }
  throwsWith(() => G.linearEquationSteps('x', 'x', -0), 'StringExpected', 'Expected a string, got number -0');
  throwsWith(() => G.linearEquationSteps('x', 'x', NaN), 'StringExpected', 'Expected a string, got number NaN');
});

test('insights use the low eight bits of the variant', () => {
  const tip = step('Problem-Solving Tip',
    'Strategy: Work backwards from what you want to find.\nIf you want x alone, undo the operations applied to x.');
  const insight = step('Mathematical Insight',
    'Key principle: What we do to one side of an equation, we must do to the other side.\nThis keeps the equation balanced and valid.');
  for (const [variant, expected] of [[0, insight], [1, tip], [257, tip], [-255, tip], [256, insight]]) {
    assert.ok(G.mathematicalInsight(variant, 'x').equals(expected), String(variant));
  }
  for (const variant of [2, 255, -1]) assert.equal(G.mathematicalInsight(variant, 'x'), null);
  throwsWith(() => G.mathematicalInsight('1', 'x'), 'NumberExpected', /number/);
});

test('canned lists: copies of a table built once, each stating the root', () => {
  const simple = MessageOptimizer.getOptimizedMessage('linear_simple');
  sameSteps(simple, linearSteps('x + 2', 'x', '-2'));
  sameSteps(MessageOptimizer.getOptimizedMessage('linear_coefficient'), linearSteps('2x + 4', 'x', '-2'));
  sameSteps(MessageOptimizer.getOptimizedMessage('quadratic_simple'), quadraticSteps);
  const again = MessageOptimizer.getOptimizedMessage('linear_simple');
  assert.notEqual(again[0], simple[0]);
  for (const key of ['unknown', 'linear', 'Linear_simple', '']) assert.equal(MessageOptimizer.getOptimizedMessage(key), null);

  const all = MessageOptimizer.precomputeCommonMessages();
  assert.deepEqual(Object.keys(all).sort(), ['linear_coefficient', 'linear_simple', 'quadratic_simple']);
  sameSteps(all.quadratic_simple, quadraticSteps);
  sameSteps(all.linear_simple, linearSteps('x + 2', 'x', '-2'));
});

test('hash lookups, the registry check and the classes no script can obtain', () => {
  assert.equal(MessageHashSystem.validateRegistry(), true);
  assert.equal(MessageHashSystem.getMessageByHash(0), null);
  assert.equal(MessageHashSystem.getMessageByHash(12345), null);
  throwsWith(() => MessageHashSystem.getMessageByHash('1'), 'NumberExpected', /number/);
  throwsWith(() => MessageHashSystem.hashMessageKey(1, 2, 0), 'InvalidArg',
    'Failed to recover `JsMessageCategory` type from napi value');
  throwsWith(() => G.errorExplanation({}, 0, {}), 'InvalidArg',
    'Failed to recover `JsMessageCategory` type from napi value');
  for (const name of ['MessageTemplate', 'MessageCategory', 'MessageType', 'EducationalMessageGenerator',
    'MessageHashSystem', 'MessageOptimizer']) {
    assert.equal(typeof q[name], 'function', name);
    assert.throws(() => new q[name](), { message: 'Class contains no `constructor`, can not new it!' }, name);
  }
});
