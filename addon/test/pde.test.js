'use strict';
// The PDE classes and free functions. Records are opaque, so values are
// compared with equals and through the explanations, whose texts show the
// solutions; the engine tests check the series themselves.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith } = require('./helpers');

const sym = (name) => new q.Symbol(name);
const [x, y, t, u] = ['x', 'y', 't', 'u'].map(sym);
const p = (text) => q.parse(text);
const pde = (text, ...vars) => new q.Pde(p(text), u, vars.map(sym));
const steps = (...pairs) => new q.StepByStepExplanation(pairs.map(([a, b]) => q.Step.fromStrings(a, b)));
const recover = (wrapper) => `Failed to recover \`${wrapper}\` type from napi value`;
const classification = ['PDE Classification', 'Analyzing partial differential equation structure'];
const notPde = steps(['Equation Analysis', 'This equation does not appear to be a PDE']);
const solvedSteps = (type, solution) => steps(classification, ['PDE Type Detected', `This is a ${type} PDE`],
  ['Solution Found', 'PDE solved successfully'], ['General Solution', `Solution: ${solution}`]);
const unsolvedSteps = (type) => steps(classification, ['PDE Type Detected', `This is a ${type} PDE`],
  ['Solver Status', `PDE solving: NoSolverAvailable { pde_type: ${type} }`]);
const [elliptic, parabolic, hyperbolic] = [pde('x + y', 'x', 'y'), pde('x + t', 't', 'x'), pde('x*t', 't', 'x')]
  .map((e) => q.classifyPde(e));

test('classifyPde reads variable names and the top node', () => {
  const cases = [
    ['a + b', ['x', 'y'], elliptic], ['a + b', ['x', 'y', 't'], elliptic],
    ['a*b', ['t', 'x'], hyperbolic], ['a*b', ['x', 't'], hyperbolic], ['a*b', ['time', 'space'], hyperbolic],
    ['a*b', ['x', 'y'], parabolic], ['a + b', ['t', 'x'], parabolic], ['a^2', ['t', 'x'], parabolic],
    ['a', ['t', 'x'], parabolic], ['a*b', ['t', 'y'], parabolic], ['a*b', ['X', 'T'], parabolic],
    ['a + b', ['x', 'z'], parabolic],
  ];
  for (const [equation, vars, expected] of cases) {
    assert.ok(q.classifyPde(pde(equation, ...vars)).equals(expected), `${equation} in ${vars}`);
  }
  assert.ok(!elliptic.equals(parabolic) && !parabolic.equals(hyperbolic) && !elliptic.equals(hyperbolic));
  // An equation in derivatives is classified by its second-order part.
  const derivatives = [['pdiff(u, t, 2) - pdiff(u, x, 2)', hyperbolic], ['pdiff(u, x, 2) - pdiff(u, y, 2)', hyperbolic],
    ['pdiff(u, t, 1) - pdiff(u, x, 2)', parabolic], ['pdiff(u, x, 2) + pdiff(u, t, 2)', elliptic]];
  for (const [equation, expected] of derivatives) {
    const vars = equation.includes('y') ? ['x', 'y'] : ['x', 't'];
    assert.ok(q.classifyPde(pde(equation, ...vars)).equals(expected), equation);
  }
  assert.ok(hyperbolic.cloneValue().equals(hyperbolic));
  for (const vars of [['x'], []]) {
    throwsWith(() => q.classifyPde(pde('a + b', ...vars)), 'GenericFailure',
      '"Only second-order PDEs can be classified by type"');
  }
  throwsWith(() => q.classifyPde(p('x')), 'InvalidArg', recover('JsPde'));
});

test('Pde records: order, linearity, equality and argument checks', () => {
  const second = pde('u', 'x', 't');
  assert.ok(second.order().equals(pde('u', 'x', 'y', 'z').order()));
  assert.ok(!second.order().equals(pde('u', 'x').order()));
  assert.ok(pde('u', 'x').order().equals(pde('u').order()));
  assert.ok(pde('u^2').linearity().equals(pde('v^3').linearity()));
  assert.ok(!pde('u^2').linearity().equals(pde('u*v').linearity()));
  assert.ok(pde('u + v').linearity().equals(pde('u').linearity()));
  assert.ok(!second.equals(pde('u', 't', 'x')));
  assert.ok(second.cloneValue().equals(second));
  throwsWith(() => new q.Pde(p('u'), u, 'x'), 'InvalidArg', 'Given napi value is not an array');
  throwsWith(() => new q.Pde(p('u'), u, [x, p('y')]), 'InvalidArg', recover('JsSymbol'));
  throwsWith(() => new q.Pde(u, u, []), 'InvalidArg', recover('JsExpression'));
  for (const name of ['PdeType', 'PdeOrder', 'PdeLinearity', 'PdeCoefficients', 'CharacteristicSolution',
    'CharacteristicsError', 'BoundaryCondition', 'BoundaryLocation', 'PDESolution', 'SolutionMetadata',
    'SeparatedSolution', 'LaplaceSolution', 'WaveSolution']) {
    assert.throws(() => new q[name](), name);
    for (const member of ['cloneValue', 'equals']) assert.equal(typeof q[name].prototype[member], 'function');
  }
});

test('methodOfCharacteristics always throws its error', () => {
  const cases = [[['x', 'y'], 'NotFirstOrder'], [['x', 'y', 'z'], 'InvalidVariableCount { expected: 2, got: 3 }'],
    [[], 'InvalidVariableCount { expected: 2, got: 0 }']];
  for (const [vars, message] of cases) {
    throwsWith(() => q.methodOfCharacteristics(pde('a + b', ...vars)), 'GenericFailure', message);
  }
});

test('the registry and the explaining solver', () => {
  const registry = new q.PDESolverRegistry();
  assert.equal(registry.solverCount(), 3);
  const types = registry.registeredTypes();
  assert.equal(types.length, 3);
  for (const type of [elliptic, parabolic, hyperbolic]) assert.equal(types.filter((e) => e.equals(type)).length, 1);

  const solver = new q.EducationalPDESolver();
  assert.equal(solver.canSolve(p('2*x + 1')), false);
  assert.equal(solver.canSolve(p('x + y')), false);
  assert.equal(solver.canSolve(p('pdiff(u, x, 2) + pdiff(u, y, 2)')), true);
  assert.equal(solver.canSolve(q.symbol('∂u')), true);
  const laplace = p('pdiff(u, x, 2) + pdiff(u, y, 2)');
  const [solved, explained] = solver.solveWithExplanation(laplace, u);
  assert.equal(solved.solutionCount(), 1);
  assert.ok(explained.equals(solvedSteps('Elliptic', 'C_1 * sin(x * Pi) * sinh(y * Pi)')));
  assert.ok(solver.solve(laplace, u).equals(solved));
  const [none, failed] = solver.solveWithExplanation(p('pdiff(u, x, 2) + pdiff(u, y, 2) + pdiff(u, z, 2)'), u);
  assert.equal(none.solutionCount(), 0);
  assert.ok(failed.equals(unsolvedSteps('Elliptic')));
  for (const text of ['x^2 - 4', '2*x + 1']) assert.ok(solver.solveWithExplanation(p(text), x)[1].equals(notPde));
  assert.equal(solver.solve(p('2*x + 1'), x).solutionCount(), 0);

  // The Expression member and the smart solver go through the same solver.
  const [viaMember, memberSteps] = laplace.solvePdeWithSteps(u);
  assert.ok(viaMember.equals(solved) && memberSteps.equals(explained));
  assert.ok(laplace.solve(u).equals(solved));
  throwsWith(() => solver.canSolve(u), 'InvalidArg', recover('JsExpression'));
});

test('the PDE solvers answer their model equations and nothing else', () => {
  // Each model written two ways gets one answer; the series texts of heat and
  // wave are long, so only the Laplace text is spelt out here.
  const models = [
    ['pdiff(u, t, 1) = pdiff(u, x, 2)', '2*pdiff(u, x, 2) - 2*pdiff(u, t, 1)', 'Parabolic'],
    ['pdiff(u, t, 2) = pdiff(u, x, 2)', '(pdiff(u, x, 2) - pdiff(u, t, 2))/3', 'Hyperbolic'],
    ['pdiff(u, x, 2) + pdiff(u, y, 2) = 0', '3*pdiff(u, x, 2) + 3*pdiff(u, y, 2)', 'Elliptic'],
  ];
  for (const [text, other, type] of models) {
    const [result, explanation] = p(text).solvePdeWithSteps(u);
    assert.equal(result.solutionCount(), 1, text);
    const [again, explainedAgain] = new q.EducationalPDESolver().solveWithExplanation(p(other), u);
    assert.ok(again.equals(result) && explainedAgain.equals(explanation), other);
    assert.ok(!explanation.equals(unsolvedSteps(type)), text);
  }
  assert.ok(p(models[2][0]).solvePdeWithSteps(u)[1].equals(solvedSteps('Elliptic', 'C_1 * sin(x * Pi) * sinh(y * Pi)')));
  assert.ok(!p(models[0][0]).solvePdeWithSteps(u)[0].equals(p(models[1][0]).solvePdeWithSteps(u)[0]));
  // Other coefficients, extra terms, first-order equations and expressions
  // without a derivative of u get no solution.
  const unsolved = [
    ['pdiff(u, t, 1) = 3*pdiff(u, x, 2)', unsolvedSteps('Parabolic')],
    ['pdiff(u, t, 2) = 4*pdiff(u, x, 2)', unsolvedSteps('Hyperbolic')],
    ['pdiff(u, x, 2) + 2*pdiff(u, y, 2)', unsolvedSteps('Elliptic')],
    ['pdiff(u, t, 1) = pdiff(u, x, 2) + x', unsolvedSteps('Parabolic')],
    ['pdiff(u, t, 1) + pdiff(u, x, 1)', steps(classification, ['Solver Status',
      'PDE solving: ClassificationFailed { reason: "Only second-order PDEs can be classified by type" }'])],
  ];
  for (const [text, expected] of unsolved) {
    const [result, explanation] = p(text).solvePdeWithSteps(u);
    assert.equal(result.solutionCount(), 0, text);
    assert.ok(explanation.equals(expected), text);
  }
  const names = ['x', 'y', 't', 'z'];
  const ops = ['+', '-', '*'];
  let seed = 7;
  const pick = (list) => list[(seed = (seed * 1103515245 + 12345) % 2147483648) % list.length];
  for (let trial = 0; trial < 40; ++trial) {
    const text = `${pick(names)} ${pick(ops)} ${pick(names)} ${pick(ops)} ${pick(['2', 'sin(x)', 't^2', 'y'])}`;
    const [result, explanation] = p(text).solvePdeWithSteps(u);
    assert.equal(result.solutionCount(), 0, text);
    assert.ok(explanation.equals(notPde), text);
  }
});

test('separation solvers: fixed answers and term counts', () => {
  const classes = [[q.HeatEquationSolver, parabolic, 'Heat Equation Solver',
    'Solves heat equation du/dt = alpha * nabla^2(u) using separation of variables and Fourier series'],
  [q.WaveEquationSolver, hyperbolic, 'Wave Equation Solver',
    'Solves wave equation ∂²u/∂t² = c²∇²u using separation of variables and Fourier series'],
  [q.LaplaceEquationSolver, elliptic, 'Laplace Equation Solver', 'Solves Laplace equation ∇²u = 0 on rectangular domains']];
  for (const [Solver, type, name, description] of classes) {
    for (const solver of [new Solver(), new Solver(7), Solver.withMaxTerms(3), Solver.withMaxTerms(0),
      Solver.withMaxTerms(-1)]) {
      assert.ok(solver instanceof Solver);
      assert.equal(solver.name(), name);
      assert.equal(solver.description(), description);
      assert.equal(solver.priority(), 100);
      for (const other of [elliptic, parabolic, hyperbolic]) assert.equal(solver.canSolve(other), other.equals(type));
    }
    throwsWith(() => Solver.withMaxTerms('5'), 'NumberExpected', /./);
    throwsWith(() => new Solver().canSolve(new Solver()), 'InvalidArg', recover('JsPdeType'));
  }
});

test('PDESolution records are stored as given', () => {
  const [e, a, b] = [p('e'), p('a'), p('b')];
  const general = q.PDESolution.general(e);
  assert.ok(general.equals(q.PDESolution.general(p('e'))));
  assert.ok(!general.equals(q.PDESolution.heat(e, a, [], [])));
  assert.ok(!q.PDESolution.heat(e, a, [a], [b]).equals(q.PDESolution.wave(e, a, [a], [b])));
  assert.ok(!q.PDESolution.heat(e, a, [a], [b]).equals(q.PDESolution.heat(e, a, [a, b], [b])));
  assert.ok(!q.PDESolution.laplace(e, [a], [b]).equals(q.PDESolution.laplace(e, [b], [a])));
  assert.ok(general.cloneValue().equals(general));
  throwsWith(() => q.PDESolution.heat(e, a, 1, []), 'InvalidArg', 'Given napi value is not an array');
  throwsWith(() => q.PDESolution.heat(e, a, ['a'], []), 'InvalidArg', recover('JsExpression'));
  throwsWith(() => general.equals(new q.EducationalPDESolver().solve(e, u)), 'InvalidArg', recover('JsPDESolution'));
});

test('BoundaryCondition records', () => {
  const [zero, five] = [p('0'), p('5')];
  const at = q.BoundaryCondition.dirichletAt(x, zero, five);
  assert.ok(at.equals(q.BoundaryCondition.dirichletAt(x, zero, five)));
  assert.ok(!at.equals(q.BoundaryCondition.neumannAt(x, zero, five)));
  assert.ok(!at.equals(q.BoundaryCondition.dirichletAt(x, five, zero)));
  assert.ok(!at.equals(q.BoundaryCondition.dirichletAt(q.Symbol.matrix('x'), zero, five)));
  const [a, b, c] = [p('a'), p('b'), p('c')];
  assert.ok(!q.BoundaryCondition.robinAt(x, zero, a, b, c).equals(q.BoundaryCondition.robinAt(x, zero, b, a, c)));
  assert.ok(at.cloneValue().equals(at));
  for (const location of [1, five, at]) {
    throwsWith(() => q.BoundaryCondition.dirichlet(five, location), 'InvalidArg', recover('JsBoundaryLocation'));
  }
  throwsWith(() => q.BoundaryCondition.robin(a, b, c, at), 'InvalidArg', recover('JsBoundaryLocation'));
  throwsWith(() => q.BoundaryCondition.dirichletAt(five, zero, five), 'InvalidArg', recover('JsSymbol'));
  throwsWith(() => at.equals(five), 'InvalidArg', recover('JsBoundaryCondition'));
});

test('getPdeMessage has no key a script can make', () => {
  assert.equal(typeof q.getPdeMessage, 'function');
  throwsWith(() => q.getPdeMessage(0), 'InvalidArg', recover('JsPdeMessageKey'));
});

test('solveSturmLiouville: eigenpairs, refusals in order, and the count bounds', () => {
  const [zero, one, three, L] = [p('0'), p('1'), p('3'), p('L')];
  const dirichlet = (at) => q.BoundaryCondition.dirichletAt(x, at, zero);
  const neumann = (at) => q.BoundaryCondition.neumannAt(x, at, zero);
  const solved = q.solveSturmLiouville(dirichlet(zero), dirichlet(L), 3);
  assert.ok(solved instanceof q.EigenvalueSolution);
  assert.ok(solved.equals(q.solveSturmLiouville(dirichlet(zero), dirichlet(L), 3)));
  assert.ok(!solved.equals(q.solveSturmLiouville(dirichlet(zero), neumann(L), 3)));
  assert.ok(!solved.equals(q.solveSturmLiouville(dirichlet(zero), dirichlet(L), 0)));
  assert.ok(q.solveSturmLiouville(neumann(zero), neumann(one), 0).equals(q.solveSturmLiouville(neumann(zero), neumann(one), 1)));
  assert.ok(!q.solveSturmLiouville(dirichlet(one), dirichlet(three), 2).equals(q.solveSturmLiouville(dirichlet(zero), dirichlet(p('2')), 2)));
  const robin = q.BoundaryCondition.robinAt(x, one, one, one, zero);
  const cases = [
    [dirichlet(zero), q.BoundaryCondition.dirichletAt(y, one, zero), 'Boundary conditions have different variables: x and y'],
    [dirichlet(zero), q.BoundaryCondition.dirichletAt(q.Symbol.matrix('x'), one, zero),
      'Boundary conditions have different variables: x and x'],
    [dirichlet(zero), robin, 'Robin boundary conditions not yet implemented'],
    [robin, robin, 'Robin boundary conditions not yet implemented'],
    [dirichlet(L), neumann(L), 'Boundary positions coincide: the interval has length zero'],
  ];
  for (const [first, second, message] of cases) {
    throwsWith(() => q.solveSturmLiouville(first, second, 2), 'GenericFailure', `"${message}"`);
  }
  for (const n of [-1, 10001]) throwsWith(() => q.solveSturmLiouville(dirichlet(zero), dirichlet(L), n), 'InvalidArg', /./);
  assert.equal(q.solveSturmLiouville(dirichlet(zero), dirichlet(L), 10000) instanceof q.EigenvalueSolution, true);
  throwsWith(() => q.solveSturmLiouville(dirichlet(zero), zero, 1), 'InvalidArg', recover('JsBoundaryCondition'));
});
