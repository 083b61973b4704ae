'use strict';
// Comments of the free functions (see index.js for the form).
const X = '@param x the argument';
const E = '@param expression the expression';
const V = '@param variable the variable';

// The function builders taking an Expression, a name or a number.
const builder = (name, example) => `The call ${name}(x) as a node, nothing evaluated: \`${name}(0)\` stays
${example} until \`simplify\` or \`evaluate\`. A text is read as a symbol's name (not parsed); a number becomes
an exact integer when it is whole, a Float otherwise.
@param x an Expression, a symbol's name, or a number
@returns the call`;

// The evaluators: the value where it is exact or known, the call otherwise.
const evaluator = (name, example) => `${name} of the argument: exact where the value is (${example}), a Float
where only its numeric value is known, and the unevaluated call where there is no value or the argument is
symbolic.
${X}
@returns the value, or the call`;

const polynomialDivision = (what) => `${what} of the long division of dividend by divisor in the variable; a
zero divisor gives \`undefined\`.
@param dividend the polynomial divided
@param divisor the polynomial divided by
${V}`;

const gcdThrows = '@throws GenericFailure when the polynomial arithmetic fails, with its error\'s text';
const explanationText = (what) => `A fixed text that explains ${what}, for teaching; it depends on nothing.
@returns the text`;
const integrationTry = (how) => `The antiderivative in the variable by ${how} alone; null when that method does not
apply or finds none.
@param expression the integrand
${V} of integration`;
const tried = '@returns the antiderivative, or null';

module.exports = {
  // ---- Building expressions
  parse: `The expression a text writes, in plain, LaTeX, Wolfram or Unicode notation, with implicit
multiplication (2x is 2·x). Names of two to four letters that are no known word read as products of their
letters (\`rate\` is a·r·t·e).
@param text the notation
@returns the expression
@throws InvalidArg for a text that does not parse: "Parse error: " and the parser's reason
@throws GenericFailure when the parse fails beyond a syntax error`,
  symbol: `The scalar symbol of this name, as an expression (to pass a variable, use \`new Symbol(name)\`).
@param name any text
@returns the symbol expression`,
  symbols: `The scalar symbols of a list of names separated by spaces or commas, or of ranges such as
\`a0:3\` (a0, a1, a2), as expressions.
@param names the names and ranges
@returns one symbol expression per name
@throws InvalidArg for a range of more than 100,000 names ("Range of 1000000 symbols exceeds the limit of
100000")
@throws GenericFailure for a text the names cannot be read from`,
  buildExprList: `The same expressions as a new array: a round trip of a list through the addon.
@param exprs the expressions
@returns copies of them, in order`,
  buildCachedFunction: `The call of the function named base + "_" + suffix on the arguments (f, g and [x] give
f_g(x)).
@param base the first part of the name
@param suffix the second part
@param args the arguments
@returns the call`,
  getCachedFunctionName: `The name base + "_" + suffix (sin and x give "sin_x").
@param base the first part
@param suffix the second part
@returns the joined name`,
  pascalToSnakeCase: `The name in snake_case: "BesselJ" gives "bessel_j".
@param name a name in PascalCase
@returns the snake_case name`,
  resolveStandardFunction: `The engine's name of a standard function written in the standard notation's own
spelling; null for a name that is none.
@param name the name as written
@returns the engine's name, or null`,
  resolveWolframFunction: `The engine's name of a Wolfram Language function ("Sin" gives "sin"); null for a name
that is none.
@param name the Wolfram name
@returns the engine's name, or null`,
  resolveSpecialFunction: `The engine's name of a special function written in one of its known spellings; null
for a name that is none.
@param name the name as written
@returns the engine's name, or null`,

  // ---- Function builders (hand-written) and evaluators (generated)
  sin: builder('sin', 'sin(0)'),
  cos: builder('cos', 'cos(0)'),
  tan: builder('tan', 'tan(0)'),
  asin: builder('asin', 'asin(0)'),
  acos: builder('acos', 'acos(0)'),
  atan: builder('atan', 'atan(0)'),
  gcd: `The call gcd(a, b) as a node, nothing evaluated: \`gcd(12, 18)\` stays gcd(12, 18). A text is read as a
symbol's name; a number becomes an integer when whole, a Float otherwise. \`polynomialGcd\` and
\`Expression#gcd\` compute.
@param a an Expression, a symbol's name, or a number
@param b the same
@returns the call`,
  ln: evaluator('The natural logarithm', 'ln 1 = 0; ln 0 stays ln(0)'),
  log10: evaluator('The base-10 logarithm', 'log10(100) = 2'),
  exp: evaluator('The exponential', 'exp(0) = 1'),
  sqrt: `The square root: exact for perfect squares (√4 = 2), a Float for other numbers (√2 is
1.4142135623730951), the call sqrt(x) for symbols.
${X}
@returns the value, or the call`,
  abs: evaluator('The absolute value', '|−3| = 3'),
  sign: evaluator('The sign, −1, 0 or 1,', 'sign(−3) = −1'),
  floor: evaluator('The largest integer not above x,', 'floor(2.5) = 2'),
  ceil: evaluator('The smallest integer not below x,', 'ceil(2.5) = 3'),
  round: evaluator('The nearest integer (halves away from zero),', 'round(2.5) = 3'),
  cosh: evaluator('The hyperbolic cosine', 'cosh 0 = 1'),
  sinh: evaluator('The hyperbolic sine', 'sinh 0 = 0'),
  tanh: evaluator('The hyperbolic tangent', 'tanh 0 = 0'),
  erf: evaluator('The error function', 'erf 0 = 0'),
  erfc: evaluator('The complementary error function', 'erfc 0 = 1'),
  gamma: `Γ(x), exact at whole and half-integer numbers (Γ(5) = 24, Γ(2.5) = 3√π/4), the call Γ(x) for symbols;
integers beyond 10,000 steps stay calls.
${X}
@returns the value, or the call`,
  digamma: evaluator('The digamma function ψ', 'ψ(1) = −γ'),
  zeta: evaluator('The Riemann zeta function', 'ζ(2) = π²/6; ζ(3) is 1.2020569031595938'),
  factorial: `x!, worked out for whole numbers up to 10,000 steps (5! = 120) and kept as the call beyond or
for symbols.
${X}
@returns the value, or the call`,
  isprime: `1 when x is a prime integer, 0 when it is an integer that is not; the call isprime(x) for anything
else.
${X}
@returns 1, 0, or the call`,
  lcm: `The least common multiple of two integers (lcm(4, 6) = 12); the call for anything else.
@param a the first argument
@param b the second argument
@returns the value, or the call`,
  modulo: `a mod b for integers (mod(7, 3) = 1); the call mod(a, b) for a zero divisor or anything else.
@param a the dividend
@param b the divisor
@returns the value, or the call`,
  beta: `The beta function B(a, b), exact for whole arguments (B(2, 3) = 1/12), the call otherwise.
@param a the first argument
@param b the second argument
@returns the value, or the call`,
  besselJ: `The Bessel function of the first kind J_n(x): a Float for a number x (J₀(1) = 0.7651976865579666), the
call bessel_j(n, x) otherwise and beyond order 100,000.
@param n the order, −100,000 to 100,000
@param x the argument
@returns the value, or the call`,
  besselY: `The Bessel function of the second kind Y_n(x): a Float for a number x (Y₀(1) = 0.0882569642156769,
−∞ at and below 0), the call bessel_y(n, x) for a symbol and beyond order 100,000.
@param n the order, −100,000 to 100,000
@param x the argument
@returns the value, or the call`,
  polygamma: `The polygamma function ψ⁽ⁿ⁾(x), exact where known (ψ⁽¹⁾(1) = π²/6), the call otherwise.
@param n the order, 0 to 100
@param x the argument
@returns the value, or the call`,
  lanczosGamma: `Γ(x) computed in doubles by the Lanczos approximation (Γ(5) ≈ 23.999999999999996), accurate to
about fifteen digits.
@param x the argument
@returns the approximation`,
  betaNumerical: `The beta function Γ(a)·Γ(b)/Γ(a + b) computed in doubles for
positive arguments (B(2, 3) ≈ 0.0833).
@param a the first argument
@param b the second argument
@returns the value`,
  zetaNumerical: `ζ(s) in doubles; Infinity at the pole s = 1.
@param s the argument
@returns the value`,
  digammaNumerical: `ψ(x), the logarithmic derivative of Γ, computed in doubles (ψ(1) = −0.5772156649015323).
@param x the argument
@returns the value`,
  factorialWithN: `n! as a double, for n from 0 to 170, the largest finite one.
@param n 0 to 170
@returns n!
@throws InvalidArg for n outside 0 to 170`,
  expand: `A copy of the expression, unchanged: this free function is one native function with \`factor\`; the
member \`Expression#expand\` multiplies out.
@param expression the expression
@returns the same expression`,
  factor: `A copy of the expression, unchanged: this free function is one native function with \`expand\`; the
member \`Expression#factor\` factors.
@param expression the expression
@returns the same expression`,
  isOne: `Whether the expression is the number one: the integer 1 or the Float 1.0; a symbol never is.
${E}
@returns true for 1 and 1.0`,
  simplifyAbs: `The expression with the absolute-value rules applied where they hold for the values involved;
otherwise unchanged (|−3| written as a call stays).
@param x the expression
@returns the rewritten expression`,
  simplifySqrt: `The expression with the square-root rules applied where they hold; otherwise unchanged.
@param x the expression
@returns the rewritten expression`,
  computeExprHash: `A 64-bit hash of the expression's structure, as the caches key it: equal expressions hash
alike.
${E}
@returns the hash, as a number (not exact above 2^53)`,

  // ---- Polynomials
  degree: `The degree of the polynomial in the variable, as an expression (x³ + 1 gives 3); the call
degree(p, x) for what is no polynomial in it. \`Expression#degree\` gives a number or null.
@param polynomial the polynomial
${V}
@returns the degree, or the call`,
  roots: `The roots of the polynomial in the variable where the evaluator finds them; otherwise, as for x² − 1 and
most polynomials, the unevaluated call roots(p, x). \`Expression#solve\` solves.
@param polynomial the polynomial
${V}
@returns the roots, or the call`,
  polynomialDegree: `The degree of the polynomial in the variable; 0 for what is no polynomial in it (sin(x)),
where \`Expression#polynomialDegree\` gives null.
@param polynomial the polynomial
${V}
@returns the degree`,
  isPolynomial: `Whether the expression is a polynomial in the variable: sums and products of its whole
non-negative powers with coefficients free of it.
${E}
${V}
@returns true for a polynomial in the variable`,
  isPolynomialWithExprVar: `Whether the expression is a polynomial in the variable, as \`isPolynomial\` tests.
${E}
${V}
@returns true for a polynomial in the variable`,
  polynomialDiv: `${polynomialDivision('Quotient and remainder')}
@returns [quotient, remainder]
${gcdThrows}`,
  polynomialDivWithDividendDivisorVar: `${polynomialDivision('Quotient and remainder')}
@returns [quotient, remainder]
${gcdThrows}`,
  polynomialQuo: `${polynomialDivision('The quotient')}
@returns the quotient
${gcdThrows}`,
  polynomialQuoWithDividendDivisorVar: `${polynomialDivision('The quotient')}
@returns the quotient
${gcdThrows}`,
  polynomialRem: `${polynomialDivision('The remainder')}
@returns the remainder
${gcdThrows}`,
  polynomialRemWithDividendDivisorVar: `${polynomialDivision('The remainder')}
@returns the remainder
${gcdThrows}`,
  polynomialGcd: `The greatest common divisor of two polynomials in all their variables (x² − 1 and x − 1 give
x − 1).
@param a the first polynomial
@param b the second polynomial
@returns the gcd
${gcdThrows}`,
  polynomialGcdWithABVar: `The greatest common divisor of two polynomials in the variable.
@param a the first polynomial
@param b the second polynomial
${V}
@returns the gcd
${gcdThrows}`,
  univariateGcd: `The greatest common divisor of two polynomials in one variable, by the Euclidean algorithm.
@param a the first polynomial
@param b the second polynomial
${V}
@returns the gcd
${gcdThrows}`,
  univariateGcdModular: `The gcd of two polynomials in one variable by the modular algorithm, with the
cofactors.
@param a the first polynomial
@param b the second polynomial
${V}
@returns [gcd, a / gcd, b / gcd]
${gcdThrows}`,
  polynomialEvaluateAt: `The polynomial with the variable set to a whole number, simplified (x² + 1 at 3 gives
10).
@param polynomial the polynomial
${V}
@param value a whole number
@returns the value`,
  polynomialInterpolate: `The expression as the polynomial interpolation in the variable at the point gives it.
@param expression the expression
@param point a whole number
${V}
@returns the polynomial
@throws InvalidArg for a point that is not a whole number
@throws GenericFailure when the interpolation fails`,
  groebnerBasis: `A Gröbner basis of the polynomials in the named variables under the monomial order. The answer
is the basis the step-by-step Buchberger loop reaches, which is often not reduced (not monic, with redundant
elements); only where that loop passes its coefficient work or size bound is the answer the reduced Gröbner
basis (monic, sorted by descending leading monomial), computed over the rationals. Bounds: 64 variables,
1,000 generators, 10,000 pairs (see the README's Limits).
@param polynomials the generators
@param variables the names of the variables, in the order the monomial order ranks them
@param order the monomial order
@returns the basis
@throws InvalidArg for an order other than the three words ("Invalid monomial order: grvlex. Use 'lex',
'grlex', or 'grevlex'"), after every other argument is read
@throws GenericFailure when the computation passes its bounds: "MaxIterationsReached { max_iterations: 10000
}", a "DomainError { … }" for the coefficient work or size`,

  // ---- Polynomial explanations
  explainPolyGcdImpl: `The steps of the gcd of two polynomials.
@param a the first polynomial
@param b the second polynomial
@returns the explanation`,
  explainPolyDivisionImpl: `The steps of the long division of dividend by divisor in the variable.
@param dividend the polynomial divided
@param divisor the polynomial divided by
${V}
@returns the explanation`,
  explainPolyFactorizationImpl: `The steps of factoring the polynomial in the variable.
@param polynomial the polynomial
${V}
@returns the explanation`,
  explainIterationStep: `The text of one iteration of the modular gcd: the prime, the degree found and whether the
reconstruction converged.
@param iteration the iteration's number
@param prime the prime used
@param degree the degree of the gcd modulo the prime
@param converged whether the reconstruction has converged
@returns the text`,
  explainSelectionRationale: `The text that picks a gcd algorithm and says why: the classical Euclidean one for
a small dense univariate case, Zippel's modular one for higher degrees, and so on.
@param univariate whether the polynomials have one variable
@param degree their degree
@param sparse whether they are sparse
@param largeCoefficients whether their coefficients are large
@returns the text`,
  algorithmOverview: explanationText("Zippel's modular gcd algorithm step by step"),
  explainAlgorithmSelection: explanationText('how a gcd algorithm is chosen'),
  explainContentExtraction: explanationText('taking the content out of a polynomial before the gcd'),
  explainCrtReconstruction: explanationText('the Chinese remainder reconstruction of the modular gcd'),
  explainMultivariateEvaluation: explanationText('the evaluation of multivariate polynomials at points'),
  explainSparseOptimization: explanationText('the optimisations for sparse polynomials'),
  explainTrialDivision: explanationText('how trial division verifies a gcd candidate'),

  // ---- Orthogonal polynomials and recurrences
  expandLegendreSymbolic: `The Legendre polynomial P_n(x) multiplied out (P₂ = 3x²/2 − 1/2).
@param n the degree, 0 to 1,000
@returns the polynomial in x
@throws InvalidArg for a degree outside 0 to 1,000`,
  expandLaguerreSymbolic: `The Laguerre polynomial L_n(x) multiplied out.
@param n the degree, 0 to 1,000
@returns the polynomial in x
@throws InvalidArg for a degree outside 0 to 1,000`,
  expandHermiteSymbolic: `The (physicists') Hermite polynomial H_n(x) multiplied out.
@param n the degree, 0 to 1,000
@returns the polynomial in x
@throws InvalidArg for a degree outside 0 to 1,000`,
  expandChebyshevFirstSymbolic: `The Chebyshev polynomial of the first kind T_n(x) multiplied out.
@param n the degree, 0 to 1,000
@returns the polynomial in x
@throws InvalidArg for a degree outside 0 to 1,000`,
  expandChebyshevSecondSymbolic: `The Chebyshev polynomial of the second kind U_n(x) multiplied out.
@param n the degree, 0 to 1,000
@returns the polynomial in x
@throws InvalidArg for a degree outside 0 to 1,000`,
  evaluateRecurrence: `The value at x of degree n of the polynomial family the property record describes, by its
three-term recurrence in doubles.
@param properties the family's property record
@param n the degree, up to 100,000
@param x the point
@returns the value
@throws GenericFailure "MaxIterationsReached" beyond the degree bound, or for a record without a recurrence
@throws InvalidArg for a degree out of range`,

  // ---- Integration
  integrateWithStrategy: `The antiderivative through the strategy dispatcher (table, registry, substitution, by
parts, trigonometric, Risch); the unevaluated integral where none applies.
${E}
${V} of integration
@param depth the recursion depth already used: 0 for a fresh request
@returns the antiderivative, or the integral node`,
  tryTableLookup: `${integrationTry('the table of standard integrals')}
${tried}`,
  tryRegistryIntegration: `${integrationTry("the function registry's antiderivatives")}
${tried}`,
  trySubstitution: `${integrationTry('u-substitution')}
@param depth the recursion depth already used
@returns the antiderivative, or null`,
  tryByParts: `${integrationTry('parts')}
@param depth the recursion depth already used
@returns the antiderivative, or null`,
  tryTrigonometricIntegration: `${integrationTry('the trigonometric rules (powers and products of sin and cos)')}
@returns the antiderivative, or null`,
  tryRischIntegration: `${integrationTry('the Risch algorithm for elementary functions')}
@returns the antiderivative, or null`,
  integrateRational: `The antiderivative of a rational function by partial fractions (1/(x² − 1) gives
½ln|x − 1| − ½ln|x + 1|); null for what is no rational function or not handled.
@param integrand the rational function
${V}
@returns the antiderivative, or null`,
  integrateRationalWithNumeratorDenominatorVar: `The integral of numerator/denominator split into its rational
and logarithmic parts, as a record; \`assembleIntegral\` adds them up.
@param numerator the numerator
@param denominator the denominator
${V}
@returns the record`,
  assembleIntegral: `The antiderivative a record of \`integrateRationalWithNumeratorDenominatorVar\` holds, its
parts added up.
@param integral the record
@returns the antiderivative`,
  integrateLinearFactor: `The integral of the partial fractions of a linear factor (x − root)^multiplicity, by
Heaviside's cover-up; 0 for a multiplicity of 0 or below, null where it fails.
@param numerator the numerator of the whole fraction
@param denominator the denominator of the whole fraction
@param root the root of the factor
@param multiplicity its multiplicity
${V}
@returns the integral, or null`,
  computeHeavisideCoefficient: `The k-th cover-up coefficient of the factor (x − root)^m; null where it cannot be
worked out.
@param numerator the numerator
@param denominator the denominator
@param root the root of the factor
@param m the multiplicity
@param k the index of the coefficient
${V}
@returns the coefficient, or null`,
  integrateSimpleQuadratic: `∫ dx / (x² + p·x + q) for an irreducible quadratic, by completing the square (p = 0,
q = 1 gives arctan x); the first two arguments are read but not used; null where it fails.
@param numerator read, not used
@param denominator read, not used
@param p the linear coefficient
@param q the constant coefficient
${V}
@returns the integral, or null`,
  integrateRepeatedQuadratic: `∫ numerator / (x² + p·x + q)^n for an irreducible quadratic by reduction; the
second argument is read but not used; null where it fails.
@param numerator the numerator
@param denominator read, not used
@param p the linear coefficient
@param q the constant coefficient
@param n the power
${V}
@returns the integral, or null`,
  buildExtensionTower: `The tower of differential extensions (logarithms, exponentials) the Risch algorithm builds
for the expression.
${E}
${V}
@returns the extensions, innermost first`,
  extractLinearCoefficients: `[a, b] of an expression a·x + b in the variable; null for any other (x²).
${E}
${V}
@returns [a, b], or null`,
  tryExtractQuadratic: `The coefficients [p, q] of the monic quadratic x² + p·x + q that the expression is; null for
any other.
${E}
${V}
@returns [p, q], or null`,
  extractDivision: `[numerator, denominator] of a quotient (x/y gives [x, y]); null for an expression that is no
quotient.
${E}
@returns [numerator, denominator], or null`,
  extractNumeratorDenominator: `Numerator and denominator of the expression; 1 as denominator for one that is no
quotient.
${E}
@returns [numerator, denominator]`,
  isJustVariable: `Whether the expression is exactly that symbol, nothing added or multiplied.
${E}
${V}
@returns true for the variable itself`,
  isRationalFunction: `Whether the expression is a quotient of polynomials (1/x is; sin(x) is not).
${E}
@returns true for a rational function`,
  isRationalFunctionWithExprVar: `Whether the expression is a quotient of polynomials in the variable.
${E}
${V}
@returns true for a rational function in the variable`,
  substituteVariable: `The expression with the variable replaced, rebuilt in canonical form (x² with 3 gives 9).
${E}
${V}
@param replacement what stands in its place
@returns the new expression`,
  explainPowerRule: `The steps that integrate base^exponent by raising the exponent by one and dividing:
∫ x^n dx = x^(n+1)/(n + 1).
@param base the base
@param exponent the exponent n
${V}
@returns the explanation`,
  explainConstantRule: `The steps that integrate a constant c with respect to the variable, giving c·x.
@param constant the constant
${V}
@returns the explanation`,
  explainUSubstitution: `The steps that integrate by substituting u for an inner expression and changing du.
@param integrand the integrand
@param substitution the expression u stands for
${V}
@returns the explanation`,
  explainIntegrationByParts: `The steps of integrating u·dv by parts.
@param u the part differentiated
@param dv the part integrated
${V}
@returns the explanation`,
  explainDefiniteIntegral: `The steps of the definite integral from lower to upper.
@param integrand the integrand
${V}
@param lower the lower bound
@param upper the upper bound
@returns the explanation`,

  // ---- Partial differential equations
  classifyPde: `The type of a second-order PDE: elliptic, parabolic or hyperbolic by B² − 4AC of its
second-order part.
@param pde the equation with its function and variables
@returns the type
@throws GenericFailure for a PDE that is not of second order ("Only second-order PDEs can be classified by
type") or not readable`,
  methodOfCharacteristics: `The solution of a first-order PDE in two variables along its characteristics.
@param pde the equation with its function and variables
@returns the characteristic solution
@throws GenericFailure for a PDE that is not of first order ("NotFirstOrder"), of another number of variables
("InvalidVariableCount { expected: 2, got: 1 }") or not handled`,
  solveSturmLiouville: `The first n eigenpairs of −y'' = λy on the interval between two simple boundary
conditions (Dirichlet or Neumann), written in the distance from the first end.
@param first the condition at the first end
@param second the condition at the second end
@param n how many eigenpairs
@returns the eigenvalues and eigenfunctions
@throws GenericFailure for a condition that is not simple ("Only simple boundary locations …") or another
refusal of the solver, with its text`,
  getPdeMessage: `The text of a PDE message by its key; null for a key without a text.
@param key the message key
@returns the text, or null`,

  // ---- Caches, background work, performance
  cacheResult: `Keeps the expression in the in-memory result cache under the key, replacing an earlier one.
@param key any whole number
${E}`,
  getCachedResult: `The expression the in-memory cache holds under the key; null when there is none.
@param key the key
@returns the expression, or null`,
  clearCache: 'Empties the in-memory result cache; later lookups give null until results are kept again.',
  clearCaches: 'Empties every in-memory cache of the engine (results, function calls, simplifications).',
  cacheStats: `The counts of the in-memory cache: entries, hits and misses.
@returns the statistics`,
  storePersistentCachedResult: `Keeps the expression in the persistent cache under the key; the file is saved
every 100 operations on the saving thread, or at once by \`savePersistentCache\`.
@param key any whole number
${E}`,
  getPersistentCachedResult: `The expression the persistent cache holds under the key; null when there is none.
@param key the key
@returns the expression, or null`,
  savePersistentCache: `Writes the persistent cache to its file at once (atomically replaced); without a private
cache folder it stays in memory.`,
  clearPersistentCache: 'Empties the persistent cache, in memory and in its file at the next save.',
  submitBackgroundTask: `Queues the expression for simplification on the background threads at the priority;
its result comes later through \`getBackgroundResult\`.
${E}
@param priority the priority (\`ComputePriority.level\`)
@param estimatedTime the estimated cost in milliseconds
@returns the task's key`,
  getBackgroundResult: `The result of a background task by its key; null while it is not done or for an unknown
key.
@param taskId the key from submitBackgroundTask
@returns the result, or null`,
  getBackgroundResultByExpression: `The background result for this expression; null while there is none.
${E}
@returns the result, or null`,
  predictAndPrecompute: `Queues the expression's likely next operations for background work; nothing is returned.
${E}`,
  clearBackgroundCompute: 'Drops the queued background tasks and their kept results.',
  getBackgroundComputeStatistics: `The counts of the background work: tasks submitted, completed and pending.
@returns the statistics`,
  getGlobalConfig: `A copy of the process-wide performance configuration (SIMD, parallel and cache thresholds).
@returns the configuration`,
  setGlobalConfig: `Replaces the process-wide performance configuration; later operations use it.
@param config the new configuration`,
  setBindingConfig: `Sets the performance configuration preset of a binding context (Node.js, Python, WebAssembly).
@param context the binding context`,
  initPerformanceOptimizer: `Starts the process-wide performance optimizer with this configuration.
@param config the configuration`,
  getConfigInfo: `The current configuration as a record of its settings.
@returns the record`,
  getAdaptiveThresholds: `The thresholds the optimizer has adapted from its measurements.
@returns the thresholds`,
  getPerformanceMetrics: `The measured counts and times of the optimizer.
@returns the metrics`,
  getPerformanceSummary: `A text summary of the configuration and the measurements, in a tree drawn with box
characters.
@returns the summary`,
  getProfilerStatistics: `The runtime profiler's statistics of the operations it measured.
@returns the statistics`,
  shouldUseSimd: `Whether an operation on this many elements passes the SIMD threshold of the configuration.
@param size the number of elements
@returns true at or above the threshold`,
  meetsParallelThreshold: `Whether an operation on this many elements passes the parallel threshold of the
configuration.
@param size the number of elements
@returns true at or above the threshold`,
  isGpuAvailable: `Whether a GPU backend is available to the engine; false on builds without one.
@returns true when a GPU can be used`,
  getGpuCapabilities: `The record of what the GPU backend offers, given also where no GPU is available
(\`isGpuAvailable\` tells); the type allows null.
@returns the capabilities, or null`,
  getGpuStatistics: `The counts of operations sent to the GPU backend (all 0 without one).
@returns the statistics`,
};
