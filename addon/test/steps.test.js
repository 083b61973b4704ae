'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith } = require('./helpers');

const { Step, StepByStepExplanation } = q;
const step = (title, description) => Step.fromStrings(title, description);

test('steps made from the same texts are equal; any other text makes them differ', () => {
  const a = step('Title', 'Text');
  assert.ok(a.equals(step('Title', 'Text')));
  assert.ok(a.equals(a.cloneValue()));
  assert.notEqual(a.cloneValue(), a);
  for (const [title, description] of [['Title ', 'Text'], ['Title', 'text'], ['', ''], ['Text', 'Title']]) {
    assert.equal(a.equals(step(title, description)), false, `${title}/${description}`);
  }
  assert.ok(step('', '').equals(step('', '')));
});

test('an explanation built from steps copies them, counts them and records their rules', () => {
  const empty = new StepByStepExplanation([]);
  assert.ok(empty.equals(new StepByStepExplanation([])));
  assert.ok(empty.equals(empty.cloneValue()));

  const steps = [step('a', '1'), step('b', '2'), step('c', '3')];
  const three = new StepByStepExplanation(steps);
  assert.ok(three.equals(new StepByStepExplanation([step('a', '1'), step('b', '2'), step('c', '3')])));
  assert.equal(three.equals(empty), false);
  assert.equal(three.equals(new StepByStepExplanation([step('a', '1'), step('c', '3'), step('b', '2')])), false);
  // The array and its objects can be reused without touching the explanation.
  steps.length = 0;
  assert.ok(three.equals(three.cloneValue()));
  assert.ok(three.cloneValue().equals(new StepByStepExplanation([step('a', '1'), step('b', '2'), step('c', '3')])));
});

test('construction and arguments of the wrong kind fail with their messages', () => {
  for (const args of [[], ['steps'], [5], [{ length: 1, 0: step('a', '1') }]]) {
    throwsWith(() => new StepByStepExplanation(...args), 'InvalidArg', 'Given napi value is not an array');
  }
  throwsWith(() => new StepByStepExplanation([step('a', '1'), 2]), 'InvalidArg',
    'Failed to recover `JsStep` type from napi value');
  assert.throws(() => new Step(), { message: 'Class contains no `constructor`, can not new it!' });
  throwsWith(() => Step.fromStrings(1, 'x'), 'StringExpected', 'Expected a string, got number 1');
  const s = step('a', '1');
  const e = new StepByStepExplanation([s]);
  throwsWith(() => s.equals(e), 'InvalidArg', 'Failed to recover `JsStep` type from napi value');
  throwsWith(() => e.equals(s), 'InvalidArg', 'Failed to recover `JsStepByStepExplanation` type from napi value');
  throwsWith(() => Step.prototype.cloneValue.call(e), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsStep` type from napi value');
  throwsWith(() => StepByStepExplanation.prototype.equals.call(s, e), 'InvalidArg',
    'Failed to unwrap exclusive reference of `JsStepByStepExplanation` type from napi value');
});
