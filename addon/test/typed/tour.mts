// The tour's road and a member of each subsystem, written against the
// package's declarations: compiled with `tsc --strict` and run by
// declarations.test.js, so the types must both compile and tell the truth.
import q, {
  Expression, Symbol, Matrix, MathSerializer, ODEClassifier, Pde, PerformanceConfig, Step, StepByStepExplanation,
  UniversalFunctionRegistry, WolframContext, SimpleContext, classifyPde, computeExprHash, getGlobalConfig,
  groebnerBasis, isQuorvaneError, parse, polynomialGcd, symbols,
} from 'quorvane';
import type { QuorvaneError, QuorvaneErrorCode, SolverResult } from 'quorvane';

// The program needs no Node.js types: its checks are its own.
function check(condition: boolean, what: string): asserts condition {
  if (!condition) throw new Error(`failed: ${what}`);
}
const same = (a: unknown, b: unknown, what: string) => check(JSON.stringify(a) === JSON.stringify(b), what);
const int = (n: number): Expression => Expression.integer(n);
const x = new Symbol('x');

// Parsing, simplifying and the three output languages.
const poly: Expression = parse('x^2 + 2*x + 1').simplify();
same(poly.format(), '1 + x^2 + 2 \\cdot x', 'LaTeX');
check(typeof poly.toWolframWithDepth(new WolframContext(), 0) === 'string', 'Wolfram Language');
check(typeof poly.toSimpleWithDepth(new SimpleContext(), 0) === 'string', 'plain text');
check(MathSerializer.parse(MathSerializer.stringifyCompact(poly)).equals(poly), 'JSON read back');

// The default export is the same module as the named exports.
check(q.parse === parse && q.Expression === Expression, 'one module');
check(q.factorial(int(5)).equals(int(120)), 'factorial');
same(q.ln(q.symbol('x')).format(), '\\ln(x)', 'ln stays a call');
same(parse('2x(y+1)').format(), '2 \\cdot x \\cdot \\left(1 + y\\right)', 'implicit multiplication');

// Symbols, their commutativity and the expressions built from them.
check(x.commutativity().canSort(), 'scalars commute');
check(!Symbol.matrix('A').commutativity().canSort(), 'matrices do not');
const e = Expression.add([q.sin('x'), Expression.mul([q.symbol('x'), q.symbol('y')])]);
const names: string[] = e.findVariables().map((s: Symbol) => s.name());
same([...names].sort(), ['x', 'y'], 'variables');
same(e.countVariableOccurrences(x), 2, 'occurrences');
same(symbols('a0:3').map((s) => s.asSymbol()?.name()), ['a0', 'a1', 'a2'], 'symbol ranges');

// Numbers keep their kind; results that may be absent are nullable.
check(!int(2).equals(Expression.float(2)), 'integer and float differ');
check(Expression.rational(6, 4).equals(Expression.rational(3, 2)), 'rationals reduce');
const parts: [Expression, Expression] | null = Expression.pow(q.symbol('x'), int(2)).asPow();
check(parts !== null && parts[0].equals(q.symbol('x')) && parts[1].equals(int(2)), 'base and exponent');
check(int(3).asPow() === null, 'no power');
const d = Expression.diagonalMatrix([int(1), int(1)]);
check(d.isIdentityMatrix(), 'identity');
same(d.matrixDimensions(), [2, 2], 'dimensions');

// Calculus.
check(parse('x^3').derivative(x).equals(parse('3*x^2')), 'derivative');
check(parse('2*x').integrate(x, 0).equals(parse('x^2')), 'antiderivative');
check(parse('sin(x)/x').limit(x, int(0)).equals(int(1)), 'limit');
check(parse('exp(x)').taylorSeries(x, int(0), 2).equals(parse('1 + x + x^2/2')), 'Taylor series');

// Solving, with results that are records.
const roots: SolverResult = parse('x^2 - 5*x + 6').solve(x);
same(roots.solutionCount(), 2, 'two roots');
check(roots.equals(parse('x^2 - 5*x + 6').solveQuadratic(x)), 'the quadratic solver agrees');
const u = new Symbol('u');
const [heat, steps] = parse('pdiff(u, t, 1) = pdiff(u, x, 2)').solvePdeWithSteps(u);
same(heat.solutionCount(), 1, 'heat equation');
check(steps instanceof StepByStepExplanation, 'its steps');
check(classifyPde(new Pde(parse('pdiff(u, t, 1) - pdiff(u, x, 2)'), u, [x, new Symbol('t')])) !== null, 'PDE class');

// Matrices.
const m = Matrix.symmetric(2, [int(2), int(1), int(2)]);
same(m.determinant().format(), '3', 'determinant');
same(m.trace().format(), '4', 'trace');
same(m.eigenvalues().map((v) => v.format()).sort(), ['1', '3'], 'eigenvalues');

// Polynomials and Gröbner bases.
check(polynomialGcd(parse('x^2 - 1'), parse('x^2 + 2*x + 1')).equals(parse('x + 1')), 'gcd');
same(groebnerBasis([parse('x - y'), parse('y - 1')], ['x', 'y'], 'lex').length, 2, 'Gröbner basis');

// Differential equations and explanations.
const y = new Symbol('y');
check(ODEClassifier.classifyFirstOrder(parse('x*y'), y, x).equals(ODEClassifier.classifyFirstOrder(parse('x^2*y'), y, x)),
  'ODE kinds');
const step = Step.fromStrings('Title', 'Text');
check(new StepByStepExplanation([step]).equals(new StepByStepExplanation([step.cloneValue()])), 'explanations');
check(parse('x + x').explainSimplification() instanceof StepByStepExplanation, 'explained simplification');

// What the engine knows about functions, and its performance settings.
const registry = new UniversalFunctionRegistry();
check(registry.hasIntelligence('sin') && registry.getProperties('sin')?.hasDerivative() === true, 'sin is known');
check(registry.getProperties('nosuch') === null, 'an unknown function has no properties');
check(getGlobalConfig() instanceof PerformanceConfig, 'configuration');
same(computeExprHash(parse('x + 1')), computeExprHash(parse('1 + x')), 'hashes of equal expressions');

// Errors carry a code, read without a cast once isQuorvaneError has
// recognised the error.
const codeOf = (call: () => unknown): QuorvaneErrorCode | undefined => {
  try {
    call();
  } catch (err) {
    if (isQuorvaneError(err)) return err.code;
    throw err;
  }
  return undefined;
};
const messageOf = (err: QuorvaneError): string => `${err.code}: ${err.message}`;
try {
  Expression.rational(1, 0);
} catch (err) {
  if (isQuorvaneError(err)) same(messageOf(err), 'GenericFailure: DivisionByZero', 'a guarded error');
}
same(isQuorvaneError(new Error('other')), false, 'an error of another origin');

// A general matrix written down as rows.
same(Matrix.fromRows([[1, 2], [3, 4]]).determinant().evaluateToF64(), -2, 'fromRows determinant');
same(Matrix.fromRows([['x', 0], [0, parse('x')]]).isDiagonal(), true, 'fromRows picks the diagonal form');
same(codeOf(() => Matrix.fromRows([[1, 2], [3]])), 'InvalidArg', 'ragged rows');
same(codeOf(() => Expression.rational(1, 0)), 'GenericFailure', 'rational(1, 0)');
same(codeOf(() => parse('2 + ')), 'InvalidArg', 'parse of 2 +');

console.log('typed tour passed');
