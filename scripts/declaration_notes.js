'use strict';
// The one-line comments of the declarations (scripts/declarations.js), by
// export: `name` for a free function or class, `Class.member` for a static
// member, `Class#member` for an instance member and `new Class` for a
// constructor. A member without a line here gets one made from its name.
const NOTES = {
  parse: 'Reads plain, LaTeX, Wolfram or Unicode notation into an expression.',
  symbol: 'The scalar symbol of this name, as an expression.',
  symbols: 'Symbols of a list of names or ranges such as `a0:3`, as expressions.',
  groebnerBasis: 'The reduced Gröbner basis of the polynomials in the named variables, under `lex`, `grlex` or `grevlex`.',
  expand: 'A copy of the expression; `Expression#expand` multiplies out.',
  factor: 'A copy of the expression.',

  roots: 'The roots of the polynomial in the symbol, as a call where they cannot be found.',
  degree: 'The degree of the polynomial in the symbol.',
  isOne: 'Whether the expression is the number one.',
  polynomialGcd: 'The greatest common divisor of two polynomials.',
  polynomialDiv: 'Quotient and remainder of the polynomial division in the symbol.',
  polynomialQuo: 'The quotient of the polynomial division in the symbol.',
  polynomialRem: 'The remainder of the polynomial division in the symbol.',
  polynomialDegree: 'The degree of the polynomial in the symbol.',
  univariateGcd: 'The greatest common divisor of two polynomials in the symbol.',
  classifyPde: 'The type of the PDE: elliptic, parabolic or hyperbolic by B² − 4AC of its second-order part.',
  methodOfCharacteristics: 'The solution of a first-order PDE along its characteristics.',
  solveSturmLiouville: 'The first eigenpairs of the interval between the two boundary conditions.',
  integrateRational: 'The antiderivative of a rational function by partial fractions, or null.',
  integrateWithStrategy: 'The antiderivative in the symbol through the strategy dispatcher; the number is the depth.',
  substituteVariable: 'The expression with the symbol replaced by the value.',
  storePersistentCachedResult: 'Keeps the expression in the persistent cache under the key.',
  getPersistentCachedResult: 'The expression kept in the persistent cache under the key, or null.',
  savePersistentCache: 'Writes the persistent cache to its file.',
  clearPersistentCache: 'Empties the persistent cache.',
  submitBackgroundTask: 'Queues the expression for background work at the priority; the key of its result.',
  getBackgroundResult: 'The result of a background task by its key, or null while there is none.',
  getGlobalConfig: 'The process-wide performance configuration.',
  setGlobalConfig: 'Replaces the process-wide performance configuration.',

  Expression: 'An immutable mathematical expression.',
  'Expression.integer': 'The integer of this whole number.',
  'Expression.float': 'The float of this number.',
  'Expression.rational': 'The rational numerator/denominator, reduced.',
  'Expression.add': 'The canonical sum of the terms.',
  'Expression.mul': 'The canonical product of the factors.',
  'Expression.pow': 'The canonical power base^exponent.',
  'Expression.function': 'The call of the named function on the arguments.',
  'Expression.pi': 'The constant π.',
  'Expression.e': 'The constant e.',
  'Expression.i': 'The imaginary unit.',
  'Expression#simplify': 'The expression in simplified form.',
  'Expression#expand': 'The expression multiplied out.',
  'Expression#format': 'The expression as LaTeX.',
  'Expression#formatAs': 'The expression written in the given language.',
  'Expression#equals': 'Whether the two expressions are structurally equal.',
  'Expression#cloneValue': 'A copy of the expression.',
  'Expression#derivative': 'The derivative with respect to the symbol.',
  'Expression#nthDerivative': 'The derivative of the given order with respect to the symbol.',
  'Expression#integrate': 'The antiderivative in the symbol; the number is the recursion depth, 0 for a fresh request.',
  'Expression#limit': 'The limit as the symbol approaches the point.',
  'Expression#taylorSeries': 'The Taylor polynomial in the symbol about the point, to the given order.',
  'Expression#solve': 'The solutions of expression = 0 for the symbol.',
  'Expression#findVariables': 'The symbols the expression holds.',
  'Expression#asPow': 'Base and exponent of a power, or null for another expression.',
  'Expression#asSymbol': 'The symbol of a symbol expression, or null.',
  'Expression#toWolframWithDepth': 'The expression in Wolfram Language, in the context given.',
  'Expression#toSimpleWithDepth': 'The expression as plain text, in the context given.',
  'Expression#toLatexWithDepth': 'The expression as LaTeX, in the context given.',
  'Expression#evaluateToF64': 'The numeric value as a double.',
  'Expression#isZero': 'Whether the expression is zero.',
  'Expression#solvePdeWithSteps': 'The solution of the PDE in the function, with the steps that found it.',

  Symbol: 'A named variable with its type and commutativity.',
  'new Symbol': 'A scalar symbol of this name.',
  'Symbol.matrix': 'A non-commuting matrix symbol of this name.',
  'Symbol#name': 'The symbol\'s name.',
  'Symbol#commutativity': 'Whether products of the symbol may be reordered.',

  Matrix: 'A matrix of exact entries in one of its special forms.',
  'Matrix#determinant': 'The determinant.',
  'Matrix#trace': 'The trace.',
  'Matrix#eigenvalues': 'The eigenvalues.',
  'Matrix#inverse': 'The inverse matrix.',
  'Matrix#transpose': 'The transposed matrix.',

  MathSerializer: 'The JSON form of expressions.',
  'MathSerializer.parse': 'The expression of a JSON text.',
  'MathSerializer.stringifyCompact': 'The expression as compact JSON text.',
  SolverResult: 'The solutions an equation solver found: opaque, counted and compared.',
  'SolverResult#solutionCount': 'The number of solutions.',
  StepByStepExplanation: 'The steps of an explained computation: opaque, copied and compared.',
  Step: 'One step of an explanation.',
  'Step.fromStrings': 'A step of this title and text.',
};

// The function builders: one call node of their name each.
for (const name of ['ln', 'abs', 'cos', 'erf', 'exp', 'sin', 'tan', 'acos', 'asin', 'atan', 'ceil', 'cosh', 'erfc',
  'sign', 'sinh', 'sqrt', 'tanh', 'zeta', 'floor', 'gamma', 'log10', 'round', 'digamma', 'isprime', 'factorial']) {
  NOTES[name] = `The ${name} of the argument, evaluated where it can be and kept as a call otherwise.`;
}
for (const name of ['gcd', 'lcm', 'beta', 'modulo', 'besselJ', 'besselY', 'polygamma']) {
  NOTES[name] = `The ${name} of the two arguments, evaluated where it can be and kept as a call otherwise.`;
}

module.exports = NOTES;
