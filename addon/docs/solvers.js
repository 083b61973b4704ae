'use strict';
// Comments of the equation solvers and their result (see index.js for the
// form).
const solveTags = `@param equation the expression taken as equal to 0, or an equation left = right
@param variable the unknown`;

module.exports = {
  SolverResult: `What an equation solver found, opaque to scripts: one solution, a list, a parametric or
partial list, no solution, or infinitely many. Scripts read its count (\`solutionCount\`), copy it and compare
it; the solutions themselves are not handed out.`,
  'SolverResult#solutionCount': `How many solutions the result holds: 1 for one, the length of a list, and 0
both for "no solution" and for "none found" (a solver that gave up, an equation it does not handle), which
the count does not tell apart; null for infinitely many (an identity such as x − x = 0).
@returns the number of solutions, or null for infinitely many`,
  'SolverResult#isValidSolution': `Whether every solution held is a valid expression (no matrix beyond the
addon's bounds); true for "no solution", infinitely many and an empty list. It does not check the solutions
against the equation.
@returns false only for a result holding an invalid expression`,
  'SolverResult#equals': `Whether the two results are of the same kind with equal solutions in the same order
(the integer 2 differs from the float 2.0).
@param other the result compared with
@returns true for equal results`,
  'SolverResult#cloneValue': `A new SolverResult object holding the same solutions.
@returns the copy`,

  LinearSolver: 'The solver of equations of degree one in their unknown, with or without the steps.',
  'new LinearSolver': 'A solver of equations of degree one, with the default configuration; it keeps no state between calls.',
  'LinearSolver.newFast': `A linear solver configured for speed (no explanation kept beyond what is asked); it
finds the same solutions as \`new LinearSolver()\`.
@returns the solver`,
  'LinearSolver#canSolve': `A quick test of the expression's shape, before solving: it accepts expressions
\`solve\` then finds no root for (x² + 1) and refuses relations such as 2·x + 1 = 3; \`solve\` is what
decides.
@param equation the expression tested
@returns true when the solver takes the expression`,
  'LinearSolver#solve': `The root of a·x + b = 0 in the unknown: one solution; no solution (count 0) when a is
0 and b is not, and also for an equation of higher degree; infinitely many (count null) when both are 0.
${solveTags}
@returns the result`,
  'LinearSolver#solveWithExplanation': `As \`solve\`, with the steps that found the root.
${solveTags}
@returns [the result, the explanation]`,
  'LinearSolver#cloneValue': `A new LinearSolver object of the same configuration.
@returns the copy`,

  QuadraticSolver: 'The solver of equations of degree up to two in their unknown, by the quadratic formula.',
  'new QuadraticSolver': 'A solver of equations of degree up to two, with the default configuration; it keeps no state between calls.',
  'QuadraticSolver#canSolve': `A quick test of the expression's shape, before solving; it accepts polynomials
of any degree and relations, and leaves \`solve\` to find nothing for degrees above two.
@param equation the expression tested
@returns true when the solver takes the expression`,
  'QuadraticSolver#solve': `The roots of a·x² + b·x + c = 0: two (complex ones included, as x² + 1 gives ±i),
one for a double root or a linear equation, none (count 0) for degrees above two or an equation it cannot
read as a polynomial.
${solveTags}
@returns the result`,
  'QuadraticSolver#solveWithExplanation': `As \`solve\`, with the steps of the quadratic formula.
${solveTags}
@returns [the result, the explanation]`,
  'QuadraticSolver#cloneValue': `A new QuadraticSolver object of the same configuration.
@returns the copy`,

  SmartEquationSolver: `The solver that analyses an equation and hands it to the fitting method (linear,
quadratic, polynomial, matrix, ODE), always with the steps.`,
  'new SmartEquationSolver': 'A smart solver with the default registry of methods.',
  'SmartEquationSolver#solve': `Solves for the first variable the equation holds: the roots with the steps that
chose the method and found them. An equation without a variable, or one no method handles (sin(x) + x = 0),
gives no solution (count 0) with the steps that say so.
@param equation the expression taken as equal to 0, or an equation
@returns [the result, the explanation]
@throws GenericFailure when the analysis or a method fails, with the engine's error text`,
  'SmartEquationSolver#solveWithEquation': `As \`solve\`, for the variable given: an equation that does not
hold the variable gives no solution (count 0).
${solveTags}
@returns [the result, the explanation]
@throws GenericFailure when the analysis or a method fails, with the engine's error text`,

  SystemSolver: 'The solver of one equation in a variable through the linear and polynomial methods.',
  'new SystemSolver': 'A solver that tries the linear and polynomial methods in turn, with the default configuration.',
  'SystemSolver#canSolve': `A quick test of the expression's shape, before solving; \`solve\` decides.
@param equation the expression tested
@returns true when the solver takes the expression`,
  'SystemSolver#solve': `The solutions of the equation in the variable (count 0 when none is found).
${solveTags}
@returns the result`,
  'SystemSolver#solveWithExplanation': `As \`solve\`, with the steps of the method that found the roots.
${solveTags}
@returns [the result, the explanation]`,
  'SystemSolver#cloneValue': `A new SystemSolver object of the same configuration.
@returns the copy`,

  MatrixEquationSolver: `Solves A·X = B and X·A = B for X by a left or right division with the inverse of A,
for matrix symbols and matrix expressions.`,
  'new MatrixEquationSolver': 'A solver of A·X = B and X·A = B, with the default configuration; it keeps no state between calls.',
  'MatrixEquationSolver.newFast': `A matrix equation solver configured for speed; it finds the same solutions.
@returns the solver`,
  'MatrixEquationSolver#canSolve': `Whether the expression is a matrix equation the solver takes: one that holds
a matrix symbol or matrix expression (x + 1 is none).
@param equation the expression tested
@returns true for a matrix equation`,
  'MatrixEquationSolver#solve': `The solution X of a matrix equation in the variable (count 0 when none is found).
${solveTags}
@returns the result`,
  'MatrixEquationSolver#solveWithExplanation': `As \`solve\`, with the steps that chose the division and
carried it out.
${solveTags}
@returns [the result, the explanation]`,
  'MatrixEquationSolver#solveLeftDivision': `X = A⁻¹·B, the solution of A·X = B; for expressions that are no
matrices, the quotient b / a.
@param a the left factor A
@param b the right side B
@returns A⁻¹·B
@throws GenericFailure for a singular A: "InvalidEquation("Cannot invert singular matrix")" (or "… zero
matrix")`,
  'MatrixEquationSolver#solveRightDivision': `X = B·A⁻¹, the solution of X·A = B; for expressions that are no
matrices, the quotient b / a.
@param a the right factor A
@param b the left side B
@returns B·A⁻¹
@throws GenericFailure for a singular A: "InvalidEquation("Cannot invert singular matrix")" (or "… zero
matrix")`,
  'MatrixEquationSolver#cloneValue': `A new MatrixEquationSolver object of the same configuration.
@returns the copy`,
};
