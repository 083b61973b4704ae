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

test('explanation methods of Expression return explanations and step arrays', () => {
  const { parse } = q;
  for (const text of ['(x+1)^2', '2*(x+3)', '6*x + 9', 'x', 'sin(x)^1']) {
    const e = parse(text);
    const before = e.cloneValue();
    for (const method of ['explainSimplification', 'explainExpansion', 'explainFactorization']) {
      const explanation = e[method]();
      assert.ok(explanation instanceof StepByStepExplanation, `${method} ${text}`);
      assert.ok(explanation.equals(e[method]()), `${method} ${text} is deterministic`);
      assert.ok(explanation.cloneValue().equals(explanation));
    }
    assert.ok(e.equals(before));
  }
  assert.equal(parse('(x+1)^2').explainExpansion().equals(parse('(x+2)^2').explainExpansion()), false);

  const call = parse('sin(x)').explainFunction();
  assert.equal(call.length, 2);
  assert.ok(call[0].equals(step('Function Call', 'Evaluating sin(...)')));
  assert.ok(call[1].equals(step('Arguments', 'With 1 arguments')));
  const symbol = parse('x').explainFunction();
  assert.equal(symbol.length, 1);
  assert.ok(symbol[0].equals(step('Expression Type', 'This is not a function expression')));

  // A converter has just made instances with the factory flag set; the
  // constructor still builds its own value afterwards.
  assert.ok(new StepByStepExplanation(call).equals(new StepByStepExplanation([
    step('Function Call', 'Evaluating sin(...)'), step('Arguments', 'With 1 arguments')])));
});

test('an explained expansion past the product bound fails instead of exhausting memory', () => {
  const terms = Array.from({ length: 501 }, (_, i) => `a${i}`).join(' + ');
  throwsWith(() => q.parse(`(${terms})^2`).explainExpansion(), 'GenericFailure', /250000 products/);
});
