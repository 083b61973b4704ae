'use strict';
// The solver classes and the solving methods of Expression. Results are
// opaque objects, so values are checked by comparing results of different
// solvers and by counts; the engine tests check the roots themselves.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, E, int, throwsWith } = require('./helpers');

const x = new q.Symbol('x');
const p = (text) => q.parse(text);
const NOT_SYMBOL = 'Failed to recover `JsSymbol` type from napi value';
const NOT_EXPRESSION = 'Failed to recover `JsExpression` type from napi value';
const steps = (...pairs) => new q.StepByStepExplanation(pairs.map(([t, d]) => q.Step.fromStrings(t, d)));

test('every solver answers through SolverResult with counts and equality', () => {
  const quadratic = new q.QuadraticSolver();
  assert.equal(quadratic.solve(p('x^2 - 4'), x).solutionCount(), 2);
  assert.equal(quadratic.solve(p('x^2 - 2x + 1'), x).solutionCount(), 1);
  assert.equal(quadratic.solve(p('5'), x).solutionCount(), 0);
  assert.equal(quadratic.solve(p('0'), x).solutionCount(), null);
  assert.ok(quadratic.solve(p('x^2 + 1'), x).isValidSolution());
  // 2x − 4 has the root 2 whichever solver finds it.
  const two = p('2x - 4').solveLinear(x);
  assert.ok(two.equals(quadratic.solve(p('2x - 4'), x)));
  assert.ok(two.equals(p('x^2 - 4x + 4').solveQuadratic(x)));
  assert.ok(!two.equals(p('x - 3').solveLinear(x)));
  assert.ok(two.equals(two.cloneValue()));
  assert.ok(!p('5').solveLinear(x).equals(p('0').solveLinear(x)));
  throwsWith(() => two.equals(p('x')), 'InvalidArg', 'Failed to recover `JsSolverResult` type from napi value');
  assert.throws(() => new q.SolverResult(), /constructor/);
});

test('linear and system solvers agree, whatever the object', () => {
  const equations = ['2x - 4', '3x - 1', 'x + y - 3', '5', 'x - x', 'y - 3', 'x^2 - 4', 'x^2 + x'];
  const solvers = [new q.LinearSolver(), q.LinearSolver.newFast(), q.LinearSolver.newFast().cloneValue()];
  for (const text of equations) {
    const expected = new q.SystemSolver().solve(p(text), x);
    for (const s of solvers) assert.ok(s.solve(p(text), x).equals(expected), text);
  }
  assert.ok(p('2x = 4').solveLinear(x).equals(p('2x - 4').solveLinear(x)));
  assert.equal(p('x < 4').solveLinear(x).solutionCount(), 0);
  const linear = new q.LinearSolver();
  assert.deepEqual([p('x^2 - 4'), int(5), p('x'), p('2x')].map((e) => linear.canSolve(e)), [true, true, true, false]);
  assert.equal(new q.SystemSolver().canSolve(p('2x')), true);
  const [result, explanation] = linear.solveWithExplanation(int(0), x);
  assert.equal(result.solutionCount(), null);
  assert.ok(explanation.equals(steps(['Special Case', '0x + 0 = 0 is always true'],
    ['Result', 'Infinite solutions - any value of x works'])));
  assert.ok(new q.SystemSolver().solveWithExplanation(int(0), x)[1].equals(explanation));
});

test('matrix-equation solver divides by invertible coefficients only', () => {
  const solver = new q.MatrixEquationSolver();
  assert.equal(solver.canSolve(E.identityMatrix(2)), true);
  assert.equal(solver.canSolve(p('x + 1')), false);
  assert.ok(solver.solveLeftDivision(E.diagonalMatrix([int(2), int(1)]), p('y')) instanceof E);
  assert.ok(q.MatrixEquationSolver.newFast().cloneValue().solveRightDivision(E.identityMatrix(2), p('y')) instanceof E);
  for (const [a, message] of [
    [int(0), 'InvalidEquation("Cannot invert zero matrix")'],
    [E.zeroMatrix(2, 2), 'InvalidEquation("Cannot invert zero matrix")'],
    [E.diagonalMatrix([int(1), int(0)]), 'InvalidEquation("Cannot invert singular matrix")'],
  ]) {
    throwsWith(() => solver.solveLeftDivision(a, p('y')), 'GenericFailure', message);
    throwsWith(() => solver.solveRightDivision(a, p('y')), 'GenericFailure', message);
  }
  const [result, explanation] = solver.solveWithExplanation(p('x + 1'), x);
  assert.equal(result.solutionCount(), 0);
  assert.ok(explanation.equals(steps(['Given Equation', 'Solve Integer(1) + x = 0 for x'],
    ['Analysis', 'All symbols are commutative - use standard linear solver instead'])));
});

test('smart solver classifies, explains and hands on', () => {
  const smart = new q.SmartEquationSolver();
  const [result, explanation] = smart.solveWithEquation(p('x^2 - 4'), x);
  assert.ok(result.equals(new q.QuadraticSolver().solve(p('x^2 - 4'), x)));
  const quadraticSteps = new q.QuadraticSolver().solveWithExplanation(p('x^2 - 4'), x)[1];
  assert.ok(!explanation.equals(quadraticSteps));
  const [none, empty] = smart.solve(int(5));
  assert.equal(none.solutionCount(), 0);
  assert.ok(empty.equals(steps()));
  assert.ok(smart.solve(p('x^2 - 4'))[0].equals(result));
  const [transcendental, status] = smart.solveWithEquation(p('sin(x) - 1'), x);
  assert.equal(transcendental.solutionCount(), 0);
  assert.ok(status.equals(steps(
    ['Equation Analysis', 'Detected transcendental equation (contains trig/exp/log functions)'],
    ['Solver Selection', 'No specialized solver available for this equation type'],
    ['Status', 'This equation type is not yet fully implemented'])));
  throwsWith(() => smart.solveWithEquation(p('y'), 'x'), 'InvalidArg', NOT_SYMBOL);
  throwsWith(() => smart.solveWithEquation(x, x), 'InvalidArg', NOT_EXPRESSION);
});

test('a product solved factor by factor names no type whose solver it does not use', () => {
  const smart = new q.SmartEquationSolver();
  const factored = steps(
    ['Equation Analysis', 'Detected factored equation (a product or quotient of factors in the variable)'],
    ['Solver Selection', 'Solving each factor of the product on its own (a product is zero where one of its factors is)']);
  for (const text of ['(x - 1)*(x - 2)/(x - 3)', '(x - 1)^3*(x - 2)^3', 'sin(x)*(x - 1)*(x - 2)']) {
    assert.ok(smart.solveWithEquation(p(text), x)[1].equals(factored), text);
  }
  const [, quadratic] = smart.solveWithEquation(p('(x - 1)*(x - 2)'), x);
  assert.ok(!quadratic.equals(factored));
});

test('analyzer returns comparable equation types', () => {
  const type = (text, v = x) => q.EquationAnalyzer.analyze(p(text), v);
  assert.ok(type('x^2 - 4').equals(type('x^2 + 3x')));
  assert.ok(!type('x^2 - 4').equals(type('2x + 3')));
  assert.ok(type('a*x + b').equals(type('x + y - 3')));
  assert.ok(type('sin(x) + x').equals(type('x^5 - 1')));
  assert.ok(type('x - 1', new q.Symbol('y')).equals(type('5')));
  assert.ok(type('5').cloneValue().equals(type('5')));
  assert.throws(() => new q.EquationAnalyzer(), /constructor/);
  assert.ok(new q.SolverConfig().equals(new q.SolverConfig().cloneValue()));
});

test('the linear and quadratic solvers leave equations of a degree past 1,000 as written at once', () => {
  const powers = (n) => Array.from({ length: n }, (_, i) => `x^${i + 1}`).join(' + ');
  const product = Array.from({ length: 10000 }, (_, i) => `(x + ${i + 1})`).join('*');
  for (const e of [p(powers(10000)), p(product)]) {
    assert.equal(e.solveLinear(x).solutionCount(), 0);
    assert.equal(e.solveQuadratic(x).solutionCount(), 0);
    assert.ok(e.solveLinearWithSteps(x)[1].equals(steps(['Not Linear', 'The equation is not linear in x'])));
    assert.ok(e.solveQuadraticWithSteps(x)[1].equals(steps(['Not Quadratic', 'The equation is not quadratic in x'])));
  }
  // Terms that cancel down to the solver's degree are still found.
  assert.ok(p('(x + 1)^2 - x^2').solveLinear(x).equals(p('2*x + 1').solveLinear(x)));
  assert.ok(p(`(${powers(999)} + x^2 - 1)*2 - 2*(${powers(999)})`).solveQuadratic(x)
    .equals(p('x^2 - 1').solveQuadratic(x)));
});

test('an equation written two ways has the same roots, and none is denied', () => {
  // A product is zero where a factor is.
  assert.ok(p('(x-1)*(x-2)').solve(x).equals(p('x^2 - 3*x + 2').solve(x)));
  assert.equal(p('x*(1 - x)').solve(x).solutionCount(), 2);
  // Nested coefficients: 2·a·x is held as 2·(a·x).
  assert.equal(p('2*a*x + b').solveLinear(x).solutionCount(), 1);
  assert.equal(p('x^2 + 2*y*x + 1').solveQuadratic(x).solutionCount(), 2);
  assert.ok(p('x^2 - 2*a*x + a^2').solve(x).equals(p('x - a').solve(x)));
  // A symbolic root is a canonical quotient: x·y + y = 0 at x = −1.
  assert.ok(p('x*y + y').solve(x).equals(p('x + 1').solve(x)));
  // What a solver cannot reach is not denied: no NoSolution as for 5 = 0.
  const noSolution = p('5').solveLinear(x);
  for (const r of [p('x^2 - 4').solveLinear(x), p('x^3 - x').solveQuadratic(x), p('sin(x) - 1').solve(x),
    p('x^5 - x - 1').solvePolynomial(x)]) {
    assert.equal(r.solutionCount(), 0);
    assert.ok(!r.equals(noSolution));
  }
  // Number matrices are inverted and multiplied out.
  const solved = new q.MatrixEquationSolver().solveLeftDivision(E.diagonalMatrix([int(2), int(4)]),
    E.diagonalMatrix([int(6), int(2)]));
  assert.ok(solved.equals(E.diagonalMatrix([int(3), p('1/2')])));
});

test('roots of different factors are kept apart however close their values', () => {
  for (const [text, count] of [['(93222358*x - 131836323)*(x^2 - 2)', 3], ['(x^2 - 2)*(x^2 - 2 - 10^(-30))', 4],
    ['(x^3 - 2)*(x - 1259921049894873/10^15)', 4], ['(93222358*x - 131836323)*(x^2 - 2)*(x - 7)^3', 4]]) {
    assert.equal(p(text).solve(x).solutionCount(), count, text);
  }
});

test('a root at a zero of a denominator is none, whether found exactly or as a float', () => {
  const smart = new q.SmartEquationSolver();
  const noSolution = p('5').solveLinear(x);
  // 0.5 and 2.0 are the rationals 1/2 and 2, so their poles are found
  // exactly; where none is left the answer is NoSolution, as for 1/2.
  for (const [text, count] of [['(x-0.5)/(2*x-1)', 0], ['(x-1/2)/(2*x-1)', 0], ['(x-3)*(x-0.5)/(2*x-1)', 1],
    ['(x^2 - 0.25)/(2*x - 1)', 1], ['(x^2 - 0.25)*(x - 3)/(2.0*x - 1.0)', 2], ['(x - 2.0)/((x - 2)*(x + 1))', 0]]) {
    const e = p(text);
    for (const result of [e.solve(x), e.solveWithSteps(x)[0], smart.solveWithEquation(e, x)[0], smart.solve(e)[0],
      smart.solveWithEquation(E.equation(e, int(0)), x)[0], E.equation(e, int(0)).solve(x)]) {
      assert.equal(result.solutionCount(), count, text);
      if (count === 0) assert.ok(result.equals(noSolution), text);
    }
  }
  assert.ok(p('(x-3)*(x-0.5)/(2*x-1)').solve(x).equals(p('x - 3').solve(x)));
});

test('Expression solving methods', () => {
  const e = p('x^2 - 4');
  assert.ok(e.solve(x).equals(e.solveWithSteps(x)[0]));
  assert.ok(e.solveWithSteps(x)[1].equals(e.solveWithStepsWithVar(x)[1]));
  // Degree 2 goes to the quadratic solver; a cubic gets every root.
  assert.ok(e.solvePolynomial(x).equals(e.solveQuadratic(x)));
  assert.equal(p('x^3 - 8').solvePolynomial(x).solutionCount(), 3);
  assert.equal(p('x^3 - 15*x - 4').solvePolynomial(x).solutionCount(), 3);
  assert.equal(p('x^3 - 8*x^2 + x - 8').solvePolynomial(x).solutionCount(), 3);
  assert.ok(p('x^3 - 8').solvePolynomialWithSteps(x)[0].equals(p('x^3 - 8').solvePolynomial(x)));
  assert.ok(e.solveQuadraticWithSteps(x)[0].equals(e.solveQuadratic(x)));
  assert.ok(p('2x + 3').solveLinearWithSteps(x)[0].equals(p('2x + 3').solveLinear(x)));
  assert.equal(e.solveMatrixEquation(x).solutionCount(), 0);
  assert.equal(e.solveMatrixEquationWithSteps(x)[1].cloneValue().equals(e.solveMatrixEquationWithSteps(x)[1]), true);
  assert.ok(e.explainSolvingSteps(x).equals(steps(['Equation', 'Given: Integer(-4) + x^Integer(2) = 0'],
    ['Variable', 'Solve for: x'], ['Method', 'Applying appropriate solving algorithm'])));
  assert.equal(p('x^2').solverToLatex(), 'x^{2}');
  assert.equal(p('sin(x)').solverToLatex(), '\\sin(x)');
  for (const method of ['solve', 'solveLinear', 'solveQuadratic', 'solvePolynomial', 'solveMatrixEquation',
    'solveWithSteps', 'solveOdeWithSteps', 'solvePdeWithSteps', 'explainSolvingSteps']) {
    throwsWith(() => e[method]('x'), 'InvalidArg', NOT_SYMBOL);
  }
});

test('ordinary differential equations go to the solver registry and the educational solver', () => {
  const ode = p('x + 1');
  throwsWith(() => ode.solveOde(x), 'InvalidArg', NOT_SYMBOL);
  // dy/dx = x + 1 holds no y: separable, one implicit solution.
  assert.equal(ode.solveOde(new q.Symbol('y'), x).solutionCount(), 1);
  assert.equal(p('sin(x + y)').solveOde(new q.Symbol('y'), x).solutionCount(), 0);
  const [none, explanation] = ode.solveOdeWithSteps(x);
  assert.equal(none.solutionCount(), 0);
  assert.ok(explanation.equals(steps(['ODE Classification', 'Analyzing differential equation structure...'],
    ['Status', 'ODE solving integration in progress (Wave 1-INT)'])));
  // A single name is no PDE: the explaining PDE solver says so instead of failing.
  assert.equal(ode.solvePdeWithSteps(x)[0].solutionCount(), 0);
  const prime = q.symbol("y'");
  assert.equal(prime.solve(x).solutionCount(), 0);
  assert.equal(new q.SmartEquationSolver().solveWithEquation(prime, x)[0].solutionCount(), 0);
});
