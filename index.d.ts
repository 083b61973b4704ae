// Written by scripts/declarations.js from the addon's registration tables;
// run `npm run declarations` after changing the bindings instead of editing.
// The declarations of the CommonJS entry, index.js.

/**
 * The error every function and member throws: an `Error` whose `code` names
 * what went wrong. An argument of the wrong kind is refused before any work,
 * with `StringExpected`, `NumberExpected`, `BooleanExpected` or
 * `ObjectExpected` for a value of another kind and `InvalidArg` for an
 * object of another class, an array that is none, a number out of range;
 * an operation the engine refuses throws `GenericFailure` with the
 * engine's reason as its message (the debug text of its error, such as
 * `DivisionByZero` or `DomainError { … }`). `isQuorvaneError` tells
 * such an error from any other value.
 */
export interface QuorvaneError extends Error {
  readonly code: QuorvaneErrorCode;
}

/** The `code`s the addon's errors carry, as Node-API names its statuses. */
export type QuorvaneErrorCode =
  | 'InvalidArg'
  | 'ObjectExpected'
  | 'StringExpected'
  | 'NumberExpected'
  | 'BooleanExpected'
  | 'GenericFailure';

/**
 * Whether the value is an error the addon threw, so that a `catch` can read
 * its `code` without a cast: `catch (e) { if (isQuorvaneError(e)) e.code }`.
 * Errors of JavaScript itself or of other packages, and values thrown by a
 * script's own getters while an argument was read, are not.
 *
 * @param value any value, usually what a `catch` received
 * @returns true for an error thrown by a function or member of this package
 */
export declare function isQuorvaneError(value: unknown): value is QuorvaneError;

/**
 * The absolute value of the argument: exact where the value is (|−3| = 3), a Float where only its
 * numeric value is known, and the unevaluated call where there is no value or the argument is
 * symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function abs(x: Expression): Expression;

/**
 * The call acos(x) as a node, nothing evaluated: `acos(0)` stays acos(0) until `simplify` or
 * `evaluate`. A text is read as a symbol's name (not parsed); a number becomes an exact integer
 * when it is whole, a Float otherwise.
 *
 * @param x an Expression, a symbol's name, or a number
 * @returns the call
 */
export declare function acos(x: Expression | string | number): Expression;

/**
 * A fixed text that explains Zippel's modular gcd algorithm step by step, for teaching; it depends
 * on nothing.
 *
 * @returns the text
 */
export declare function algorithmOverview(): string;

/**
 * The call asin(x) as a node, nothing evaluated: `asin(0)` stays asin(0) until `simplify` or
 * `evaluate`. A text is read as a symbol's name (not parsed); a number becomes an exact integer
 * when it is whole, a Float otherwise.
 *
 * @param x an Expression, a symbol's name, or a number
 * @returns the call
 */
export declare function asin(x: Expression | string | number): Expression;

/**
 * The antiderivative a record of `integrateRationalWithNumeratorDenominatorVar` holds, its parts
 * added up.
 *
 * @param integral the record
 * @returns the antiderivative
 */
export declare function assembleIntegral(integral: RationalIntegral): Expression;

/**
 * The call atan(x) as a node, nothing evaluated: `atan(0)` stays atan(0) until `simplify` or
 * `evaluate`. A text is read as a symbol's name (not parsed); a number becomes an exact integer
 * when it is whole, a Float otherwise.
 *
 * @param x an Expression, a symbol's name, or a number
 * @returns the call
 */
export declare function atan(x: Expression | string | number): Expression;

/**
 * The Bessel function of the first kind J_n(x): a Float for a number x (J₀(1) =
 * 0.7651976865579666), the call bessel_j(n, x) otherwise and beyond order 100,000.
 *
 * @param n the order, −100,000 to 100,000
 * @param x the argument
 * @returns the value, or the call
 */
export declare function besselJ(n: number, x: Expression): Expression;

/**
 * The Bessel function of the second kind Y_n(x): a Float for a number x (Y₀(1) =
 * 0.0882569642156769, −∞ at and below 0), the call bessel_y(n, x) for a symbol and beyond order
 * 100,000.
 *
 * @param n the order, −100,000 to 100,000
 * @param x the argument
 * @returns the value, or the call
 */
export declare function besselY(n: number, x: Expression): Expression;

/**
 * The beta function B(a, b), exact for whole arguments (B(2, 3) = 1/12), the call otherwise.
 *
 * @param a the first argument
 * @param b the second argument
 * @returns the value, or the call
 */
export declare function beta(a: Expression, b: Expression): Expression;

/**
 * The beta function Γ(a)·Γ(b)/Γ(a + b) computed in doubles for positive arguments (B(2, 3) ≈
 * 0.0833).
 *
 * @param a the first argument
 * @param b the second argument
 * @returns the value
 */
export declare function betaNumerical(a: number, b: number): number;

/**
 * The call of the function named base + "_" + suffix on the arguments (f, g and [x] give f_g(x)).
 *
 * @param base the first part of the name
 * @param suffix the second part
 * @param args the arguments
 * @returns the call
 */
export declare function buildCachedFunction(base: string, suffix: string, args: readonly Expression[]): Expression;

/**
 * The same expressions as a new array: a round trip of a list through the addon.
 *
 * @param exprs the expressions
 * @returns copies of them, in order
 */
export declare function buildExprList(exprs: readonly Expression[]): Expression[];

/**
 * The tower of differential extensions (logarithms, exponentials) the Risch algorithm builds for
 * the expression.
 *
 * @param expression the expression
 * @param variable the variable
 * @returns the extensions, innermost first
 */
export declare function buildExtensionTower(expression: Expression, variable: Symbol): DifferentialExtension[];

/**
 * Keeps the expression in the in-memory result cache under the key, replacing an earlier one.
 *
 * @param key any whole number
 * @param expression the expression
 */
export declare function cacheResult(key: number, expression: Expression): void;

/**
 * The counts of the in-memory cache: entries, hits and misses.
 *
 * @returns the statistics
 */
export declare function cacheStats(): CacheStatistics;

/**
 * The smallest integer not below x, of the argument: exact where the value is (ceil(2.5) = 3), a
 * Float where only its numeric value is known, and the unevaluated call where there is no value or
 * the argument is symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function ceil(x: Expression): Expression;

/**
 * The type of a second-order PDE: elliptic, parabolic or hyperbolic by B² − 4AC of its second-order
 * part.
 *
 * @param pde the equation with its function and variables
 * @returns the type
 * @throws {QuorvaneError} `GenericFailure` for a PDE that is not of second order ("Only
 *   second-order PDEs can be classified by type") or not readable
 */
export declare function classifyPde(pde: Pde): PdeType;

/** Drops the queued background tasks and their kept results. */
export declare function clearBackgroundCompute(): void;

/** Empties the in-memory result cache; later lookups give null until results are kept again. */
export declare function clearCache(): void;

/** Empties every in-memory cache of the engine (results, function calls, simplifications). */
export declare function clearCaches(): void;

/** Empties the persistent cache, in memory and in its file at the next save. */
export declare function clearPersistentCache(): void;

/**
 * A 64-bit hash of the expression's structure, as the caches key it: equal expressions hash alike.
 *
 * @param expression the expression
 * @returns the hash, as a number (not exact above 2^53)
 */
export declare function computeExprHash(expression: Expression): number;

/**
 * The k-th cover-up coefficient of the factor (x − root)^m; null where it cannot be worked out.
 *
 * @param numerator the numerator
 * @param denominator the denominator
 * @param root the root of the factor
 * @param m the multiplicity
 * @param k the index of the coefficient
 * @param variable the variable
 * @returns the coefficient, or null
 */
export declare function computeHeavisideCoefficient(numerator: Expression, denominator: Expression, root: Expression, m: number, k: number, variable: Symbol): Expression | null;

/**
 * The call cos(x) as a node, nothing evaluated: `cos(0)` stays cos(0) until `simplify` or
 * `evaluate`. A text is read as a symbol's name (not parsed); a number becomes an exact integer
 * when it is whole, a Float otherwise.
 *
 * @param x an Expression, a symbol's name, or a number
 * @returns the call
 */
export declare function cos(x: Expression | string | number): Expression;

/**
 * The hyperbolic cosine of the argument: exact where the value is (cosh 0 = 1), a Float where only
 * its numeric value is known, and the unevaluated call where there is no value or the argument is
 * symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function cosh(x: Expression): Expression;

/**
 * The degree of the polynomial in the variable, as an expression (x³ + 1 gives 3); the call
 * degree(p, x) for what is no polynomial in it. `Expression#degree` gives a number or null.
 *
 * @param polynomial the polynomial
 * @param variable the variable
 * @returns the degree, or the call
 */
export declare function degree(polynomial: Expression, variable: Symbol): Expression;

/**
 * The digamma function ψ of the argument: exact where the value is (ψ(1) = −γ), a Float where only
 * its numeric value is known, and the unevaluated call where there is no value or the argument is
 * symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function digamma(x: Expression): Expression;

/**
 * ψ(x), the logarithmic derivative of Γ, computed in doubles (ψ(1) = −0.5772156649015323).
 *
 * @param x the argument
 * @returns the value
 */
export declare function digammaNumerical(x: number): number;

/**
 * The error function of the argument: exact where the value is (erf 0 = 0), a Float where only its
 * numeric value is known, and the unevaluated call where there is no value or the argument is
 * symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function erf(x: Expression): Expression;

/**
 * The complementary error function of the argument: exact where the value is (erfc 0 = 1), a Float
 * where only its numeric value is known, and the unevaluated call where there is no value or the
 * argument is symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function erfc(x: Expression): Expression;

/**
 * The value at x of degree n of the polynomial family the property record describes, by its
 * three-term recurrence in doubles.
 *
 * @param properties the family's property record
 * @param n the degree, up to 100,000
 * @param x the point
 * @returns the value
 * @throws {QuorvaneError} `GenericFailure` "MaxIterationsReached" beyond the degree bound, or for a
 *   record without a recurrence
 * @throws {QuorvaneError} `InvalidArg` for a degree out of range
 */
export declare function evaluateRecurrence(properties: PolynomialProperties, n: number, x: number): number;

/**
 * The exponential of the argument: exact where the value is (exp(0) = 1), a Float where only its
 * numeric value is known, and the unevaluated call where there is no value or the argument is
 * symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function exp(x: Expression): Expression;

/**
 * A copy of the expression, unchanged: this free function is one native function with `factor`; the
 * member `Expression#expand` multiplies out.
 *
 * @param expression the expression
 * @returns the same expression
 */
export declare function expand(expression: Expression): Expression;

/**
 * The Chebyshev polynomial of the first kind T_n(x) multiplied out.
 *
 * @param n the degree, 0 to 1,000
 * @returns the polynomial in x
 * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
 */
export declare function expandChebyshevFirstSymbolic(n: number): Expression;

/**
 * The Chebyshev polynomial of the second kind U_n(x) multiplied out.
 *
 * @param n the degree, 0 to 1,000
 * @returns the polynomial in x
 * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
 */
export declare function expandChebyshevSecondSymbolic(n: number): Expression;

/**
 * The (physicists') Hermite polynomial H_n(x) multiplied out.
 *
 * @param n the degree, 0 to 1,000
 * @returns the polynomial in x
 * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
 */
export declare function expandHermiteSymbolic(n: number): Expression;

/**
 * The Laguerre polynomial L_n(x) multiplied out.
 *
 * @param n the degree, 0 to 1,000
 * @returns the polynomial in x
 * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
 */
export declare function expandLaguerreSymbolic(n: number): Expression;

/**
 * The Legendre polynomial P_n(x) multiplied out (P₂ = 3x²/2 − 1/2).
 *
 * @param n the degree, 0 to 1,000
 * @returns the polynomial in x
 * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
 */
export declare function expandLegendreSymbolic(n: number): Expression;

/**
 * A fixed text that explains how a gcd algorithm is chosen, for teaching; it depends on nothing.
 *
 * @returns the text
 */
export declare function explainAlgorithmSelection(): string;

/**
 * The steps that integrate a constant c with respect to the variable, giving c·x.
 *
 * @param constant the constant
 * @param variable the variable
 * @returns the explanation
 */
export declare function explainConstantRule(constant: Expression, variable: Symbol): StepByStepExplanation;

/**
 * A fixed text that explains taking the content out of a polynomial before the gcd, for teaching;
 * it depends on nothing.
 *
 * @returns the text
 */
export declare function explainContentExtraction(): string;

/**
 * A fixed text that explains the Chinese remainder reconstruction of the modular gcd, for teaching;
 * it depends on nothing.
 *
 * @returns the text
 */
export declare function explainCrtReconstruction(): string;

/**
 * The steps of the definite integral from lower to upper.
 *
 * @param integrand the integrand
 * @param variable the variable
 * @param lower the lower bound
 * @param upper the upper bound
 * @returns the explanation
 */
export declare function explainDefiniteIntegral(integrand: Expression, variable: Symbol, lower: Expression, upper: Expression): StepByStepExplanation;

/**
 * The steps of integrating u·dv by parts.
 *
 * @param u the part differentiated
 * @param dv the part integrated
 * @param variable the variable
 * @returns the explanation
 */
export declare function explainIntegrationByParts(u: Expression, dv: Expression, variable: Symbol): StepByStepExplanation;

/**
 * The text of one iteration of the modular gcd: the prime, the degree found and whether the
 * reconstruction converged.
 *
 * @param iteration the iteration's number
 * @param prime the prime used
 * @param degree the degree of the gcd modulo the prime
 * @param converged whether the reconstruction has converged
 * @returns the text
 */
export declare function explainIterationStep(iteration: number, prime: number, degree: number, converged: boolean): string;

/**
 * A fixed text that explains the evaluation of multivariate polynomials at points, for teaching; it
 * depends on nothing.
 *
 * @returns the text
 */
export declare function explainMultivariateEvaluation(): string;

/**
 * The steps of the long division of dividend by divisor in the variable.
 *
 * @param dividend the polynomial divided
 * @param divisor the polynomial divided by
 * @param variable the variable
 * @returns the explanation
 */
export declare function explainPolyDivisionImpl(dividend: Expression, divisor: Expression, variable: Symbol): StepByStepExplanation;

/**
 * The steps of factoring the polynomial in the variable.
 *
 * @param polynomial the polynomial
 * @param variable the variable
 * @returns the explanation
 */
export declare function explainPolyFactorizationImpl(polynomial: Expression, variable: Symbol): StepByStepExplanation;

/**
 * The steps of the gcd of two polynomials.
 *
 * @param a the first polynomial
 * @param b the second polynomial
 * @returns the explanation
 */
export declare function explainPolyGcdImpl(a: Expression, b: Expression): StepByStepExplanation;

/**
 * The steps that integrate base^exponent by raising the exponent by one and dividing: ∫ x^n dx =
 * x^(n+1)/(n + 1).
 *
 * @param base the base
 * @param exponent the exponent n
 * @param variable the variable
 * @returns the explanation
 */
export declare function explainPowerRule(base: Expression, exponent: Expression, variable: Symbol): StepByStepExplanation;

/**
 * The text that picks a gcd algorithm and says why: the classical Euclidean one for a small dense
 * univariate case, Zippel's modular one for higher degrees, and so on.
 *
 * @param univariate whether the polynomials have one variable
 * @param degree their degree
 * @param sparse whether they are sparse
 * @param largeCoefficients whether their coefficients are large
 * @returns the text
 */
export declare function explainSelectionRationale(univariate: boolean, degree: number, sparse: boolean, largeCoefficients: boolean): string;

/**
 * A fixed text that explains the optimisations for sparse polynomials, for teaching; it depends on
 * nothing.
 *
 * @returns the text
 */
export declare function explainSparseOptimization(): string;

/**
 * A fixed text that explains how trial division verifies a gcd candidate, for teaching; it depends
 * on nothing.
 *
 * @returns the text
 */
export declare function explainTrialDivision(): string;

/**
 * The steps that integrate by substituting u for an inner expression and changing du.
 *
 * @param integrand the integrand
 * @param substitution the expression u stands for
 * @param variable the variable
 * @returns the explanation
 */
export declare function explainUSubstitution(integrand: Expression, substitution: Expression, variable: Symbol): StepByStepExplanation;

/**
 * [numerator, denominator] of a quotient (x/y gives [x, y]); null for an expression that is no
 * quotient.
 *
 * @param expression the expression
 * @returns [numerator, denominator], or null
 */
export declare function extractDivision(expression: Expression): [Expression, Expression] | null;

/**
 * [a, b] of an expression a·x + b in the variable; null for any other (x²).
 *
 * @param expression the expression
 * @param variable the variable
 * @returns [a, b], or null
 */
export declare function extractLinearCoefficients(expression: Expression, variable: Symbol): [Expression, Expression] | null;

/**
 * Numerator and denominator of the expression; 1 as denominator for one that is no quotient.
 *
 * @param expression the expression
 * @returns [numerator, denominator]
 */
export declare function extractNumeratorDenominator(expression: Expression): [Expression, Expression];

/**
 * A copy of the expression, unchanged: this free function is one native function with `expand`; the
 * member `Expression#factor` factors.
 *
 * @param expression the expression
 * @returns the same expression
 */
export declare function factor(expression: Expression): Expression;

/**
 * x!, worked out for whole numbers up to 10,000 steps (5! = 120) and kept as the call beyond or for
 * symbols.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function factorial(x: Expression): Expression;

/**
 * n! as a double, for n from 0 to 170, the largest finite one.
 *
 * @param n 0 to 170
 * @returns n!
 * @throws {QuorvaneError} `InvalidArg` for n outside 0 to 170
 */
export declare function factorialWithN(n: number): number;

/**
 * The largest integer not above x, of the argument: exact where the value is (floor(2.5) = 2), a
 * Float where only its numeric value is known, and the unevaluated call where there is no value or
 * the argument is symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function floor(x: Expression): Expression;

/**
 * Γ(x), exact at whole and half-integer numbers (Γ(5) = 24, Γ(2.5) = 3√π/4), the call Γ(x) for
 * symbols; integers beyond 10,000 steps stay calls.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function gamma(x: Expression): Expression;

/**
 * The call gcd(a, b) as a node, nothing evaluated: `gcd(12, 18)` stays gcd(12, 18). A text is read
 * as a symbol's name; a number becomes an integer when whole, a Float otherwise. `polynomialGcd`
 * and `Expression#gcd` compute.
 *
 * @param a an Expression, a symbol's name, or a number
 * @param b the same
 * @returns the call
 */
export declare function gcd(a: Expression | string | number, b: Expression | string | number): Expression;

/**
 * The thresholds the optimizer has adapted from its measurements.
 *
 * @returns the thresholds
 */
export declare function getAdaptiveThresholds(): AdaptiveThresholds;

/**
 * The counts of the background work: tasks submitted, completed and pending.
 *
 * @returns the statistics
 */
export declare function getBackgroundComputeStatistics(): BackgroundComputeStatistics;

/**
 * The result of a background task by its key; null while it is not done or for an unknown key.
 *
 * @param taskId the key from submitBackgroundTask
 * @returns the result, or null
 */
export declare function getBackgroundResult(taskId: number): ComputeResult | null;

/**
 * The background result for this expression; null while there is none.
 *
 * @param expression the expression
 * @returns the result, or null
 */
export declare function getBackgroundResultByExpression(expression: Expression): ComputeResult | null;

/**
 * The name base + "_" + suffix (sin and x give "sin_x").
 *
 * @param base the first part
 * @param suffix the second part
 * @returns the joined name
 */
export declare function getCachedFunctionName(base: string, suffix: string): string;

/**
 * The expression the in-memory cache holds under the key; null when there is none.
 *
 * @param key the key
 * @returns the expression, or null
 */
export declare function getCachedResult(key: number): Expression | null;

/**
 * The current configuration as a record of its settings.
 *
 * @returns the record
 */
export declare function getConfigInfo(): ConfigInfo;

/**
 * A copy of the process-wide performance configuration (SIMD, parallel and cache thresholds).
 *
 * @returns the configuration
 */
export declare function getGlobalConfig(): PerformanceConfig;

/**
 * The record of what the GPU backend offers, given also where no GPU is available (`isGpuAvailable`
 * tells); the type allows null.
 *
 * @returns the capabilities, or null
 */
export declare function getGpuCapabilities(): GpuCapabilities | null;

/**
 * The counts of operations sent to the GPU backend (all 0 without one).
 *
 * @returns the statistics
 */
export declare function getGpuStatistics(): GpuStatistics;

/**
 * The text of a PDE message by its key; null for a key without a text.
 *
 * @param key the message key
 * @returns the text, or null
 */
export declare function getPdeMessage(key: PdeMessageKey): string | null;

/**
 * The measured counts and times of the optimizer.
 *
 * @returns the metrics
 */
export declare function getPerformanceMetrics(): PerformanceMetrics;

/**
 * A text summary of the configuration and the measurements, in a tree drawn with box characters.
 *
 * @returns the summary
 */
export declare function getPerformanceSummary(): string;

/**
 * The expression the persistent cache holds under the key; null when there is none.
 *
 * @param key the key
 * @returns the expression, or null
 */
export declare function getPersistentCachedResult(key: number): Expression | null;

/**
 * The runtime profiler's statistics of the operations it measured.
 *
 * @returns the statistics
 */
export declare function getProfilerStatistics(): ProfilerStatistics;

/**
 * A Gröbner basis of the polynomials in the named variables under the monomial order. The answer is
 * the basis the step-by-step Buchberger loop reaches, which is often not reduced (not monic, with
 * redundant elements); only where that loop passes its coefficient work or size bound is the answer
 * the reduced Gröbner basis (monic, sorted by descending leading monomial), computed over the
 * rationals. Bounds: 64 variables, 1,000 generators, 10,000 pairs (see the README's Limits).
 *
 * @param polynomials the generators
 * @param variables the names of the variables, in the order the monomial order ranks them
 * @param order the monomial order
 * @returns the basis
 * @throws {QuorvaneError} `InvalidArg` for an order other than the three words ("Invalid monomial
 *   order: grvlex. Use 'lex', 'grlex', or 'grevlex'"), after every other argument is read
 * @throws {QuorvaneError} `GenericFailure` when the computation passes its bounds:
 *   "MaxIterationsReached { max_iterations: 10000 }", a "DomainError { … }" for the coefficient
 *   work or size
 */
export declare function groebnerBasis(polynomials: readonly Expression[], variables: readonly string[], order: 'lex' | 'grlex' | 'grevlex'): Expression[];

/**
 * Starts the process-wide performance optimizer with this configuration.
 *
 * @param config the configuration
 */
export declare function initPerformanceOptimizer(config: PerformanceConfig): void;

/**
 * The integral of the partial fractions of a linear factor (x − root)^multiplicity, by Heaviside's
 * cover-up; 0 for a multiplicity of 0 or below, null where it fails.
 *
 * @param numerator the numerator of the whole fraction
 * @param denominator the denominator of the whole fraction
 * @param root the root of the factor
 * @param multiplicity its multiplicity
 * @param variable the variable
 * @returns the integral, or null
 */
export declare function integrateLinearFactor(numerator: Expression, denominator: Expression, root: Expression, multiplicity: number, variable: Symbol): Expression | null;

/**
 * The antiderivative of a rational function by partial fractions (1/(x² − 1) gives ½ln|x − 1| −
 * ½ln|x + 1|); null for what is no rational function or not handled.
 *
 * @param integrand the rational function
 * @param variable the variable
 * @returns the antiderivative, or null
 */
export declare function integrateRational(integrand: Expression, variable: Symbol): Expression | null;

/**
 * The integral of numerator/denominator split into its rational and logarithmic parts, as a record;
 * `assembleIntegral` adds them up.
 *
 * @param numerator the numerator
 * @param denominator the denominator
 * @param variable the variable
 * @returns the record
 */
export declare function integrateRationalWithNumeratorDenominatorVar(numerator: Expression, denominator: Expression, variable: Symbol): RationalIntegral;

/**
 * ∫ numerator / (x² + p·x + q)^n for an irreducible quadratic by reduction; the second argument is
 * read but not used; null where it fails.
 *
 * @param numerator the numerator
 * @param denominator read, not used
 * @param p the linear coefficient
 * @param q the constant coefficient
 * @param n the power
 * @param variable the variable
 * @returns the integral, or null
 */
export declare function integrateRepeatedQuadratic(numerator: Expression, denominator: Expression, p: Expression, q: Expression, n: number, variable: Symbol): Expression | null;

/**
 * ∫ dx / (x² + p·x + q) for an irreducible quadratic, by completing the square (p = 0, q = 1 gives
 * arctan x); the first two arguments are read but not used; null where it fails.
 *
 * @param numerator read, not used
 * @param denominator read, not used
 * @param p the linear coefficient
 * @param q the constant coefficient
 * @param variable the variable
 * @returns the integral, or null
 */
export declare function integrateSimpleQuadratic(numerator: Expression, denominator: Expression, p: Expression, q: Expression, variable: Symbol): Expression | null;

/**
 * The antiderivative through the strategy dispatcher (table, registry, substitution, by parts,
 * trigonometric, Risch); the unevaluated integral where none applies.
 *
 * @param expression the expression
 * @param variable the variable of integration
 * @param depth the recursion depth already used: 0 for a fresh request
 * @returns the antiderivative, or the integral node
 */
export declare function integrateWithStrategy(expression: Expression, variable: Symbol, depth: number): Expression;

/**
 * Whether a GPU backend is available to the engine; false on builds without one.
 *
 * @returns true when a GPU can be used
 */
export declare function isGpuAvailable(): boolean;

/**
 * Whether the expression is exactly that symbol, nothing added or multiplied.
 *
 * @param expression the expression
 * @param variable the variable
 * @returns true for the variable itself
 */
export declare function isJustVariable(expression: Expression, variable: Symbol): boolean;

/**
 * Whether the expression is the number one: the integer 1 or the Float 1.0; a symbol never is.
 *
 * @param expression the expression
 * @returns true for 1 and 1.0
 */
export declare function isOne(expression: Expression): boolean;

/**
 * Whether the expression is a polynomial in the variable: sums and products of its whole
 * non-negative powers with coefficients free of it.
 *
 * @param expression the expression
 * @param variable the variable
 * @returns true for a polynomial in the variable
 */
export declare function isPolynomial(expression: Expression, variable: Symbol): boolean;

/**
 * Whether the expression is a polynomial in the variable, as `isPolynomial` tests.
 *
 * @param expression the expression
 * @param variable the variable
 * @returns true for a polynomial in the variable
 */
export declare function isPolynomialWithExprVar(expression: Expression, variable: Symbol): boolean;

/**
 * Whether the expression is a quotient of polynomials (1/x is; sin(x) is not).
 *
 * @param expression the expression
 * @returns true for a rational function
 */
export declare function isRationalFunction(expression: Expression): boolean;

/**
 * Whether the expression is a quotient of polynomials in the variable.
 *
 * @param expression the expression
 * @param variable the variable
 * @returns true for a rational function in the variable
 */
export declare function isRationalFunctionWithExprVar(expression: Expression, variable: Symbol): boolean;

/**
 * 1 when x is a prime integer, 0 when it is an integer that is not; the call isprime(x) for
 * anything else.
 *
 * @param x the argument
 * @returns 1, 0, or the call
 */
export declare function isprime(x: Expression): Expression;

/**
 * Γ(x) computed in doubles by the Lanczos approximation (Γ(5) ≈ 23.999999999999996), accurate to
 * about fifteen digits.
 *
 * @param x the argument
 * @returns the approximation
 */
export declare function lanczosGamma(x: number): number;

/**
 * The least common multiple of two integers (lcm(4, 6) = 12); the call for anything else.
 *
 * @param a the first argument
 * @param b the second argument
 * @returns the value, or the call
 */
export declare function lcm(a: Expression, b: Expression): Expression;

/**
 * The natural logarithm of the argument: exact where the value is (ln 1 = 0; ln 0 stays ln(0)), a
 * Float where only its numeric value is known, and the unevaluated call where there is no value or
 * the argument is symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function ln(x: Expression): Expression;

/**
 * The base-10 logarithm of the argument: exact where the value is (log10(100) = 2), a Float where
 * only its numeric value is known, and the unevaluated call where there is no value or the argument
 * is symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function log10(x: Expression): Expression;

/**
 * Whether an operation on this many elements passes the parallel threshold of the configuration.
 *
 * @param size the number of elements
 * @returns true at or above the threshold
 */
export declare function meetsParallelThreshold(size: number): boolean;

/**
 * The solution of a first-order PDE in two variables along its characteristics.
 *
 * @param pde the equation with its function and variables
 * @returns the characteristic solution
 * @throws {QuorvaneError} `GenericFailure` for a PDE that is not of first order ("NotFirstOrder"),
 *   of another number of variables ("InvalidVariableCount { expected: 2, got: 1 }") or not handled
 */
export declare function methodOfCharacteristics(pde: Pde): CharacteristicSolution;

/**
 * a mod b for integers (mod(7, 3) = 1); the call mod(a, b) for a zero divisor or anything else.
 *
 * @param a the dividend
 * @param b the divisor
 * @returns the value, or the call
 */
export declare function modulo(a: Expression, b: Expression): Expression;

/**
 * The expression a text writes, in plain, LaTeX, Wolfram or Unicode notation, with implicit
 * multiplication (2x is 2·x). Names of two to four letters that are no known word read as products
 * of their letters (`rate` is a·r·t·e).
 *
 * @param text the notation
 * @returns the expression
 * @throws {QuorvaneError} `InvalidArg` for a text that does not parse: "Parse error: " and the
 *   parser's reason
 * @throws {QuorvaneError} `GenericFailure` when the parse fails beyond a syntax error
 */
export declare function parse(text: string): Expression;

/**
 * The name in snake_case: "BesselJ" gives "bessel_j".
 *
 * @param name a name in PascalCase
 * @returns the snake_case name
 */
export declare function pascalToSnakeCase(name: string): string;

/**
 * The polygamma function ψ⁽ⁿ⁾(x), exact where known (ψ⁽¹⁾(1) = π²/6), the call otherwise.
 *
 * @param n the order, 0 to 100
 * @param x the argument
 * @returns the value, or the call
 */
export declare function polygamma(n: number, x: Expression): Expression;

/**
 * The degree of the polynomial in the variable; 0 for what is no polynomial in it (sin(x)), where
 * `Expression#polynomialDegree` gives null.
 *
 * @param polynomial the polynomial
 * @param variable the variable
 * @returns the degree
 */
export declare function polynomialDegree(polynomial: Expression, variable: Symbol): number;

/**
 * Quotient and remainder of the long division of dividend by divisor in the variable; a zero
 * divisor gives `undefined`.
 *
 * @param dividend the polynomial divided
 * @param divisor the polynomial divided by
 * @param variable the variable
 * @returns [quotient, remainder]
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function polynomialDiv(dividend: Expression, divisor: Expression, variable: Symbol): [Expression, Expression];

/**
 * Quotient and remainder of the long division of dividend by divisor in the variable; a zero
 * divisor gives `undefined`.
 *
 * @param dividend the polynomial divided
 * @param divisor the polynomial divided by
 * @param variable the variable
 * @returns [quotient, remainder]
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function polynomialDivWithDividendDivisorVar(dividend: Expression, divisor: Expression, variable: Symbol): [Expression, Expression];

/**
 * The polynomial with the variable set to a whole number, simplified (x² + 1 at 3 gives 10).
 *
 * @param polynomial the polynomial
 * @param variable the variable
 * @param value a whole number
 * @returns the value
 */
export declare function polynomialEvaluateAt(polynomial: Expression, variable: Symbol, value: number): Expression;

/**
 * The greatest common divisor of two polynomials in all their variables (x² − 1 and x − 1 give x −
 * 1).
 *
 * @param a the first polynomial
 * @param b the second polynomial
 * @returns the gcd
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function polynomialGcd(a: Expression, b: Expression): Expression;

/**
 * The greatest common divisor of two polynomials in the variable.
 *
 * @param a the first polynomial
 * @param b the second polynomial
 * @param variable the variable
 * @returns the gcd
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function polynomialGcdWithABVar(a: Expression, b: Expression, variable: Symbol): Expression;

/**
 * The expression as the polynomial interpolation in the variable at the point gives it.
 *
 * @param expression the expression
 * @param point a whole number
 * @param variable the variable
 * @returns the polynomial
 * @throws {QuorvaneError} `InvalidArg` for a point that is not a whole number
 * @throws {QuorvaneError} `GenericFailure` when the interpolation fails
 */
export declare function polynomialInterpolate(expression: Expression, point: number, variable: Symbol): Expression;

/**
 * The quotient of the long division of dividend by divisor in the variable; a zero divisor gives
 * `undefined`.
 *
 * @param dividend the polynomial divided
 * @param divisor the polynomial divided by
 * @param variable the variable
 * @returns the quotient
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function polynomialQuo(dividend: Expression, divisor: Expression, variable: Symbol): Expression;

/**
 * The quotient of the long division of dividend by divisor in the variable; a zero divisor gives
 * `undefined`.
 *
 * @param dividend the polynomial divided
 * @param divisor the polynomial divided by
 * @param variable the variable
 * @returns the quotient
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function polynomialQuoWithDividendDivisorVar(dividend: Expression, divisor: Expression, variable: Symbol): Expression;

/**
 * The remainder of the long division of dividend by divisor in the variable; a zero divisor gives
 * `undefined`.
 *
 * @param dividend the polynomial divided
 * @param divisor the polynomial divided by
 * @param variable the variable
 * @returns the remainder
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function polynomialRem(dividend: Expression, divisor: Expression, variable: Symbol): Expression;

/**
 * The remainder of the long division of dividend by divisor in the variable; a zero divisor gives
 * `undefined`.
 *
 * @param dividend the polynomial divided
 * @param divisor the polynomial divided by
 * @param variable the variable
 * @returns the remainder
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function polynomialRemWithDividendDivisorVar(dividend: Expression, divisor: Expression, variable: Symbol): Expression;

/**
 * Queues the expression's likely next operations for background work; nothing is returned.
 *
 * @param expression the expression
 */
export declare function predictAndPrecompute(expression: Expression): void;

/**
 * The engine's name of a special function written in one of its known spellings; null for a name
 * that is none.
 *
 * @param name the name as written
 * @returns the engine's name, or null
 */
export declare function resolveSpecialFunction(name: string): string | null;

/**
 * The engine's name of a standard function written in the standard notation's own spelling; null
 * for a name that is none.
 *
 * @param name the name as written
 * @returns the engine's name, or null
 */
export declare function resolveStandardFunction(name: string): string | null;

/**
 * The engine's name of a Wolfram Language function ("Sin" gives "sin"); null for a name that is
 * none.
 *
 * @param name the Wolfram name
 * @returns the engine's name, or null
 */
export declare function resolveWolframFunction(name: string): string | null;

/**
 * The roots of the polynomial in the variable where the evaluator finds them; otherwise, as for x²
 * − 1 and most polynomials, the unevaluated call roots(p, x). `Expression#solve` solves.
 *
 * @param polynomial the polynomial
 * @param variable the variable
 * @returns the roots, or the call
 */
export declare function roots(polynomial: Expression, variable: Symbol): Expression;

/**
 * The nearest integer (halves away from zero), of the argument: exact where the value is
 * (round(2.5) = 3), a Float where only its numeric value is known, and the unevaluated call where
 * there is no value or the argument is symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function round(x: Expression): Expression;

/**
 * Writes the persistent cache to its file at once (atomically replaced); without a private cache
 * folder it stays in memory.
 */
export declare function savePersistentCache(): void;

/**
 * Sets the performance configuration preset of a binding context (Node.js, Python, WebAssembly).
 *
 * @param context the binding context
 */
export declare function setBindingConfig(context: BindingContext): void;

/**
 * Replaces the process-wide performance configuration; later operations use it.
 *
 * @param config the new configuration
 */
export declare function setGlobalConfig(config: PerformanceConfig): void;

/**
 * Whether an operation on this many elements passes the SIMD threshold of the configuration.
 *
 * @param size the number of elements
 * @returns true at or above the threshold
 */
export declare function shouldUseSimd(size: number): boolean;

/**
 * The sign, −1, 0 or 1, of the argument: exact where the value is (sign(−3) = −1), a Float where
 * only its numeric value is known, and the unevaluated call where there is no value or the argument
 * is symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function sign(x: Expression): Expression;

/**
 * The expression with the absolute-value rules applied where they hold for the values involved;
 * otherwise unchanged (|−3| written as a call stays).
 *
 * @param x the expression
 * @returns the rewritten expression
 */
export declare function simplifyAbs(x: Expression): Expression;

/**
 * The expression with the square-root rules applied where they hold; otherwise unchanged.
 *
 * @param x the expression
 * @returns the rewritten expression
 */
export declare function simplifySqrt(x: Expression): Expression;

/**
 * The call sin(x) as a node, nothing evaluated: `sin(0)` stays sin(0) until `simplify` or
 * `evaluate`. A text is read as a symbol's name (not parsed); a number becomes an exact integer
 * when it is whole, a Float otherwise.
 *
 * @param x an Expression, a symbol's name, or a number
 * @returns the call
 */
export declare function sin(x: Expression | string | number): Expression;

/**
 * The hyperbolic sine of the argument: exact where the value is (sinh 0 = 0), a Float where only
 * its numeric value is known, and the unevaluated call where there is no value or the argument is
 * symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function sinh(x: Expression): Expression;

/**
 * The first n eigenpairs of −y'' = λy on the interval between two simple boundary conditions
 * (Dirichlet or Neumann), written in the distance from the first end.
 *
 * @param first the condition at the first end
 * @param second the condition at the second end
 * @param n how many eigenpairs
 * @returns the eigenvalues and eigenfunctions
 * @throws {QuorvaneError} `GenericFailure` for a condition that is not simple ("Only simple
 *   boundary locations …") or another refusal of the solver, with its text
 */
export declare function solveSturmLiouville(first: BoundaryCondition, second: BoundaryCondition, n: number): EigenvalueSolution;

/**
 * The square root: exact for perfect squares (√4 = 2), a Float for other numbers (√2 is
 * 1.4142135623730951), the call sqrt(x) for symbols.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function sqrt(x: Expression): Expression;

/**
 * Keeps the expression in the persistent cache under the key; the file is saved every 100
 * operations on the saving thread, or at once by `savePersistentCache`.
 *
 * @param key any whole number
 * @param expression the expression
 */
export declare function storePersistentCachedResult(key: number, expression: Expression): void;

/**
 * Queues the expression for simplification on the background threads at the priority; its result
 * comes later through `getBackgroundResult`.
 *
 * @param expression the expression
 * @param priority the priority (`ComputePriority.level`)
 * @param estimatedTime the estimated cost in milliseconds
 * @returns the task's key
 */
export declare function submitBackgroundTask(expression: Expression, priority: ComputePriority, estimatedTime: number): number;

/**
 * The expression with the variable replaced, rebuilt in canonical form (x² with 3 gives 9).
 *
 * @param expression the expression
 * @param variable the variable
 * @param replacement what stands in its place
 * @returns the new expression
 */
export declare function substituteVariable(expression: Expression, variable: Symbol, replacement: Expression): Expression;

/**
 * The scalar symbol of this name, as an expression (to pass a variable, use `new Symbol(name)`).
 *
 * @param name any text
 * @returns the symbol expression
 */
export declare function symbol(name: string): Expression;

/**
 * The scalar symbols of a list of names separated by spaces or commas, or of ranges such as `a0:3`
 * (a0, a1, a2), as expressions.
 *
 * @param names the names and ranges
 * @returns one symbol expression per name
 * @throws {QuorvaneError} `InvalidArg` for a range of more than 100,000 names ("Range of 1000000
 *   symbols exceeds the limit of 100000")
 * @throws {QuorvaneError} `GenericFailure` for a text the names cannot be read from
 */
export declare function symbols(names: string): Expression[];

/**
 * The call tan(x) as a node, nothing evaluated: `tan(0)` stays tan(0) until `simplify` or
 * `evaluate`. A text is read as a symbol's name (not parsed); a number becomes an exact integer
 * when it is whole, a Float otherwise.
 *
 * @param x an Expression, a symbol's name, or a number
 * @returns the call
 */
export declare function tan(x: Expression | string | number): Expression;

/**
 * The hyperbolic tangent of the argument: exact where the value is (tanh 0 = 0), a Float where only
 * its numeric value is known, and the unevaluated call where there is no value or the argument is
 * symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function tanh(x: Expression): Expression;

/**
 * The antiderivative in the variable by parts alone; null when that method does not apply or finds
 * none.
 *
 * @param expression the integrand
 * @param variable the variable of integration
 * @param depth the recursion depth already used
 * @returns the antiderivative, or null
 */
export declare function tryByParts(expression: Expression, variable: Symbol, depth: number): Expression | null;

/**
 * The coefficients [p, q] of the monic quadratic x² + p·x + q that the expression is; null for any
 * other.
 *
 * @param expression the expression
 * @param variable the variable
 * @returns [p, q], or null
 */
export declare function tryExtractQuadratic(expression: Expression, variable: Symbol): [Expression, Expression] | null;

/**
 * The antiderivative in the variable by the function registry's antiderivatives alone; null when
 * that method does not apply or finds none.
 *
 * @param expression the integrand
 * @param variable the variable of integration
 * @returns the antiderivative, or null
 */
export declare function tryRegistryIntegration(expression: Expression, variable: Symbol): Expression | null;

/**
 * The antiderivative in the variable by the Risch algorithm for elementary functions alone; null
 * when that method does not apply or finds none.
 *
 * @param expression the integrand
 * @param variable the variable of integration
 * @returns the antiderivative, or null
 */
export declare function tryRischIntegration(expression: Expression, variable: Symbol): Expression | null;

/**
 * The antiderivative in the variable by u-substitution alone; null when that method does not apply
 * or finds none.
 *
 * @param expression the integrand
 * @param variable the variable of integration
 * @param depth the recursion depth already used
 * @returns the antiderivative, or null
 */
export declare function trySubstitution(expression: Expression, variable: Symbol, depth: number): Expression | null;

/**
 * The antiderivative in the variable by the table of standard integrals alone; null when that
 * method does not apply or finds none.
 *
 * @param expression the integrand
 * @param variable the variable of integration
 * @returns the antiderivative, or null
 */
export declare function tryTableLookup(expression: Expression, variable: Symbol): Expression | null;

/**
 * The antiderivative in the variable by the trigonometric rules (powers and products of sin and
 * cos) alone; null when that method does not apply or finds none.
 *
 * @param expression the integrand
 * @param variable the variable of integration
 * @returns the antiderivative, or null
 */
export declare function tryTrigonometricIntegration(expression: Expression, variable: Symbol): Expression | null;

/**
 * The greatest common divisor of two polynomials in one variable, by the Euclidean algorithm.
 *
 * @param a the first polynomial
 * @param b the second polynomial
 * @param variable the variable
 * @returns the gcd
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function univariateGcd(a: Expression, b: Expression, variable: Symbol): Expression;

/**
 * The gcd of two polynomials in one variable by the modular algorithm, with the cofactors.
 *
 * @param a the first polynomial
 * @param b the second polynomial
 * @param variable the variable
 * @returns [gcd, a / gcd, b / gcd]
 * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
 *   text
 */
export declare function univariateGcdModular(a: Expression, b: Expression, variable: Symbol): [Expression, Expression, Expression];

/**
 * The Riemann zeta function of the argument: exact where the value is (ζ(2) = π²/6; ζ(3) is
 * 1.2020569031595938), a Float where only its numeric value is known, and the unevaluated call
 * where there is no value or the argument is symbolic.
 *
 * @param x the argument
 * @returns the value, or the call
 */
export declare function zeta(x: Expression): Expression;

/**
 * ζ(s) in doubles; Infinity at the pole s = 1.
 *
 * @param s the argument
 * @returns the value
 */
export declare function zetaNumerical(s: number): number;

/**
 * The simplification strategy the registry holds for abs; no member hands one out, and scripts read
 * only its name.
 */
export declare class AbsSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "abs".
   *
   * @returns the function's name
   */
  name(): string;
}

/**
 * The function intelligence of the absolute value functions: a private copy of their property
 * records, listed and searched by exact name (abs, …).
 */
export declare class AbsoluteValueIntelligence {
  #private;
  /** The absolute value functions' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the absolute value functions, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the absolute value functions (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/** Checks numeric results against verified constants and relationships. */
export declare class AccuracyVerifier {
  #private;
  /** A verifier holding the verified constants (π, e, …) and relationships. */
  constructor();
  /**
   * A Markdown report of the verified constants and relationships.
   *
   * @returns the report
   */
  generateAccuracyReport(): string;
  /**
   * The verified constant of this name ("pi"); null for an unknown name.
   *
   * @param name the constant's name
   * @returns the record, or null
   */
  getVerifiedConstant(name: string): VerifiedConstant | null;
  /**
   * The verified relationship of this name; null for an unknown name.
   *
   * @param name the relationship's name
   * @returns the record, or null
   */
  getVerifiedRelationship(name: string): VerifiedRelationship | null;
  /**
   * Whether the computed value agrees with the reference within the tolerance of the category.
   *
   * @param category the kind of function ("elementary", …)
   * @param computed the value computed
   * @param reference the value expected
   * @returns true within the tolerance
   */
  verifyAccuracy(category: string, computed: number, reference: number): boolean;
}

/** The settings of threshold adaptation: how often and how far thresholds move. */
export declare class AdaptiveConfig {
  #private;
  /** The default adaptation settings. */
  constructor();
  /**
   * A new AdaptiveConfig object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): AdaptiveConfig;
}

/** The adaptive Simpson rule of numerical integration, with its default tolerance. */
export declare class AdaptiveSimpson {
  #private;
  /** The adaptive Simpson rule with its default tolerance and depth. */
  constructor();
}

/** The SIMD and parallel thresholds adapted from measurements, from `getAdaptiveThresholds`. */
export declare class AdaptiveThresholds {
  #private;
  /** The default SIMD and parallel thresholds, before any measurement moves them. */
  constructor();
  /**
   * A new AdaptiveThresholds object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): AdaptiveThresholds;
}

/**
 * A rule of the function registry giving a function's antiderivative. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class AntiderivativeRule {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new AntiderivativeRule object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): AntiderivativeRule;
}

/** The kind of an antiderivative rule. No member hands one out, and it has no members of its own. */
export declare class AntiderivativeRuleType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** A pool of background threads that simplifies queued expressions and keeps the results. */
export declare class BackgroundCompute {
  #private;
  /** A pool with its own queue of tasks and its own kept results. */
  constructor();
  /** Drops the queued tasks and the kept results. */
  clear(): void;
  /**
   * The result of the task; null while it is not done or for an unknown key.
   *
   * @param taskId the key from submitTask
   * @returns the result, or null
   */
  getResult(taskId: number): ComputeResult | null;
  /**
   * The result for this expression; null while there is none.
   *
   * @param expression the expression
   * @returns the result, or null
   */
  getResultByExpression(expression: Expression): ComputeResult | null;
  /**
   * The counts of the pool: submitted, completed and pending tasks.
   *
   * @returns the statistics
   */
  getStatistics(): BackgroundComputeStatistics;
  /** Queues a fixed set of common expressions for simplification. */
  precomputeCommonExpressions(): void;
  /**
   * Queues the expression's likely next operations.
   *
   * @param expression the expression
   */
  predictAndPrecompute(expression: Expression): void;
  /** Stops the worker thread of this pool; the process-wide pool is not touched. */
  stopWorker(): void;
  /**
   * Queues the expression for simplification; its result comes later by key.
   *
   * @param expression the expression
   * @param priority the priority
   * @param estimate the estimated cost in milliseconds
   * @returns the task's key
   */
  submitTask(expression: Expression, priority: ComputePriority, estimate: number): number;
}

/**
 * The counts of the background work: submitted, completed, pending, from
 * `getBackgroundComputeStatistics`. Opaque to scripts beyond copying and comparing.
 */
export declare class BackgroundComputeStatistics {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new BackgroundComputeStatistics object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): BackgroundComputeStatistics;
}

/** Detects Bernoulli equations; no member hands one out. */
export declare class BernoulliODESolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * Always null: the Bernoulli form is not detected for any equation.
   *
   * @param expression the expression
   * @param dependent the function y
   * @param independent the variable x
   * @returns null
   */
  detectForm(expression: Expression, dependent: Symbol, independent: Symbol): Expression | null;
}

/**
 * The binding a configuration preset is for (Node.js, Python, WebAssembly), as
 * `PerformanceConfig.forBinding` and `setBindingConfig` take it.
 */
export declare class BindingContext {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new BindingContext object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): BindingContext;
  /**
   * Whether the two BindingContext values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: BindingContext): boolean;
}

/** The interval of the bisection method of root finding, its two ends stored as given. */
export declare class BisectionMethod {
  #private;
  /**
   * A record of the interval's two ends, stored as given.
   *
   * @param first the left end
   * @param second the right end
   */
  constructor(first: number, second: number);
}

/** A boundary condition of a PDE or Sturm–Liouville problem: Dirichlet, Neumann or Robin. */
export declare class BoundaryCondition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new BoundaryCondition object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): BoundaryCondition;
  /**
   * A Dirichlet condition: the function itself takes the value at the location.
   *
   * @param value the value
   * @param location where it holds
   * @returns the condition
   */
  static dirichlet(value: Expression, location: BoundaryLocation): BoundaryCondition;
  /**
   * u = value where the variable equals position, a simple location.
   *
   * @param variable the variable
   * @param position the position
   * @param value the value
   * @returns the condition
   */
  static dirichletAt(variable: Symbol, position: Expression, value: Expression): BoundaryCondition;
  /**
   * Whether the two BoundaryCondition values hold the same fields, compared exactly.
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: BoundaryCondition): boolean;
  /**
   * A Neumann condition: the normal derivative of the function takes the value at the location.
   *
   * @param value the value
   * @param location where it holds
   * @returns the condition
   */
  static neumann(value: Expression, location: BoundaryLocation): BoundaryCondition;
  /**
   * ∂u/∂n = value where the variable equals position.
   *
   * @param variable the variable
   * @param position the position
   * @param value the value
   * @returns the condition
   */
  static neumannAt(variable: Symbol, position: Expression, value: Expression): BoundaryCondition;
  /**
   * A Robin condition mixing the function and its normal derivative: α·u + β·∂u/∂n = γ at the
   * location.
   *
   * @param alpha α
   * @param beta β
   * @param gamma γ
   * @param location where it holds
   * @returns the condition
   */
  static robin(alpha: Expression, beta: Expression, gamma: Expression, location: BoundaryLocation): BoundaryCondition;
  /**
   * α·u + β·∂u/∂n = γ where the variable equals position.
   *
   * @param variable the variable
   * @param position the position
   * @param alpha α
   * @param beta β
   * @param gamma γ
   * @returns the condition
   */
  static robinAt(variable: Symbol, position: Expression, alpha: Expression, beta: Expression, gamma: Expression): BoundaryCondition;
}

/**
 * Where a boundary condition holds: the left or right end, or a point of a variable. Opaque to
 * scripts beyond copying and comparing.
 */
export declare class BoundaryLocation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new BoundaryLocation object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): BoundaryLocation;
  /**
   * Whether the two BoundaryLocation values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: BoundaryLocation): boolean;
}

/** The counts of the in-memory cache: entries, hits and misses, from `cacheStats`. */
export declare class CacheStatistics {
  #private;
  /** A record of zero counts. */
  constructor();
  /**
   * A new CacheStatistics object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): CacheStatistics;
}

/**
 * The counts of the optimizer's caches, from `PerformanceOptimizer#cacheStats`. Opaque to scripts
 * beyond copying and comparing.
 */
export declare class CacheStats {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new CacheStats object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): CacheStats;
}

/**
 * A polynomial by its coefficients (constant first) in a variable, as the characteristic and
 * minimal polynomials of a `Matrix` come.
 */
export declare class CharacteristicPolynomial {
  #private;
  /**
   * The polynomial of these coefficients, the constant term first.
   *
   * @param coefficients the coefficients, constant first
   * @param variable the variable
   */
  constructor(coefficients: readonly Expression[], variable: Symbol);
  /**
   * The sum, coefficient by coefficient.
   *
   * @param other the polynomial added
   * @returns the sum
   */
  add(other: CharacteristicPolynomial): CharacteristicPolynomial;
  /**
   * A new CharacteristicPolynomial object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): CharacteristicPolynomial;
  /**
   * The degree: the number of coefficients less one (0 for none).
   *
   * @returns the degree
   */
  degree(): number;
  /**
   * The value at this point by Horner's rule (1 − x² at 2 gives −3).
   *
   * @param value the point
   * @returns the value
   * @throws {QuorvaneError} `GenericFailure` past 64,000,000 units of work: "DomainError { … "more
   *   than 64000000 units of work" }"
   */
  evaluate(value: Expression): Expression;
  /**
   * The coefficients as debug text ("Integer(1) + Integer(-1)·x^2").
   *
   * @returns the text
   */
  format(): string;
  /**
   * The product, by coefficient products.
   *
   * @param other the factor
   * @returns the product
   * @throws {QuorvaneError} `GenericFailure` past 2^20 coefficient products or 64,000,000 units of
   *   work ("DomainError { … }")
   */
  multiply(other: CharacteristicPolynomial): CharacteristicPolynomial;
  /**
   * The polynomial written out as one expression in its variable, zero coefficients left out (1 −
   * x²).
   *
   * @returns the expression
   * @throws {QuorvaneError} `GenericFailure` past 131,072 nonzero coefficients: "DomainError { …
   *   "more than 131072 terms" }"
   */
  toExpression(): Expression;
}

/**
 * The solution of a first-order PDE along its characteristics, from `methodOfCharacteristics`.
 * Opaque to scripts beyond copying and comparing.
 */
export declare class CharacteristicSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new CharacteristicSolution object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): CharacteristicSolution;
  /**
   * Whether the two CharacteristicSolution values hold the same fields, compared exactly
   * (expressions as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: CharacteristicSolution): boolean;
}

/**
 * An error of the method of characteristics (not first order, a wrong number of variables). Opaque
 * to scripts beyond copying and comparing.
 */
export declare class CharacteristicsError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new CharacteristicsError object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): CharacteristicsError;
  /**
   * Whether the two CharacteristicsError values hold the same fields, compared exactly (expressions
   * as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: CharacteristicsError): boolean;
}

/**
 * The function intelligence of the Chebyshev polynomials: a private copy of their property records,
 * listed and searched by exact name (chebyshev_t, chebyshev_u, …).
 */
export declare class ChebyshevIntelligence {
  #private;
  /** The Chebyshev polynomials' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the Chebyshev polynomials, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the Chebyshev polynomials (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/**
 * The Chebyshev polynomials of the first kind T_n: values in doubles by the three-term recurrence,
 * explicit polynomials, and the recurrence's coefficients.
 */
export declare class ChebyshevT {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The value of the degree-n polynomial of the Chebyshev polynomials of the first kind T_n at x,
   * by the recurrence in doubles.
   *
   * @param n the degree, 0 to 10,000,000
   * @param x the point
   * @returns the value
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 10,000,000
   */
  static evaluate(n: number, x: number): number;
  /**
   * The degree-n polynomial of the Chebyshev polynomials of the first kind T_n multiplied out in
   * the variable.
   *
   * @param n the degree, 0 to 1,000
   * @param variable the variable
   * @returns the polynomial
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
   */
  static polynomial(n: number, variable: Symbol): Expression;
  /**
   * The coefficients [a, b, c] of the recurrence step from degree n of the Chebyshev polynomials of
   * the first kind T_n, p(n+1) = (a·x + b)·p(n) − c·p(n−1).
   *
   * @param n the degree
   * @returns [a, b, c]
   * @throws {QuorvaneError} `InvalidArg` for a negative or non-whole degree
   */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/**
 * The Chebyshev polynomials of the second kind U_n: values in doubles by the three-term recurrence,
 * explicit polynomials, and the recurrence's coefficients.
 */
export declare class ChebyshevU {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The value of the degree-n polynomial of the Chebyshev polynomials of the second kind U_n at x,
   * by the recurrence in doubles.
   *
   * @param n the degree, 0 to 10,000,000
   * @param x the point
   * @returns the value
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 10,000,000
   */
  static evaluate(n: number, x: number): number;
  /**
   * The degree-n polynomial of the Chebyshev polynomials of the second kind U_n multiplied out in
   * the variable.
   *
   * @param n the degree, 0 to 1,000
   * @param variable the variable
   * @returns the polynomial
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
   */
  static polynomial(n: number, variable: Symbol): Expression;
  /**
   * The coefficients [a, b, c] of the recurrence step from degree n of the Chebyshev polynomials of
   * the second kind U_n, p(n+1) = (a·x + b)·p(n) − c·p(n−1).
   *
   * @param n the degree
   * @returns [a, b, c]
   * @throws {QuorvaneError} `InvalidArg` for a negative or non-whole degree
   */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/**
 * The Cholesky factor L with A = L·Lᵀ of a symmetric positive definite matrix, from
 * `Matrix#choleskyDecomposition`. Opaque to scripts beyond copying and comparing.
 */
export declare class CholeskyDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new CholeskyDecomposition object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): CholeskyDecomposition;
  /**
   * Whether the two CholeskyDecomposition values hold the same fields, compared exactly
   * (expressions as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: CholeskyDecomposition): boolean;
}

/** Whether products of a symbol or expression may be reordered, from `Symbol#commutativity`. */
export declare class Commutativity {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * Whether factors of this commutativity may be put in canonical order: true for scalars, false
   * for matrices, operators and quaternions.
   *
   * @returns true when the factors commute
   */
  canSort(): boolean;
  /**
   * A new Commutativity object that says the same.
   *
   * @returns the copy
   */
  cloneValue(): Commutativity;
  /**
   * Whether the two records say the same about reordering.
   *
   * @param other the record compared with
   * @returns true for the same commutativity
   */
  equals(other: Commutativity): boolean;
}

/**
 * Whether a function extension fits this engine's version. Opaque to scripts beyond copying and
 * comparing.
 */
export declare class CompatibilityInfo {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new CompatibilityInfo object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): CompatibilityInfo;
}

/**
 * Eigenvalues as real and imaginary parts with their eigenvectors. No member hands one out:
 * `Matrix#complexEigenDecomposition` always gives null.
 */
export declare class ComplexEigenDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ComplexEigenDecomposition object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ComplexEigenDecomposition;
  /**
   * Whether the two ComplexEigenDecomposition values hold the same fields, compared exactly
   * (expressions as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ComplexEigenDecomposition): boolean;
}

/**
 * One eigenvalue as real and imaginary parts; no member hands one out. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class ComplexEigenvalue {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ComplexEigenvalue object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ComplexEigenvalue;
  /**
   * Whether the two ComplexEigenvalue values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ComplexEigenvalue): boolean;
}

/** The estimated cost of evaluating an expression. Opaque to scripts beyond copying and comparing. */
export declare class ComplexityEstimate {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ComplexityEstimate object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ComplexityEstimate;
}

/** The priority of a background task: levels 0 to 3, a higher one running earlier. */
export declare class ComputePriority {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ComputePriority object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ComputePriority;
  /**
   * Whether the two ComputePriority values hold the same fields, compared exactly.
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ComputePriority): boolean;
  /**
   * The priority record of one of the four levels; a task of a higher level runs earlier.
   *
   * @param level 0, 1, 2 or 3
   * @returns the priority
   * @throws {QuorvaneError} `InvalidArg` for another level ("priority level must be 0, 1, 2 or 3,
   *   got 7")
   * @throws {QuorvaneError} `GenericFailure` when the record cannot be made
   */
  static level(level: number): ComputePriority;
}

/**
 * The result of a background task, from `getBackgroundResult`. Opaque to scripts beyond copying and
 * comparing.
 */
export declare class ComputeResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ComputeResult object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ComputeResult;
}

/** A queued background task. Opaque to scripts beyond copying and comparing. */
export declare class ComputeTask {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ComputeTask object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ComputeTask;
}

/**
 * The current performance configuration as a record of its settings, from `getConfigInfo`. Opaque
 * to scripts beyond copying and comparing.
 */
export declare class ConfigInfo {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ConfigInfo object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ConfigInfo;
}

/**
 * The solver of second-order linear ODEs with constant coefficients through the characteristic
 * equation.
 */
export declare class ConstantCoeffSecondOrderSolver {
  #private;
  /**
   * A solver of the linear equations a·y″ + b·y′ + c·y = 0 with number coefficients, in its default
   * settings.
   */
  constructor();
  /**
   * A new ConstantCoeffSecondOrderSolver object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ConstantCoeffSecondOrderSolver;
}

/**
 * The constant an indefinite integral or an ODE solution carries (C, C1). Opaque to scripts beyond
 * copying and comparing.
 */
export declare class ConstantOfIntegration {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ConstantOfIntegration object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ConstantOfIntegration;
  /**
   * Whether the two ConstantOfIntegration values hold the same fields, compared exactly
   * (expressions as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ConstantOfIntegration): boolean;
}

/**
 * Whether a series converges and by which test, from `SummationMethods.convergenceTest`. Opaque to
 * scripts beyond copying and comparing.
 */
export declare class ConvergenceResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ConvergenceResult object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ConvergenceResult;
  /**
   * Whether the two ConvergenceResult values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ConvergenceResult): boolean;
}

/**
 * The simplification strategy the registry holds for cos; no member hands one out, and scripts read
 * only its name.
 */
export declare class CosSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "cos".
   *
   * @returns the function's name
   */
  name(): string;
}

/** Validates the engine's performance on a benchmark; no member hands one out. */
export declare class DefaultValidator {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The validation of the named benchmark at this size.
   *
   * @param name the benchmark's name
   * @param benchmarkSize the size, as a whole number
   * @returns the result
   */
  validatePerformance(name: string, benchmarkSize: number): ValidationResult;
}

/**
 * A rule of the function registry giving a function's derivative. Opaque to scripts beyond copying
 * and comparing.
 */
export declare class DerivativeRule {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new DerivativeRule object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): DerivativeRule;
}

/** The kind of a derivative rule. No member hands one out, and it has no members of its own. */
export declare class DerivativeRuleType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/**
 * An ordinary differential equation with its function and variable. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class DifferentialEquation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new DifferentialEquation object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): DifferentialEquation;
}

/**
 * One step of the Risch tower: a logarithm or exponential adjoined with its derivative, from
 * `buildExtensionTower`. Opaque to scripts beyond copying and comparing.
 */
export declare class DifferentialExtension {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new DifferentialExtension object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): DifferentialExtension;
  /**
   * Whether the two DifferentialExtension values hold the same fields, compared exactly
   * (expressions as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: DifferentialExtension): boolean;
}

/**
 * The domain a function is defined on (real, complex, positive reals, an interval), from a
 * function's property record. Opaque to scripts beyond copying and comparing.
 */
export declare class Domain {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new Domain object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): Domain;
  /**
   * Whether the two Domain values hold the same fields, compared exactly (expressions as trees,
   * numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: Domain): boolean;
}

/** The steps of standard explanations, filled in from the message registry. */
export declare class EducationalMessageGenerator {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The step that explains an error of the category; null where the registry has no message for it.
   *
   * @param category the category
   * @param variant the variant, its low 8 bits
   * @param substitutions the texts put into the message, by placeholder
   * @returns the step, or null
   */
  static errorExplanation(category: MessageCategory, variant: number, substitutions: Readonly<Record<string, string | undefined>>): Step | null;
  /**
   * The steps that solve a linear equation, texts filled in.
   *
   * @param equation the equation's text
   * @param variable the unknown's name
   * @param solution the solution's text
   * @returns the steps
   */
  static linearEquationSteps(equation: string, variable: string, solution: string): Step[];
  /**
   * A step with an insight about the variable; null where the registry has none for the variant.
   *
   * @param variant the variant, its low 8 bits
   * @param variable the variable's name
   * @returns the step, or null
   */
  static mathematicalInsight(variant: number, variable: string): Step | null;
  /**
   * The steps that solve a quadratic equation by the formula, each text filled in from the
   * registry.
   *
   * @param equation the equation's text
   * @param variable the unknown's name
   * @param a the text of a
   * @param b the text of b
   * @param c the text of c
   * @param solutions the solutions' text
   * @returns the steps
   */
  static quadraticEquationSteps(equation: string, variable: string, a: string, b: string, c: string, solutions: string): Step[];
}

/** An ODE solver that explains its steps; it solves no equation it is given. */
export declare class EducationalODESolver {
  #private;
  /** A solver with the default registry of ODE methods. */
  constructor();
  /**
   * False for every expression (y′ = y included).
   *
   * @param equation the expression tested
   * @returns false
   */
  canSolve(equation: Expression): boolean;
  /**
   * No solution (count 0), for any equation.
   *
   * @param equation the expression taken as equal to 0, or an equation
   * @param variable the unknown
   * @returns the result
   */
  solve(equation: Expression, variable: Symbol): SolverResult;
  /**
   * No solution (count 0), with the steps that say so.
   *
   * @param equation the expression taken as equal to 0, or an equation
   * @param variable the unknown
   * @returns [the result, the explanation]
   */
  solveWithExplanation(equation: Expression, variable: Symbol): [SolverResult, StepByStepExplanation];
}

/** Solves the heat, wave and Laplace model problems with the steps that explain them. */
export declare class EducationalPDESolver {
  #private;
  /** A solver with the registry of the three model solvers. */
  constructor();
  /**
   * Whether the expression is a PDE (holds a partial derivative pdiff of a function).
   *
   * @param equation the expression tested
   * @returns true for a PDE
   */
  canSolve(equation: Expression): boolean;
  /**
   * The solution of the PDE in the function: the series of a model problem; no solution (count 0)
   * for any other equation.
   *
   * @param equation the expression taken as equal to 0, or an equation
   * @param variable the unknown
   * @returns the result
   */
  solve(equation: Expression, variable: Symbol): SolverResult;
  /**
   * As `solve`, with the steps; another equation gets the step "Solver Status".
   *
   * @param equation the expression taken as equal to 0, or an equation
   * @param variable the unknown
   * @returns [the result, the explanation]
   */
  solveWithExplanation(equation: Expression, variable: Symbol): [SolverResult, StepByStepExplanation];
}

/**
 * Eigenvalues with a basis of eigenvectors, from `Matrix#eigenDecomposition`, or the dominant
 * eigenvalue's estimate from `Matrix#powerIterationEigenvalues`. Opaque to scripts beyond copying
 * and comparing.
 */
export declare class EigenDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new EigenDecomposition object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): EigenDecomposition;
  /**
   * Whether the two EigenDecomposition values hold the same fields, compared exactly (expressions
   * as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: EigenDecomposition): boolean;
}

/**
 * The eigenvalues and eigenfunctions of a Sturm–Liouville problem with its variable and ends, from
 * `solveSturmLiouville`. Opaque to scripts beyond copying and comparing.
 */
export declare class EigenvalueSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new EigenvalueSolution object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): EigenvalueSolution;
  /**
   * Whether the two EigenvalueSolution values hold the same fields, compared exactly (expressions
   * as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: EigenvalueSolution): boolean;
}

/**
 * The function intelligence of the seven elementary families: a private copy of their property
 * records, listed and searched by exact name (sin, exp, ln, sqrt, …).
 */
export declare class ElementaryIntelligence {
  #private;
  /** The seven elementary families' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the seven elementary families.
   *
   * @returns the records
   */
  getAllProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the seven elementary families (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  isElementaryFunction(name: string): boolean;
}

/** The properties of an elementary function. Opaque to scripts beyond copying and comparing. */
export declare class ElementaryProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ElementaryProperties object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ElementaryProperties;
}

/** Tells which kind of equation an expression is, to choose a solver. */
export declare class EquationAnalyzer {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The kind of the equation in the variable (linear, quadratic, …).
   *
   * @param equation the expression taken as equal to 0, or an equation
   * @param variable the unknown
   * @returns the kind
   */
  static analyze(equation: Expression, variable: Symbol): EquationType;
}

/**
 * The kind of an equation (linear, quadratic, polynomial, transcendental, matrix, differential), as
 * `EquationAnalyzer.analyze` finds it.
 */
export declare class EquationType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new EquationType object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): EquationType;
  /**
   * Whether the two EquationType values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: EquationType): boolean;
}

/**
 * How `Expression#evaluateWithContext` evaluates: the values bound to variables, whether it works
 * numerically, its precision and whether it simplifies first.
 */
export declare class EvalContext {
  #private;
  /** The default context: exact, no variables bound, simplifying (√2 stays √2). */
  constructor();
  /**
   * A new EvalContext object of the same settings.
   *
   * @returns the copy
   */
  cloneValue(): EvalContext;
  /**
   * A numeric context with these variables bound: functions of numbers become floats (√2 is
   * 1.4142135623730951).
   *
   * @param variables the values by variable name, such as {x: Expression.integer(3)}
   * @returns the context
   * @throws {QuorvaneError} `ObjectExpected` for bindings that are no object (a primitive or a
   *   function)
   * @throws {QuorvaneError} `InvalidArg` for a value that is not an Expression
   */
  static numeric(variables: Readonly<Record<string, Expression | undefined>>): EvalContext;
  /**
   * A symbolic context: no variables bound, nothing turned into floats; x² + x² is 2·x².
   *
   * @returns the context
   */
  static symbolic(): EvalContext;
  /**
   * The same context with this precision recorded; numeric work is in doubles whatever the
   * precision asked.
   *
   * @param precision the number of digits asked
   * @returns the new context
   */
  withPrecision(precision: number): EvalContext;
  /**
   * The same context, simplifying the expression first or not.
   *
   * @param simplify whether to simplify first
   * @returns the new context
   */
  withSimplify(simplify: boolean): EvalContext;
}

/**
 * How a function is evaluated numerically (series, recurrence, asymptotic). Opaque to scripts
 * beyond copying and comparing.
 */
export declare class EvaluationMethod {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new EvaluationMethod object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): EvaluationMethod;
  /**
   * Whether the two EvaluationMethod values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: EvaluationMethod): boolean;
}

/**
 * A numeric value of a function with the method that gave it. Opaque to scripts beyond copying and
 * comparing.
 */
export declare class EvaluationResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new EvaluationResult object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): EvaluationResult;
}

/**
 * The order in which a function's evaluation methods are tried. Opaque to scripts beyond copying
 * and comparing.
 */
export declare class EvaluationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new EvaluationStrategy object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): EvaluationStrategy;
  /**
   * Whether the two EvaluationStrategy values hold the same fields, compared exactly (expressions
   * as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: EvaluationStrategy): boolean;
}

/** Tests exact equations M dx + N dy = 0; no member hands one out. */
export declare class ExactODESolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * An integrating factor that makes the equation exact; null where none is found.
   *
   * @param m M
   * @param n N
   * @param x the variable x
   * @param y the variable y
   * @returns the factor, or null
   */
  findIntegratingFactor(m: Expression, n: Expression, x: Symbol, y: Symbol): Expression | null;
  /**
   * Whether the equation M dx + N dy = 0 is exact: the partial derivative of M in y equals that of
   * N in x.
   *
   * @param m M
   * @param n N
   * @param x the variable x
   * @param y the variable y
   * @returns true for an exact equation
   */
  isExact(m: Expression, n: Expression, x: Symbol, y: Symbol): boolean;
}

/**
 * The simplification strategy the registry holds for exp; no member hands one out, and scripts read
 * only its name.
 */
export declare class ExpSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "exp".
   *
   * @returns the function's name
   */
  name(): string;
}

/**
 * The function intelligence of the exponential functions: a private copy of their property records,
 * listed and searched by exact name (exp, …).
 */
export declare class ExponentialIntelligence {
  #private;
  /** The exponential functions' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the exponential functions, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the exponential functions (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/**
 * An immutable mathematical expression: numbers (exact integers and rationals of any size, Floats),
 * symbols, constants, sums, products, powers, function calls, matrices, relations, sets, intervals
 * and calculus nodes. Every member leaves the expression as it is and returns new objects; parts
 * are shared, so copies are cheap. Print with `format()` (LaTeX) or `formatAs`, not `toString`.
 */
export declare class Expression {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The same native function as `complexModulus`, under another name. The modulus |z|: √(a² + b²)
   * for a + b·i, |x| kept as a call for a symbol.
   *
   * @returns the modulus
   */
  abs(): Expression;
  /**
   * The canonical sum of the terms: like terms merged, numbers added exactly, terms in canonical
   * order. Build a long sum from one list in one call rather than term by term.
   *
   * @param terms the terms; an empty list gives 0
   * @returns the sum
   */
  static add(terms: readonly Expression[]): Expression;
  /**
   * The sum of the two rational expressions over a common denominator.
   *
   * @param other the rational expression added
   * @returns the sum
   */
  addRationals(other: Expression): Expression;
  /**
   * The expression simplified with the trigonometric, logarithmic and rational rules as well (sin²x
   * + cos²x is 1).
   *
   * @returns the simplified expression
   */
  advancedSimplify(): Expression;
  /**
   * The anticommutator a·b + b·a in canonical form: 2·a·b when a and b commute.
   *
   * @param a the first operand
   * @param b the second operand
   * @returns {a, b}
   */
  static anticommutator(a: Expression, b: Expression): Expression;
  /**
   * The same native function as `complexArgument`, under another name. The argument of a complex
   * number, as atan2(b, a).
   *
   * @returns the argument
   */
  arg(): Expression;
  /**
   * Base and exponent of a power; null for any other expression (x + 1, a symbol).
   *
   * @returns [base, exponent], or null
   */
  asPow(): [Expression, Expression] | null;
  /**
   * The symbol of a symbol expression; null for any other expression.
   *
   * @returns the symbol, or null
   */
  asSymbol(): Symbol | null;
  /**
   * The class of the expression as a record: number, symbol, sum, product, power, function and the
   * other node kinds.
   *
   * @returns the record of its class
   */
  classify(): ExpressionClass;
  /**
   * A new Expression object holding the same expression, which shares its parts.
   *
   * @returns the copy
   */
  cloneValue(): Expression;
  /**
   * The same native function as `cofactorsWithOther`, under another name. The gcd g with the
   * cofactors: [g, this/g, other/g].
   *
   * @param other the second polynomial
   * @returns [gcd, this / gcd, other / gcd]
   */
  cofactors(other: Expression): [Expression, Expression, Expression];
  /**
   * The same native function as `cofactors`, under another name. The gcd with the cofactors.
   *
   * @param other the second polynomial
   * @returns [gcd, this / gcd, other / gcd]
   */
  cofactorsWithOther(other: Expression): [Expression, Expression, Expression];
  /**
   * The terms gathered by powers of the variable, as far as the coefficients allow.
   *
   * @param variable the variable collected on
   * @returns the rewritten expression
   */
  collect(variable: Symbol): Expression;
  /**
   * The same native function as `combineLikeTerms`, under another name. Like terms merged: x + x is
   * 2x.
   *
   * @returns the rewritten expression
   */
  collectTerms(): Expression;
  /**
   * The same native function as `collectTerms`, under another name. Like terms merged: 2x + 3x is
   * 5x.
   *
   * @returns the rewritten expression
   */
  combineLikeTerms(): Expression;
  /**
   * Whether the expression's factors may be reordered: false when it holds a matrix, operator or
   * quaternion symbol.
   *
   * @returns the commutativity record
   */
  commutativity(): Commutativity;
  /**
   * The commutator a·b − b·a in canonical form: 0 when a and b commute (scalars), kept for
   * noncommuting symbols.
   *
   * @param a the first operand
   * @param b the second operand
   * @returns [a, b]
   */
  static commutator(a: Expression, b: Expression): Expression;
  /**
   * The complex number real + imag·i as one node, its parts as given.
   *
   * @param real the real part
   * @param imag the imaginary part
   * @returns the complex node
   */
  static complex(real: Expression, imag: Expression): Expression;
  /**
   * The complex sum, parts added.
   *
   * @param other the number added
   * @returns the sum
   */
  complexAdd(other: Expression): Expression;
  /**
   * The same native function as `arg`, under another name. The argument of a complex number, as
   * atan2(b, a).
   *
   * @returns the argument
   */
  complexArgument(): Expression;
  /**
   * The same native function as `conjugate`, under another name. The complex conjugate.
   *
   * @returns the conjugate
   */
  complexConjugate(): Expression;
  /**
   * The complex quotient; a zero divisor gives a product with `undefined`.
   *
   * @param other the divisor
   * @returns the quotient
   */
  complexDivide(other: Expression): Expression;
  /**
   * The same native function as `abs`, under another name. The modulus |z|.
   *
   * @returns the modulus
   */
  complexModulus(): Expression;
  /**
   * The complex product (a + b·i)(c + d·i) = (ac − bd) + (ad + bc)·i, parts worked out where they
   * are numbers.
   *
   * @param other the factor
   * @returns the product
   */
  complexMultiply(other: Expression): Expression;
  /**
   * The complex difference, parts subtracted.
   *
   * @param other the number subtracted
   * @returns the difference
   */
  complexSubtract(other: Expression): Expression;
  /**
   * The same native function as `complexConjugate`, under another name. The complex conjugate a −
   * b·i of a + b·i.
   *
   * @returns the conjugate
   */
  conjugate(): Expression;
  /**
   * The constant of this record (π, e, i, γ, φ, ∞, −∞ or undefined) as an expression.
   *
   * @param constant the constant
   * @returns the constant's node
   */
  static constant(constant: MathConstant): Expression;
  /**
   * Whether the variable occurs anywhere in the expression.
   *
   * @param variable the symbol looked for
   * @returns true when the symbol occurs
   */
  containsVariable(variable: Symbol): boolean;
  /**
   * The content: the greatest common divisor of the number coefficients of the terms (6x + 4 has
   * 2). A number inside a power's base is no coefficient.
   *
   * @returns the content
   */
  content(): Expression;
  /**
   * 2πi times the sum of the residues at the poles found, the integral around a contour enclosing
   * them.
   *
   * @param variable the variable
   * @returns the integral
   */
  contourIntegral(variable: Symbol): Expression;
  /**
   * How many leaves of the tree are the variable: x·x + sin(x) counts 2, as x·x is the power x².
   *
   * @param variable the symbol counted
   * @returns the number of occurrences
   */
  countVariableOccurrences(variable: Symbol): number;
  /**
   * The unevaluated integral of integrand from lower to upper, as a node (`definiteIntegrate`
   * computes).
   *
   * @param integrand the integrand
   * @param variable the variable of integration
   * @param lower the lower bound
   * @param upper the upper bound
   * @returns the integral node
   */
  static definiteIntegral(integrand: Expression, variable: Symbol, lower: Expression, upper: Expression): Expression;
  /**
   * The definite integral from lower to upper through the antiderivative; the integral node where
   * none is found.
   *
   * @param variable the variable of integration
   * @param lower the lower bound
   * @param upper the upper bound
   * @returns the value, or the integral node
   */
  definiteIntegrate(variable: Symbol, lower: Expression, upper: Expression): Expression;
  /**
   * The degree of the expression as a polynomial in the variable; null when it is no polynomial in
   * it (sin(x)). The free function `degree` differs.
   *
   * @param variable the variable
   * @returns the degree, or null
   */
  degree(variable: Symbol): number | null;
  /**
   * The derivative with respect to the variable, by the rules of the function registry; a call
   * without a known derivative stays as a derivative node.
   *
   * @param variable the variable
   * @returns the derivative
   */
  derivative(variable: Symbol): Expression;
  /**
   * The unevaluated derivative node d^order/d variable^order of expression (`derivative` computes).
   *
   * @param expression the expression differentiated
   * @param variable the variable
   * @param order the order, 0 to 1,000
   * @returns the derivative node
   * @throws {QuorvaneError} `InvalidArg` for an order outside 0 to 1,000
   */
  static derivativeWithExpressionVariableOrder(expression: Expression, variable: Symbol, order: number): Expression;
  /**
   * The derivative of this order with the steps of the rules applied.
   *
   * @param variable the variable
   * @param order 0 to 1,000
   * @returns the explanation
   * @throws {QuorvaneError} `GenericFailure` when the explanation cannot be built
   * @throws {QuorvaneError} `InvalidArg` for an order outside 0 to 1,000
   */
  derivativeWithSteps(variable: Symbol, order: number): StepByStepExplanation;
  /**
   * Whether the expression matches one of the known zero patterns, including the trigonometric
   * identities.
   *
   * @returns true when a pattern shows it is zero
   */
  detectAdvancedZeroPatterns(): boolean;
  /**
   * Whether the expression matches one of the known zero patterns (cancelling pairs of terms, up to
   * 256 terms and 4,096 sums).
   *
   * @returns true when a pattern shows it is zero
   */
  detectZeroPatterns(): boolean;
  /**
   * The diagonal matrix of these elements, as a matrix expression.
   *
   * @param elements the diagonal, top left first
   * @returns the matrix expression
   */
  static diagonalMatrix(elements: readonly Expression[]): Expression;
  /**
   * The quotient a/b as the product a·b^−1, in canonical form; a zero divisor gives a product with
   * `undefined` rather than an error (`divChecked` refuses it).
   *
   * @param a the dividend
   * @param b the divisor
   * @returns the quotient
   */
  static div(a: Expression, b: Expression): Expression;
  /**
   * The quotient a/b as `div` gives it, after testing the divisor: a divisor that is zero (0, or a
   * Float below 1e-10 in size) is refused; a symbol is never zero.
   *
   * @param a the dividend
   * @param b the divisor
   * @returns the quotient
   * @throws {QuorvaneError} `GenericFailure` "DivisionByZero" for a zero divisor
   */
  static divChecked(a: Expression, b: Expression): Expression;
  /**
   * Quotient and remainder of the division in the variable; a zero divisor gives [undefined,
   * undefined] rather than an error.
   *
   * @param divisor the divisor
   * @param variable the variable
   * @returns [quotient, remainder]
   */
  divPolynomial(divisor: Expression, variable: Symbol): [Expression, Expression];
  /**
   * The constant e, the base of the natural logarithm, kept exact.
   *
   * @returns e
   */
  static e(): Expression;
  /**
   * Whether the two expressions are structurally equal: the same tree after the canonical forms
   * their constructors made (x + 1 equals 1 + x; the integer 2 differs from the Float 2.0 and from
   * the rational 2/1).
   *
   * @param other the expression compared with
   * @returns true for the same tree
   */
  equals(other: Expression): boolean;
  /**
   * The equation left = right, as a relation node.
   *
   * @param left the left side
   * @param right the right side
   * @returns the equation
   */
  static equation(left: Expression, right: Expression): Expression;
  /**
   * The Euler–Mascheroni constant γ ≈ 0.5772, kept exact.
   *
   * @returns γ
   */
  static eulerGamma(): Expression;
  /**
   * The expression with numbers and functions of numbers as Floats, computed in doubles whatever
   * the precision; symbols stay (√2 + x gives 1.4142135623730951 + x). A call at an exact pole
   * stays.
   *
   * @param precision the number of digits asked (doubles are used in any case)
   * @returns the numeric expression
   * @throws {QuorvaneError} `GenericFailure` when the evaluation fails
   */
  evalNumeric(precision: number): Expression;
  /**
   * The expression evaluated exactly: numbers combined, functions of exact numbers worked out where
   * they are exact; symbols stay (x + 1 stays x + 1).
   *
   * @returns the value
   * @throws {QuorvaneError} `GenericFailure` when the evaluation fails, such as a division by zero
   *   ("DivisionByZero") or a domain error ("DomainError { … }")
   */
  evaluate(): Expression;
  /**
   * A method-call node (such as a matrix's determinant written as a call) carried out; any other
   * expression comes back as it is.
   *
   * @returns the evaluated expression
   */
  evaluateMethodCall(): Expression;
  /**
   * The value as a double, correctly rounded; a value below the doubles gives the nearest double (0
   * for exp(−800)).
   *
   * @returns the value
   * @throws {QuorvaneError} `GenericFailure` "NonNumericalResult { … }" for an expression that
   *   holds a symbol, "NumericOverflow" "f64 conversion" for a value above the doubles (exp(800))
   */
  evaluateToF64(): number;
  /**
   * The expression evaluated under the context: variables bound, numeric or exact, simplified first
   * or not.
   *
   * @param context the evaluation context
   * @returns the value
   * @throws {QuorvaneError} `GenericFailure` when the evaluation fails
   */
  evaluateWithContext(context: EvalContext): Expression;
  /**
   * The expression multiplied out: products of sums distributed and whole powers of sums expanded,
   * up to 250,000 products per expansion (beyond, a product stays undistributed).
   *
   * @returns the expanded expression
   */
  expand(): Expression;
  /**
   * (a + b)^n multiplied out; the receiver takes no part. Noncommuting operands are expanded up to
   * n = 12.
   *
   * @param a the first term
   * @param b the second term
   * @param n the power, 0 to 4,294,967,295
   * @returns the expansion
   * @throws {QuorvaneError} `InvalidArg` for n outside 0 to 2^32 − 1
   */
  expandBinomial(a: Expression, b: Expression, n: number): Expression;
  /**
   * The steps that multiply the expression out (FOIL, distribution, binomial squares).
   *
   * @returns the explanation
   * @throws {QuorvaneError} `GenericFailure` past 250,000 products
   */
  explainExpansion(): StepByStepExplanation;
  /**
   * The steps that factor the expression.
   *
   * @returns the explanation
   */
  explainFactorization(): StepByStepExplanation;
  /**
   * The steps of the sum over the variable from start to end.
   *
   * @param variable the summation variable
   * @param start the first value
   * @param end the last value
   * @returns the explanation
   */
  explainFiniteSum(variable: Symbol, start: Expression, end: Expression): StepByStepExplanation;
  /**
   * Steps that explain the function the expression calls (its definition and properties); a single
   * step for an expression that calls none.
   *
   * @returns the steps
   */
  explainFunction(): Step[];
  /**
   * The steps of the series from start to ∞.
   *
   * @param variable the summation variable
   * @param start the first value
   * @returns the explanation
   */
  explainInfiniteSum(variable: Symbol, start: Expression): StepByStepExplanation;
  /**
   * The steps of the long division in the variable.
   *
   * @param divisor the divisor
   * @param variable the variable
   * @returns the explanation
   */
  explainPolyDivision(divisor: Expression, variable: Symbol): StepByStepExplanation;
  /**
   * The steps of factoring the polynomial in the variable.
   *
   * @param variable the variable
   * @returns the explanation
   */
  explainPolyFactorization(variable: Symbol): StepByStepExplanation;
  /**
   * The steps of the gcd of the two polynomials.
   *
   * @param other the second polynomial
   * @returns the explanation
   */
  explainPolyGcd(other: Expression): StepByStepExplanation;
  /**
   * The steps that simplify the expression, phase by phase (at most 1,000 rounds).
   *
   * @returns the explanation
   */
  explainSimplification(): StepByStepExplanation;
  /**
   * The steps that solve expression = 0 for the variable.
   *
   * @param variable the unknown
   * @returns the explanation
   */
  explainSolvingSteps(variable: Symbol): StepByStepExplanation;
  /**
   * Numerator and denominator of the expression as debug texts, with the expression itself.
   *
   * @returns [numerator text, denominator text, the expression]
   */
  extractRationalParts(): [string, string, Expression];
  /**
   * The expression factored where the factoring rules find factors (common factors, polynomial
   * factorization); left as it is otherwise.
   *
   * @returns the factored expression
   */
  factor(): Expression;
  /**
   * The same native function as `factorOutGcd`, under another name. The greatest common factor
   * taken out of the terms of a sum.
   *
   * @returns the rewritten expression
   */
  factorCommon(): Expression;
  /**
   * (a + b)·(a − b), the factored form of a² − b²; the receiver takes no part.
   *
   * @param a the first square's root
   * @param b the second square's root
   * @returns the product
   */
  factorDifferenceOfSquares(a: Expression, b: Expression): Expression;
  /**
   * The same native function as `factorGcdAll`, under another name. Also `rationalize`. The gcd of
   * the terms taken out.
   *
   * @returns the rewritten expression
   */
  factorGcd(): Expression;
  /**
   * The same native function as `factorGcd`, under another name. Also `rationalize`. The gcd of the
   * terms taken out.
   *
   * @returns the rewritten expression
   */
  factorGcdAll(): Expression;
  /**
   * The same native function as `factorCommon`, under another name. The greatest common factor
   * taken out of the terms.
   *
   * @returns the rewritten expression
   */
  factorOutGcd(): Expression;
  /**
   * The call x!, as a node: nothing is evaluated.
   *
   * @param x the argument
   * @returns the call
   */
  static factorial(x: Expression): Expression;
  /**
   * The poles of a rational expression in the variable (1/(x² − 1) gives 1 and −1); an empty list
   * where none are found.
   *
   * @param variable the variable
   * @returns the poles
   */
  findPoles(variable: Symbol): Expression[];
  /**
   * The symbols the expression holds, each once.
   *
   * @returns the symbols
   */
  findVariables(): Symbol[];
  /**
   * The product over the variable from start to end where its rules apply; where its rules do not
   * apply, the unevaluated call `finite_product(f, k, a, b)`.
   *
   * @param variable the variable
   * @param start the first value
   * @param end the last value
   * @returns the product, or the call
   */
  finiteProduct(variable: Symbol, start: Expression, end: Expression): Expression;
  /**
   * The sum over the variable from start to end in closed form where its rules apply (k from 1 to
   * 10 gives 55); where its rules do not apply, the unevaluated call `finite_sum(f, k, a, b)`.
   *
   * @param variable the summation variable
   * @param start the first value
   * @param end the last value
   * @returns the sum, or the call
   */
  finiteSum(variable: Symbol, start: Expression, end: Expression): Expression;
  /**
   * The terms of a sum, in canonical order; any other expression is its own one term.
   *
   * @returns the terms
   */
  flattenAddTerms(): Expression[];
  /**
   * The Float of this number; a Float below 1e-10 in size counts as zero in sums and products.
   *
   * @param value the number, NaN and the infinities included
   * @returns the Float
   */
  static float(value: number): Expression;
  /**
   * The expression as LaTeX: `parse('x + 1').format()` is "1 + x".
   *
   * @returns the LaTeX text
   * @throws {QuorvaneError} `GenericFailure` when the writer stops: "RecursionLimitExceeded {
   *   depth: 1001, limit: 1000 }" past 1,000 levels, "MemoryLimitExceeded" past 64 MiB of text
   */
  format(): string;
  /**
   * The expression written in the language of the record (LaTeX for `new MathLanguage()`).
   *
   * @param language the language
   * @returns the text
   * @throws {QuorvaneError} `GenericFailure` when the writer stops: "RecursionLimitExceeded {
   *   depth: 1001, limit: 1000 }" past 1,000 levels, "MemoryLimitExceeded" past 64 MiB of text
   */
  formatAs(language: MathLanguage): string;
  /**
   * The same native function as `fromPolarForm`, under another name. The complex number
   * magnitude·(cos angle + i·sin angle), in canonical form.
   *
   * @param magnitude the modulus
   * @param angle the argument, in radians
   * @returns the complex number
   */
  static fromPolar(magnitude: Expression, angle: Expression): Expression;
  /**
   * The same native function as `fromPolar`, under another name. The complex number of this modulus
   * and argument.
   *
   * @param magnitude the modulus
   * @param angle the argument, in radians
   * @returns the complex number
   */
  static fromPolarForm(magnitude: Expression, angle: Expression): Expression;
  /**
   * The call of the named function on these arguments, as a node; any name is taken, known or not.
   *
   * @param name the function's name
   * @param args the arguments, in order
   * @returns the call
   */
  static function(name: string, args: readonly Expression[]): Expression;
  /**
   * The same native function as `gcdWithOther`, under another name. The greatest common divisor of
   * the two expressions as polynomials.
   *
   * @param other the second polynomial
   * @returns the gcd
   */
  gcd(other: Expression): Expression;
  /**
   * The same native function as `gcd`, under another name. The greatest common divisor of the two
   * expressions.
   *
   * @param other the second polynomial
   * @returns the gcd
   */
  gcdWithOther(other: Expression): Expression;
  /**
   * The property record of the function the expression calls (domain, derivative, special values);
   * null for an expression that is no call of a known function.
   *
   * @returns the properties, or null
   */
  getFunctionIntelligence(): FunctionProperties | null;
  /**
   * The constant φ = (1 + √5)/2, kept exact.
   *
   * @returns φ
   */
  static goldenRatio(): Expression;
  /**
   * The imaginary unit, the constant whose square simplifies to −1; `complex` builds a + b·i from
   * its parts.
   *
   * @returns i
   */
  static i(): Expression;
  /**
   * The size × size identity matrix, as a matrix expression.
   *
   * @param size 0 to 2^24
   * @returns the matrix expression
   * @throws {QuorvaneError} `InvalidArg` for a size outside 0 to 2^24
   */
  static identityMatrix(size: number): Expression;
  /**
   * The imaginary part of a complex node; 0 for a real number.
   *
   * @returns the imaginary part
   */
  imag(): Expression;
  /**
   * The infinite product from start where its rules apply; where its rules do not apply, the
   * unevaluated call `infinite_product(f, k, a)`.
   *
   * @param variable the variable
   * @param start the first value
   * @returns the product, or the call
   */
  infiniteProduct(variable: Symbol, start: Expression): Expression;
  /**
   * The series from start to ∞ in closed form where its rules apply; where its rules do not apply,
   * the unevaluated call `infinite_sum(f, k, a)`.
   *
   * @param variable the summation variable
   * @param start the first value
   * @returns the sum, or the call
   */
  infiniteSum(variable: Symbol, start: Expression): Expression;
  /**
   * The constant +∞, as limits and integral bounds use it.
   *
   * @returns ∞
   */
  static infinity(): Expression;
  /**
   * The exact integer of this whole number.
   *
   * @param value a whole number from −2^63 to 2^63 − 1
   * @returns the integer
   * @throws {QuorvaneError} `InvalidArg` for a fraction, NaN, an infinity or a number beyond 64
   *   bits
   */
  static integer(value: number): Expression;
  /**
   * The unevaluated integral ∫ integrand d variable, as a node (`integrate` computes).
   *
   * @param integrand the integrand
   * @param variable the variable of integration
   * @returns the integral node
   */
  static integral(integrand: Expression, variable: Symbol): Expression;
  /**
   * The antiderivative in the variable (without a constant); where its rules do not apply, the
   * unevaluated call `∫ f dx`, the same integral node (exp(x²) gives ∫ exp(x²) dx).
   *
   * @param variable the variable of integration
   * @param depth the recursion depth already used: 0 for a fresh request; a large depth returns the
   *   integral unevaluated
   * @returns the antiderivative, or the integral node
   */
  integrate(variable: Symbol, depth: number): Expression;
  /**
   * The interval from start to end with its ends open or closed: [0, 1) for (0, 1, true, false).
   *
   * @param start the left end
   * @param end the right end
   * @param startInclusive whether start belongs to the interval
   * @param endInclusive whether end belongs to the interval
   * @returns the interval
   */
  static interval(start: Expression, end: Expression, startInclusive: boolean, endInclusive: boolean): Expression;
  /**
   * The inverse call inverse(expression) as a node for a symbol or an expression of unknown kind; 0
   * gives `undefined`.
   *
   * @returns the inverse
   */
  inverse(): Expression;
  /**
   * Whether the expression simplifies to zero through the algebraic and trigonometric identities.
   *
   * @returns true when it is zero
   */
  isAlgebraicZero(): boolean;
  /**
   * Whether the expression holds no symbol (numbers and constants only).
   *
   * @returns true when no symbol occurs
   */
  isConstant(): boolean;
  /**
   * Whether the expression is a matrix with zeros off its diagonal.
   *
   * @returns true when it is a diagonal matrix
   */
  isDiagonal(): boolean;
  /**
   * Whether the expression is differentiable in the variable everywhere: false when it holds a call
   * with a point of non-differentiability, such as abs.
   *
   * @param variable the variable
   * @returns true when it is differentiable
   */
  isDifferentiable(variable: Symbol): boolean;
  /**
   * Whether the long division in the variable leaves remainder 0; false also when the division
   * fails.
   *
   * @param divisor the divisor
   * @param variable the variable
   * @returns true when the remainder is 0
   */
  isDivisibleBy(divisor: Expression, variable: Symbol): boolean;
  /**
   * Whether the top node is a call such as sin(x) or f(x, y); sums and powers of calls are not.
   *
   * @returns true when the top node is a call
   */
  isFunction(): boolean;
  /**
   * Whether the expression is a square matrix with ones on the diagonal and zeros elsewhere; false
   * for anything that is no matrix.
   *
   * @returns true when it is an identity matrix
   */
  isIdentityMatrix(): boolean;
  /**
   * Whether the expression is a complex node with a nonzero imaginary part.
   *
   * @returns true when it is a complex number with an imaginary part
   */
  isImaginary(): boolean;
  /**
   * Whether the expression can be read as a polynomial with integer coefficients, the fast path of
   * the polynomial routines.
   *
   * @returns true when the integer polynomial form applies
   */
  isIntpolyCompatible(): boolean;
  /**
   * Whether the top node holds a matrix (from the matrix factories or `Matrix` results); a matrix
   * symbol is a symbol, not a matrix.
   *
   * @returns true when the top node is a matrix
   */
  isMatrix(): boolean;
  /**
   * Whether the expression is a number below zero (a symbol is no number).
   *
   * @returns true when it is a negative number
   */
  isNegativeNumber(): boolean;
  /**
   * Whether the expression is the number one (the integer 1, or 1.0).
   *
   * @returns true when it is one
   */
  isOne(): boolean;
  /**
   * Whether the expression is the number one, tested on the top node only.
   *
   * @returns true when it is one
   */
  isOneFast(): boolean;
  /**
   * Whether the expression is a polynomial in its symbols: sums and products of symbols to whole
   * non-negative powers (sin(x) and x^(1/2) are not).
   *
   * @returns true when it is a polynomial
   */
  isPolynomial(): boolean;
  /**
   * Whether the expression is a number above zero (a symbol is no number).
   *
   * @returns true when it is a positive number
   */
  isPositiveNumber(): boolean;
  /**
   * Whether the expression is a complex node with real part zero and imaginary part not zero.
   *
   * @returns true when it is b·i for a nonzero b
   */
  isPureImaginary(): boolean;
  /**
   * Whether the expression is known to be real: numbers, and symbols, which count as real.
   *
   * @returns true when the value is real
   */
  isReal(): boolean;
  /**
   * The same native function as `isSymbolMatching`, under another name. Whether the expression is
   * exactly this symbol.
   *
   * @param symbol the symbol compared with
   * @returns true when the expression is that symbol
   */
  isSimpleVariable(symbol: Symbol): boolean;
  /**
   * The same native function as `isSimpleVariable`, under another name. Whether the expression is
   * exactly this symbol.
   *
   * @param symbol the symbol compared with
   * @returns true when the expression is that symbol
   */
  isSymbolMatching(symbol: Symbol): boolean;
  /**
   * Whether the expression is within the addon's structural bounds (depth, matrix sizes).
   *
   * @returns true when it is valid
   */
  isValidExpression(): boolean;
  /**
   * Whether the expression is zero: the number 0, a Float below 1e-10 in size, or an expression the
   * zero tests prove zero (sin²x + cos²x − 1).
   *
   * @returns true when it is zero
   */
  isZero(): boolean;
  /**
   * Whether the expression is zero by the fast structural tests (x − x), without simplifying.
   *
   * @returns true when it is zero
   */
  isZeroFast(): boolean;
  /**
   * Whether the expression is a matrix all of whose elements are 0; false for anything that is no
   * matrix.
   *
   * @returns true when every element is 0
   */
  isZeroMatrix(): boolean;
  /**
   * The Laurent series about the point where its rules apply; otherwise the call `laurent_series(f,
   * x, a, order)`.
   *
   * @param variable the variable
   * @param point the expansion point
   * @param order the highest power kept
   * @returns the series, or the call
   */
  laurentSeries(variable: Symbol, point: Expression, order: number): Expression;
  /**
   * The same native function as `lcmWithOther`, under another name. The least common multiple of
   * the two expressions as polynomials.
   *
   * @param other the second polynomial
   * @returns the lcm
   */
  lcm(other: Expression): Expression;
  /**
   * The same native function as `lcm`, under another name. The least common multiple of the two
   * expressions.
   *
   * @param other the second polynomial
   * @returns the lcm
   */
  lcmWithOther(other: Expression): Expression;
  /**
   * The coefficient of the highest power of the variable; an expression that is no polynomial in it
   * counts as its own coefficient of degree 0 (sin(x) gives 1).
   *
   * @param variable the variable
   * @returns the coefficient
   */
  leadingCoefficient(variable: Symbol): Expression;
  /**
   * The limit as the variable tends to the point; where its rules do not apply, the unevaluated
   * call `limit(f, x, a)` (sin(1/x) at 0).
   *
   * @param variable the variable
   * @param point the point approached
   * @returns the limit, or the call
   */
  limit(variable: Symbol, point: Expression): Expression;
  /**
   * The limit as the variable tends to +∞; where its rules do not apply, the unevaluated call
   * `limit(f, x, ∞)` (sin(x)).
   *
   * @param variable the variable
   * @returns the limit, or the call
   */
  limitAtInfinity(variable: Symbol): Expression;
  /**
   * The limit as the variable tends to −∞; where its rules do not apply, the unevaluated call
   * `limit(f, x, −∞)`.
   *
   * @param variable the variable
   * @returns the limit, or the call
   */
  limitAtNegativeInfinity(variable: Symbol): Expression;
  /**
   * The call limit_directed(f, x, a, direction) for a one-sided limit. No member hands out a
   * `LimitDirection`, so scripts cannot make one to pass.
   *
   * @param variable the variable
   * @param point the point approached
   * @param direction the side
   * @returns the call
   */
  limitDirected(variable: Symbol, point: Expression, direction: LimitDirection): Expression;
  /**
   * The unevaluated limit node of expression as variable tends to point (`limit` computes).
   *
   * @param expression the expression
   * @param variable the variable
   * @param point the point approached
   * @returns the limit node
   */
  static limitWithExpressionVariablePoint(expression: Expression, variable: Symbol, point: Expression): Expression;
  /**
   * The call ln(x), as a node: nothing is evaluated (ln(1) stays until `simplify`).
   *
   * @param x the argument
   * @returns the call
   */
  static ln(x: Expression): Expression;
  /**
   * The Taylor polynomial about 0, to this order (sin x gives x − x³/6 + x⁵/120).
   *
   * @param variable the variable
   * @param order the highest power kept
   * @returns the polynomial
   */
  maclaurinSeries(variable: Symbol, order: number): Expression;
  /**
   * The matrix sum. Element by element; for operands that are not matrices of fitting dimensions,
   * the call `undefined()`.
   *
   * @param other the matrix added
   * @returns the sum, or undefined()
   */
  matrixAdd(other: Expression): Expression;
  /**
   * The determinant of a square matrix expression; `undefined()` for a non-matrix, a non-square
   * one, or a symbolic matrix beyond 10 rows.
   *
   * @returns the determinant, or undefined()
   */
  matrixDeterminant(): Expression;
  /**
   * Rows and columns of a matrix expression; null for any other expression.
   *
   * @returns [rows, cols], or null
   */
  matrixDimensions(): [number, number] | null;
  /**
   * The inverse of a square matrix expression; the empty matrix for a singular one (or a symbolic
   * one beyond 6 rows).
   *
   * @returns the inverse, or the empty matrix
   */
  matrixInverse(): Expression;
  /**
   * The matrix product. Rows times columns; for operands that are not matrices of fitting
   * dimensions, the call `undefined()`.
   *
   * @param other the right factor
   * @returns the product, or undefined()
   */
  matrixMultiply(other: Expression): Expression;
  /**
   * The matrix to a whole power of magnitude up to 64 (negative powers invert); `undefined()` for a
   * symbolic exponent, a non-square matrix or a power beyond the bounds.
   *
   * @param exponent the power
   * @returns the power, or undefined()
   */
  matrixPower(exponent: Expression): Expression;
  /**
   * Every element times the scalar; a non-matrix gives `undefined()`.
   *
   * @param scalar the factor
   * @returns the scaled matrix, or undefined()
   */
  matrixScalarMultiply(scalar: Expression): Expression;
  /**
   * The matrix difference. Element by element; for operands that are not matrices of fitting
   * dimensions, the call `undefined()`.
   *
   * @param other the matrix subtracted
   * @returns the difference, or undefined()
   */
  matrixSubtract(other: Expression): Expression;
  /**
   * The trace of a matrix expression; `undefined()` for any other expression.
   *
   * @returns the trace, or undefined()
   */
  matrixTrace(): Expression;
  /**
   * The transpose of a matrix expression; `undefined()` for any other expression.
   *
   * @returns the transpose, or undefined()
   */
  matrixTranspose(): Expression;
  /**
   * The canonical product of the factors: numbers multiplied exactly, equal bases merged into
   * powers, factors in canonical order (noncommuting symbols keep theirs).
   *
   * @param factors the factors; an empty list gives 1
   * @returns the product
   */
  static mul(factors: readonly Expression[]): Expression;
  /**
   * The product of the two rational expressions as one fraction.
   *
   * @param other the rational expression multiplied by
   * @returns the product
   */
  multiplyRationals(other: Expression): Expression;
  /**
   * The expression times −1, in canonical form.
   *
   * @returns −expression
   */
  negate(): Expression;
  /**
   * The constant −∞, as limits and integral bounds use it.
   *
   * @returns −∞
   */
  static negativeInfinity(): Expression;
  /**
   * The derivative of this order with respect to the variable.
   *
   * @param variable the variable
   * @param order 0 to 1,000
   * @returns the derivative
   * @throws {QuorvaneError} `InvalidArg` for an order outside 0 to 1,000
   */
  nthDerivative(variable: Symbol, order: number): Expression;
  /**
   * The constant π, kept exact (its value appears only under numeric evaluation).
   *
   * @returns π
   */
  static pi(): Expression;
  /**
   * Quotient and remainder of the long division in the variable.
   *
   * @param divisor the divisor
   * @param variable the variable
   * @returns [quotient, remainder]
   * @throws {QuorvaneError} `GenericFailure` "DivisionByZero" for a zero divisor;
   *   "MaxIterationsExceeded" past the step bound
   */
  polyDiv(divisor: Expression, variable: Symbol): [Expression, Expression];
  /**
   * The quotient of the long division in the variable.
   *
   * @param divisor the divisor
   * @param variable the variable
   * @returns the quotient
   * @throws {QuorvaneError} `GenericFailure` "DivisionByZero" for a zero divisor;
   *   "MaxIterationsExceeded" past the step bound
   */
  polyQuo(divisor: Expression, variable: Symbol): Expression;
  /**
   * The remainder of the long division in the variable.
   *
   * @param divisor the divisor
   * @param variable the variable
   * @returns the remainder
   * @throws {QuorvaneError} `GenericFailure` "DivisionByZero" for a zero divisor;
   *   "MaxIterationsExceeded" past the step bound
   */
  polyRem(divisor: Expression, variable: Symbol): Expression;
  /**
   * The gcd g of the two polynomials with what is left of each after dividing by g.
   *
   * @param other the second polynomial
   * @returns [gcd, this / gcd, other / gcd]
   * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails
   */
  polynomialCofactors(other: Expression): [Expression, Expression, Expression];
  /**
   * The content of the polynomial: the gcd of its number coefficients.
   *
   * @returns the content
   */
  polynomialContent(): Expression;
  /**
   * The degree in the variable; null when the expression is no polynomial in it, where the free
   * function `polynomialDegree` gives 0 for sin(x).
   *
   * @param variable the variable
   * @returns the degree, or null
   */
  polynomialDegree(variable: Symbol): number | null;
  /**
   * The discriminant in the variable where it is computed; otherwise the call `discriminant(f, x)`.
   *
   * @param variable the variable
   * @returns the discriminant, or the call
   */
  polynomialDiscriminant(variable: Symbol): Expression;
  /**
   * The division as expressions, without a variable: [this/divisor, 0], the remainder always 0.
   *
   * @param divisor the divisor
   * @returns [quotient, 0]
   */
  polynomialDivide(divisor: Expression): [Expression, Expression];
  /**
   * The greatest common divisor of the two polynomials; 1 when one of them is no polynomial
   * (sin(x)).
   *
   * @param other the second polynomial
   * @returns the gcd
   * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails, with its error's
   *   text
   */
  polynomialGcd(other: Expression): Expression;
  /**
   * The least common multiple of the two polynomials.
   *
   * @param other the second polynomial
   * @returns the lcm
   * @throws {QuorvaneError} `GenericFailure` when the polynomial arithmetic fails
   */
  polynomialLcm(other: Expression): Expression;
  /**
   * The coefficient of the highest power of the variable; an expression that is no polynomial in it
   * is returned as it is.
   *
   * @param variable the variable
   * @returns the coefficient
   */
  polynomialLeadingCoefficient(variable: Symbol): Expression;
  /**
   * The polynomial divided by the gcd of its number coefficients: 6x + 4 gives 3x + 2.
   *
   * @returns the primitive part
   */
  polynomialPrimitivePart(): Expression;
  /**
   * The remainder of the division as expressions: always 0.
   *
   * @param divisor the divisor
   * @returns 0
   */
  polynomialRemainder(divisor: Expression): Expression;
  /**
   * The resultant of the two polynomials in the variable where it is computed; otherwise the call
   * `resultant(f, g, x)`.
   *
   * @param other the second polynomial
   * @param variable the variable
   * @returns the resultant, or the call
   */
  polynomialResultant(other: Expression, variable: Symbol): Expression;
  /**
   * The symbols the expression holds, as the polynomial routines read them.
   *
   * @returns the symbols
   */
  polynomialVariables(): Symbol[];
  /**
   * The canonical power base^exponent: exact numbers raised exactly up to 1,000,000 bits of result,
   * a power of a power merged where that is sound.
   *
   * @param base the base
   * @param exponent the exponent
   * @returns the power
   */
  static pow(base: Expression, exponent: Expression): Expression;
  /**
   * The coefficients of the Taylor series about the point, from power 0 to order: exp gives [1, 1,
   * 1/2, 1/6] for order 3.
   *
   * @param variable the variable
   * @param point the expansion point
   * @param order the highest power
   * @returns order + 1 coefficients
   */
  powerSeriesCoefficients(variable: Symbol, point: Expression, order: number): Expression[];
  /**
   * The expression divided by its content: 6x + 4 gives 3x + 2.
   *
   * @returns the primitive part
   */
  primitivePart(): Expression;
  /**
   * The unevaluated product of expression for variable from start to end, as a node.
   *
   * @param expression the factor
   * @param variable the variable of the product
   * @param start the first value
   * @param end the last value
   * @returns the product node
   */
  static product(expression: Expression, variable: Symbol, start: Expression, end: Expression): Expression;
  /**
   * The quotient of the division in the variable; `undefined` for a zero divisor.
   *
   * @param divisor the divisor
   * @param variable the variable
   * @returns the quotient
   */
  quoPolynomial(divisor: Expression, variable: Symbol): Expression;
  /**
   * The exact fraction numerator/denominator, reduced, with a positive denominator (6/4 is 3/2; 4/2
   * stays a rational 2/1, which `equals` does not find equal to the integer 2).
   *
   * @param numerator a whole number
   * @param denominator a whole number other than 0
   * @returns the rational
   * @throws {QuorvaneError} `GenericFailure` "DivisionByZero" for a zero denominator
   * @throws {QuorvaneError} `InvalidArg` for a number that is not whole or beyond 64 bits
   */
  static rational(numerator: number, denominator: number): Expression;
  /**
   * The same native function as `factorGcd`, under another name. Also `factorGcdAll`. The gcd of
   * the terms taken out.
   *
   * @returns the rewritten expression
   */
  rationalize(): Expression;
  /**
   * The real part of a complex node; any other expression comes back as it is.
   *
   * @returns the real part
   */
  real(): Expression;
  /**
   * The relation left ~ right of this kind (=, ≠, <, ≤, >, ≥), as a node.
   *
   * @param left the left side
   * @param right the right side
   * @param kind the kind of relation
   * @returns the relation
   */
  static relation(left: Expression, right: Expression, kind: RelationType): Expression;
  /**
   * The remainder of the division in the variable; `undefined` for a zero divisor.
   *
   * @param divisor the divisor
   * @param variable the variable
   * @returns the remainder
   */
  remPolynomial(divisor: Expression, variable: Symbol): Expression;
  /**
   * The residue at the point (1/x at 0 gives 1); where its rules do not apply, the unevaluated call
   * `residue(f, x, a)`.
   *
   * @param variable the variable
   * @param point the pole
   * @returns the residue, or the call
   */
  residue(variable: Symbol, point: Expression): Expression;
  /**
   * The size × size matrix with value on its diagonal, as a matrix expression.
   *
   * @param size 0 to 2^24
   * @param value the diagonal element
   * @returns the matrix expression
   * @throws {QuorvaneError} `InvalidArg` for a size outside 0 to 2^24
   */
  static scalarMatrix(size: number, value: Expression): Expression;
  /**
   * The expression split into the part free of symbols and the rest: [constant, rest].
   *
   * @returns [constant part, variable part]
   */
  separateConstants(): [Expression, Expression];
  /**
   * The set of these elements, as a node; elements are kept as given, repeats included.
   *
   * @param elements the elements
   * @returns the set
   */
  static set(elements: readonly Expression[]): Expression;
  /**
   * The expression simplified: canonical sums, products and powers, function values at special
   * points, identities of the function registry.
   *
   * @returns the simplified expression
   */
  simplify(): Expression;
  /**
   * The complex number z brought to the form a + b·i where its parts are known.
   *
   * @param z the expression
   * @returns the simplified complex number
   */
  static simplifyComplex(z: Expression): Expression;
  /**
   * A complex quotient with the denominator made real where its parts are known.
   *
   * @returns the rewritten expression
   */
  simplifyComplexRational(): Expression;
  /**
   * The expression with factorial identities applied, such as (n + 1)!/n!.
   *
   * @returns the rewritten expression
   */
  simplifyFactorial(): Expression;
  /**
   * The expression with the logarithm rules applied where they are sound for the values involved;
   * ln(x) + ln(y) stays for symbols of unknown sign.
   *
   * @returns the rewritten expression
   */
  simplifyLogarithms(): Expression;
  /**
   * The matrix expression with its operations carried out where the operands allow.
   *
   * @returns the rewritten expression
   */
  simplifyMatrix(): Expression;
  /**
   * The rational expression over a common denominator, common factors cancelled where found.
   *
   * @returns the rewritten expression
   */
  simplifyRational(): Expression;
  /**
   * The expression with the special-function identities applied (gamma, beta, zeta at special
   * points).
   *
   * @returns the rewritten expression
   */
  simplifySpecialFunctions(): Expression;
  /**
   * 0 when the zero tests prove the expression zero; null otherwise (which does not prove it
   * nonzero).
   *
   * @returns 0, or null
   */
  simplifyToZero(): Expression | null;
  /**
   * The expression with the trigonometric identities applied.
   *
   * @returns the rewritten expression
   */
  simplifyTrigonometric(): Expression;
  /**
   * The solutions of expression = 0 (or of the equation) for the variable, through the smart
   * solver. The result is opaque: read `solutionCount()` (2 for x² − 5x + 6).
   *
   * @param variable the variable to solve for
   * @returns the result; `solutionCount()` is 0 both for no solution and for none found
   * @throws {QuorvaneError} `GenericFailure` when the solver fails, with its error's text
   */
  solve(variable: Symbol): SolverResult;
  /**
   * The root through the linear solver: none (count 0) for an equation of higher degree.
   *
   * @param variable the variable to solve for
   * @returns the result; `solutionCount()` is 0 both for no solution and for none found
   */
  solveLinear(variable: Symbol): SolverResult;
  /**
   * As `solveLinear`, with the steps that isolate the unknown.
   *
   * @param variable the variable to solve for
   * @returns [the result, the explanation]
   */
  solveLinearWithSteps(variable: Symbol): [SolverResult, StepByStepExplanation];
  /**
   * The solution X of A·X = B or X·A = B through the matrix equation solver's left or right
   * division; count 0 where it finds none.
   *
   * @param variable the variable to solve for
   * @returns the result; `solutionCount()` is 0 both for no solution and for none found
   */
  solveMatrixEquation(variable: Symbol): SolverResult;
  /**
   * As `solveMatrixEquation`, with the steps that chose the division and carried it out.
   *
   * @param variable the variable to solve for
   * @returns [the result, the explanation]
   */
  solveMatrixEquationWithSteps(variable: Symbol): [SolverResult, StepByStepExplanation];
  /**
   * The solution of the first-order ODE dy/dx = expression: separation of variables (an implicit
   * solution with the constant C1), then the integrating factor of linear equations (with C); none
   * (count 0) where neither applies.
   *
   * @param dependent the function y
   * @param independent the variable x
   * @returns the result
   */
  solveOde(dependent: Symbol, independent: Symbol): SolverResult;
  /**
   * The ODE solution through the educational solver, with the steps; count 0 where it finds none.
   *
   * @param variable the variable to solve for
   * @returns [the result, the explanation]
   */
  solveOdeWithSteps(variable: Symbol): [SolverResult, StepByStepExplanation];
  /**
   * The solution of a PDE in the function, with the steps: the heat, wave and Laplace model
   * problems get their series; any other equation gets no solution and the step "Solver Status".
   *
   * @param variable the unknown function u
   * @returns [the result, the explanation]
   */
  solvePdeWithSteps(variable: Symbol): [SolverResult, StepByStepExplanation];
  /**
   * The roots of a polynomial equation where closed forms exist (x³ − 1 has 3); none (count 0)
   * where they are not found (x⁵ − x − 1).
   *
   * @param variable the variable to solve for
   * @returns the result; `solutionCount()` is 0 both for no solution and for none found
   */
  solvePolynomial(variable: Symbol): SolverResult;
  /**
   * As `solvePolynomial`, with the steps that factor the polynomial and find each root.
   *
   * @param variable the variable to solve for
   * @returns [the result, the explanation]
   */
  solvePolynomialWithSteps(variable: Symbol): [SolverResult, StepByStepExplanation];
  /**
   * The roots through the quadratic formula: none (count 0) above degree two.
   *
   * @param variable the variable to solve for
   * @returns the result; `solutionCount()` is 0 both for no solution and for none found
   */
  solveQuadratic(variable: Symbol): SolverResult;
  /**
   * As `solveQuadratic`, with the steps that read a, b and c and apply the formula (−b ± √(b² −
   * 4ac)) / 2a.
   *
   * @param variable the variable to solve for
   * @returns [the result, the explanation]
   */
  solveQuadraticWithSteps(variable: Symbol): [SolverResult, StepByStepExplanation];
  /**
   * The same native function as `solveWithStepsWithVar`, under another name. As `solve`, with the
   * steps.
   *
   * @param variable the variable to solve for
   * @returns [the result, the explanation]
   * @throws {QuorvaneError} `GenericFailure` when the solver fails
   */
  solveWithSteps(variable: Symbol): [SolverResult, StepByStepExplanation];
  /**
   * The same native function as `solveWithSteps`, under another name. As `solve`, with the steps.
   *
   * @param variable the variable to solve for
   * @returns [the result, the explanation]
   * @throws {QuorvaneError} `GenericFailure` when the solver fails
   */
  solveWithStepsWithVar(variable: Symbol): [SolverResult, StepByStepExplanation];
  /**
   * The expression as the solvers' LaTeX writer shows it (powers in braces: x^{2}).
   *
   * @returns the LaTeX text
   */
  solverToLatex(): string;
  /**
   * The call sqrt(x), as a node: nothing is evaluated (`Expression.sqrt(4)` stays √4 until
   * `simplify` or `evaluate`).
   *
   * @param x the argument
   * @returns the call
   */
  static sqrt(x: Expression): Expression;
  /**
   * The expression with every occurrence of pattern replaced by replacement, sums, products and
   * powers rebuilt in canonical form.
   *
   * @param pattern the subexpression replaced
   * @param replacement what stands in its place
   * @returns the new expression
   * @throws {QuorvaneError} `GenericFailure` when what the substitution builds passes 1,073,741,824
   *   child slots
   */
  subs(pattern: Expression, replacement: Expression): Expression;
  /**
   * The expression with variables replaced by name, from an object such as {x:
   * Expression.integer(2)}; a variable without a binding stays.
   *
   * @param substitutions the values by variable name
   * @returns the new expression
   * @throws {QuorvaneError} `ObjectExpected` for bindings that are no object
   * @throws {QuorvaneError} `InvalidArg` for a value that is not an Expression
   * @throws {QuorvaneError} `GenericFailure` when what the substitution builds passes 1,073,741,824
   *   child slots
   */
  substitute(substitutions: Readonly<Record<string, Expression | undefined>>): Expression;
  /**
   * As `substitute`: variables replaced by name from an object, then the whole result simplified.
   *
   * @param substitutions the values by variable name
   * @returns the new expression, simplified
   * @throws {QuorvaneError} `ObjectExpected` for bindings that are no object
   * @throws {QuorvaneError} `InvalidArg` for a value that is not an Expression
   * @throws {QuorvaneError} `GenericFailure` when what the substitution builds passes 1,073,741,824
   *   child slots
   */
  substituteAndSimplify(substitutions: Readonly<Record<string, Expression | undefined>>): Expression;
  /**
   * The unevaluated sum of expression for variable from start to end, as a node (`finiteSum`
   * computes).
   *
   * @param expression the summand
   * @param variable the variable of summation
   * @param start the first value
   * @param end the last value
   * @returns the sum node
   */
  static sum(expression: Expression, variable: Symbol, start: Expression, end: Expression): Expression;
  /**
   * The Taylor polynomial about the point, to this order.
   *
   * @param variable the variable
   * @param point the expansion point
   * @param order the highest power kept
   * @returns the polynomial
   */
  taylorSeries(variable: Symbol, point: Expression, order: number): Expression;
  /**
   * The expression as LaTeX under the context, starting at this depth of the writer's 1,000 levels.
   *
   * @param context the LaTeX settings
   * @param depth the depth already used, usually 0
   * @returns the LaTeX text
   * @throws {QuorvaneError} `GenericFailure` when the writer stops: "RecursionLimitExceeded {
   *   depth: 1001, limit: 1000 }" past 1,000 levels, "MemoryLimitExceeded" past 64 MiB of text, or
   *   a depth that leaves no room
   */
  toLatexWithDepth(context: LaTeXContext, depth: number): string;
  /**
   * The same native function as `toPolarForm`, under another name. Modulus and argument of the
   * expression: [|z|, arg z].
   *
   * @returns [modulus, argument]
   */
  toPolar(): [Expression, Expression];
  /**
   * The same native function as `toPolar`, under another name. Modulus and argument: [|z|, arg z].
   *
   * @returns [modulus, argument]
   */
  toPolarForm(): [Expression, Expression];
  /**
   * Numerator and denominator of the expression as one fraction.
   *
   * @returns [numerator, denominator]
   */
  toRationalForm(): [Expression, Expression];
  /**
   * The expression as plain text ("1/2 * x^2"), starting at this depth.
   *
   * @param context the plain-text settings
   * @param depth the depth already used, usually 0
   * @returns the text
   * @throws {QuorvaneError} `GenericFailure` when the writer stops: "RecursionLimitExceeded {
   *   depth: 1001, limit: 1000 }" past 1,000 levels, "MemoryLimitExceeded" past 64 MiB of text, or
   *   a depth that leaves no room
   */
  toSimpleWithDepth(context: SimpleContext, depth: number): string;
  /**
   * The expression in Wolfram Language ("Power[Sin[x], 2]"), starting at this depth.
   *
   * @param context the Wolfram settings
   * @param depth the depth already used, usually 0
   * @returns the text
   * @throws {QuorvaneError} `GenericFailure` when the writer stops: "RecursionLimitExceeded {
   *   depth: 1001, limit: 1000 }" past 1,000 levels, "MemoryLimitExceeded" past 64 MiB of text, or
   *   a depth that leaves no room
   */
  toWolframWithDepth(context: WolframContext, depth: number): string;
  /**
   * The highest sum of exponents over the terms (x²·y + y has 3; 1/x has −1); 0 for an expression
   * without powers of symbols (sin(x), a matrix), null where it cannot be read.
   *
   * @returns the total degree, or null
   */
  totalDegree(): number | null;
  /**
   * The transpose of a matrix expression; for any other expression the call transpose(expression).
   *
   * @returns the transpose
   */
  transpose(): Expression;
  /**
   * The constant undefined, which operations give for a result that does not exist (a division by
   * zero in `div`, a matrix operation on unfitting operands).
   *
   * @returns undefined
   */
  static undefined(): Expression;
  /**
   * The rows × cols matrix of zeros, as a matrix expression.
   *
   * @param rows 0 to 2^24
   * @param cols 0 to 2^24
   * @returns the matrix expression
   * @throws {QuorvaneError} `InvalidArg` for a size outside 0 to 2^24
   */
  static zeroMatrix(rows: number, cols: number): Expression;
}

/**
 * The kind of an expression's top node (number, symbol, sum, product, power, call and the others),
 * from `Expression#classify`; compare kinds with `equals`.
 */
export declare class ExpressionClass {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ExpressionClass object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ExpressionClass;
  /**
   * Whether the two ExpressionClass values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ExpressionClass): boolean;
}

/** An error of the function extension registry. Opaque to scripts beyond copying and comparing. */
export declare class ExtensionError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ExtensionError object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ExtensionError;
}

/** A registry of function families that extensions add; a new one holds no family. */
export declare class ExtensionRegistry {
  #private;
  /** A registry without any family, until extensions add theirs. */
  constructor();
  /**
   * The property records of the functions of the registered families, by name.
   *
   * @returns the records
   */
  getAllProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a registered family holds a function of this exact name.
   *
   * @param name the function's name
   * @returns true for a function of a registered family
   */
  hasFunction(name: string): boolean;
  /**
   * The names of the registered families; empty for a new registry.
   *
   * @returns the names
   */
  registeredFamilies(): string[];
}

/**
 * The simplification strategy the registry holds for factorial; no member hands one out, and
 * scripts read only its name.
 */
export declare class FactorialSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "factorial".
   *
   * @returns the function's name
   */
  name(): string;
}

/**
 * An error of arithmetic modulo a prime in the modular gcd (a division by zero, a prime too small).
 * Opaque to scripts beyond copying and comparing.
 */
export declare class FiniteFieldError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new FiniteFieldError object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): FiniteFieldError;
  /**
   * Whether the two FiniteFieldError values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: FiniteFieldError): boolean;
}

/** An error of the writers (recursion limit, text too long), as a record. */
export declare class FormattingError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new FormattingError object holding the same error.
   *
   * @returns the copy
   */
  cloneValue(): FormattingError;
  /**
   * Whether the two errors are of the same kind with the same details.
   *
   * @param other the error compared with
   * @returns true for the same error
   */
  equals(other: FormattingError): boolean;
}

/** Explains functions for teaching; scripts can make one but it has no members of its own. */
export declare class FunctionEducator {
  #private;
  /** An educator holding its default texts, which no member reads out. */
  constructor();
}

/**
 * The family a function belongs to (elementary, trigonometric, special, orthogonal polynomial, …),
 * from `FunctionProperties#family`.
 */
export declare class FunctionFamily {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new FunctionFamily object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): FunctionFamily;
  /**
   * Whether the two FunctionFamily values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: FunctionFamily): boolean;
}

/**
 * What the engine knows of one function: its family, derivative, antiderivative, special values and
 * Wolfram name.
 */
export declare class FunctionProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new FunctionProperties object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): FunctionProperties;
  /**
   * The family the function belongs to (trigonometric, exponential, special, …), as a record.
   *
   * @returns the family
   */
  family(): FunctionFamily;
  /**
   * The derivative of the function at this argument (sin at x gives cos(x)); null for a function
   * without a derivative rule.
   *
   * @param argument the argument
   * @returns the derivative, or null
   */
  getDerivativeExpression(argument: Expression): Expression | null;
  /**
   * Whether the record holds an antiderivative rule.
   *
   * @returns true when the antiderivative is known
   */
  hasAntiderivative(): boolean;
  /**
   * Whether the record holds a derivative rule.
   *
   * @returns true when the derivative is known
   */
  hasDerivative(): boolean;
  /**
   * How many special values the record lists (sin has 3).
   *
   * @returns the count
   */
  specialValueCount(): number;
  /**
   * The function's name in Wolfram Language ("Sin"); null where it has none.
   *
   * @returns the name, or null
   */
  wolframName(): string | null;
}

/**
 * The simplification strategy the registry holds for gamma; no member hands one out, and scripts
 * read only its name.
 */
export declare class GammaSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "gamma".
   *
   * @returns the function's name
   */
  name(): string;
}

/** The order of Gauss–Legendre numerical integration, stored as given. */
export declare class GaussianQuadrature {
  #private;
  /**
   * A record of the quadrature's order, the number of Gauss–Legendre nodes.
   *
   * @param order 2 to 5
   * @throws {QuorvaneError} `GenericFailure` for an order outside 2 to 5: "Gaussian quadrature
   *   order must be between 2 and 5"
   */
  constructor(order: number);
}

/**
 * The generating function of a sequence, from a function's property record. Opaque to scripts
 * beyond copying and comparing.
 */
export declare class GeneratingFunction {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new GeneratingFunction object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): GeneratingFunction;
}

/**
 * The kind of a generating function (ordinary, exponential). Opaque to scripts beyond copying and
 * comparing.
 */
export declare class GeneratingFunctionType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new GeneratingFunctionType object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): GeneratingFunctionType;
}

/**
 * A simplification strategy for a trigonometric function named by the script (sec, csc, …); it
 * holds the name only.
 */
export declare class GenericTrigSimplificationStrategy {
  #private;
  /**
   * A strategy holding a copy of this name, without any check.
   *
   * @param functionName the function's name
   */
  constructor(functionName: string);
  /**
   * The name the strategy was made with.
   *
   * @returns the function's name
   */
  name(): string;
}

/** Decides which work goes to a GPU backend; without a GPU, none does. */
export declare class GpuAccelerator {
  #private;
  /** An accelerator of the default thresholds, over the GPU backend found (none on most builds). */
  constructor();
  /**
   * The record of what the GPU backend offers (a record also where no GPU is available, which
   * `isGpuAvailable` tells).
   *
   * @returns the capabilities, or null
   */
  getCapabilities(): GpuCapabilities | null;
  /**
   * Whether an operation of this size goes to the GPU: false without one.
   *
   * @param operation the operation
   * @param size its size
   * @returns true when the GPU takes it
   */
  shouldUseGpu(operation: GpuOperation, size: number): boolean;
  /**
   * Replaces the sizes from which work would go to the GPU backend.
   *
   * @param thresholds the new thresholds
   */
  updateThresholds(thresholds: GpuThresholds): void;
}

/** A GPU backend (none, CUDA, OpenCL, Metal). Opaque to scripts beyond copying and comparing. */
export declare class GpuBackend {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new GpuBackend object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): GpuBackend;
  /**
   * Whether the two GpuBackend values hold the same fields, compared exactly (expressions as trees,
   * numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: GpuBackend): boolean;
}

/**
 * What the GPU backend offers, from `getGpuCapabilities`, a record also where no GPU is available.
 * Opaque to scripts beyond copying and comparing.
 */
export declare class GpuCapabilities {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new GpuCapabilities object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): GpuCapabilities;
}

/**
 * A kind of operation the GPU backend may take (matrix product, element-wise work), as
 * `GpuAccelerator#shouldUseGpu` takes it. Opaque to scripts beyond copying and comparing.
 */
export declare class GpuOperation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new GpuOperation object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): GpuOperation;
  /**
   * Whether the two GpuOperation values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: GpuOperation): boolean;
}

/** The counts of operations sent to the GPU backend, all 0 without one. */
export declare class GpuStatistics {
  #private;
  /** A record of zero counts. */
  constructor();
  /**
   * A new GpuStatistics object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): GpuStatistics;
}

/** The sizes from which operations go to the GPU backend. */
export declare class GpuThresholds {
  #private;
  /** The default sizes from which work would go to a GPU backend. */
  constructor();
  /**
   * A new GpuThresholds object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): GpuThresholds;
}

/**
 * A Gröbner basis record with its variables; no member hands one out (`groebnerBasis` gives the
 * basis as expressions).
 */
export declare class GroebnerBasis {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new GroebnerBasis object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): GroebnerBasis;
  /**
   * Runs the step-by-step Buchberger loop on the record in place.
   *
   * @throws {QuorvaneError} `GenericFailure` past the loop's bounds: "MaxIterationsReached { … }"
   *   or a "DomainError { … }"
   */
  compute(): void;
  /**
   * Whether the polynomial reduces to 0 by the basis: whether it lies in the ideal.
   *
   * @param polynomial the polynomial tested
   * @returns true for a member of the ideal
   * @throws {QuorvaneError} `GenericFailure` past the bounds, with the error's text
   */
  contains(polynomial: Expression): boolean;
  /**
   * The variables of the record, in the order the monomial order ranks them.
   *
   * @returns the symbols
   */
  getVariables(): Symbol[];
  /**
   * Reduces the computed basis in place (monic, no redundant element).
   *
   * @throws {QuorvaneError} `GenericFailure` past the bounds, with the error's text
   */
  reduce(): void;
}

/**
 * The solver of the heat equation u_t = α·u_xx by separation of variables into a Fourier series; it
 * answers only its model problem, up to a constant factor.
 */
export declare class HeatEquationSolver {
  #private;
  /** The solver with its default number of series terms. */
  constructor();
  /**
   * Whether the solver takes equations of this type (the type of its model problem).
   *
   * @param pdeType the type, as `classifyPde` gives it
   * @returns true for the solver's own type
   */
  canSolve(pdeType: PdeType): boolean;
  /**
   * What the solver solves and how: "Solves heat equation du/dt = alpha * nabla^2(u) using
   * separation of variables and Fourier series".
   *
   * @returns the description
   */
  description(): string;
  /**
   * The solver's display name, "Heat Equation Solver".
   *
   * @returns the name
   */
  name(): string;
  /**
   * The solver's rank in the registry; a higher one is tried first (100 for each model solver).
   *
   * @returns the priority
   */
  priority(): number;
  /**
   * The solver keeping this many terms of the series.
   *
   * @param maxTerms the number of terms
   * @returns the solver
   */
  static withMaxTerms(maxTerms: number): HeatEquationSolver;
}

/**
 * The Hermite polynomials H_n: values in doubles by the three-term recurrence, explicit
 * polynomials, and the recurrence's coefficients.
 */
export declare class Hermite {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The value of the degree-n polynomial of the Hermite polynomials H_n at x, by the recurrence in
   * doubles.
   *
   * @param n the degree, 0 to 10,000,000
   * @param x the point
   * @returns the value
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 10,000,000
   */
  static evaluate(n: number, x: number): number;
  /**
   * The degree-n polynomial of the Hermite polynomials H_n multiplied out in the variable.
   *
   * @param n the degree, 0 to 1,000
   * @param variable the variable
   * @returns the polynomial
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
   */
  static polynomial(n: number, variable: Symbol): Expression;
  /**
   * The coefficients [a, b, c] of the recurrence step from degree n of the Hermite polynomials H_n,
   * p(n+1) = (a·x + b)·p(n) − c·p(n−1).
   *
   * @param n the degree
   * @returns [a, b, c]
   * @throws {QuorvaneError} `InvalidArg` for a negative or non-whole degree
   */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/**
 * The function intelligence of the Hermite polynomials: a private copy of their property records,
 * listed and searched by exact name (hermite, …).
 */
export declare class HermiteIntelligence {
  #private;
  /** The Hermite polynomials' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the Hermite polynomials, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the Hermite polynomials (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/**
 * The failure of the heuristic polynomial gcd, after which the modular one takes over. Opaque to
 * scripts beyond copying and comparing.
 */
export declare class HeuristicGCDFailed {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new HeuristicGCDFailed object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): HeuristicGCDFailed;
}

/** Tests ODEs for homogeneity; no member hands one out. */
export declare class HomogeneousODESolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The function F with dy/dx = F(y/x) where the equation is homogeneous; null where it is not
   * found.
   *
   * @param expression the expression
   * @param dependent the function y
   * @param independent the variable x
   * @returns F, or null
   */
  extractHomogeneousFunction(expression: Expression, dependent: Symbol, independent: Symbol): Expression | null;
  /**
   * False for every equation: the test is not carried out.
   *
   * @param expression the expression
   * @param dependent the function y
   * @param independent the variable x
   * @returns false
   */
  isHomogeneous(expression: Expression, dependent: Symbol, independent: Symbol): boolean;
}

/**
 * The function intelligence of the hyperbolic functions: a private copy of their property records,
 * listed and searched by exact name (sinh, cosh, tanh, …).
 */
export declare class HyperbolicIntelligence {
  #private;
  /** The hyperbolic functions' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the hyperbolic functions, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the hyperbolic functions (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/** The text rewriting that writes out implicit products before parsing. */
export declare class ImplicitMultiplicationProcessor {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The text with a * written between factors set side by side: "2x(y+1)" becomes "2*x*(y+1)".
   * Names of functions and constants keep their letters.
   *
   * @param text the notation
   * @returns the rewritten text
   */
  static insertImplicitMultiplication(text: string): string;
}

/** An initial condition of an ODE: the value of the function or of its derivative. */
export declare class InitialCondition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new InitialCondition object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): InitialCondition;
  /**
   * The condition that fixes the first derivative of the function at the initial point: y′(x₀) =
   * value.
   *
   * @param value the value
   * @returns the condition
   */
  static derivative(value: Expression): InitialCondition;
  /**
   * Whether the two InitialCondition values hold the same fields, compared exactly.
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: InitialCondition): boolean;
  /**
   * The condition that fixes the function itself at the initial point: y(x₀) = value.
   *
   * @param value the value
   * @returns the condition
   */
  static value(value: Expression): InitialCondition;
}

/** Integration by parts: choosing u and dv, once or repeatedly. */
export declare class IntegrationByParts {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The antiderivative by parts with u and dv chosen by the LIATE order; null where parts do not
   * apply.
   *
   * @param expression the expression
   * @param variable the variable
   * @param depth the recursion depth already used
   * @returns the antiderivative, or null
   */
  static integrate(expression: Expression, variable: Symbol, depth: number): Expression | null;
  /**
   * The antiderivative by parts applied up to maxIterations times (x²·eˣ needs two); null where it
   * does not close.
   *
   * @param expression the expression
   * @param variable the variable
   * @param maxIterations the most applications
   * @returns the antiderivative, or null
   */
  static integrateRepeated(expression: Expression, variable: Symbol, maxIterations: number): Expression | null;
  /**
   * As `integrate`, inside the strategy context of the dispatcher.
   *
   * @param expression the expression
   * @param variable the variable
   * @param context the strategies already active
   * @param depth the recursion depth already used
   * @returns the antiderivative, or null
   */
  static integrateWithContext(expression: Expression, variable: Symbol, context: StrategyContext, depth: number): Expression | null;
  /**
   * Whether the expression is a good u by the LIATE order (x is).
   *
   * @param expression the expression
   * @param variable the variable
   * @returns true for a good u
   */
  static isGoodUChoice(expression: Expression, variable: Symbol): boolean;
  /**
   * ∫ u·dv = u·v − ∫ v·du for the u and dv given; null where ∫ dv or the rest is not found.
   *
   * @param u the part differentiated
   * @param dv the part integrated
   * @param variable the variable
   * @param depth the recursion depth already used
   * @returns the antiderivative, or null
   */
  static tryByParts(u: Expression, dv: Expression, variable: Symbol, depth: number): Expression | null;
}

/** The settings of the integrator: recursion depth and the methods it may try. */
export declare class IntegrationConfig {
  #private;
  /** The default integration settings: the recursion depth and every method allowed. */
  constructor();
  /**
   * A new IntegrationConfig object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): IntegrationConfig;
}

/** The explained antiderivative of an expression: the strategy used and its steps as text. */
export declare class IntegrationExplanation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The explanation of integrating the expression in the variable.
   *
   * @param expression the expression
   * @param variable the variable
   * @returns the explanation
   */
  static generate(expression: Expression, variable: Symbol): IntegrationExplanation;
  /**
   * The explanation's steps, each as one line of text, first to last.
   *
   * @returns the texts
   */
  steps(): string[];
  /**
   * The name of the strategy that found the antiderivative ("power" for x²).
   *
   * @returns the name
   */
  strategyUsed(): string;
}

/** Integration by one method at a time, refusing where the method does not apply. */
export declare class IntegrationMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The antiderivative by integration by parts alone (x·eˣ gives x·eˣ − eˣ).
   *
   * @param expression the expression
   * @param variable the variable
   * @returns the antiderivative
   * @throws {QuorvaneError} `GenericFailure` where parts do not apply: "NotImplemented { feature:
   *   "integration by parts for x" }"
   */
  static byParts(expression: Expression, variable: Symbol): Expression;
  /**
   * The antiderivative by u-substitution (2x·exp(x²) gives exp(x²)).
   *
   * @param expression the expression
   * @param variable the variable
   * @returns the antiderivative
   * @throws {QuorvaneError} `GenericFailure` where no substitution applies: "NotImplemented {
   *   feature: "u-substitution for x" }"
   */
  static substitution(expression: Expression, variable: Symbol): Expression;
}

/** An antiderivative with the method that found it. Opaque to scripts beyond copying and comparing. */
export declare class IntegrationResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new IntegrationResult object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): IntegrationResult;
}

/**
 * One method of the integration dispatcher (table, substitution, by parts, trigonometric, Risch),
 * as `StrategyContext#isActive` takes it. Opaque to scripts beyond copying and comparing.
 */
export declare class IntegrationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new IntegrationStrategy object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): IntegrationStrategy;
  /**
   * Whether the two IntegrationStrategy values hold the same fields, compared exactly (expressions
   * as trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: IntegrationStrategy): boolean;
}

/** The settings of the function intelligence subsystem. */
export declare class IntelligenceConfig {
  #private;
  /** The default function intelligence settings. */
  constructor();
  /**
   * A new IntelligenceConfig object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): IntelligenceConfig;
}

/**
 * A report of what the function intelligence knows about a function. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class IntelligenceReport {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new IntelligenceReport object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): IntelligenceReport;
}

/**
 * How serious a validation issue is (info, warning, error). Opaque to scripts beyond copying and
 * comparing.
 */
export declare class IssueSeverity {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new IssueSeverity object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): IssueSeverity;
  /**
   * Whether the two IssueSeverity values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: IssueSeverity): boolean;
}

/**
 * The LU decomposition P·A = L·U of a matrix, from `Matrix#luDecomposition`. Opaque to scripts
 * beyond copying and comparing.
 */
export declare class LUDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new LUDecomposition object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): LUDecomposition;
  /**
   * Whether the two LUDecomposition values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: LUDecomposition): boolean;
}

/** The settings of the LaTeX writer, for `Expression#toLatexWithDepth`; the defaults only. */
export declare class LaTeXContext {
  #private;
  /** The default LaTeX settings, those `format` uses. */
  constructor();
  /**
   * A new LaTeXContext object of the same settings.
   *
   * @returns the copy
   */
  cloneValue(): LaTeXContext;
}

/**
 * The Laguerre polynomials L_n: values in doubles by the three-term recurrence, explicit
 * polynomials, and the recurrence's coefficients.
 */
export declare class Laguerre {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The value of the degree-n polynomial of the Laguerre polynomials L_n at x, by the recurrence in
   * doubles.
   *
   * @param n the degree, 0 to 10,000,000
   * @param x the point
   * @returns the value
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 10,000,000
   */
  static evaluate(n: number, x: number): number;
  /**
   * The degree-n polynomial of the Laguerre polynomials L_n multiplied out in the variable.
   *
   * @param n the degree, 0 to 1,000
   * @param variable the variable
   * @returns the polynomial
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
   */
  static polynomial(n: number, variable: Symbol): Expression;
  /**
   * The coefficients [a, b, c] of the recurrence step from degree n of the Laguerre polynomials
   * L_n, p(n+1) = (a·x + b)·p(n) − c·p(n−1).
   *
   * @param n the degree
   * @returns [a, b, c]
   * @throws {QuorvaneError} `InvalidArg` for a negative or non-whole degree
   */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/**
 * The function intelligence of the Laguerre polynomials: a private copy of their property records,
 * listed and searched by exact name (laguerre, …).
 */
export declare class LaguerreIntelligence {
  #private;
  /** The Laguerre polynomials' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the Laguerre polynomials, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the Laguerre polynomials (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/**
 * The solver of the Laplace equation u_xx + u_yy = 0 by separation of variables into a Fourier
 * series; it answers only its model problem, up to a constant factor.
 */
export declare class LaplaceEquationSolver {
  #private;
  /** The solver with its default number of series terms. */
  constructor();
  /**
   * Whether the solver takes equations of this type (the type of its model problem).
   *
   * @param pdeType the type, as `classifyPde` gives it
   * @returns true for the solver's own type
   */
  canSolve(pdeType: PdeType): boolean;
  /**
   * What the solver solves and how: "Solves Laplace equation ∇²u = 0 on rectangular domains".
   *
   * @returns the description
   */
  description(): string;
  /**
   * The solver's display name, "Laplace Equation Solver".
   *
   * @returns the name
   */
  name(): string;
  /**
   * The solver's rank in the registry; a higher one is tried first (100 for each model solver).
   *
   * @returns the priority
   */
  priority(): number;
  /**
   * The solver keeping this many terms of the series.
   *
   * @param maxTerms the number of terms
   * @returns the solver
   */
  static withMaxTerms(maxTerms: number): LaplaceEquationSolver;
}

/**
 * The series solution of Laplace's equation with its eigenvalues and coefficients. Opaque to
 * scripts beyond copying and comparing.
 */
export declare class LaplaceSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new LaplaceSolution object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): LaplaceSolution;
  /**
   * Whether the two LaplaceSolution values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: LaplaceSolution): boolean;
}

/**
 * The Legendre polynomials P_n: values in doubles by the three-term recurrence, explicit
 * polynomials, and the recurrence's coefficients.
 */
export declare class Legendre {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The value of the degree-n polynomial of the Legendre polynomials P_n at x, by the recurrence in
   * doubles.
   *
   * @param n the degree, 0 to 10,000,000
   * @param x the point
   * @returns the value
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 10,000,000
   */
  static evaluate(n: number, x: number): number;
  /**
   * The degree-n polynomial of the Legendre polynomials P_n multiplied out in the variable.
   *
   * @param n the degree, 0 to 1,000
   * @param variable the variable
   * @returns the polynomial
   * @throws {QuorvaneError} `InvalidArg` for a degree outside 0 to 1,000
   */
  static polynomial(n: number, variable: Symbol): Expression;
  /**
   * The coefficients [a, b, c] of the recurrence step from degree n of the Legendre polynomials
   * P_n, p(n+1) = (a·x + b)·p(n) − c·p(n−1).
   *
   * @param n the degree
   * @returns [a, b, c]
   * @throws {QuorvaneError} `InvalidArg` for a negative or non-whole degree
   */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/**
 * The function intelligence of the Legendre polynomials: a private copy of their property records,
 * listed and searched by exact name (legendre_p, …).
 */
export declare class LegendreIntelligence {
  #private;
  /** The Legendre polynomials' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the Legendre polynomials, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the Legendre polynomials (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/** The side from which a limit is taken: both, left or right. */
export declare class LimitDirection {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The two-sided direction.
   *
   * @returns the direction
   */
  static both(): LimitDirection;
  /**
   * A new LimitDirection object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): LimitDirection;
  /**
   * Whether the two directions are the same side.
   *
   * @param other the direction compared with
   * @returns true for the same side
   */
  equals(other: LimitDirection): boolean;
  /**
   * The direction from below, values less than the point (x → a⁻).
   *
   * @returns the direction
   */
  static left(): LimitDirection;
  /**
   * The direction from above, values greater than the point (x → a⁺).
   *
   * @returns the direction
   */
  static right(): LimitDirection;
}

/** The explanations of limits. No member hands one out, and it has no members of its own. */
export declare class LimitEducation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The limit rules one at a time: substitution, rational functions, L'Hôpital, trigonometric limits. */
export declare class LimitMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * Whether substituting the point gives 0/0 or ∞/∞ (sin(x)/x at 0).
   *
   * @param expression the expression
   * @param variable the variable
   * @param point the point approached
   * @returns true for an indeterminate form
   */
  static isIndeterminateForm(expression: Expression, variable: Symbol, point: Expression): boolean;
  /**
   * Whether the expression is one of the two infinite constants, +∞ or −∞.
   *
   * @param expression the expression
   * @returns true for an infinity
   */
  static isInfinite(expression: Expression): boolean;
  /**
   * The limit of numerator/denominator at the point by L'Hôpital's rule (sin(x)/x at 0 gives 1);
   * where the rule does not apply, the quotient's value by substitution.
   *
   * @param numerator the numerator
   * @param denominator the denominator
   * @param variable the variable
   * @param point the point approached
   * @returns the limit
   */
  static lhopitalRule(numerator: Expression, denominator: Expression, variable: Symbol, point: Expression): Expression;
  /**
   * The limit of numerator/denominator at +∞ by L'Hôpital's rule (x/eˣ gives 0).
   *
   * @param numerator the numerator
   * @param denominator the denominator
   * @param variable the variable
   * @returns the limit
   */
  static lhopitalRuleAtInfinity(numerator: Expression, denominator: Expression, variable: Symbol): Expression;
  /**
   * The same native function as `substituteAndEvaluate`, under another name: the value at the point
   * by substitution.
   *
   * @param expression the expression
   * @param variable the variable
   * @param point the point
   * @returns the value
   */
  static polynomialLimit(expression: Expression, variable: Symbol, point: Expression): Expression;
  /**
   * The limit of numerator/denominator at the point, common factors cancelled ((x² − 1)/(x − 1) at
   * 1 gives 2).
   *
   * @param numerator the numerator
   * @param denominator the denominator
   * @param variable the variable
   * @param point the point approached
   * @returns the limit
   */
  static rationalLimit(numerator: Expression, denominator: Expression, variable: Symbol, point: Expression): Expression;
  /**
   * The limit of numerator/denominator at +∞ by the leading terms (x/(2x) gives 1/2).
   *
   * @param numerator the numerator
   * @param denominator the denominator
   * @param variable the variable
   * @returns the limit
   */
  static rationalLimitAtInfinity(numerator: Expression, denominator: Expression, variable: Symbol): Expression;
  /**
   * The same native function as `polynomialLimit`, under another name: the expression with the
   * point substituted and simplified (x² at 2 gives 4).
   *
   * @param expression the expression
   * @param variable the variable
   * @param point the point
   * @returns the value
   */
  static substituteAndEvaluate(expression: Expression, variable: Symbol, point: Expression): Expression;
  /**
   * The limit at the point by the standard trigonometric limits (sin(x)/x at 0 gives 1).
   *
   * @param expression the expression
   * @param variable the variable
   * @param point the point approached
   * @returns the limit
   */
  static trigonometricLimit(expression: Expression, variable: Symbol, point: Expression): Expression;
}

/**
 * The solver of linear first-order ODEs by an integrating factor. No member hands one out, and it
 * has no members of its own.
 */
export declare class LinearFirstOrderSolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The solver of equations of degree one in their unknown, with or without the steps. */
export declare class LinearSolver {
  #private;
  /**
   * A solver of equations of degree one, with the default configuration; it keeps no state between
   * calls.
   */
  constructor();
  /**
   * A quick test of the expression's shape, before solving: it accepts expressions `solve` then
   * finds no root for (x² + 1) and refuses relations such as 2·x + 1 = 3; `solve` is what decides.
   *
   * @param equation the expression tested
   * @returns true when the solver takes the expression
   */
  canSolve(equation: Expression): boolean;
  /**
   * A new LinearSolver object of the same configuration.
   *
   * @returns the copy
   */
  cloneValue(): LinearSolver;
  /**
   * A linear solver configured for speed (no explanation kept beyond what is asked); it finds the
   * same solutions as `new LinearSolver()`.
   *
   * @returns the solver
   */
  static newFast(): LinearSolver;
  /**
   * The root of a·x + b = 0 in the unknown: one solution; no solution (count 0) when a is 0 and b
   * is not, and also for an equation of higher degree; infinitely many (count null) when both are
   * 0.
   *
   * @param equation the expression taken as equal to 0, or an equation left = right
   * @param variable the unknown
   * @returns the result
   */
  solve(equation: Expression, variable: Symbol): SolverResult;
  /**
   * As `solve`, with the steps that found the root.
   *
   * @param equation the expression taken as equal to 0, or an equation left = right
   * @param variable the unknown
   * @returns [the result, the explanation]
   */
  solveWithExplanation(equation: Expression, variable: Symbol): [SolverResult, StepByStepExplanation];
}

/** Solves linear ODE systems x′ = A·x and 2 × 2 linear systems; no member hands one out. */
export declare class LinearSystemSolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The solution of the system x′ = A·x in the variable, with initial conditions when given.
   *
   * @param matrix the matrix A
   * @param variable the variable
   * @param initialConditions the initial values, or null
   * @returns the components of the solution
   * @throws {QuorvaneError} `GenericFailure` when the system cannot be solved (a matrix without
   *   eigenvalues found, …)
   */
  solve(matrix: Matrix, variable: Symbol, initialConditions?: readonly Expression[] | null): Expression[];
  /**
   * The solution of the ODE system with the 2 × 2 matrix [[a11, a12], [a21, a22]].
   *
   * @param a11 top left
   * @param a12 top right
   * @param a21 bottom left
   * @param a22 bottom right
   * @param variable the variable
   * @returns the components of the solution
   * @throws {QuorvaneError} `GenericFailure` when the system cannot be solved
   */
  solve2x2(a11: Expression, a12: Expression, a21: Expression, a22: Expression, variable: Symbol): Expression[];
}

/**
 * A partial fraction over a linear factor (x − r)^k. Opaque to scripts beyond copying and
 * comparing.
 */
export declare class LinearTerm {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new LinearTerm object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): LinearTerm;
}

/**
 * The simplification strategy the registry holds for log; no member hands one out, and scripts read
 * only its name.
 */
export declare class LogarithmSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "log".
   *
   * @returns the function's name
   */
  name(): string;
}

/**
 * The function intelligence of the logarithmic functions: a private copy of their property records,
 * listed and searched by exact name (ln, log, …).
 */
export declare class LogarithmicIntelligence {
  #private;
  /** The logarithmic functions' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the logarithmic functions, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the logarithmic functions (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/**
 * A mathematical constant (π, e, i, γ, φ, ∞, −∞, undefined), as `Expression.constant` takes it; no
 * member hands one out.
 */
export declare class MathConstant {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new MathConstant object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): MathConstant;
  /**
   * Whether the two MathConstant values hold the same fields, compared exactly.
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: MathConstant): boolean;
  /**
   * The constant's numeric value as a double (π gives 3.141592653589793).
   *
   * @returns the value
   */
  toF64(): number;
}

/**
 * An identity between functions that the simplifier can use (sin² + cos² = 1). Opaque to scripts
 * beyond copying and comparing.
 */
export declare class MathIdentity {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new MathIdentity object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): MathIdentity;
}

/** The language a writer uses; `new MathLanguage()` is LaTeX, as `formatAs` takes it. */
export declare class MathLanguage {
  #private;
  /** The LaTeX language, the one `format` writes and `formatAs` takes. */
  constructor();
  /**
   * The language's name in lower case: "latex" for `new MathLanguage()`.
   *
   * @returns the name
   */
  asStr(): string;
  /**
   * A new MathLanguage object of the same language.
   *
   * @returns the copy
   */
  cloneValue(): MathLanguage;
  /**
   * Whether the two records name the same language.
   *
   * @param other the language compared with
   * @returns true for the same language
   */
  equals(other: MathLanguage): boolean;
}

/**
 * The JSON form of expressions: a tree of objects with a "type" ("Add", "Symbol", "Number",
 * "Function", …) that `parse` reads back into an equal expression.
 */
export declare class MathSerializer {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The expression a JSON text of `stringify` describes, sums and products rebuilt in canonical
   * form.
   *
   * @param text the JSON text
   * @returns the expression
   * @throws {QuorvaneError} `GenericFailure` for text that is no JSON or no expression:
   *   "InvalidFormat("EOF while parsing an object at line 1 column 1")", "ParseError("…")"
   */
  static parse(text: string): Expression;
  /**
   * The expression as indented JSON text.
   *
   * @param expression the expression to write
   * @returns the JSON text
   * @throws {QuorvaneError} `GenericFailure` when the text would pass 64 MiB or the tree 16,777,216
   *   nodes, or the expression holds what JSON cannot carry, with the serializer's error
   *   ("SerializationError("…")", "UnsupportedType("…")")
   */
  static stringify(expression: Expression): string;
  /**
   * The expression as JSON text without spaces or line breaks.
   *
   * @param expression the expression to write
   * @returns the compact JSON text
   * @throws {QuorvaneError} `GenericFailure` as `stringify` does
   */
  static stringifyCompact(expression: Expression): string;
}

/**
 * An exact matrix whose elements are expressions, held in the most special of its nine forms that
 * describes it: dense, identity, zero, diagonal, scalar, upper or lower triangular, symmetric or
 * permutation. Every operation leaves the matrix as it is and returns a new one. A general matrix
 * is written down with `Matrix.fromRows`: `Matrix.fromRows([[1, 2], [3, 4]]).determinant()` is −2.
 */
export declare class Matrix {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The sum of the two matrices, element by element.
   *
   * @param other the matrix added, of the same dimensions
   * @returns the sum, in its most special form
   * @throws {QuorvaneError} `GenericFailure` when the dimensions differ: "DomainError { operation:
   *   "matrix_addition", … }"
   */
  add(other: Matrix): Matrix;
  /**
   * The matrix as a NumericMatrix of doubles when every element is a number; null when an element
   * is symbolic or a dimension is 0.
   *
   * @returns the matrix of doubles, or null
   */
  asNumeric(): NumericMatrix | null;
  /**
   * The characteristic polynomial det(λI − A) as its coefficients; for a matrix beyond the bounds
   * (10 rows symbolic, 40 exact) the coefficients are [`undefined()`].
   *
   * @returns the polynomial
   */
  characteristicPolynomial(): CharacteristicPolynomial;
  /**
   * The same native function as `choleskyDecompositionAll`, under a second name. The Cholesky
   * factor L with A = L·Lᵀ; null when the matrix is not symmetric positive definite or lies beyond
   * the bounds.
   *
   * @returns the decomposition, or null
   */
  choleskyDecomposition(): CholeskyDecomposition | null;
  /**
   * The same native function as `choleskyDecomposition`, under a second name. The Cholesky
   * decomposition.
   *
   * @returns the decomposition, or null
   */
  choleskyDecompositionAll(): CholeskyDecomposition | null;
  /**
   * A new Matrix object holding an equal matrix: the same form and elements, apart from this
   * object.
   *
   * @returns a new Matrix equal to this one
   */
  cloneValue(): Matrix;
  /**
   * The same native function as `complexEigenDecompositionAll`, under a second name. Always null:
   * no complex eigen decomposition is computed for any matrix. `eigenvalues` gives the eigenvalues,
   * complex ones included.
   *
   * @returns null
   */
  complexEigenDecomposition(): ComplexEigenDecomposition | null;
  /**
   * The same native function as `complexEigenDecomposition`, under a second name. Always null, as
   * that member.
   *
   * @returns null
   */
  complexEigenDecompositionAll(): ComplexEigenDecomposition | null;
  /**
   * The same native function as `conditionNumberViaSvd`, under a second name. The 2-norm condition
   * number, the largest singular value over the smallest, as a Float; ∞ for a singular matrix, and
   * the call `condition_number(M)` when the singular values cannot be found (symbolic elements, too
   * large).
   *
   * @returns the condition number, or the unevaluated call
   */
  conditionNumber(): Expression;
  /**
   * The same native function as `conditionNumber`, under a second name. The 2-norm condition
   * number.
   *
   * @returns the condition number, or the unevaluated call `condition_number(M)`
   */
  conditionNumberViaSvd(): Expression;
  /**
   * The determinant. Exact for integer and rational elements (a singular matrix gives 0), a Float
   * when an element is a Float, symbolic elimination for symbolic elements up to 10 rows.
   *
   * @returns the determinant
   * @throws {QuorvaneError} `GenericFailure` for a matrix that is not square, a symbolic matrix
   *   beyond 10 rows or whose expanded determinant grows too large ("Determinant has too many
   *   terms"), or a Float element that is not finite, each as a "DomainError { … }" with the reason
   */
  determinant(): Expression;
  /**
   * The product of the eigenvalues (as `eigenvalues` finds them); the unevaluated call
   * `undefined()` when they cannot all be found or the matrix is not square.
   *
   * @returns the determinant, or undefined()
   */
  determinantViaEigenvalues(): Expression;
  /**
   * The diagonal matrix with these elements on its diagonal, n × n for n elements; an empty list
   * gives the 0 × 0 matrix.
   *
   * @param elements the diagonal, top left first
   * @returns the diagonal matrix
   */
  static diagonal(elements: readonly Expression[]): Matrix;
  /**
   * The number of rows and of columns.
   *
   * @returns [rows, cols]
   */
  dimensions(): [number, number];
  /**
   * The same native function as `eigenDecompositionAll`, under a second name. The eigenvalues with
   * a basis of eigenvectors; null when the matrix is not square, not diagonalizable, or its
   * eigenvalues cannot be found.
   *
   * @returns the decomposition, or null
   */
  eigenDecomposition(): EigenDecomposition | null;
  /**
   * The same native function as `eigenDecomposition`, under a second name. The eigen decomposition.
   *
   * @returns the decomposition, or null
   */
  eigenDecompositionAll(): EigenDecomposition | null;
  /**
   * The same native function as `eigenvaluesAll`, under a second name. The eigenvalues with their
   * multiplicities, exact where the characteristic polynomial gives them in closed form. The list
   * may be empty: for a matrix that is not square, when the roots of the characteristic polynomial
   * cannot be proven (exact matrices from 3 × 3), when Float iterations do not converge, or beyond
   * the size bounds; a triangular or diagonal form gives its diagonal.
   *
   * @returns the eigenvalues, possibly an empty array
   * @throws {QuorvaneError} `GenericFailure` for a Float element that is not finite ("Element (i,
   *   j) is not a finite double")
   */
  eigenvalues(): Expression[];
  /**
   * The same native function as `eigenvalues`, under a second name. The eigenvalues; the list may
   * be empty.
   *
   * @returns the eigenvalues, possibly an empty array
   * @throws {QuorvaneError} `GenericFailure` for a Float element that is not finite
   */
  eigenvaluesAll(): Expression[];
  /**
   * Whether the two matrices are held in the same form with equal elements, compared as
   * expressions.
   *
   * @param other the matrix compared with
   * @returns true for the same form and elements
   */
  equals(other: Matrix): boolean;
  /**
   * The matrix of these rows, in the special form that describes it where there is one (all zeros
   * give the zero form, a diagonal the diagonal, identity or scalar form), else dense. An element
   * is an `Expression`, a number or a text read as `parse` reads it; a whole number is an exact
   * integer (beyond 2^63 a big integer) and any other number, NaN and the infinities included, a
   * Float: write `'1/3'` or `Expression.rational(1, 3)` for an exact fraction.
   *
   * @param rows the rows, top to bottom, all of the same nonzero length; at most 2^24 elements in
   *   all
   * @returns the matrix with rows.length rows
   * @throws {QuorvaneError} `InvalidArg` for no rows, an empty or ragged row ("row 2 has 3 elements
   *   where row 0 has 2"), more than 2^24 elements, an element of another kind, or a text that does
   *   not parse ("Parse error: …"), each naming the row and column
   */
  static fromRows(rows: readonly (readonly (Expression | number | string)[])[]): Matrix;
  /**
   * The element at (row, col), counted from 0; any position outside the matrix, a negative one
   * included, gives the integer 0 rather than an error.
   *
   * @param row the row, from 0
   * @param col the column, from 0
   * @returns the element, or 0 outside the matrix
   */
  getElement(row: number, col: number): Expression;
  /**
   * The n × n identity matrix: ones on the diagonal and zeros elsewhere, in the identity form.
   *
   * @param n the size, 0 to 2^24
   * @returns the identity form of size n
   * @throws {QuorvaneError} `InvalidArg` for a size that is negative, not whole, or above 2^24
   */
  static identity(n: number): Matrix;
  /**
   * The inverse matrix. A singular matrix, one that is not square, a symbolic matrix beyond 6 rows
   * or a Float matrix with a non-finite element gives the empty 0 × 0 matrix instead of an error:
   * test `dimensions()` of the result.
   *
   * @returns the inverse, or the empty 0 × 0 matrix when there is none
   */
  inverse(): Matrix;
  /**
   * Whether the matrix is held in one of the diagonal forms: diagonal, identity, scalar or zero (a
   * zero form of any dimensions). This tests the form: a dense matrix that happens to be diagonal
   * gives false, while `fromRows` and `optimize` put such a matrix into the diagonal form.
   *
   * @returns true for the diagonal, identity, scalar and zero forms
   */
  isDiagonal(): boolean;
  /**
   * The same native function as `isDiagonalizableAll`, under a second name. Whether a basis of
   * eigenvectors was found; false also when the eigenvalues cannot be found.
   *
   * @returns true when the eigen decomposition succeeds
   */
  isDiagonalizable(): boolean;
  /**
   * The same native function as `isDiagonalizable`, under a second name. Whether a basis of
   * eigenvectors was found.
   *
   * @returns true when the eigen decomposition succeeds
   */
  isDiagonalizableAll(): boolean;
  /**
   * Whether the matrix is held in the identity form, or in the scalar form with the integer 1 on
   * its diagonal; this tests the form, not the elements.
   *
   * @returns true for those forms
   */
  isIdentity(): boolean;
  /**
   * The same native function as `isNilpotentAll`, under a second name. Whether some power of the
   * matrix is zero, decided from its eigenvalues being all zero; false when they cannot be found.
   *
   * @returns true for a nilpotent matrix
   */
  isNilpotent(): boolean;
  /**
   * The same native function as `isNilpotent`, under a second name. Whether some power of the
   * matrix is zero.
   *
   * @returns true for a nilpotent matrix
   */
  isNilpotentAll(): boolean;
  /**
   * The same native function as `isPositiveDefiniteCholesky`, under a second name. Whether the
   * matrix is symmetric positive definite, decided by a Cholesky decomposition; false when that
   * decomposition is null.
   *
   * @returns true for a positive definite matrix
   */
  isPositiveDefinite(): boolean;
  /**
   * The same native function as `isPositiveDefinite`, under a second name. Whether the Cholesky
   * decomposition exists.
   *
   * @returns true for a positive definite matrix
   */
  isPositiveDefiniteCholesky(): boolean;
  /**
   * Whether value is zero (a Float below 1e-10 in size counts as zero) or equal to reference, as
   * the eigenvalue routines test a value; the matrix itself takes no part.
   *
   * @param value the value tested
   * @param reference the value it may equal
   * @returns true when value is zero or equals reference
   */
  isSmallValue(value: Expression, reference: Expression): boolean;
  /**
   * Whether the matrix has as many rows as columns.
   *
   * @returns true for an n × n matrix
   */
  isSquare(): boolean;
  /**
   * Whether the matrix is held in the symmetric form or one of the diagonal forms. This tests the
   * form: a dense matrix equal to its transpose, such as `Matrix.fromRows([[1, 2], [2, 1]])`, gives
   * false; `Matrix.symmetric` makes the symmetric form.
   *
   * @returns true for the symmetric, diagonal, identity, scalar and zero forms
   */
  isSymmetric(): boolean;
  /**
   * Whether the matrix is held in the zero form, as the factories and `optimize` leave a matrix of
   * zeros; this tests the form, not the elements.
   *
   * @returns true for the zero form
   */
  isZero(): boolean;
  /**
   * The size × size lower triangular matrix whose elements on and below the diagonal are given row
   * by row (row i holds i + 1 of them); missing elements read as 0, extra ones are ignored.
   *
   * @param size the number of rows and columns, 0 to 2^24
   * @param elements the elements on and below the diagonal, row by row
   * @returns the lower triangular form
   * @throws {QuorvaneError} `InvalidArg` for a size that is negative, not whole, or above 2^24
   */
  static lowerTriangular(size: number, elements: readonly Expression[]): Matrix;
  /**
   * The same native function as `luDecompositionAll`, under a second name. The LU decomposition
   * with partial pivoting (P·A = L·U): exact for integer and rational elements, in doubles when an
   * element is a Float; null for a symbolic matrix beyond 10 rows or a matrix that is not square.
   *
   * @returns the decomposition, or null
   * @throws {QuorvaneError} `GenericFailure` for an exact matrix beyond 40 rows or too large
   *   entries ("Matrix too large for exact LU decomposition"), or Float work beyond its bound
   *   ("Matrix too large")
   */
  luDecomposition(): LUDecomposition | null;
  /**
   * The same native function as `luDecomposition`, under a second name. The LU decomposition.
   *
   * @returns the decomposition, or null
   * @throws {QuorvaneError} `GenericFailure` for a matrix beyond the bounds of `luDecomposition`
   */
  luDecompositionAll(): LUDecomposition | null;
  /**
   * The same native function as `matrixExponentialEigen`, under a second name. The exponential e^A
   * through the eigen decomposition, exact where the eigenvalues are; for Floats (or an exact form
   * holding one) worked in MPFR at 128 to 16,384 bits. Null when the matrix is not square or not
   * diagonalizable, its eigenvalues cannot be found, or the work passes its bound.
   *
   * @returns e^A, or null
   * @throws {QuorvaneError} `GenericFailure` for an entry of the result beyond the normal doubles:
   *   "NumericOverflow" "matrix function"
   */
  matrixExponential(): Matrix | null;
  /**
   * The same native function as `matrixExponential`, under a second name. The matrix exponential.
   *
   * @returns e^A, or null
   * @throws {QuorvaneError} `GenericFailure` for an entry of the result beyond the normal doubles:
   *   "NumericOverflow" "matrix function"
   */
  matrixExponentialEigen(): Matrix | null;
  /**
   * The same native function as `matrixLogarithmEigen`, under a second name. The principal
   * logarithm of the matrix through the eigen decomposition (complex where an eigenvalue is
   * negative); null when an eigenvalue is zero, the matrix is not diagonalizable or its eigenvalues
   * cannot be found.
   *
   * @returns log A, or null
   * @throws {QuorvaneError} `GenericFailure` for an entry of the result beyond the normal doubles:
   *   "NumericOverflow" "matrix function"
   */
  matrixLogarithm(): Matrix | null;
  /**
   * The same native function as `matrixLogarithm`, under a second name. The matrix logarithm.
   *
   * @returns log A, or null
   * @throws {QuorvaneError} `GenericFailure` for an entry of the result beyond the normal doubles:
   *   "NumericOverflow" "matrix function"
   */
  matrixLogarithmEigen(): Matrix | null;
  /**
   * The same native function as `matrixPowerEigenWithN`, under a second name. The power A^n through
   * the eigen decomposition; null when the matrix is not diagonalizable or beyond the bounds of
   * `matrixPower` (a magnitude of n above 64).
   *
   * @param n the whole exponent; a negative one inverts
   * @returns A^n, or null
   */
  matrixPowerEigen(n: number): Matrix | null;
  /**
   * The same native function as `matrixPowerEigen`, under a second name. The power A^n through the
   * eigen decomposition.
   *
   * @param n the whole exponent
   * @returns A^n, or null
   */
  matrixPowerEigenWithN(n: number): Matrix | null;
  /**
   * The power A^n worked element-wise in the matrix's special form where it has one (identity,
   * zero, diagonal, scalar), as `matrixPowerEigen` otherwise; null beyond the bounds of
   * `matrixPower`, for a negative n of the zero form or of a singular matrix.
   *
   * @param n the whole exponent
   * @returns A^n, or null
   */
  matrixPowerSpecial(n: number): Matrix | null;
  /**
   * The same native function as `matrixSqrtEigen`, under a second name. The principal square root
   * of the matrix through the eigen decomposition (complex where an eigenvalue is negative); null
   * when the matrix is not diagonalizable or its eigenvalues cannot be found.
   *
   * @returns √A, or null
   * @throws {QuorvaneError} `GenericFailure` for an entry of the result beyond the normal doubles:
   *   "NumericOverflow" "matrix function"
   */
  matrixSqrt(): Matrix | null;
  /**
   * The same native function as `matrixSqrt`, under a second name. The matrix square root.
   *
   * @returns √A, or null
   * @throws {QuorvaneError} `GenericFailure` for an entry of the result beyond the normal doubles:
   *   "NumericOverflow" "matrix function"
   */
  matrixSqrtEigen(): Matrix | null;
  /**
   * The monic polynomial of least degree that the matrix satisfies; the coefficients are
   * [`undefined()`] where it cannot be proven (see the README's Limits).
   *
   * @returns the polynomial
   */
  minimalPolynomial(): CharacteristicPolynomial;
  /**
   * The matrix product this · other.
   *
   * @param other the right factor, with as many rows as this matrix has columns
   * @returns the product
   * @throws {QuorvaneError} `GenericFailure` when the inner dimensions differ: "DomainError {
   *   operation: "matrix_multiplication", … }"
   */
  multiply(other: Matrix): Matrix;
  /**
   * The same matrix in the most special form that describes it (a dense matrix of zeros becomes the
   * zero form, a diagonal one the diagonal, identity or scalar form).
   *
   * @returns the matrix in its most special form
   */
  optimize(): Matrix;
  /**
   * The n × n permutation matrix for n indices: row i holds 1 in column permutation[i] and 0
   * elsewhere. An index out of range (a negative one included) leaves its row zero.
   *
   * @param permutation the column of the 1 in each row, counted from 0
   * @returns the permutation form
   */
  static permutation(permutation: readonly number[]): Matrix;
  /**
   * The dominant eigenvalue estimated by power iteration, in an EigenDecomposition record; the
   * estimate is `undefined()` beyond 10 rows or when the iteration fails.
   *
   * @returns the record holding the estimate
   */
  powerIterationEigenvalues(): EigenDecomposition;
  /**
   * The same native function as `qrDecompositionAll`, under a second name. The QR decomposition (A
   * = Q·R, Q with orthonormal columns) by Gram–Schmidt; null when the columns are dependent or a
   * symbolic matrix has more than 4 columns.
   *
   * @returns the decomposition, or null
   * @throws {QuorvaneError} `GenericFailure` for an exact matrix beyond its bounds ("Matrix too
   *   large for exact QR decomposition"), or Float work beyond its bound ("Matrix too large")
   */
  qrDecomposition(): QRDecomposition | null;
  /**
   * The same native function as `qrDecomposition`, under a second name. The QR decomposition.
   *
   * @returns the decomposition, or null
   * @throws {QuorvaneError} `GenericFailure` for a matrix beyond the bounds of `qrDecomposition`
   */
  qrDecompositionAll(): QRDecomposition | null;
  /**
   * The same native function as `rankViaSvd`, under a second name. The rank: exact for number
   * matrices up to 40 rows, through singular values for Floats, through elimination for symbolic
   * matrices up to 10 rows.
   *
   * @returns the number of independent rows
   * @throws {QuorvaneError} `GenericFailure` for a matrix beyond the bounds ("Matrix too large for
   *   exact rank") or singular values that do not converge
   */
  rank(): number;
  /**
   * The same native function as `rank`, under a second name. The rank of the matrix.
   *
   * @returns the number of independent rows
   * @throws {QuorvaneError} `GenericFailure` for a matrix beyond the bounds of `rank`
   */
  rankViaSvd(): number;
  /**
   * The size × size matrix with value on its diagonal and 0 elsewhere.
   *
   * @param size the number of rows and columns, 0 to 2^24
   * @param value the diagonal element
   * @returns the scalar form
   * @throws {QuorvaneError} `InvalidArg` for a size that is negative, not whole, or above 2^24
   */
  static scalar(size: number, value: Expression): Matrix;
  /**
   * Every element multiplied by the scalar.
   *
   * @param scalar the factor
   * @returns the scaled matrix
   */
  scalarMultiply(scalar: Expression): Matrix;
  /**
   * The same native function as `svdDecompositionAll`, under a second name. The singular value
   * decomposition A = U·Σ·Vᵀ in doubles (one-sided Jacobi); null for symbolic elements, beyond 2^30
   * multiply-adds or 60 sweeps.
   *
   * @returns the decomposition, or null
   */
  svdDecomposition(): SVDDecomposition | null;
  /**
   * The same native function as `svdDecomposition`, under a second name. The singular value
   * decomposition.
   *
   * @returns the decomposition, or null
   */
  svdDecompositionAll(): SVDDecomposition | null;
  /**
   * The size × size symmetric matrix whose upper triangle (the diagonal included) is given row by
   * row; element (j, i) mirrors (i, j). Missing elements read as 0.
   *
   * @param size the number of rows and columns, 0 to 2^24
   * @param elements the upper triangle, row by row
   * @returns the symmetric form
   * @throws {QuorvaneError} `InvalidArg` for a size that is negative, not whole, or above 2^24
   */
  static symmetric(size: number, elements: readonly Expression[]): Matrix;
  /**
   * The same native function as `traceAll`, under a second name. The sum of the diagonal elements;
   * for a matrix that is not square, the sum over the main diagonal as far as it goes (1 + 5 for
   * [[1, 2, 3], [4, 5, 6]]).
   *
   * @returns the trace
   */
  trace(): Expression;
  /**
   * The same native function as `trace`, under a second name. The sum of the diagonal elements.
   *
   * @returns the trace
   */
  traceAll(): Expression;
  /**
   * The transpose: element (i, j) of the result is element (j, i) of this matrix.
   *
   * @returns the transposed matrix
   */
  transpose(): Matrix;
  /**
   * The size × size upper triangular matrix whose elements on and above the diagonal are given row
   * by row (row i holds size − i of them); missing elements read as 0, extra ones are ignored.
   *
   * @param size the number of rows and columns, 0 to 2^24
   * @param elements the elements on and above the diagonal, row by row
   * @returns the upper triangular form
   * @throws {QuorvaneError} `InvalidArg` for a size that is negative, not whole, or above 2^24
   */
  static upperTriangular(size: number, elements: readonly Expression[]): Matrix;
  /**
   * The rows × cols matrix of zeros.
   *
   * @param rows the number of rows, 0 to 2^24
   * @param cols the number of columns, 0 to 2^24
   * @returns the zero form
   * @throws {QuorvaneError} `InvalidArg` for a size that is negative, not whole, or above 2^24
   */
  static zero(rows: number, cols: number): Matrix;
}

/**
 * Solves A·X = B and X·A = B for X by a left or right division with the inverse of A, for matrix
 * symbols and matrix expressions.
 */
export declare class MatrixEquationSolver {
  #private;
  /**
   * A solver of A·X = B and X·A = B, with the default configuration; it keeps no state between
   * calls.
   */
  constructor();
  /**
   * Whether the expression is a matrix equation the solver takes: one that holds a matrix symbol or
   * matrix expression (x + 1 is none).
   *
   * @param equation the expression tested
   * @returns true for a matrix equation
   */
  canSolve(equation: Expression): boolean;
  /**
   * A new MatrixEquationSolver object of the same configuration.
   *
   * @returns the copy
   */
  cloneValue(): MatrixEquationSolver;
  /**
   * A matrix equation solver configured for speed; it finds the same solutions.
   *
   * @returns the solver
   */
  static newFast(): MatrixEquationSolver;
  /**
   * The solution X of a matrix equation in the variable (count 0 when none is found).
   *
   * @param equation the expression taken as equal to 0, or an equation left = right
   * @param variable the unknown
   * @returns the result
   */
  solve(equation: Expression, variable: Symbol): SolverResult;
  /**
   * X = A⁻¹·B, the solution of A·X = B; for expressions that are no matrices, the quotient b / a.
   *
   * @param a the left factor A
   * @param b the right side B
   * @returns A⁻¹·B
   * @throws {QuorvaneError} `GenericFailure` for a singular A: "InvalidEquation("Cannot invert
   *   singular matrix")" (or "… zero matrix")
   */
  solveLeftDivision(a: Expression, b: Expression): Expression;
  /**
   * X = B·A⁻¹, the solution of X·A = B; for expressions that are no matrices, the quotient b / a.
   *
   * @param a the right factor A
   * @param b the left side B
   * @returns B·A⁻¹
   * @throws {QuorvaneError} `GenericFailure` for a singular A: "InvalidEquation("Cannot invert
   *   singular matrix")" (or "… zero matrix")
   */
  solveRightDivision(a: Expression, b: Expression): Expression;
  /**
   * As `solve`, with the steps that chose the division and carried it out.
   *
   * @param equation the expression taken as equal to 0, or an equation left = right
   * @param variable the unknown
   * @returns [the result, the explanation]
   */
  solveWithExplanation(equation: Expression, variable: Symbol): [SolverResult, StepByStepExplanation];
}

/**
 * The category of an educational message (algebra, calculus, error, …). Opaque to scripts beyond
 * copying and comparing.
 */
export declare class MessageCategory {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new MessageCategory object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): MessageCategory;
  /**
   * Whether the two MessageCategory values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: MessageCategory): boolean;
}

/** The message registry addressed by hashes of category, type and variant. */
export declare class MessageHashSystem {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The message template filed under this hash; null for a hash of no message.
   *
   * @param hash the hash
   * @returns the message, or null
   */
  static getMessageByHash(hash: number): MessageTemplate | null;
  /**
   * The number under which the registry files the message of this category, type and variant.
   *
   * @param category the category
   * @param messageType the type
   * @param variant the variant, its low 8 bits
   * @returns the hash
   */
  static hashMessageKey(category: MessageCategory, messageType: MessageType, variant: number): number;
  /**
   * Whether the registry's messages are consistent with the hashes they are filed under (true for
   * the built-in registry).
   *
   * @returns true for a consistent registry
   */
  static validateRegistry(): boolean;
}

/** Precomputed steps of common messages. */
export declare class MessageOptimizer {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The precomputed steps of this key; null for another key.
   *
   * @param key the message key ("linear_simple", …)
   * @returns the steps, or null
   */
  static getOptimizedMessage(key: string): Step[] | null;
  /**
   * The steps of every common message, by key.
   *
   * @returns the steps by key
   */
  static precomputeCommonMessages(): Record<string, Step[]>;
}

/**
 * An educational message with placeholders, from `MessageHashSystem.getMessageByHash`. Opaque to
 * scripts beyond copying and comparing.
 */
export declare class MessageTemplate {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new MessageTemplate object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): MessageTemplate;
}

/**
 * The type of an educational message (step, hint, explanation, …). Opaque to scripts beyond copying
 * and comparing.
 */
export declare class MessageType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new MessageType object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): MessageType;
  /**
   * Whether the two MessageType values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: MessageType): boolean;
}

/**
 * The simplification strategy the registry holds for ln; no member hands one out, and scripts read
 * only its name.
 */
export declare class NaturalLogSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "ln".
   *
   * @returns the function's name
   */
  name(): string;
}

/** The starting point of the Newton–Raphson method of root finding, stored as given. */
export declare class NewtonRaphson {
  #private;
  /**
   * A record of the starting point, stored as given.
   *
   * @param value the starting point
   */
  constructor(value: number);
}

/**
 * The function intelligence of the number-theory functions: a private copy of their property
 * records, listed and searched by exact name (gcd, lcm, isprime, …).
 */
export declare class NumberTheoryIntelligence {
  #private;
  /** The number-theory functions' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the number-theory functions.
   *
   * @returns the records
   */
  getAllProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the number-theory functions (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasIntelligence(name: string): boolean;
}

/**
 * A dense matrix of doubles in row-major order, at least 1 × 1: the fast numeric companion of the
 * exact `Matrix`. Only `set` changes a matrix in place; every other member returns a new one. Sizes
 * and indices are read as whole numbers, a negative one as the huge unsigned count it stands for
 * (so it always fails a bounds check).
 */
export declare class NumericMatrix {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The element-wise sum.
   *
   * @param other a matrix of the same dimensions
   * @returns this + other
   * @throws {QuorvaneError} `GenericFailure` when the dimensions do not fit: "DomainError {
   *   operation: "NumericMatrix::add", … }" with the reason naming both
   */
  add(other: NumericMatrix): NumericMatrix;
  /**
   * Whether `tryFromExpression` would give a matrix: the expression is a nonempty matrix whose
   * elements are all numbers. A plain number is no matrix.
   *
   * @param expression the expression tested
   * @returns true when the conversion succeeds
   */
  static canConvert(expression: Expression): boolean;
  /**
   * Whether `tryFromMatrix` would give a matrix: both dimensions are at least 1 and every element
   * is a number.
   *
   * @param matrix the exact matrix tested
   * @returns true when the conversion succeeds
   */
  static canConvertMatrix(matrix: Matrix): boolean;
  /**
   * A new NumericMatrix object holding a copy of the elements, which `set` on either leaves apart.
   *
   * @returns the copy
   */
  cloneValue(): NumericMatrix;
  /**
   * The determinant in doubles: a·d − b·c for 2 × 2 (in long double when a product leaves the
   * doubles), an LU decomposition with partial pivoting from 3 × 3; a singular matrix gives 0, a
   * NaN element NaN.
   *
   * @returns the determinant
   * @throws {QuorvaneError} `GenericFailure` for a matrix that is not square ("Determinant requires
   *   square matrix") or beyond 2^30 multiply-adds ("Matrix too large"), each a "DomainError { … }"
   */
  determinant(): number;
  /**
   * The number of rows and of columns.
   *
   * @returns [rows, cols]
   */
  dimensions(): [number, number];
  /**
   * Whether the two matrices have the same dimensions and exactly equal elements (NaN equals
   * nothing, not even itself).
   *
   * @param other the matrix compared with
   * @returns true for equal matrices
   */
  equals(other: NumericMatrix): boolean;
  /**
   * The rows × cols matrix of these values, taken row by row: element (i, j) is data[i · cols + j].
   *
   * @param rows the number of rows, at least 1
   * @param cols the number of columns, at least 1
   * @param data rows × cols numbers, row-major
   * @returns the matrix
   * @throws {QuorvaneError} `GenericFailure` for a zero size ("DomainError { … reason: "Matrix
   *   dimensions must be positive" }") or a data length other than rows × cols ("Data length 5 does
   *   not match dimensions 2x3")
   */
  static fromFlat(rows: number, cols: number, data: readonly number[]): NumericMatrix;
  /**
   * The element at (row, col), counted from 0.
   *
   * @param row the row, from 0
   * @param col the column, from 0
   * @returns the element
   * @throws {QuorvaneError} `GenericFailure` for a position outside the matrix: "DomainError {
   *   operation: "NumericMatrix::get", … reason: "Index (2, 0) out of bounds for 2x2 matrix" }"
   */
  get(row: number, col: number): number;
  /**
   * The n × n identity matrix of doubles: 1.0 on the diagonal, 0.0 elsewhere.
   *
   * @param n the size, 1 to 8192
   * @returns the identity
   * @throws {QuorvaneError} `GenericFailure` for n = 0 ("Matrix dimension must be positive") or
   *   more than 2^26 elements ("Matrix dimensions 10000x10000 exceed the limit of 67108864
   *   elements"), each a "DomainError { … }"
   */
  static identity(n: number): NumericMatrix;
  /**
   * The inverse in doubles by LU decomposition with partial pivoting.
   *
   * @returns the inverse
   * @throws {QuorvaneError} `GenericFailure` for a matrix that is not square ("Matrix inverse
   *   requires square matrix"), a singular or nearly singular one ("DomainError { operation: "LU
   *   decomposition", … reason: "Matrix is singular or nearly singular …" }"), an element that is
   *   not finite ("Element (0, 0) is not a finite double") or more than 2^30 multiply-adds ("Matrix
   *   too large")
   */
  inverse(): NumericMatrix;
  /**
   * Whether the matrix has as many rows as columns.
   *
   * @returns true for an n × n matrix
   */
  isSquare(): boolean;
  /**
   * Whether the matrix is square and each element differs from its mirror image across the diagonal
   * by at most 1e-10.
   *
   * @returns true for a symmetric matrix, within 1e-10
   */
  isSymmetric(): boolean;
  /**
   * The matrix product this · other in doubles.
   *
   * @param other a matrix with as many rows as this one has columns
   * @returns the product
   * @throws {QuorvaneError} `GenericFailure` when the dimensions do not fit: "DomainError {
   *   operation: "NumericMatrix::multiply", … }" with the reason naming both; "Matrix too large"
   *   beyond 2^30 multiply-adds
   */
  multiply(other: NumericMatrix): NumericMatrix;
  /**
   * Every element with its sign changed.
   *
   * @returns −this
   */
  negate(): NumericMatrix;
  /**
   * Every element multiplied by the scalar.
   *
   * @param scalar the factor
   * @returns scalar · this
   */
  scalarMul(scalar: number): NumericMatrix;
  /**
   * Stores value at (row, col) of this matrix, in place: the one member that changes its receiver.
   *
   * @param row the row, from 0
   * @param col the column, from 0
   * @param value the new element
   * @throws {QuorvaneError} `GenericFailure` for a position outside the matrix: "DomainError {
   *   operation: "NumericMatrix::set", … }"
   */
  set(row: number, col: number, value: number): void;
  /**
   * The element-wise difference.
   *
   * @param other a matrix of the same dimensions
   * @returns this − other
   * @throws {QuorvaneError} `GenericFailure` when the dimensions do not fit: "DomainError {
   *   operation: "NumericMatrix::sub", … }" with the reason naming both
   */
  sub(other: NumericMatrix): NumericMatrix;
  /**
   * The matrix as a matrix expression of Floats, as `Expression.matrix` would hold it.
   *
   * @returns the matrix expression
   */
  toExpression(): Expression;
  /**
   * The exact `Matrix` of these doubles, each element a Float (0.0 elements included), in the
   * special form that describes it.
   *
   * @returns the exact matrix of Floats
   */
  toMatrix(): Matrix;
  /**
   * The transpose: element (i, j) of the result is element (j, i) of this matrix.
   *
   * @returns the cols × rows transpose
   */
  transpose(): NumericMatrix;
  /**
   * The matrix expression as doubles; null when the expression is not a matrix, is empty, or holds
   * an element that is not a number.
   *
   * @param expression a matrix expression, such as `Expression.identityMatrix(2)`
   * @returns the matrix of doubles, or null
   */
  static tryFromExpression(expression: Expression): NumericMatrix | null;
  /**
   * The exact matrix as doubles, each element rounded to the nearest double; null when an element
   * is not a number (a symbol, a call) or a dimension is 0.
   *
   * @param matrix the exact matrix
   * @returns the matrix of doubles, or null
   */
  static tryFromMatrix(matrix: Matrix): NumericMatrix | null;
  /**
   * The rows × cols matrix of 0.0.
   *
   * @param rows the number of rows, at least 1
   * @param cols the number of columns, at least 1
   * @returns the zero matrix
   * @throws {QuorvaneError} `GenericFailure` for a zero size ("Matrix dimensions must be positive")
   *   or more than 2^26 elements, each a "DomainError { … }"
   */
  static zeros(rows: number, cols: number): NumericMatrix;
}

/** Names the kind of an ODE (separable, linear, exact, constant coefficients, …). */
export declare class ODEClassifier {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The kind of dy/dx = rhs (x·y is "Separable").
   *
   * @param rhs the right side
   * @param dependent the function y
   * @param independent the variable x
   * @returns the kind
   */
  static classifyFirstOrder(rhs: Expression, dependent: Symbol, independent: Symbol): ODEType;
  /**
   * The kind of a second-order ODE ("Constant Coefficients", …).
   *
   * @param equation the equation
   * @param rhs the right side
   * @param dependent the function y
   * @param independent the variable x
   * @returns the kind
   */
  static classifySecondOrder(equation: Expression, rhs: Expression, dependent: Symbol, independent: Symbol): ODEType;
}

/**
 * Five worked ODE explanations: separable, exponential growth, linear, product separable, an
 * initial value problem.
 */
export declare class ODEExamples {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The five worked explanations, in the order of `exampleNames`.
   *
   * @returns the explanations
   */
  static allExamples(): ODEExplanation[];
  /**
   * The names of the examples: separable_simple, exponential_growth, linear_first_order,
   * product_separable, initial_value_problem.
   *
   * @returns the names
   */
  static exampleNames(): string[];
  /**
   * The worked example of exponential growth dy/dx = k·y.
   *
   * @returns the explanation
   */
  static exponentialGrowth(): ODEExplanation;
  /**
   * The example of this name, one of the five words its type lists; null for any other text.
   *
   * @param name one of `exampleNames`
   * @returns the explanation, or null
   */
  static getExample(name: 'separable_simple' | 'exponential_growth' | 'linear_first_order' | 'product_separable' | 'initial_value_problem'): ODEExplanation | null;
  /**
   * The worked example of an initial value problem, the constant fixed.
   *
   * @returns the explanation
   */
  static initialValueProblem(): ODEExplanation;
  /**
   * The worked example of a linear first-order equation by its integrating factor.
   *
   * @returns the explanation
   */
  static linearFirstOrder(): ODEExplanation;
  /**
   * The worked example of an equation separable as a product f(x)·g(y).
   *
   * @returns the explanation
   */
  static productSeparable(): ODEExplanation;
  /**
   * The worked example of a simple separable equation.
   *
   * @returns the explanation
   */
  static separableSimple(): ODEExplanation;
}

/** An explained ODE solution: the steps, the ODE type, the method and the final solution. */
export declare class ODEExplanation {
  #private;
  /**
   * An explanation of these parts, held unchanged.
   *
   * @param solution the final solution
   * @param steps the steps, in order
   * @param odeType the ODE type's name
   * @param method the method's name
   */
  constructor(solution: Expression, steps: readonly ODESolutionStep[], odeType: string, method: string);
  /**
   * A new ODEExplanation object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ODEExplanation;
  /**
   * The steps that belong to one phase of the solution, in their order.
   *
   * @param phase the phase
   * @returns the steps
   */
  stepsByPhase(phase: ODEPhase): ODESolutionStep[];
  /**
   * The explanation as plain text: type, method, each step and the solution.
   *
   * @returns the text
   */
  toHumanReadable(): string;
  /**
   * The explanation as a LaTeX align* block.
   *
   * @returns the LaTeX text
   */
  toLatex(): string;
}

/**
 * The phase of an explained ODE solution a step belongs to (detection, separation, integration,
 * solution construction, verification), as `ODEExplanation#stepsByPhase` takes it.
 */
export declare class ODEPhase {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ODEPhase object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ODEPhase;
  /**
   * Whether the two ODEPhase values hold the same fields, compared exactly (expressions as trees,
   * numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ODEPhase): boolean;
}

/**
 * The solution an ODE solver found, with its constants. Opaque to scripts beyond copying and
 * comparing.
 */
export declare class ODESolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ODESolution object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ODESolution;
  /**
   * Whether the two ODESolution values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ODESolution): boolean;
}

/**
 * One step of an explained ODE solution, with its phase, texts and the expressions before and
 * after.
 */
export declare class ODESolutionStep {
  #private;
  /**
   * A step of these parts, its LaTeX made from the expressions before and after.
   *
   * @param stepId the step's identifier
   * @param phase the phase it belongs to
   * @param title the title
   * @param description what the step does
   * @param justification why it holds
   * @param before the expression before
   * @param after the expression after
   */
  constructor(stepId: string, phase: ODEPhase, title: string, description: string, justification: string, before: Expression, after: Expression);
  /**
   * A new ODESolutionStep object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ODESolutionStep;
  /**
   * The step as LaTeX with its title, description and justification.
   *
   * @returns the LaTeX text
   */
  toLatexDetailed(): string;
  /**
   * The same step with one more metadata entry.
   *
   * @param key the entry's key
   * @param value the entry's value
   * @returns the new step
   */
  withMetadata(key: string, value: string): ODESolutionStep;
}

/** Holds the tolerance, iteration and step settings the ODE solvers work with. */
export declare class ODESolver {
  #private;
  /** A solver holding the default tolerance, iteration and step settings. */
  constructor();
  /**
   * A copy of the tolerance, iteration and step settings the solver holds.
   *
   * @returns the settings
   */
  config(): SolverConfig;
  /**
   * A solver with these settings.
   *
   * @param config the settings
   * @returns the solver
   */
  static withConfig(config: SolverConfig): ODESolver;
}

/** The registry of ODE methods; scripts can make one, but it has no members of its own. */
export declare class ODESolverRegistry {
  #private;
  /** A registry holding the default methods (separable, linear, exact, …). */
  constructor();
}

/** The standard steps of the separation method with their fixed English texts. */
export declare class ODEStepFactory {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The step that names the ODE's type, "Identify as … ODE".
   *
   * @param odeType the type's name
   * @param equation the equation
   * @param justification why
   * @returns the step
   */
  static detection(odeType: string, equation: Expression, justification: string): ODESolutionStep;
  /**
   * The step that integrates one side, "Integrate … Side".
   *
   * @param before the side before
   * @param after its integral
   * @param variable the variable of integration
   * @param side "Left" or "Right", as it appears in the title
   * @returns the step
   */
  static integration(before: Expression, after: Expression, variable: Symbol, side: string): ODESolutionStep;
  /**
   * The step that separates the variables, g(y) dy = h(x) dx.
   *
   * @param before the equation before
   * @param after the separated form
   * @param g the text of g(y)
   * @param h the text of h(x)
   * @returns the step
   */
  static separation(before: Expression, after: Expression, g: string, h: string): ODESolutionStep;
  /**
   * The step that assembles the general solution.
   *
   * @param before the expression before
   * @param after the solution
   * @param method the method's name
   * @returns the step
   */
  static solutionConstruction(before: Expression, after: Expression, method: string): ODESolutionStep;
  /**
   * The step that checks the solution in the equation.
   *
   * @param before the equation
   * @param after the solution checked
   * @param verified whether the check held
   * @returns the step
   */
  static verification(before: Expression, after: Expression, verified: boolean): ODESolutionStep;
}

/** The kind of an ODE, as `ODEClassifier` names it. */
export declare class ODEType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ODEType object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ODEType;
  /**
   * Whether the two ODEType values hold the same fields, compared exactly.
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ODEType): boolean;
  /**
   * The kind's name ("Separable", "Constant Coefficients").
   *
   * @returns the name
   */
  toString(): string;
}

/**
 * The presets of explanation detail for an operation: simplification, differentiation, equation
 * solving.
 */
export declare class OperationContext {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new OperationContext object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): OperationContext;
  /**
   * The differentiation preset at this difficulty level.
   *
   * @param level the level: its low 8 bits, capped at 10
   * @returns the context
   */
  static differentiation(level: number): OperationContext;
  /**
   * Whether the two OperationContext values hold the same fields, compared exactly.
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: OperationContext): boolean;
  /**
   * The equation-solving preset at this difficulty level.
   *
   * @param level the level: its low 8 bits, capped at 10
   * @returns the context
   */
  static equationSolving(level: number): OperationContext;
  /**
   * The simplification preset at this difficulty level.
   *
   * @param level the level: its low 8 bits, capped at 10
   * @returns the context
   */
  static simplification(level: number): OperationContext;
}

/** The solution of a PDE model problem: the series with its parameters. */
export declare class PDESolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PDESolution object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PDESolution;
  /**
   * Whether the two PDESolution values hold the same fields, compared exactly.
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: PDESolution): boolean;
  /**
   * A solution holding only its expression.
   *
   * @param solution the solution
   * @returns the record
   */
  static general(solution: Expression): PDESolution;
  /**
   * A heat-equation solution with diffusivity α, eigenvalues and series coefficients.
   *
   * @param solution the solution
   * @param alpha the diffusivity
   * @param eigenvalues the eigenvalues
   * @param coefficients the series coefficients
   * @returns the record
   */
  static heat(solution: Expression, alpha: Expression, eigenvalues: readonly Expression[], coefficients: readonly Expression[]): PDESolution;
  /**
   * A Laplace-equation solution with its eigenvalues and series coefficients.
   *
   * @param solution the solution
   * @param eigenvalues the eigenvalues
   * @param coefficients the series coefficients
   * @returns the record
   */
  static laplace(solution: Expression, eigenvalues: readonly Expression[], coefficients: readonly Expression[]): PDESolution;
  /**
   * A wave-equation solution with its speed, eigenvalues and series coefficients.
   *
   * @param solution the solution
   * @param waveSpeed the speed c
   * @param eigenvalues the eigenvalues
   * @param coefficients the series coefficients
   * @returns the record
   */
  static wave(solution: Expression, waveSpeed: Expression, eigenvalues: readonly Expression[], coefficients: readonly Expression[]): PDESolution;
}

/** The PDE solvers by equation type: heat, wave and Laplace. */
export declare class PDESolverRegistry {
  #private;
  /** A registry holding the heat, wave and Laplace solvers. */
  constructor();
  /**
   * The PDE types the registry has solvers for (three).
   *
   * @returns the types
   */
  registeredTypes(): PdeType[];
  /**
   * How many solvers the registry holds (3).
   *
   * @returns the count
   */
  solverCount(): number;
}

/** The counts of work run in parallel. */
export declare class ParallelStatistics {
  #private;
  /** A record of zero counts. */
  constructor();
  /**
   * A new ParallelStatistics object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ParallelStatistics;
}

/** An error of the parser, as a record (the thrown errors carry its debug text). */
export declare class ParseError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ParseError object holding the same error.
   *
   * @returns the copy
   */
  cloneValue(): ParseError;
  /**
   * Whether the two errors are of the same kind with the same text.
   *
   * @param other the error compared with
   * @returns true for the same error
   */
  equals(other: ParseError): boolean;
}

/**
 * The parser of plain, LaTeX, Wolfram and Unicode notation, with implicit multiplication (2x is
 * 2·x, x(y+1) is x·(y + 1)). The free function `parse` does the same with its own error code.
 */
export declare class Parser {
  #private;
  /**
   * A parser that reads texts under this configuration, as often as asked; it keeps no state.
   *
   * @param config the configuration (`new ParserConfig()`: implicit multiplication on)
   */
  constructor(config: ParserConfig);
  /**
   * The expression the text writes. The failure code differs from the free `parse`, which throws
   * "InvalidArg" with "Parse error: …".
   *
   * @param text the notation to read
   * @returns the expression
   * @throws {QuorvaneError} `GenericFailure` for a text that does not parse, with the debug text of
   *   the parser's error as the whole message: "SyntaxError("LALR parse error: …")", "EmptyInput",
   *   "InvalidNumber("…")" and the other variants
   */
  parse(text: string): Expression;
}

/** The configuration of a `Parser`: implicit multiplication on. */
export declare class ParserConfig {
  #private;
  /** The default configuration: implicit multiplication on. */
  constructor();
}

/** A rational function split into partial fractions. Opaque to scripts beyond copying and comparing. */
export declare class PartialFractionDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PartialFractionDecomposition object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PartialFractionDecomposition;
}

/**
 * The key a function's simplification patterns are filed under. Opaque to scripts beyond copying
 * and comparing.
 */
export declare class PatternKey {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PatternKey object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PatternKey;
  /**
   * Whether the two PatternKey values hold the same fields, compared exactly (expressions as trees,
   * numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: PatternKey): boolean;
}

/**
 * A PDE with its unknown function and independent variables, as `classifyPde` and
 * `methodOfCharacteristics` take it.
 */
export declare class Pde {
  #private;
  /**
   * A PDE of this equation in the function and variables (copied).
   *
   * @param equation the equation, partial derivatives written pdiff(u, x, n)
   * @param dependentFunction the unknown function u
   * @param independentVariables the variables, in order
   */
  constructor(equation: Expression, dependentFunction: Symbol, independentVariables: readonly Symbol[]);
  /**
   * A new Pde object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): Pde;
  /**
   * Whether the two Pde values hold the same fields, compared exactly.
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: Pde): boolean;
  /**
   * Whether the PDE is linear, quasilinear or nonlinear.
   *
   * @returns the linearity
   */
  linearity(): PdeLinearity;
  /**
   * The order of the highest partial derivative.
   *
   * @returns the order
   */
  order(): PdeOrder;
}

/**
 * The coefficients A, B, C of the second-order part of a PDE, which decide its type. Opaque to
 * scripts beyond copying and comparing.
 */
export declare class PdeCoefficients {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PdeCoefficients object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PdeCoefficients;
  /**
   * Whether the two PdeCoefficients values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: PdeCoefficients): boolean;
}

/** Whether a PDE is linear, quasilinear or nonlinear, from `Pde#linearity`. */
export declare class PdeLinearity {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PdeLinearity object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PdeLinearity;
  /**
   * Whether the two PdeLinearity values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: PdeLinearity): boolean;
}

/**
 * The key of a text of the PDE explanations, as `getPdeMessage` takes it. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class PdeMessageKey {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PdeMessageKey object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PdeMessageKey;
  /**
   * Whether the two PdeMessageKey values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: PdeMessageKey): boolean;
}

/** A variant of a PDE message. No member hands one out, and it has no members of its own. */
export declare class PdeMessageVariant {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The order of a PDE (first, second, higher), from `Pde#order`. */
export declare class PdeOrder {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PdeOrder object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PdeOrder;
  /**
   * Whether the two PdeOrder values hold the same fields, compared exactly (expressions as trees,
   * numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: PdeOrder): boolean;
}

/** The type of a second-order PDE (elliptic, parabolic, hyperbolic), from `classifyPde`. */
export declare class PdeType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PdeType object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PdeType;
  /**
   * Whether the two PdeType values hold the same fields, compared exactly (expressions as trees,
   * numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: PdeType): boolean;
}

/** The performance settings: SIMD, parallel work and caches, with presets per binding. */
export declare class PerformanceConfig {
  #private;
  /** The default settings: SIMD and parallel work above their thresholds, caches on. */
  constructor();
  /**
   * A new PerformanceConfig object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PerformanceConfig;
  /**
   * The preset settings of the binding context given (Node.js, Python, WebAssembly or native).
   *
   * @param context the binding context
   * @returns the settings
   */
  static forBinding(context: BindingContext): PerformanceConfig;
  /**
   * The preset settings for native programs calling the engine directly.
   *
   * @returns the settings
   */
  static nativeOptimized(): PerformanceConfig;
  /**
   * The preset for Node.js.
   *
   * @returns the settings
   */
  static nodejsOptimized(): PerformanceConfig;
  /**
   * The preset settings for the Python binding.
   *
   * @returns the settings
   */
  static pythonOptimized(): PerformanceConfig;
  /**
   * The preset settings for a WebAssembly build of the engine.
   *
   * @returns the settings
   */
  static wasmOptimized(): PerformanceConfig;
}

/**
 * One measured operation: its name, size and time, as `RuntimeProfiler#recordMeasurement` takes it.
 * Opaque to scripts beyond copying and comparing.
 */
export declare class PerformanceMeasurement {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PerformanceMeasurement object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PerformanceMeasurement;
}

/**
 * The optimizer's measured counts and times, from `getPerformanceMetrics`. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class PerformanceMetrics {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PerformanceMetrics object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PerformanceMetrics;
}

/** Decides where work goes (SIMD, parallel) and caches simplifications. */
export declare class PerformanceOptimizer {
  #private;
  /**
   * An optimizer that decides by these settings and keeps its own caches.
   *
   * @param config the settings
   */
  constructor(config: PerformanceConfig);
  /**
   * Keeps a simplified expression under the key.
   *
   * @param key any whole number
   * @param expression the expression
   */
  cacheSimplify(key: number, expression: Expression): void;
  /**
   * The counts of the optimizer's caches.
   *
   * @returns the counts
   */
  cacheStats(): CacheStats;
  /**
   * The expression kept under the key; null when there is none.
   *
   * @param key the key
   * @returns the expression, or null
   */
  getCachedSimplify(key: number): Expression | null;
  /**
   * Whether work on n elements passes the parallel threshold.
   *
   * @param n the number of elements
   * @returns true at or above the threshold
   */
  shouldUseParallel(n: number): boolean;
  /**
   * Whether work on this many elements passes the SIMD threshold.
   *
   * @param size the number of elements
   * @returns true at or above the threshold
   */
  shouldUseSimd(size: number): boolean;
}

/** The expression cache kept in a file between runs; no member hands one out. */
export declare class PersistentCache {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Removes every entry, in memory and, at the next save, in the file. */
  clear(): void;
  /** The same native function as `saveToDisk`, under another name: writes the file at once. */
  forceSave(): void;
  /**
   * The expression kept under the key; null when there is none.
   *
   * @param key the key
   * @returns the expression, or null
   */
  get(key: number): Expression | null;
  /**
   * Keeps the expression under the key.
   *
   * @param key any whole number
   * @param expression the expression
   */
  put(key: number, expression: Expression): void;
  /** The same native function as `forceSave`, under another name: writes the file at once. */
  saveToDisk(): void;
}

/** The settings of a persistent cache: its file, size bound and save interval. */
export declare class PersistentCacheConfig {
  #private;
  /** The default persistent cache settings (save every 100 operations). */
  constructor();
  /**
   * A new PersistentCacheConfig object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PersistentCacheConfig;
}

/**
 * One entry of the persistent cache: key, expression and use counts. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class PersistentCacheEntry {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PersistentCacheEntry object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PersistentCacheEntry;
}

/** The counts of the persistent cache: entries, hits, misses and saves. */
export declare class PersistentCacheStatistics {
  #private;
  /** A record of zero counts. */
  constructor();
  /**
   * A new PersistentCacheStatistics object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PersistentCacheStatistics;
}

/** Polynomial arithmetic on expressions: sums, products, composition and evaluation. */
export declare class PolynomialArithmetic {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The canonical sum of the two polynomials (x + x gives 2x).
   *
   * @param a the first polynomial
   * @param b the second polynomial
   * @returns the sum
   */
  static addPolynomials(a: Expression, b: Expression): Expression;
  /**
   * outer with inner put in for the variable ((x²)∘(x + 1) gives (x + 1)²).
   *
   * @param outer the outer polynomial
   * @param inner the polynomial put in
   * @param variable the variable of outer
   * @returns the composition
   */
  static composePolynomials(outer: Expression, inner: Expression, variable: Symbol): Expression;
  /**
   * The polynomial with the variable set to the value, simplified.
   *
   * @param polynomial the polynomial
   * @param variable the variable
   * @param value the value
   * @returns the result
   */
  static evaluatePolynomial(polynomial: Expression, variable: Symbol, value: Expression): Expression;
  /**
   * The canonical product of the two polynomials, not multiplied out.
   *
   * @param a the first polynomial
   * @param b the second polynomial
   * @returns the product
   */
  static multiplyPolynomials(a: Expression, b: Expression): Expression;
}

/**
 * A family of orthogonal polynomials (Legendre, Laguerre, Hermite, Chebyshev). Opaque to scripts
 * beyond copying and comparing.
 */
export declare class PolynomialFamily {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PolynomialFamily object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PolynomialFamily;
  /**
   * Whether the two PolynomialFamily values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: PolynomialFamily): boolean;
}

/**
 * The function intelligence of the orthogonal polynomial families: a private copy of their property
 * records, listed and searched by exact name (legendre_p, hermite, …).
 */
export declare class PolynomialIntelligence {
  #private;
  /** The orthogonal polynomial families' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the orthogonal polynomial families.
   *
   * @returns the records
   */
  getAllProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the orthogonal polynomial families (case
   * counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  isPolynomialFunction(name: string): boolean;
}

/**
 * The properties of an orthogonal polynomial family: recurrence, weight, interval, Rodrigues
 * formula. Opaque to scripts beyond copying and comparing.
 */
export declare class PolynomialProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new PolynomialProperties object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): PolynomialProperties;
}

/**
 * The runtime profiler's statistics, from `getProfilerStatistics`. Opaque to scripts beyond copying
 * and comparing.
 */
export declare class ProfilerStatistics {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ProfilerStatistics object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ProfilerStatistics;
}

/**
 * The QR decomposition A = Q·R of a matrix, from `Matrix#qrDecomposition`. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class QRDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new QRDecomposition object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): QRDecomposition;
  /**
   * Whether the two QRDecomposition values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: QRDecomposition): boolean;
}

/** The solver of equations of degree up to two in their unknown, by the quadratic formula. */
export declare class QuadraticSolver {
  #private;
  /**
   * A solver of equations of degree up to two, with the default configuration; it keeps no state
   * between calls.
   */
  constructor();
  /**
   * A quick test of the expression's shape, before solving; it accepts polynomials of any degree
   * and relations, and leaves `solve` to find nothing for degrees above two.
   *
   * @param equation the expression tested
   * @returns true when the solver takes the expression
   */
  canSolve(equation: Expression): boolean;
  /**
   * A new QuadraticSolver object of the same configuration.
   *
   * @returns the copy
   */
  cloneValue(): QuadraticSolver;
  /**
   * The roots of a·x² + b·x + c = 0: two (complex ones included, as x² + 1 gives ±i), one for a
   * double root or a linear equation, none (count 0) for degrees above two or an equation it cannot
   * read as a polynomial.
   *
   * @param equation the expression taken as equal to 0, or an equation left = right
   * @param variable the unknown
   * @returns the result
   */
  solve(equation: Expression, variable: Symbol): SolverResult;
  /**
   * As `solve`, with the steps of the quadratic formula.
   *
   * @param equation the expression taken as equal to 0, or an equation left = right
   * @param variable the unknown
   * @returns [the result, the explanation]
   */
  solveWithExplanation(equation: Expression, variable: Symbol): [SolverResult, StepByStepExplanation];
}

/**
 * A partial fraction over an irreducible quadratic factor. Opaque to scripts beyond copying and
 * comparing.
 */
export declare class QuadraticTerm {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new QuadraticTerm object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): QuadraticTerm;
}

/**
 * The range of values a function takes, from a function's property record. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class Range {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new Range object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): Range;
}

/**
 * The integral of a rational function split into its rational part and its logarithmic terms, from
 * `integrateRationalWithNumeratorDenominatorVar`; `assembleIntegral` adds them up.
 */
export declare class RationalIntegral {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new RationalIntegral object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): RationalIntegral;
  /**
   * Whether the two RationalIntegral values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: RationalIntegral): boolean;
}

/** A recurrence relation of a function family. Opaque to scripts beyond copying and comparing. */
export declare class RecurrenceRule {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new RecurrenceRule object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): RecurrenceRule;
}

/**
 * A bibliographic reference of a function's properties. Opaque to scripts beyond copying and
 * comparing.
 */
export declare class Reference {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new Reference object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): Reference;
}

/**
 * The kind of a relation (=, ≠, <, ≤, >, ≥), as `Expression.relation` takes it; no member hands one
 * out, so scripts build relations with `Expression.equation`.
 */
export declare class RelationType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new RelationType object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): RelationType;
  /**
   * Whether the two RelationType values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: RelationType): boolean;
}

/** Residues at poles of a quotient numerator/denominator. */
export declare class ResidueMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * x! as an exact integer, as the residue formulas use it (4! = 24).
   *
   * @param x a whole number
   * @returns x!
   */
  static factorial(x: number): Expression;
  /**
   * The residue at a pole of this order, by the derivative formula; the unevaluated limit call
   * where the limit is not found.
   *
   * @param numerator the numerator
   * @param denominator the denominator
   * @param variable the variable
   * @param pole the pole
   * @param order the pole's order
   * @returns the residue, or the limit call
   */
  static higherOrderPoleResidue(numerator: Expression, denominator: Expression, variable: Symbol, pole: Expression, order: number): Expression;
  /**
   * The residue of numerator/denominator at a simple pole, as the limit of (x − pole)·f; the
   * unevaluated call limit(…) where that limit is not found.
   *
   * @param numerator the numerator
   * @param denominator the denominator
   * @param variable the variable
   * @param pole the pole
   * @returns the residue, or the limit call
   */
  static simplePoleResidue(numerator: Expression, denominator: Expression, variable: Symbol, pole: Expression): Expression;
}

/**
 * The outcome of the Risch algorithm: an elementary antiderivative, or the proof that there is
 * none. Opaque to scripts beyond copying and comparing.
 */
export declare class RischResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new RischResult object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): RischResult;
  /**
   * Whether the two RischResult values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: RischResult): boolean;
}

/**
 * The Rodrigues formula of an orthogonal polynomial family. Opaque to scripts beyond copying and
 * comparing.
 */
export declare class RodriguesFormula {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new RodriguesFormula object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): RodriguesFormula;
}

/** The setting of Romberg numerical integration: one whole number stored as given. */
export declare class RombergIntegration {
  #private;
  /**
   * A record of one whole number (the number of refinements), stored without a range test.
   *
   * @param value the number of refinements
   * @throws {QuorvaneError} `InvalidArg` for a number that is not whole
   */
  constructor(value: number);
}

/** The settings of the numerical root finders: tolerance and iteration bound. */
export declare class RootFindingConfig {
  #private;
  /** The default tolerance and iteration bound of the numerical root finders. */
  constructor();
  /**
   * A new RootFindingConfig object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): RootFindingConfig;
}

/**
 * The kind of a root a solver found (real, complex, repeated). Opaque to scripts beyond copying and
 * comparing.
 */
export declare class RootType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new RootType object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): RootType;
  /**
   * Whether the two RootType values hold the same fields, compared exactly (expressions as trees,
   * numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: RootType): boolean;
}

/** Records measurements of operations and adapts the thresholds from them. */
export declare class RuntimeProfiler {
  #private;
  /** A profiler without measurements, holding the default thresholds. */
  constructor();
  /**
   * The counts and times of the measurements recorded so far.
   *
   * @returns the statistics
   */
  getStatistics(): ProfilerStatistics;
  /**
   * The thresholds as the measurements have adapted them.
   *
   * @returns the thresholds
   */
  getThresholds(): AdaptiveThresholds;
  /**
   * Adds one timed operation to the profiler's record, which the thresholds adapt to.
   *
   * @param measurement the measurement
   */
  recordMeasurement(measurement: PerformanceMeasurement): void;
}

/**
 * The singular value decomposition A = U·Σ·Vᵀ in doubles, from `Matrix#svdDecomposition`. Opaque to
 * scripts beyond copying and comparing.
 */
export declare class SVDDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SVDDecomposition object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SVDDecomposition;
  /**
   * Whether the two SVDDecomposition values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: SVDDecomposition): boolean;
}

/** The two starting points of the secant method of root finding, stored as given. */
export declare class SecantMethod {
  #private;
  /**
   * A record of the two starting points, stored as given.
   *
   * @param first the first starting point
   * @param second the second starting point
   */
  constructor(first: number, second: number);
}

/** Tests ODEs dy/dx = f(x)·g(y) for separability. */
export declare class SeparableODESolver {
  #private;
  /** A solver that tests dy/dx = f(x)·g(y), with its default settings. */
  constructor();
  /**
   * Whether dy/dx = rhs splits into a factor of x times a factor of y.
   *
   * @param rhs the right side f(x, y)
   * @param dependent the function y
   * @param independent the variable x
   * @returns true for a separable equation
   */
  isSeparable(rhs: Expression, dependent: Symbol, independent: Symbol): boolean;
}

/**
 * A PDE solution by separation of variables: the series with its eigenvalues and coefficients.
 * Opaque to scripts beyond copying and comparing.
 */
export declare class SeparatedSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SeparatedSolution object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SeparatedSolution;
  /**
   * Whether the two SeparatedSolution values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: SeparatedSolution): boolean;
}

/** An error of the JSON serializer, as a record (the thrown errors carry its text). */
export declare class SerializationError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SerializationError object holding the same error.
   *
   * @returns the copy
   */
  cloneValue(): SerializationError;
}

/** Series helpers: binomial coefficients, factorials, known series and general Taylor series. */
export declare class SeriesMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The number of ways to choose k of n, as an exact integer (C(5, 2) = 10).
   *
   * @param n the whole number n
   * @param k the whole number k
   * @returns C(n, k)
   */
  static binomialCoefficient(n: number, k: number): Expression;
  /**
   * The expression with the variable set to the point, simplified.
   *
   * @param expression the expression
   * @param variable the variable
   * @param point the point
   * @returns the value
   */
  static evaluateAtPoint(expression: Expression, variable: Symbol, point: Expression): Expression;
  /**
   * x! as an exact integer, as the series formulas use it (5! = 120).
   *
   * @param x a whole number
   * @returns x!
   */
  static factorial(x: number): Expression;
  /**
   * The Taylor polynomial of the expression about the point, to this order, by derivatives.
   *
   * @param expression the expression
   * @param variable the variable
   * @param point the expansion point
   * @param order the highest power kept
   * @returns the polynomial
   */
  static generalTaylorSeries(expression: Expression, variable: Symbol, point: Expression, order: number): Expression;
  /**
   * The closed-form series of a named function to this order: exp, sin and cos about 0, ln about 1;
   * null for another point (or another text).
   *
   * @param name the function's name
   * @param variable the variable
   * @param point the expansion point
   * @param order the highest power kept
   * @returns the series, or null
   */
  static knownSeries(name: 'exp' | 'sin' | 'cos' | 'ln', variable: Symbol, point: Expression, order: number): Expression | null;
}

/**
 * The kind of a series (Taylor, Laurent, Maclaurin, power). Opaque to scripts beyond copying and
 * comparing.
 */
export declare class SeriesType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SeriesType object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SeriesType;
  /**
   * Whether the two SeriesType values hold the same fields, compared exactly (expressions as trees,
   * numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: SeriesType): boolean;
}

/**
 * SIMD-optimised operations of the engine. No member hands one out, and it has no members of its
 * own.
 */
export declare class SimdOptimized {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The counts of work run with SIMD instructions. */
export declare class SimdStatistics {
  #private;
  /** A record of zero counts. */
  constructor();
  /**
   * A new SimdStatistics object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SimdStatistics;
}

/** The settings of the plain-text writer, for `Expression#toSimpleWithDepth`; the defaults only. */
export declare class SimpleContext {
  #private;
  /** The default plain-text settings: x^2/2 is written "1/2 * x^2". */
  constructor();
  /**
   * A new SimpleContext object of the same settings.
   *
   * @returns the copy
   */
  cloneValue(): SimpleContext;
}

/** The simplification strategies by function name (19 in a new registry: log, ln, sin, cos, tan, …). */
export declare class SimplificationRegistry {
  #private;
  /** A registry of the 19 standard strategies, apart from the process-wide one. */
  constructor();
  /**
   * Whether the registry holds a strategy for this exact function name.
   *
   * @param functionName the function's name
   * @returns true when a strategy is registered
   */
  hasStrategy(functionName: string): boolean;
  /**
   * The function names that have a strategy.
   *
   * @returns the names
   */
  listFunctions(): string[];
  /**
   * How many strategies the registry holds.
   *
   * @returns the count
   */
  strategyCount(): number;
}

/**
 * The simplification strategy the registry holds for sin; no member hands one out, and scripts read
 * only its name.
 */
export declare class SinSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "sin".
   *
   * @returns the function's name
   */
  name(): string;
}

/** Tests and rewrites that choose how an expression is displayed (signs, quotients). */
export declare class SmartDisplayFormatter {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * x for an expression −x; null for one that is no negation.
   *
   * @param expression the expression
   * @returns the negated part, or null
   */
  static extractNegatedExpression(expression: Expression): Expression | null;
  /**
   * Whether the expression would be displayed as a fraction, such as x/y.
   *
   * @param expression the expression
   * @returns true for a quotient
   */
  static isDivisionExpression(expression: Expression): boolean;
  /**
   * Whether the expression is a product with −1, displayed with a leading minus sign.
   *
   * @param expression the expression
   * @returns true for a negation
   */
  static isNegatedExpression(expression: Expression): boolean;
}

/**
 * The solver that analyses an equation and hands it to the fitting method (linear, quadratic,
 * polynomial, matrix, ODE), always with the steps.
 */
export declare class SmartEquationSolver {
  #private;
  /** A smart solver with the default registry of methods. */
  constructor();
  /**
   * Solves for the first variable the equation holds: the roots with the steps that chose the
   * method and found them. An equation without a variable, or one no method handles (sin(x) + x =
   * 0), gives no solution (count 0) with the steps that say so.
   *
   * @param equation the expression taken as equal to 0, or an equation
   * @returns [the result, the explanation]
   * @throws {QuorvaneError} `GenericFailure` when the analysis or a method fails, with the engine's
   *   error text
   */
  solve(equation: Expression): [SolverResult, StepByStepExplanation];
  /**
   * As `solve`, for the variable given: an equation that does not hold the variable gives no
   * solution (count 0).
   *
   * @param equation the expression taken as equal to 0, or an equation left = right
   * @param variable the unknown
   * @returns [the result, the explanation]
   * @throws {QuorvaneError} `GenericFailure` when the analysis or a method fails, with the engine's
   *   error text
   */
  solveWithEquation(equation: Expression, variable: Symbol): [SolverResult, StepByStepExplanation];
}

/**
 * What a solver recorded about its solutions: the method and the checks made. Opaque to scripts
 * beyond copying and comparing.
 */
export declare class SolutionMetadata {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SolutionMetadata object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SolutionMetadata;
  /**
   * Whether the two SolutionMetadata values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: SolutionMetadata): boolean;
}

/** The settings of an ODE solver: tolerance, iteration and step bounds, from `ODESolver#config`. */
export declare class SolverConfig {
  #private;
  /** The default solver settings, as the ODE solvers start with. */
  constructor();
  /**
   * A new SolverConfig object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SolverConfig;
  /**
   * Whether the two SolverConfig values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: SolverConfig): boolean;
}

/**
 * An error of an equation solver (an equation it cannot read, a method that fails). Opaque to
 * scripts beyond copying and comparing.
 */
export declare class SolverError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SolverError object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SolverError;
  /**
   * Whether the two SolverError values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: SolverError): boolean;
}

/**
 * What an equation solver found, opaque to scripts: one solution, a list, a parametric or partial
 * list, no solution, or infinitely many. Scripts read its count (`solutionCount`), copy it and
 * compare it; the solutions themselves are not handed out.
 */
export declare class SolverResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SolverResult object holding the same solutions.
   *
   * @returns the copy
   */
  cloneValue(): SolverResult;
  /**
   * Whether the two results are of the same kind with equal solutions in the same order (the
   * integer 2 differs from the float 2.0).
   *
   * @param other the result compared with
   * @returns true for equal results
   */
  equals(other: SolverResult): boolean;
  /**
   * Whether every solution held is a valid expression (no matrix beyond the addon's bounds); true
   * for "no solution", infinitely many and an empty list. It does not check the solutions against
   * the equation.
   *
   * @returns false only for a result holding an invalid expression
   */
  isValidSolution(): boolean;
  /**
   * How many solutions the result holds: 1 for one, the length of a list, and 0 both for "no
   * solution" and for "none found" (a solver that gave up, an equation it does not handle), which
   * the count does not tell apart; null for infinitely many (an identity such as x − x = 0).
   *
   * @returns the number of solutions, or null for infinitely many
   */
  solutionCount(): number | null;
}

/**
 * The function intelligence of the special functions (gamma, beta, zeta, Bessel, error functions,
 * …): a private copy of their property records.
 */
export declare class SpecialIntelligence {
  #private;
  /** The special functions' property records, built afresh for this object. */
  constructor();
  /**
   * Each special function's name with its property record, as pairs.
   *
   * @returns [name, record] pairs
   */
  getAllProperties(): [string, FunctionProperties][];
}

/** The properties of a special function. Opaque to scripts beyond copying and comparing. */
export declare class SpecialProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SpecialProperties object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SpecialProperties;
}

/**
 * The step generator of the special functions' explanations. No member hands one out, and it has no
 * members of its own.
 */
export declare class SpecialStepGenerator {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/**
 * A known value of a function at a point (sin(0) = 0). Opaque to scripts beyond copying and
 * comparing.
 */
export declare class SpecialValue {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SpecialValue object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SpecialValue;
}

/**
 * The function intelligence of the root functions: a private copy of their property records, listed
 * and searched by exact name (sqrt, …).
 */
export declare class SqrtIntelligence {
  #private;
  /** The root functions' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the root functions, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the root functions (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/**
 * The simplification strategy the registry holds for sqrt; no member hands one out, and scripts
 * read only its name.
 */
export declare class SqrtSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "sqrt".
   *
   * @returns the function's name
   */
  name(): string;
}

/** A process-wide cache of expressions by key, with its counts. */
export declare class StableCache {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The expression kept under the key; null when there is none.
   *
   * @param key the key
   * @returns the expression, or null
   */
  static get(key: number): Expression | null;
  /**
   * The counts [hits, misses, 0]; the third is always 0.
   *
   * @returns the counts
   */
  static stats(): [number, number, number];
  /**
   * Keeps the expression under the key.
   *
   * @param key any whole number
   * @param expression the expression
   */
  static store(key: number, expression: Expression): void;
}

/** Matrix kernels of the engine. No member hands one out, and it has no members of its own. */
export declare class StableMatrix {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** SIMD kernels of the engine. No member hands one out, and it has no members of its own. */
export declare class StableSIMD {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/**
 * One step of an explanation: a title and a description, opaque to scripts beyond copying and
 * comparing. Explanations hand them out in arrays (`explainFunction`, `linearEquationSteps`).
 */
export declare class Step {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new Step object holding the same texts and expressions.
   *
   * @returns the copy
   */
  cloneValue(): Step;
  /**
   * Whether the two steps hold the same texts and expressions.
   *
   * @param other the step compared with
   * @returns true for equal steps
   */
  equals(other: Step): boolean;
  /**
   * A step of this title and description, for an explanation a script builds itself.
   *
   * @param title the step's title
   * @param description what the step does
   * @returns the step
   */
  static fromStrings(title: string, description: string): Step;
}

/**
 * The ordered steps of an explained computation (simplification, expansion, solving, integration),
 * opaque to scripts beyond copying and comparing.
 */
export declare class StepByStepExplanation {
  #private;
  /**
   * An explanation holding copies of these steps, in this order, as a script assembles one from
   * `Step.fromStrings` to hand on.
   *
   * @param steps the steps, first to last
   */
  constructor(steps: readonly Step[]);
  /**
   * A new StepByStepExplanation object holding the same steps.
   *
   * @returns the copy
   */
  cloneValue(): StepByStepExplanation;
  /**
   * Whether the two explanations hold equal steps in the same order.
   *
   * @param other the explanation compared with
   * @returns true for equal explanations
   */
  equals(other: StepByStepExplanation): boolean;
}

/** The integration strategies active in a recursive integration, with its depth. */
export declare class StrategyContext {
  #private;
  /** A context at depth 0 with no strategy active. */
  constructor();
  /**
   * A new StrategyContext object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): StrategyContext;
  /**
   * How deep the recursion is (0 for a new context).
   *
   * @returns the depth
   */
  depth(): number;
  /**
   * Whether this strategy is already active, which stops it recursing into itself.
   *
   * @param strategy the strategy
   * @returns true when it is active
   */
  isActive(strategy: IntegrationStrategy): boolean;
}

/** Closed forms of standard sums: arithmetic and geometric series, power sums, a convergence test. */
export declare class SummationMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The sum of n terms of an arithmetic progression from a with difference d: n·(2a + (n − 1)·d)/2
   * (1, 1, 10 gives 55).
   *
   * @param a the first term
   * @param d the difference
   * @param n the number of terms
   * @returns the sum
   */
  static arithmeticSeries(a: Expression, d: Expression, n: Expression): Expression;
  /**
   * Whether the series of this term converges, and by which test.
   *
   * @param term the general term
   * @param variable the variable of summation
   * @returns the result
   */
  static convergenceTest(term: Expression, variable: Symbol): ConvergenceResult;
  /**
   * The sum of n terms of a geometric progression from a with ratio r: a·(rⁿ − 1)/(r − 1) (1, 2, 3
   * gives 7).
   *
   * @param a the first term
   * @param r the ratio
   * @param n the number of terms
   * @returns the sum
   */
  static geometricSeries(a: Expression, r: Expression, n: Expression): Expression;
  /**
   * a/(1 − r) for a ratio of size below 1 (1, 1/2 gives 2); the call infinite_geometric_series(a,
   * r) otherwise.
   *
   * @param a the first term
   * @param r the ratio
   * @returns the sum, or the call
   */
  static infiniteGeometricSeries(a: Expression, r: Expression): Expression;
  /**
   * The sum of the k-th powers of the integers from 1 to n in closed form (k = 1, n = 10 gives 55).
   *
   * @param k the power
   * @param n the last index
   * @returns the sum
   */
  static powerSum(k: Expression, n: Expression): Expression;
}

/**
 * A named variable with its kind: a scalar, whose products may be reordered, or a matrix, operator
 * or quaternion, whose products keep their order. Two symbols are the same when name and kind
 * agree. Pass symbols to the members that take a variable (`derivative`, `solve`, `limit`, …);
 * `parse` makes scalar symbols.
 */
export declare class Symbol {
  #private;
  /**
   * A scalar symbol of this name; any text is taken as it is, the empty text included.
   *
   * @param name the name
   */
  constructor(name: string);
  /**
   * A new Symbol object of the same name and kind.
   *
   * @returns the copy
   */
  cloneValue(): Symbol;
  /**
   * Whether products of the symbol may be reordered, as a record whose `canSort` answers: true for
   * a scalar, false for the matrix, operator and quaternion kinds.
   *
   * @returns the commutativity record
   */
  commutativity(): Commutativity;
  /**
   * Whether the two symbols have the same name and the same kind (a scalar x differs from the
   * matrix x).
   *
   * @param other the symbol compared with
   * @returns true for the same symbol
   */
  equals(other: Symbol): boolean;
  /**
   * A matrix symbol of this name: products of it keep their order, so A·B and B·A stay apart.
   *
   * @param name the name
   * @returns the matrix symbol
   */
  static matrix(name: string): Symbol;
  /**
   * The name the symbol was made with.
   *
   * @returns the name
   */
  name(): string;
  /**
   * An operator symbol of this name (such as a Hamiltonian): products of it keep their order.
   *
   * @param name the name
   * @returns the operator symbol
   */
  static operator(name: string): Symbol;
  /**
   * A quaternion symbol of this name: products of it keep their order.
   *
   * @param name the name
   * @returns the quaternion symbol
   */
  static quaternion(name: string): Symbol;
  /**
   * A scalar symbol of this name, as `new Symbol(name)` makes: products of it commute.
   *
   * @param name the name
   * @returns the scalar symbol
   */
  static scalar(name: string): Symbol;
  /**
   * The kind of the symbol (scalar, matrix, operator or quaternion) as a record that compares with
   * `equals`; `new SymbolType()` is the scalar kind.
   *
   * @returns the kind
   */
  symbolType(): SymbolType;
}

/** The kind of a symbol: scalar, matrix, operator or quaternion, compared with `equals`. */
export declare class SymbolType {
  #private;
  /** The scalar kind, the one `new Symbol(name)` has; the other kinds come from `Symbol#symbolType`. */
  constructor();
  /**
   * A new SymbolType object of the same kind.
   *
   * @returns the copy
   */
  cloneValue(): SymbolType;
  /**
   * Whether the two records name the same kind of symbol.
   *
   * @param other the kind compared with
   * @returns true for the same kind
   */
  equals(other: SymbolType): boolean;
}

/**
 * The expander of orthogonal polynomials into explicit polynomials. Opaque to scripts beyond
 * copying and comparing.
 */
export declare class SymbolicExpander {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new SymbolicExpander object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): SymbolicExpander;
}

/** The solver of one equation in a variable through the linear and polynomial methods. */
export declare class SystemSolver {
  #private;
  /** A solver that tries the linear and polynomial methods in turn, with the default configuration. */
  constructor();
  /**
   * A quick test of the expression's shape, before solving; `solve` decides.
   *
   * @param equation the expression tested
   * @returns true when the solver takes the expression
   */
  canSolve(equation: Expression): boolean;
  /**
   * A new SystemSolver object of the same configuration.
   *
   * @returns the copy
   */
  cloneValue(): SystemSolver;
  /**
   * The solutions of the equation in the variable (count 0 when none is found).
   *
   * @param equation the expression taken as equal to 0, or an equation left = right
   * @param variable the unknown
   * @returns the result
   */
  solve(equation: Expression, variable: Symbol): SolverResult;
  /**
   * As `solve`, with the steps of the method that found the roots.
   *
   * @param equation the expression taken as equal to 0, or an equation left = right
   * @param variable the unknown
   * @returns [the result, the explanation]
   */
  solveWithExplanation(equation: Expression, variable: Symbol): [SolverResult, StepByStepExplanation];
}

/**
 * The simplification strategy the registry holds for tan; no member hands one out, and scripts read
 * only its name.
 */
export declare class TanSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * The name of the function the strategy simplifies, "tan".
   *
   * @returns the function's name
   */
  name(): string;
}

/**
 * The recurrence p(n+1) = (a·x + b)·p(n) − c·p(n−1) of a polynomial family. Opaque to scripts
 * beyond copying and comparing.
 */
export declare class ThreeTermRecurrence {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ThreeTermRecurrence object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ThreeTermRecurrence;
}

/**
 * The category of a token of the parser (number, identifier, operator, bracket and the others).
 * Opaque to scripts beyond copying and comparing.
 */
export declare class TokenCategory {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new TokenCategory object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): TokenCategory;
  /**
   * Whether the two TokenCategory values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: TokenCategory): boolean;
}

/**
 * The function intelligence of the trigonometric functions: a private copy of their property
 * records, listed and searched by exact name (sin, cos, arctan, …).
 */
export declare class TrigonometricIntelligence {
  #private;
  /** The trigonometric functions' property records, built afresh for this object. */
  constructor();
  /**
   * The property record of each function of the trigonometric functions, by name.
   *
   * @returns the records
   */
  getProperties(): Record<string, FunctionProperties>;
  /**
   * Whether a function of this exact name belongs to the trigonometric functions (case counts).
   *
   * @param name the function's name
   * @returns true for a function of the family
   */
  hasFunction(name: string): boolean;
}

/**
 * The registry of every function the engine knows, with its property record (domain, derivative,
 * antiderivative, special values).
 */
export declare class UniversalFunctionRegistry {
  #private;
  /** A registry of the 42 known functions, built afresh for this object. */
  constructor();
  /**
   * The property record of the function of this exact name; null for an unknown name.
   *
   * @param name the function's name
   * @returns the record, or null
   */
  getProperties(name: string): FunctionProperties | null;
  /**
   * Whether the registry knows a function of this exact name.
   *
   * @param name the function's name
   * @returns true for a known function
   */
  hasIntelligence(name: string): boolean;
  /**
   * The names of every function the registry knows.
   *
   * @returns the names
   */
  listAllFunctions(): string[];
  /**
   * How many functions the registry knows (42).
   *
   * @returns the count
   */
  registrySize(): number;
}

/** The properties users attached to a function. Opaque to scripts beyond copying and comparing. */
export declare class UserProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new UserProperties object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): UserProperties;
}

/** A property a user attached to a function. Opaque to scripts beyond copying and comparing. */
export declare class UserProperty {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new UserProperty object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): UserProperty;
}

/** One issue a validation found, with its severity. Opaque to scripts beyond copying and comparing. */
export declare class ValidationIssue {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ValidationIssue object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ValidationIssue;
}

/**
 * How thorough a validation is (basic, standard, strict). Opaque to scripts beyond copying and
 * comparing.
 */
export declare class ValidationLevel {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ValidationLevel object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ValidationLevel;
  /**
   * Whether the two ValidationLevel values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: ValidationLevel): boolean;
}

/** The counts and times a validation measured. Opaque to scripts beyond copying and comparing. */
export declare class ValidationMetrics {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ValidationMetrics object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ValidationMetrics;
}

/**
 * The outcome of a validation: its issues and metrics, from `DefaultValidator#validatePerformance`.
 * Opaque to scripts beyond copying and comparing.
 */
export declare class ValidationResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new ValidationResult object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): ValidationResult;
}

/**
 * A constant with its value verified to double precision, from
 * `AccuracyVerifier#getVerifiedConstant`. Opaque to scripts beyond copying and comparing.
 */
export declare class VerifiedConstant {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new VerifiedConstant object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): VerifiedConstant;
}

/**
 * A relationship between functions verified numerically, from
 * `AccuracyVerifier#getVerifiedRelationship`. Opaque to scripts beyond copying and comparing.
 */
export declare class VerifiedRelationship {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new VerifiedRelationship object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): VerifiedRelationship;
}

/**
 * The version of the engine as major, minor and patch numbers. Opaque to scripts beyond copying and
 * comparing.
 */
export declare class Version {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new Version object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): Version;
  /**
   * Whether the two Version values hold the same fields, compared exactly (expressions as trees,
   * numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: Version): boolean;
}

/**
 * The solver of the wave equation u_tt = c²·u_xx by separation of variables into a Fourier series;
 * it answers only its model problem, up to a constant factor.
 */
export declare class WaveEquationSolver {
  #private;
  /** The solver with its default number of series terms. */
  constructor();
  /**
   * Whether the solver takes equations of this type (the type of its model problem).
   *
   * @param pdeType the type, as `classifyPde` gives it
   * @returns true for the solver's own type
   */
  canSolve(pdeType: PdeType): boolean;
  /**
   * What the solver solves and how: "Solves wave equation ∂²u/∂t² = c²∇²u using separation of
   * variables and Fourier series".
   *
   * @returns the description
   */
  description(): string;
  /**
   * The solver's display name, "Wave Equation Solver".
   *
   * @returns the name
   */
  name(): string;
  /**
   * The solver's rank in the registry; a higher one is tried first (100 for each model solver).
   *
   * @returns the priority
   */
  priority(): number;
  /**
   * The solver keeping this many terms of the series.
   *
   * @param maxTerms the number of terms
   * @returns the solver
   */
  static withMaxTerms(maxTerms: number): WaveEquationSolver;
}

/**
 * The series solution of the wave equation with its speed, eigenvalues and coefficients. Opaque to
 * scripts beyond copying and comparing.
 */
export declare class WaveSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /**
   * A new WaveSolution object holding an equal value, apart from this object.
   *
   * @returns the copy
   */
  cloneValue(): WaveSolution;
  /**
   * Whether the two WaveSolution values hold the same fields, compared exactly (expressions as
   * trees, numbers bit for bit).
   *
   * @param other the value compared with
   * @returns true for equal values
   */
  equals(other: WaveSolution): boolean;
}

/** The settings of the Wolfram Language writer, for `Expression#toWolframWithDepth`. */
export declare class WolframContext {
  #private;
  /** The default Wolfram settings: sin(x)^2 is written "Power[Sin[x], 2]". */
  constructor();
  /**
   * A new WolframContext object of the same settings.
   *
   * @returns the copy
   */
  cloneValue(): WolframContext;
}
