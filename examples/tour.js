'use strict';
// A short tour of Quorvane from JavaScript. Run it with `npm start`.
const q = require('..');
const { Expression } = q;

// Parse text (plain, LaTeX, Wolfram or Unicode notation), simplify it and
// write it out again.
const poly = q.parse('x^2 + 2*x + 1').simplify();
console.log('LaTeX:     ', poly.format());
console.log('Wolfram:   ', poly.toWolframWithDepth(new q.WolframContext(), 0));
console.log('plain text:', poly.toSimpleWithDepth(new q.SimpleContext(), 0));
console.log('implicit multiplication: 2x(y+1) reads as', q.parse('2x(y+1)').format());

// The JSON form of an expression reads back into an equal expression.
const json = q.MathSerializer.stringifyCompact(poly);
console.log('JSON:', json);
console.log('read back equal:', q.MathSerializer.parse(json).equals(poly));

// Functions evaluate where they can and stay symbolic otherwise.
console.log('factorial(5) =', q.factorial(Expression.integer(5)).format(), '- ln(x) =', q.ln(q.symbol('x')).format());

// Symbols name variables. Scalars commute; matrix, operator and quaternion
// symbols do not.
const x = new q.Symbol('x');
const A = q.Symbol.matrix('A');
console.log('x commutes:', x.commutativity().canSort(), '- A commutes:', A.commutativity().canSort());

// Expressions are immutable values built by factories or by the free
// functions. Function builders accept expressions, numbers and names.
const e = Expression.add([q.sin('x'), Expression.mul([q.symbol('x'), q.symbol('y')])]);
console.log('variables of sin(x) + x*y:', e.findVariables().map((s) => s.name()).join(', '));
console.log('occurrences of x:', e.countVariableOccurrences(x));

// Numbers keep their kind: the integer 2, the float 2.0 and the rational
// 4/2 are three different values.
console.log('2 equals 2.0?', Expression.integer(2).equals(Expression.float(2)));
console.log('6/4 equals 3/2?', Expression.rational(6, 4).equals(Expression.rational(3, 2)));

// Powers can be taken apart again.
const [base, exponent] = Expression.pow(q.symbol('x'), Expression.integer(2)).asPow();
console.log('x^2 has base x:', base.equals(q.symbol('x')), '- exponent 2:', exponent.equals(Expression.integer(2)));

// Matrices come in special forms.
const d = Expression.diagonalMatrix([Expression.integer(1), Expression.integer(1)]);
console.log('diag(1, 1) is the identity:', d.isIdentityMatrix(), '- dimensions:', d.matrixDimensions());

// Calculus: derivatives, antiderivatives (the second argument is the
// recursion depth, 0 for a fresh request), limits and series.
console.log('d/dx x^3 sin(x) =', q.parse('x^3*sin(x)').derivative(x).format());
console.log('integral of x e^x =', q.parse('x*exp(x)').integrate(x, 0).format());
console.log('lim sin(x)/x at 0 =', q.parse('sin(x)/x').limit(x, Expression.integer(0)).format());
console.log('Taylor series of e^x to x^3:', q.parse('exp(x)').taylorSeries(x, Expression.integer(0), 3).format());

// Solving: results are records that give their count and compare equal;
// the explained PDE solver answers the heat equation with its series.
const roots = q.parse('x^2 - 5*x + 6').solve(x);
console.log('x^2 - 5x + 6 = 0 has', roots.solutionCount(), 'solutions; same as solveQuadratic:',
  roots.equals(q.parse('x^2 - 5*x + 6').solveQuadratic(x)));
const u = new q.Symbol('u');
const [heat] = q.parse('pdiff(u, t, 1) = pdiff(u, x, 2)').solvePdeWithSteps(u);
const [other] = q.parse('pdiff(u, t, 1) = 3*pdiff(u, x, 2)').solvePdeWithSteps(u);
console.log('u_t = u_xx solved:', heat.solutionCount() === 1, '- u_t = 3 u_xx solved:', other.solutionCount() === 1);

// Matrices: the Matrix class holds exact entries, written down row by row.
const m = q.Matrix.fromRows([[2, 1], [1, 2]]);
console.log('[[2, 1], [1, 2]]: determinant', m.determinant().format(), '- trace', m.trace().format(),
  '- eigenvalues', m.eigenvalues().map((v) => v.format()).join(', '));
const r = q.Matrix.fromRows([['x', '1/2'], [0, 'x']]);
console.log('[[x, 1/2], [0, x]]: determinant', r.determinant().format());

// symbols() reads ranges and lists of names.
console.log('symbols("a0:3"):', q.symbols('a0:3').map((s) => s.asSymbol().name()).join(', '));

// Mistakes come back as errors with a code.
try {
  q.parse('2 + ');
} catch (err) {
  console.log('parse("2 + ") throws', err.code, '-', err.message.slice(0, 60) + '…');
}
try {
  Expression.rational(1, 0);
} catch (err) {
  console.log('rational(1, 0) throws', err.code, err.message);
}
try {
  Expression.div(q.symbol('x'), 5);
} catch (err) {
  console.log('div(x, 5) throws', err.code + ':', err.message);
}
