'use strict';
// Gröbner bases from scripts, the polynomial texts about gcd methods, and
// the polynomial and root-finding record classes.
const test = require('node:test');
const assert = require('node:assert/strict');
const { q, throwsWith } = require('./helpers');

const p = q.parse;
const same = (a, b) => assert.ok(a.equals(b), `${a.format()} != ${b.format()}`);

test('groebnerBasis computes, leaves nothing out silently and checks its arguments in order', () => {
  const basis = q.groebnerBasis([p('x^2 + y^2 - 1'), p('x - y')], ['x', 'y'], 'lex');
  assert.deepEqual(basis.map((e) => e.format()), ['x - y', '2 \\cdot y^2 + -1']);
  const [zero] = q.groebnerBasis([], ['x'], 'lex');
  same(zero, q.Expression.integer(0));
  same(q.groebnerBasis([p('0')], ['x'], 'grevlex')[0], q.Expression.integer(0));
  same(q.groebnerBasis([p('x - 1'), p('x + 1')], ['x'], 'grlex')[0], q.Expression.rational(-2, 1));

  throwsWith(() => q.groebnerBasis([p('sin(x)')], ['x'], 'lex'), 'GenericFailure', /^NotPolynomial \{ expression: Function/);
  throwsWith(() => q.groebnerBasis([p('x*z')], ['x'], 'lex'), 'GenericFailure', /^NotPolynomial/);
  const BAD_ORDER = "Invalid monomial order: Lex. Use 'lex', 'grlex', or 'grevlex'";
  throwsWith(() => q.groebnerBasis([p('x')], ['x'], 'Lex'), 'InvalidArg', BAD_ORDER);
  throwsWith(() => q.groebnerBasis([p('x')], ['x'], 'lex '), 'InvalidArg', /^Invalid monomial order: lex \./);
  throwsWith(() => q.groebnerBasis(5, ['x'], 'Lex'), 'InvalidArg', 'Given napi value is not an array');
  assert.throws(() => q.groebnerBasis([p('x')], ['x', 5], 'Lex'), (err) => err.code !== 'InvalidArg' || !/monomial/.test(err.message));
  assert.equal(q.groebnerBasis([p('x')], ['x'], 'lex', 'ignored').length, 1);
});

test('the pair limit is an error, not a basis', () => {
  const gens = [];
  for (let i = 0; i <= 141; i++) gens.push(p(`x^${i + 1}*y^${142 - i}`));
  throwsWith(() => q.groebnerBasis(gens, ['x', 'y'], 'lex'), 'GenericFailure',
    'MaxIterationsReached { max_iterations: 10000 }');
});

test('cyclic-5 answers with its reduced basis, katsura-4 and katsura-5 with the step-by-step ones', () => {
  // The benchmarks' systems, parsed by the addon under test.
  const systems = require('../../bench/js/standard_systems');
  const cyclic = (n) => systems.cyclic(n, q);
  const katsura = (n) => systems.katsura(n, q);
  const c5 = cyclic(5);
  const reduced = q.groebnerBasis(c5.polynomials, c5.variables, 'grevlex');
  assert.equal(reduced.length, 20);
  // Monic: x0 + x1 + x2 + x3 + x4 comes back unchanged.
  same(reduced[reduced.length - 1], q.groebnerBasis([c5.polynomials[0]], c5.variables, 'grevlex')[0]);
  const k4 = katsura(4);
  assert.equal(q.groebnerBasis(k4.polynomials, k4.variables, 'grevlex').length, 13);
  const k5 = katsura(5);
  assert.equal(q.groebnerBasis(k5.polynomials, k5.variables, 'grevlex').length, 22);
});

test('the fixed texts, the rationale and the iteration report', () => {
  const bytes = {
    algorithmOverview: 541, explainAlgorithmSelection: 1267, explainContentExtraction: 285,
    explainCrtReconstruction: 410, explainMultivariateEvaluation: 372, explainSparseOptimization: 378,
    explainTrialDivision: 364,
  };
  for (const [name, length] of Object.entries(bytes)) {
    const text = q[name](1, 2, 3);
    assert.equal(Buffer.byteLength(text), length, name);
    assert.ok(!text.endsWith('\n'), name);
  }
  assert.ok(q.algorithmOverview().startsWith("Zippel's Modular GCD Algorithm:\n\nINPUT: f(x), g(x) ∈ Z[x]"));
  assert.ok(q.algorithmOverview().endsWith('OUTPUT: gcd(c_f, c_g) · h'));

  const cases = [
    [[true, 5, false, false], 'Classical Euclidean Algorithm', 'small, dense polynomial is efficient with classical approach'],
    [[true, 10, false, false], 'Zippel Modular GCD', 'high degree makes modular approach more efficient'],
    [[true, 20, true, true], 'Zippel Modular GCD', 'sparse polynomial benefits from modular approach (skips zero terms)'],
    [[true, 3, false, true], 'Zippel Modular GCD', 'large coefficients would cause explosion in classical Euclidean'],
    [[false, 0, true, false], 'Zippel Multivariate (evaluation-interpolation)', 'multivariate polynomial requires evaluation-interpolation approach'],
  ];
  for (const [args, selected, decision] of cases) {
    const text = q.explainSelectionRationale(...args);
    assert.ok(text.startsWith(`Algorithm Selection:\n\nSelected: ${selected}\n\nRationale:\n- Univariate: ${args[0] ? 'yes' : 'no'}`), text);
    assert.ok(text.endsWith(`\n\nDecision: ${decision}`), text);
  }
  const negative = q.explainSelectionRationale(true, -3, false, false);
  assert.match(negative, /\n- Max degree: -3\n/);
  assert.match(negative, /Selected: Classical Euclidean Algorithm/);

  assert.equal(q.explainIterationStep(2, 7, 3, true),
    'Iteration 2:\n- Prime p = 7\n- Computed gcd(f mod p, g mod p) in Z_p[x]\n- GCD degree mod p: 3\n' +
    '- CRT reconstruction: combining with previous primes\n- Coefficients CONVERGED - ready for trial division');
  assert.ok(q.explainIterationStep(-1, 7, 3, false).startsWith('Iteration 18446744073709551615:\n'));
  assert.ok(q.explainIterationStep(1, 7, 2, false).endsWith('not yet stabilized - need more primes'));
  throwsWith(() => q.explainIterationStep('1', 7, 2, false), 'NumberExpected', /.*/);
});

test('record classes: no constructor where none is given, settings stored as read', () => {
  for (const cls of ['GroebnerBasis', 'SymbolicExpander', 'HeuristicGCDFailed', 'FiniteFieldError', 'LinearTerm',
    'QuadraticTerm', 'RootType']) {
    assert.throws(() => new q[cls](), { message: 'Class contains no `constructor`, can not new it!' });
  }
  for (const [cls, members] of [['GroebnerBasis', ['compute', 'contains', 'getVariables', 'reduce', 'cloneValue']],
    ['FiniteFieldError', ['cloneValue', 'equals']], ['RootType', ['cloneValue', 'equals']],
    ['LinearTerm', ['cloneValue']], ['RootFindingConfig', ['cloneValue']]]) {
    for (const m of members) assert.equal(typeof q[cls].prototype[m], 'function', `${cls}.${m}`);
  }
  assert.ok(new q.RootFindingConfig(1, 2).cloneValue() instanceof q.RootFindingConfig);
  assert.ok(new q.BisectionMethod(1, 0) instanceof q.BisectionMethod);
  assert.ok(new q.SecantMethod(-Infinity, NaN) instanceof q.SecantMethod);
  assert.ok(new q.NewtonRaphson(0.5) instanceof q.NewtonRaphson);
  assert.throws(() => new q.NewtonRaphson(), (err) => err.code === 'NumberExpected');
  assert.throws(() => new q.BisectionMethod(1), (err) => err.code === 'NumberExpected');
});

test('polynomial explanations: results are explanations, arguments converted in order', () => {
  const x = new q.Symbol('x');
  const results = [
    q.explainPolyGcdImpl(p('x^2 - 1'), p('x - 1')), p('12').explainPolyGcd(p('18')),
    q.explainPolyDivisionImpl(p('x^2 - 1'), p('x - 1'), x), p('x^2').explainPolyDivision(p('0'), x),
    q.explainPolyFactorizationImpl(p('6*x + 12'), x), p('sin(x)').explainPolyFactorization(x),
  ];
  for (const e of results) {
    assert.ok(e instanceof q.StepByStepExplanation);
    assert.ok(e.equals(e.cloneValue()));
  }
  assert.ok(!results[0].equals(results[1]));
  throwsWith(() => q.explainPolyGcdImpl(5, p('x')), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
  throwsWith(() => p('x').explainPolyDivision(p('x'), 5), 'InvalidArg', 'Failed to recover `JsSymbol` type from napi value');
  throwsWith(() => p('x').explainPolyDivision('x', 5), 'InvalidArg', 'Failed to recover `JsExpression` type from napi value');
});

test('PolynomialArithmetic: static sum, product, evaluation and composition', () => {
  const x = new q.Symbol('x');
  const PA = q.PolynomialArithmetic;
  assert.throws(() => new PA(), { message: 'Class contains no `constructor`, can not new it!' });
  same(PA.evaluatePolynomial(p('x^2 + 2*x + 1'), x, p('3')), p('16'));
  same(PA.addPolynomials(p('x'), p('-x')), p('0'));
  same(PA.multiplyPolynomials(p('x'), p('x')), p('x^2'));
  same(PA.composePolynomials(p('x^2'), p('x + 1'), x), p('(x + 1)^2'));
  // The substitution enters function arguments.
  same(PA.evaluatePolynomial(p('x + sin(x)'), x, p('0')), p('0'));
  throwsWith(() => PA.evaluatePolynomial(p('x'), 'x', p('1')), 'InvalidArg', 'Failed to recover `JsSymbol` type from napi value');
});
