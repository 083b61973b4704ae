'use strict';
// The ODE classes: classification, the solver registry behind solveOde,
// the solver and record classes, explanation steps and the worked examples.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith } = require('./helpers');

const x = new q.Symbol('x');
const y = new q.Symbol('y');
const p = (text) => q.parse(text);
const recover = (wrapper) => `Failed to recover \`${wrapper}\` type from napi value`;
const NO_CONSTRUCTOR = 'Class contains no `constructor`, can not new it!';

test('classifyFirstOrder names the kind of dy/dx = f', () => {
  const table = {
    'Separable': ['x*y', 'y', 'sin(x)*y^2'],
    'Linear First-Order': ['x + y', 'x*(x + y)'],
    // y·(x + y) is x·y + y² written as a product.
    'Bernoulli': ['x*y + y^2', 'y + x*y^2', 'y*(x + y)'],
    'Unknown': ['x + y^2', 'sin(x*y)', 'x*sin(x*y)'],
  };
  for (const [name, equations] of Object.entries(table)) {
    for (const f of equations) assert.equal(q.ODEClassifier.classifyFirstOrder(p(f), y, x).toString(), name, f);
  }
  const second = q.ODEClassifier.classifySecondOrder(p('x'), p('y'), x, y);
  assert.equal(second.toString(), 'Constant Coefficients');
  assert.ok(second.equals(second.cloneValue()));
  assert.ok(!second.equals(q.ODEClassifier.classifyFirstOrder(p('x*y'), y, x)));
  throwsWith(() => q.ODEClassifier.classifyFirstOrder('x', y, x), 'InvalidArg', recover('JsExpression'));
  throwsWith(() => second.equals(p('x')), 'InvalidArg', recover('JsODEType'));
});

test('solveOde answers Single for separable and linear equations, and denies no other one a solution', () => {
  // The last three are separable or linear only as their split or
  // multiplied-out forms show.
  for (const f of ['x*y', 'x + y', 'x*y + x', 'y*sin(x)', '-2*y + exp(x)', 'cos(x)*y^2',
    '(y^2 - 1)/(y*(x + 2))', 'exp(x + y)', 'x*(x - y)']) {
    const r = p(f).solveOde(y, x);
    assert.equal(r.solutionCount(), 1, f);
    assert.ok(r.isValidSolution(), f);
  }
  // Unsolved, but not the NoSolution of 5 = 0: nothing is denied.
  const noSolution = p('5').solveLinear(x);
  for (const f of ['y^2 + x', 'x*sin(x*y)', 'sin(x + y)', 'x + y*sin(y)']) {
    const r = p(f).solveOde(y, x);
    assert.equal(r.solutionCount(), 0, f);
    assert.ok(!r.equals(noSolution), f);
  }
});

test('solver classes: settings, fixed answers and the separability test', () => {
  const solver = new q.ODESolver();
  assert.ok(solver.config().equals(new q.SolverConfig()));
  const config = new q.SolverConfig();
  assert.ok(q.ODESolver.withConfig(config).config().equals(config));
  throwsWith(() => q.ODESolver.withConfig(p('x')), 'InvalidArg', recover('JsSolverConfig'));
  assert.ok(new q.ODESolverRegistry() instanceof q.ODESolverRegistry);

  const educational = new q.EducationalODESolver();
  assert.equal(educational.canSolve(p('y')), false);
  assert.equal(educational.solve(p('y'), x).solutionCount(), 0);
  const [result, explanation] = educational.solveWithExplanation(p('y'), x);
  assert.equal(result.solutionCount(), 0);
  const steps = (...pairs) => new q.StepByStepExplanation(pairs.map(([t, d]) => q.Step.fromStrings(t, d)));
  assert.ok(explanation.equals(steps(['ODE Classification', 'Analyzing differential equation structure...'],
    ['Status', 'ODE solving integration in progress (Wave 1-INT)'])));

  const separable = new q.SeparableODESolver();
  for (const [f, expected] of [['x*y', true], ['x + y', false], ['sin(x)*y^2', true], ['(x + y)*x', false],
    ['y', true], ['z', true]]) {
    assert.equal(separable.isSeparable(p(f), y, x), expected, f);
    assert.equal(separable.isSeparable(p(f), x, y), expected, f);
  }
  throwsWith(() => q.SeparableODESolver.prototype.isSeparable.call({}, p('x'), y, x), 'InvalidArg',
    /JsSeparableODESolver/);
  const second = new q.ConstantCoeffSecondOrderSolver();
  assert.ok(second.cloneValue() instanceof q.ConstantCoeffSecondOrderSolver);

  for (const name of ['LinearFirstOrderSolver', 'ExactODESolver', 'HomogeneousODESolver', 'BernoulliODESolver',
    'LinearSystemSolver', 'ODEClassifier', 'ODEType', 'InitialCondition', 'DifferentialEquation', 'ODESolution',
    'ODEPhase', 'ODEStepFactory', 'SpecialStepGenerator', 'ODEExamples']) {
    assert.throws(() => new q[name](), { message: NO_CONSTRUCTOR }, name);
  }
  assert.deepEqual(Object.getOwnPropertyNames(q.LinearFirstOrderSolver.prototype), ['constructor']);
  throwsWith(() => q.LinearSystemSolver.prototype.solve.call({}, q.Matrix.identity(2), x), 'InvalidArg',
    /JsLinearSystemSolver/);
  throwsWith(() => q.ExactODESolver.prototype.isExact.call({}, p('x'), p('y'), x, y), 'InvalidArg',
    /JsExactODESolver/);
});

test('initial conditions compare by kind, then expression', () => {
  const value = q.InitialCondition.value(p('x'));
  assert.ok(value.equals(q.InitialCondition.value(p('x'))));
  assert.ok(!value.equals(q.InitialCondition.derivative(p('x'))));
  assert.ok(value.cloneValue().equals(value));
});

test('explanation steps and their text forms', () => {
  const detection = q.ODEStepFactory.detection('separable', p('x*y'), 'because');
  const latex = detection.toLatexDetailed();
  assert.ok(latex.startsWith('\\text{Identify as separable ODE} &: \\quad '));
  assert.ok(latex.endsWith(' \\\\\n\\text{Justification}: &\\quad \\text{because}'));
  const pending = q.ODEStepFactory.verification(p('x'), p('y'), false);
  assert.ok(pending.toLatexDetailed().startsWith('\\text{Verify Solution} &: \\quad x \\rightarrow y'));
  const integration = q.ODEStepFactory.integration(p('x'), p('x'), x, 'right');
  assert.ok(integration.toLatexDetailed().startsWith('\\text{Integrate right Side}'));
  q.ODEStepFactory.separation(p('x'), p('x'), 'x', '1');
  q.ODEStepFactory.solutionConstruction(p('y'), p('y'), 'rearranging');
  const tagged = detection.withMetadata('k', '1').withMetadata('k', '2');
  assert.ok(tagged instanceof q.ODESolutionStep);

  const steps = [detection];
  const explanation = new q.ODEExplanation(p('y'), steps, 'Separable', 'Separation');
  steps.pop();
  const text = explanation.toHumanReadable();
  assert.ok(text.startsWith(`ODE Type: Separable\nMethod: Separation\n\nSolution Steps:\n${'='.repeat(60)}\n\nStep 1: ` +
    'Identify as separable ODE\nDescription: Analyzing the equation, we identify it as a separable ordinary ' +
    'differential equation.\nJustification: because\n'));
  assert.ok(text.endsWith(`${'-'.repeat(60)}\n\nFinal Solution: y\n`));
  const bare = new q.ODEExplanation(p('y'), [], 'A', 'B');
  assert.equal(bare.toHumanReadable(), `ODE Type: A\nMethod: B\n\nSolution Steps:\n${'='.repeat(60)}\n\nFinal Solution: y\n`);
  assert.equal(bare.toLatex(), '\\begin{align*}\n\\text{ODE Type: } & A \\\\\n\\text{Method: } & B \\\\\n' +
    '\\end{align*}\n\n\\begin{align*}\n\\text{Solution: } & y \\\\\n\\end{align*}\n');
  assert.equal(explanation.cloneValue().toLatex(), explanation.toLatex());

  throwsWith(() => new q.ODEExplanation(p('y'), 'steps', 'A', 'B'), 'InvalidArg', 'Given napi value is not an array');
  throwsWith(() => new q.ODEExplanation(p('y'), [p('x')], 'A', 'B'), 'InvalidArg', recover('JsODESolutionStep'));
  throwsWith(() => explanation.stepsByPhase(p('x')), 'InvalidArg', recover('JsODEPhase'));
  throwsWith(() => new q.ODESolutionStep('s', p('x'), 't', 'd', 'j', p('x'), p('x')), 'InvalidArg', recover('JsODEPhase'));
});

test('the worked examples in catalogue order, looked up exactly', () => {
  const names = q.ODEExamples.exampleNames();
  assert.deepEqual(names, ['separable_simple', 'exponential_growth', 'linear_first_order', 'product_separable',
    'initial_value_problem']);
  const all = q.ODEExamples.allExamples();
  assert.equal(all.length, 5);
  names.forEach((name, i) => {
    assert.equal(q.ODEExamples.getExample(name).toHumanReadable(), all[i].toHumanReadable());
  });
  assert.equal(q.ODEExamples.separableSimple().toLatex(), all[0].toLatex());
  assert.equal(q.ODEExamples.exponentialGrowth().toLatex(), all[1].toLatex());
  assert.equal(q.ODEExamples.linearFirstOrder().toLatex(), all[2].toLatex());
  assert.equal(q.ODEExamples.productSeparable().toLatex(), all[3].toLatex());
  assert.equal(q.ODEExamples.initialValueProblem().toLatex(), all[4].toLatex());
  for (const miss of ['Separable_simple', 'separable', '', 'product_separable ']) {
    assert.equal(q.ODEExamples.getExample(miss), null, miss);
  }
  throwsWith(() => q.ODEExamples.getExample(5), 'StringExpected', /string/);
  assert.ok(q.ODEExamples.exponentialGrowth().toHumanReadable().includes('After: ln(abs(y))'));
});

test('classification and solving walk trees at the depth limit without recursion', () => {
  const E = q.Expression;
  let calls = p('y');
  for (let k = 0; k < 9990; k++) calls = E.function('sin', [calls]);
  assert.equal(q.ODEClassifier.classifyFirstOrder(calls, y, x).toString(), 'Separable');
  assert.equal(calls.solveOde(y, x).solutionCount(), 1);
  // x·sin(…sin(y)) + y: linear extraction and classification meet the deep
  // factor through the symbol search.
  const mixed = E.add([E.mul([p('x'), calls]), p('y')]);
  assert.equal(q.ODEClassifier.classifyFirstOrder(mixed, y, x).toString(), 'Unknown');
  assert.equal(mixed.solveOde(y, x).solutionCount(), 0);
  assert.equal(new q.SeparableODESolver().isSeparable(mixed, y, x), false);
});
