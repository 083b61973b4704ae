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
 * engine's reason as its message.
 */
export interface QuorvaneError extends Error {
  readonly code: QuorvaneErrorCode;
}

export type QuorvaneErrorCode =
  | 'InvalidArg'
  | 'ObjectExpected'
  | 'StringExpected'
  | 'NameExpected'
  | 'FunctionExpected'
  | 'NumberExpected'
  | 'BooleanExpected'
  | 'ArrayExpected'
  | 'GenericFailure'
  | 'PendingException'
  | 'Cancelled'
  | 'EscapeCalledTwice'
  | 'HandleScopeMismatch'
  | 'CallbackScopeMismatch'
  | 'QueueFull'
  | 'Closing'
  | 'BigintExpected'
  | 'DateExpected'
  | 'ArrayBufferExpected'
  | 'DetachableArraybufferExpected'
  | 'WouldDeadlock'
  | 'NoExternalBuffersAllowed'
  | 'Unknown';

/** The abs of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function abs(expression: Expression): Expression;

/** The acos of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function acos(value: Expression | string | number): Expression;

/** Algorithm overview. */
export declare function algorithmOverview(): string;

/** The asin of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function asin(value: Expression | string | number): Expression;

/** Assemble integral. */
export declare function assembleIntegral(rationalIntegral: RationalIntegral): Expression;

/** The atan of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function atan(value: Expression | string | number): Expression;

/** The besselJ of the two arguments, evaluated where it can be and kept as a call otherwise. */
export declare function besselJ(n: number, expression: Expression): Expression;

/** The besselY of the two arguments, evaluated where it can be and kept as a call otherwise. */
export declare function besselY(n: number, expression: Expression): Expression;

/** The beta of the two arguments, evaluated where it can be and kept as a call otherwise. */
export declare function beta(expression1: Expression, expression2: Expression): Expression;

/** Beta numerical. */
export declare function betaNumerical(n1: number, n2: number): number;

/** Build cached function. */
export declare function buildCachedFunction(text1: string, text2: string, expressions: readonly Expression[]): Expression;

/** Build expr list. */
export declare function buildExprList(expressions: readonly Expression[]): Expression[];

/** Build extension tower. */
export declare function buildExtensionTower(expression: Expression, symbol: Symbol): DifferentialExtension[];

/** Cache result. */
export declare function cacheResult(n: number, expression: Expression): void;

/** Cache stats. */
export declare function cacheStats(): CacheStatistics;

/** The ceil of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function ceil(expression: Expression): Expression;

/** The type of the PDE: elliptic, parabolic or hyperbolic by B² − 4AC of its second-order part. Throws `GenericFailure` when it fails. */
export declare function classifyPde(pde: Pde): PdeType;

/** Clear background compute. */
export declare function clearBackgroundCompute(): void;

/** Clear cache. */
export declare function clearCache(): void;

/** Clear caches. */
export declare function clearCaches(): void;

/** Empties the persistent cache. */
export declare function clearPersistentCache(): void;

/** Compute expr hash. */
export declare function computeExprHash(expression: Expression): number;

/** Compute heaviside coefficient. */
export declare function computeHeavisideCoefficient(expression1: Expression, expression2: Expression, expression3: Expression, n1: number, n2: number, symbol: Symbol): Expression | null;

/** The cos of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function cos(value: Expression | string | number): Expression;

/** The cosh of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function cosh(expression: Expression): Expression;

/** The degree of the polynomial in the symbol. */
export declare function degree(expression: Expression, symbol: Symbol): Expression;

/** The digamma of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function digamma(expression: Expression): Expression;

/** Digamma numerical. */
export declare function digammaNumerical(n: number): number;

/** The erf of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function erf(expression: Expression): Expression;

/** The erfc of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function erfc(expression: Expression): Expression;

/** Evaluate recurrence. Throws `GenericFailure` when it fails. */
export declare function evaluateRecurrence(polynomialProperties: PolynomialProperties, n1: number, n2: number): number;

/** The exp of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function exp(expression: Expression): Expression;

/** A copy of the expression; `Expression#expand` multiplies out. */
export declare function expand(expression: Expression): Expression;

/** Expand chebyshev first symbolic. */
export declare function expandChebyshevFirstSymbolic(n: number): Expression;

/** Expand chebyshev second symbolic. */
export declare function expandChebyshevSecondSymbolic(n: number): Expression;

/** Expand hermite symbolic. */
export declare function expandHermiteSymbolic(n: number): Expression;

/** Expand laguerre symbolic. */
export declare function expandLaguerreSymbolic(n: number): Expression;

/** Expand legendre symbolic. */
export declare function expandLegendreSymbolic(n: number): Expression;

/** Explain algorithm selection. */
export declare function explainAlgorithmSelection(): string;

/** Explain constant rule. */
export declare function explainConstantRule(expression: Expression, symbol: Symbol): StepByStepExplanation;

/** Explain content extraction. */
export declare function explainContentExtraction(): string;

/** Explain crt reconstruction. */
export declare function explainCrtReconstruction(): string;

/** Explain definite integral. */
export declare function explainDefiniteIntegral(expression1: Expression, symbol: Symbol, expression2: Expression, expression3: Expression): StepByStepExplanation;

/** Explain integration by parts. */
export declare function explainIntegrationByParts(expression1: Expression, expression2: Expression, symbol: Symbol): StepByStepExplanation;

/** Explain iteration step. */
export declare function explainIterationStep(n1: number, n2: number, n3: number, flag: boolean): string;

/** Explain multivariate evaluation. */
export declare function explainMultivariateEvaluation(): string;

/** Explain poly division impl. */
export declare function explainPolyDivisionImpl(expression1: Expression, expression2: Expression, symbol: Symbol): StepByStepExplanation;

/** Explain poly factorization impl. */
export declare function explainPolyFactorizationImpl(expression: Expression, symbol: Symbol): StepByStepExplanation;

/** Explain poly gcd impl. */
export declare function explainPolyGcdImpl(expression1: Expression, expression2: Expression): StepByStepExplanation;

/** Explain power rule. */
export declare function explainPowerRule(expression1: Expression, expression2: Expression, symbol: Symbol): StepByStepExplanation;

/** Explain selection rationale. */
export declare function explainSelectionRationale(flag1: boolean, n: number, flag2: boolean, flag3: boolean): string;

/** Explain sparse optimization. */
export declare function explainSparseOptimization(): string;

/** Explain trial division. */
export declare function explainTrialDivision(): string;

/** Explain U substitution. */
export declare function explainUSubstitution(expression1: Expression, expression2: Expression, symbol: Symbol): StepByStepExplanation;

/** Extract division. */
export declare function extractDivision(expression: Expression): [Expression, Expression] | null;

/** Extract linear coefficients. */
export declare function extractLinearCoefficients(expression: Expression, symbol: Symbol): [Expression, Expression] | null;

/** Extract numerator denominator. */
export declare function extractNumeratorDenominator(expression: Expression): [Expression, Expression];

/** A copy of the expression. */
export declare function factor(expression: Expression): Expression;

/** The factorial of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function factorial(expression: Expression): Expression;

/** Factorial with N. */
export declare function factorialWithN(n: number): number;

/** The floor of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function floor(expression: Expression): Expression;

/** The gamma of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function gamma(expression: Expression): Expression;

/** The gcd of the two arguments, evaluated where it can be and kept as a call otherwise. */
export declare function gcd(value1: Expression | string | number, value2: Expression | string | number): Expression;

/** Get adaptive thresholds. */
export declare function getAdaptiveThresholds(): AdaptiveThresholds;

/** Get background compute statistics. */
export declare function getBackgroundComputeStatistics(): BackgroundComputeStatistics;

/** The result of a background task by its key, or null while there is none. */
export declare function getBackgroundResult(n: number): ComputeResult | null;

/** Get background result by expression. */
export declare function getBackgroundResultByExpression(expression: Expression): ComputeResult | null;

/** Get cached function name. */
export declare function getCachedFunctionName(text1: string, text2: string): string;

/** Get cached result. */
export declare function getCachedResult(n: number): Expression | null;

/** Get config info. */
export declare function getConfigInfo(): ConfigInfo;

/** The process-wide performance configuration. */
export declare function getGlobalConfig(): PerformanceConfig;

/** Get gpu capabilities. */
export declare function getGpuCapabilities(): GpuCapabilities | null;

/** Get gpu statistics. */
export declare function getGpuStatistics(): GpuStatistics;

/** Get pde message. */
export declare function getPdeMessage(pdeMessageKey: PdeMessageKey): string | null;

/** Get performance metrics. */
export declare function getPerformanceMetrics(): PerformanceMetrics;

/** Get performance summary. */
export declare function getPerformanceSummary(): string;

/** The expression kept in the persistent cache under the key, or null. */
export declare function getPersistentCachedResult(n: number): Expression | null;

/** Get profiler statistics. */
export declare function getProfilerStatistics(): ProfilerStatistics;

/** The reduced Gröbner basis of the polynomials in the named variables, under `lex`, `grlex` or `grevlex`. Throws `InvalidArg` or `GenericFailure` when it fails. */
export declare function groebnerBasis(expressions: readonly Expression[], texts: readonly string[], text: string): Expression[];

/** Init performance optimizer. */
export declare function initPerformanceOptimizer(performanceConfig: PerformanceConfig): void;

/** Integrate linear factor. */
export declare function integrateLinearFactor(expression1: Expression, expression2: Expression, expression3: Expression, n: number, symbol: Symbol): Expression | null;

/** The antiderivative of a rational function by partial fractions, or null. */
export declare function integrateRational(expression: Expression, symbol: Symbol): Expression | null;

/** Integrate rational with numerator denominator var. */
export declare function integrateRationalWithNumeratorDenominatorVar(expression1: Expression, expression2: Expression, symbol: Symbol): RationalIntegral;

/** Integrate repeated quadratic. */
export declare function integrateRepeatedQuadratic(expression1: Expression, expression2: Expression, expression3: Expression, expression4: Expression, n: number, symbol: Symbol): Expression | null;

/** Integrate simple quadratic. */
export declare function integrateSimpleQuadratic(expression1: Expression, expression2: Expression, expression3: Expression, expression4: Expression, symbol: Symbol): Expression | null;

/** The antiderivative in the symbol through the strategy dispatcher; the number is the depth. */
export declare function integrateWithStrategy(expression: Expression, symbol: Symbol, n: number): Expression;

/** Is gpu available. */
export declare function isGpuAvailable(): boolean;

/** Is just variable. */
export declare function isJustVariable(expression: Expression, symbol: Symbol): boolean;

/** Whether the expression is the number one. */
export declare function isOne(expression: Expression): boolean;

/** Is polynomial. */
export declare function isPolynomial(expression: Expression, symbol: Symbol): boolean;

/** Is polynomial with expr var. */
export declare function isPolynomialWithExprVar(expression: Expression, symbol: Symbol): boolean;

/** Is rational function. */
export declare function isRationalFunction(expression: Expression): boolean;

/** Is rational function with expr var. */
export declare function isRationalFunctionWithExprVar(expression: Expression, symbol: Symbol): boolean;

/** The isprime of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function isprime(expression: Expression): Expression;

/** Lanczos gamma. */
export declare function lanczosGamma(n: number): number;

/** The lcm of the two arguments, evaluated where it can be and kept as a call otherwise. */
export declare function lcm(expression1: Expression, expression2: Expression): Expression;

/** The ln of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function ln(expression: Expression): Expression;

/** The log10 of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function log10(expression: Expression): Expression;

/** Meets parallel threshold. */
export declare function meetsParallelThreshold(n: number): boolean;

/** The solution of a first-order PDE along its characteristics. Throws `GenericFailure` when it fails. */
export declare function methodOfCharacteristics(pde: Pde): CharacteristicSolution;

/** The modulo of the two arguments, evaluated where it can be and kept as a call otherwise. */
export declare function modulo(expression1: Expression, expression2: Expression): Expression;

/** Reads plain, LaTeX, Wolfram or Unicode notation into an expression. Throws `InvalidArg` or `GenericFailure` when it fails. */
export declare function parse(text: string): Expression;

/** Pascal to snake case. */
export declare function pascalToSnakeCase(text: string): string;

/** The polygamma of the two arguments, evaluated where it can be and kept as a call otherwise. */
export declare function polygamma(n: number, expression: Expression): Expression;

/** The degree of the polynomial in the symbol. */
export declare function polynomialDegree(expression: Expression, symbol: Symbol): number;

/** Quotient and remainder of the polynomial division in the symbol. Throws `GenericFailure` when it fails. */
export declare function polynomialDiv(expression1: Expression, expression2: Expression, symbol: Symbol): [Expression, Expression];

/** Polynomial div with dividend divisor var. Throws `GenericFailure` when it fails. */
export declare function polynomialDivWithDividendDivisorVar(expression1: Expression, expression2: Expression, symbol: Symbol): [Expression, Expression];

/** Polynomial evaluate at. */
export declare function polynomialEvaluateAt(expression: Expression, symbol: Symbol, n: number): Expression;

/** The greatest common divisor of two polynomials. Throws `GenericFailure` when it fails. */
export declare function polynomialGcd(expression1: Expression, expression2: Expression): Expression;

/** Polynomial gcd with AB var. Throws `GenericFailure` when it fails. */
export declare function polynomialGcdWithABVar(expression1: Expression, expression2: Expression, symbol: Symbol): Expression;

/** Polynomial interpolate. Throws `InvalidArg` or `GenericFailure` when it fails. */
export declare function polynomialInterpolate(expression: Expression, n: number, symbol: Symbol): Expression;

/** The quotient of the polynomial division in the symbol. Throws `GenericFailure` when it fails. */
export declare function polynomialQuo(expression1: Expression, expression2: Expression, symbol: Symbol): Expression;

/** Polynomial quo with dividend divisor var. Throws `GenericFailure` when it fails. */
export declare function polynomialQuoWithDividendDivisorVar(expression1: Expression, expression2: Expression, symbol: Symbol): Expression;

/** The remainder of the polynomial division in the symbol. Throws `GenericFailure` when it fails. */
export declare function polynomialRem(expression1: Expression, expression2: Expression, symbol: Symbol): Expression;

/** Polynomial rem with dividend divisor var. Throws `GenericFailure` when it fails. */
export declare function polynomialRemWithDividendDivisorVar(expression1: Expression, expression2: Expression, symbol: Symbol): Expression;

/** Predict and precompute. */
export declare function predictAndPrecompute(expression: Expression): void;

/** Resolve special function. */
export declare function resolveSpecialFunction(text: string): string | null;

/** Resolve standard function. */
export declare function resolveStandardFunction(text: string): string | null;

/** Resolve wolfram function. */
export declare function resolveWolframFunction(text: string): string | null;

/** The roots of the polynomial in the symbol, as a call where they cannot be found. */
export declare function roots(expression: Expression, symbol: Symbol): Expression;

/** The round of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function round(expression: Expression): Expression;

/** Writes the persistent cache to its file. */
export declare function savePersistentCache(): void;

/** Set binding config. */
export declare function setBindingConfig(bindingContext: BindingContext): void;

/** Replaces the process-wide performance configuration. */
export declare function setGlobalConfig(performanceConfig: PerformanceConfig): void;

/** Should use simd. */
export declare function shouldUseSimd(n: number): boolean;

/** The sign of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function sign(expression: Expression): Expression;

/** Simplify abs. */
export declare function simplifyAbs(expression: Expression): Expression;

/** Simplify sqrt. */
export declare function simplifySqrt(expression: Expression): Expression;

/** The sin of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function sin(value: Expression | string | number): Expression;

/** The sinh of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function sinh(expression: Expression): Expression;

/** The first eigenpairs of the interval between the two boundary conditions. Throws `GenericFailure` when it fails. */
export declare function solveSturmLiouville(boundaryCondition1: BoundaryCondition, boundaryCondition2: BoundaryCondition, n: number): EigenvalueSolution;

/** The sqrt of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function sqrt(expression: Expression): Expression;

/** Keeps the expression in the persistent cache under the key. */
export declare function storePersistentCachedResult(n: number, expression: Expression): void;

/** Queues the expression for background work at the priority; the key of its result. */
export declare function submitBackgroundTask(expression: Expression, computePriority: ComputePriority, n: number): number;

/** The expression with the symbol replaced by the value. */
export declare function substituteVariable(expression1: Expression, symbol: Symbol, expression2: Expression): Expression;

/** The scalar symbol of this name, as an expression. */
export declare function symbol(text: string): Expression;

/** Symbols of a list of names or ranges such as `a0:3`, as expressions. Throws `InvalidArg` or `GenericFailure` when it fails. */
export declare function symbols(text: string): Expression[];

/** The tan of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function tan(value: Expression | string | number): Expression;

/** The tanh of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function tanh(expression: Expression): Expression;

/** Try by parts. */
export declare function tryByParts(expression: Expression, symbol: Symbol, n: number): Expression | null;

/** Try extract quadratic. */
export declare function tryExtractQuadratic(expression: Expression, symbol: Symbol): [Expression, Expression] | null;

/** Try registry integration. */
export declare function tryRegistryIntegration(expression: Expression, symbol: Symbol): Expression | null;

/** Try risch integration. */
export declare function tryRischIntegration(expression: Expression, symbol: Symbol): Expression | null;

/** Try substitution. */
export declare function trySubstitution(expression: Expression, symbol: Symbol, n: number): Expression | null;

/** Try table lookup. */
export declare function tryTableLookup(expression: Expression, symbol: Symbol): Expression | null;

/** Try trigonometric integration. */
export declare function tryTrigonometricIntegration(expression: Expression, symbol: Symbol): Expression | null;

/** The greatest common divisor of two polynomials in the symbol. Throws `GenericFailure` when it fails. */
export declare function univariateGcd(expression1: Expression, expression2: Expression, symbol: Symbol): Expression;

/** Univariate gcd modular. Throws `GenericFailure` when it fails. */
export declare function univariateGcdModular(expression1: Expression, expression2: Expression, symbol: Symbol): [Expression, Expression, Expression];

/** The zeta of the argument, evaluated where it can be and kept as a call otherwise. */
export declare function zeta(expression: Expression): Expression;

/** Zeta numerical. */
export declare function zetaNumerical(n: number): number;

/** The AbsSimplificationStrategy class. */
export declare class AbsSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The AbsoluteValueIntelligence class. */
export declare class AbsoluteValueIntelligence {
  #private;
  /** Makes a new AbsoluteValueIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** The AccuracyVerifier class. */
export declare class AccuracyVerifier {
  #private;
  /** Makes a new AccuracyVerifier. */
  constructor();
  /** Generate accuracy report. */
  generateAccuracyReport(): string;
  /** Get verified constant. */
  getVerifiedConstant(text: string): VerifiedConstant | null;
  /** Get verified relationship. */
  getVerifiedRelationship(text: string): VerifiedRelationship | null;
  /** Verify accuracy. */
  verifyAccuracy(text: string, n1: number, n2: number): boolean;
}

/** The AdaptiveConfig class. */
export declare class AdaptiveConfig {
  #private;
  /** Makes a new AdaptiveConfig. */
  constructor();
  /** Clone value. */
  cloneValue(): AdaptiveConfig;
}

/** The AdaptiveSimpson class. */
export declare class AdaptiveSimpson {
  #private;
  /** Makes a new AdaptiveSimpson. */
  constructor();
}

/** The AdaptiveThresholds class. */
export declare class AdaptiveThresholds {
  #private;
  /** Makes a new AdaptiveThresholds. */
  constructor();
  /** Clone value. */
  cloneValue(): AdaptiveThresholds;
}

/** The AntiderivativeRule class. */
export declare class AntiderivativeRule {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): AntiderivativeRule;
}

/** The AntiderivativeRuleType class. */
export declare class AntiderivativeRuleType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The BackgroundCompute class. */
export declare class BackgroundCompute {
  #private;
  /** Makes a new BackgroundCompute. */
  constructor();
  /** Clear. */
  clear(): void;
  /** Get result. */
  getResult(n: number): ComputeResult | null;
  /** Get result by expression. */
  getResultByExpression(expression: Expression): ComputeResult | null;
  /** Get statistics. */
  getStatistics(): BackgroundComputeStatistics;
  /** Precompute common expressions. */
  precomputeCommonExpressions(): void;
  /** Predict and precompute. */
  predictAndPrecompute(expression: Expression): void;
  /** Stop worker. */
  stopWorker(): void;
  /** Submit task. */
  submitTask(expression: Expression, computePriority: ComputePriority, n: number): number;
}

/** The BackgroundComputeStatistics class. */
export declare class BackgroundComputeStatistics {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): BackgroundComputeStatistics;
}

/** The BernoulliODESolver class. */
export declare class BernoulliODESolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Detect form. */
  detectForm(expression: Expression, symbol1: Symbol, symbol2: Symbol): Expression | null;
}

/** The BindingContext class. */
export declare class BindingContext {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): BindingContext;
  /** Equals. */
  equals(bindingContext: BindingContext): boolean;
}

/** The BisectionMethod class. */
export declare class BisectionMethod {
  #private;
  /** Makes a new BisectionMethod. */
  constructor(n1: number, n2: number);
}

/** The BoundaryCondition class. */
export declare class BoundaryCondition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): BoundaryCondition;
  /** Dirichlet. */
  static dirichlet(expression: Expression, boundaryLocation: BoundaryLocation): BoundaryCondition;
  /** Dirichlet at. */
  static dirichletAt(symbol: Symbol, expression1: Expression, expression2: Expression): BoundaryCondition;
  /** Equals. */
  equals(boundaryCondition: BoundaryCondition): boolean;
  /** Neumann. */
  static neumann(expression: Expression, boundaryLocation: BoundaryLocation): BoundaryCondition;
  /** Neumann at. */
  static neumannAt(symbol: Symbol, expression1: Expression, expression2: Expression): BoundaryCondition;
  /** Robin. */
  static robin(expression1: Expression, expression2: Expression, expression3: Expression, boundaryLocation: BoundaryLocation): BoundaryCondition;
  /** Robin at. */
  static robinAt(symbol: Symbol, expression1: Expression, expression2: Expression, expression3: Expression, expression4: Expression): BoundaryCondition;
}

/** The BoundaryLocation class. */
export declare class BoundaryLocation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): BoundaryLocation;
  /** Equals. */
  equals(boundaryLocation: BoundaryLocation): boolean;
}

/** The CacheStatistics class. */
export declare class CacheStatistics {
  #private;
  /** Makes a new CacheStatistics. */
  constructor();
  /** Clone value. */
  cloneValue(): CacheStatistics;
}

/** The CacheStats class. */
export declare class CacheStats {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): CacheStats;
}

/** The CharacteristicPolynomial class. */
export declare class CharacteristicPolynomial {
  #private;
  /** Makes a new CharacteristicPolynomial. */
  constructor(expressions: readonly Expression[], symbol: Symbol);
  /** Add. */
  add(characteristicPolynomial: CharacteristicPolynomial): CharacteristicPolynomial;
  /** Clone value. */
  cloneValue(): CharacteristicPolynomial;
  /** Degree. */
  degree(): number;
  /** Evaluate. Throws `GenericFailure` when it fails. */
  evaluate(expression: Expression): Expression;
  /** Format. */
  format(): string;
  /** Multiply. Throws `GenericFailure` when it fails. */
  multiply(characteristicPolynomial: CharacteristicPolynomial): CharacteristicPolynomial;
  /** To expression. Throws `GenericFailure` when it fails. */
  toExpression(): Expression;
}

/** The CharacteristicSolution class. */
export declare class CharacteristicSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): CharacteristicSolution;
  /** Equals. */
  equals(characteristicSolution: CharacteristicSolution): boolean;
}

/** The CharacteristicsError class. */
export declare class CharacteristicsError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): CharacteristicsError;
  /** Equals. */
  equals(characteristicsError: CharacteristicsError): boolean;
}

/** The ChebyshevIntelligence class. */
export declare class ChebyshevIntelligence {
  #private;
  /** Makes a new ChebyshevIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** The ChebyshevT class. */
export declare class ChebyshevT {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Evaluate. */
  static evaluate(n1: number, n2: number): number;
  /** Polynomial. */
  static polynomial(n: number, symbol: Symbol): Expression;
  /** Recurrence coefficients. */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/** The ChebyshevU class. */
export declare class ChebyshevU {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Evaluate. */
  static evaluate(n1: number, n2: number): number;
  /** Polynomial. */
  static polynomial(n: number, symbol: Symbol): Expression;
  /** Recurrence coefficients. */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/** The CholeskyDecomposition class. */
export declare class CholeskyDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): CholeskyDecomposition;
  /** Equals. */
  equals(choleskyDecomposition: CholeskyDecomposition): boolean;
}

/** The Commutativity class. */
export declare class Commutativity {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Can sort. */
  canSort(): boolean;
  /** Clone value. */
  cloneValue(): Commutativity;
  /** Equals. */
  equals(commutativity: Commutativity): boolean;
}

/** The CompatibilityInfo class. */
export declare class CompatibilityInfo {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): CompatibilityInfo;
}

/** The ComplexEigenDecomposition class. */
export declare class ComplexEigenDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ComplexEigenDecomposition;
  /** Equals. */
  equals(complexEigenDecomposition: ComplexEigenDecomposition): boolean;
}

/** The ComplexEigenvalue class. */
export declare class ComplexEigenvalue {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ComplexEigenvalue;
  /** Equals. */
  equals(complexEigenvalue: ComplexEigenvalue): boolean;
}

/** The ComplexityEstimate class. */
export declare class ComplexityEstimate {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ComplexityEstimate;
}

/** The ComputePriority class. */
export declare class ComputePriority {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ComputePriority;
  /** Equals. */
  equals(computePriority: ComputePriority): boolean;
  /** Level. Throws `InvalidArg` or `GenericFailure` when it fails. */
  static level(n: number): ComputePriority;
}

/** The ComputeResult class. */
export declare class ComputeResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ComputeResult;
}

/** The ComputeTask class. */
export declare class ComputeTask {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ComputeTask;
}

/** The ConfigInfo class. */
export declare class ConfigInfo {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ConfigInfo;
}

/** The ConstantCoeffSecondOrderSolver class. */
export declare class ConstantCoeffSecondOrderSolver {
  #private;
  /** Makes a new ConstantCoeffSecondOrderSolver. */
  constructor();
  /** Clone value. */
  cloneValue(): ConstantCoeffSecondOrderSolver;
}

/** The ConstantOfIntegration class. */
export declare class ConstantOfIntegration {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ConstantOfIntegration;
  /** Equals. */
  equals(constantOfIntegration: ConstantOfIntegration): boolean;
}

/** The ConvergenceResult class. */
export declare class ConvergenceResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ConvergenceResult;
  /** Equals. */
  equals(convergenceResult: ConvergenceResult): boolean;
}

/** The CosSimplificationStrategy class. */
export declare class CosSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The DefaultValidator class. */
export declare class DefaultValidator {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Validate performance. */
  validatePerformance(text: string, n: number): ValidationResult;
}

/** The DerivativeRule class. */
export declare class DerivativeRule {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): DerivativeRule;
}

/** The DerivativeRuleType class. */
export declare class DerivativeRuleType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The DifferentialEquation class. */
export declare class DifferentialEquation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): DifferentialEquation;
}

/** The DifferentialExtension class. */
export declare class DifferentialExtension {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): DifferentialExtension;
  /** Equals. */
  equals(differentialExtension: DifferentialExtension): boolean;
}

/** The Domain class. */
export declare class Domain {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): Domain;
  /** Equals. */
  equals(domain: Domain): boolean;
}

/** The EducationalMessageGenerator class. */
export declare class EducationalMessageGenerator {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Error explanation. */
  static errorExplanation(messageCategory: MessageCategory, n: number, entries: Readonly<Record<string, string | undefined>>): Step | null;
  /** Linear equation steps. */
  static linearEquationSteps(text1: string, text2: string, text3: string): Step[];
  /** Mathematical insight. */
  static mathematicalInsight(n: number, text: string): Step | null;
  /** Quadratic equation steps. */
  static quadraticEquationSteps(text1: string, text2: string, text3: string, text4: string, text5: string, text6: string): Step[];
}

/** The EducationalODESolver class. */
export declare class EducationalODESolver {
  #private;
  /** Makes a new EducationalODESolver. */
  constructor();
  /** Can solve. */
  canSolve(expression: Expression): boolean;
  /** Solve. */
  solve(expression: Expression, symbol: Symbol): SolverResult;
  /** Solve with explanation. */
  solveWithExplanation(expression: Expression, symbol: Symbol): [SolverResult, StepByStepExplanation];
}

/** The EducationalPDESolver class. */
export declare class EducationalPDESolver {
  #private;
  /** Makes a new EducationalPDESolver. */
  constructor();
  /** Can solve. */
  canSolve(expression: Expression): boolean;
  /** Solve. */
  solve(expression: Expression, symbol: Symbol): SolverResult;
  /** Solve with explanation. */
  solveWithExplanation(expression: Expression, symbol: Symbol): [SolverResult, StepByStepExplanation];
}

/** The EigenDecomposition class. */
export declare class EigenDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): EigenDecomposition;
  /** Equals. */
  equals(eigenDecomposition: EigenDecomposition): boolean;
}

/** The EigenvalueSolution class. */
export declare class EigenvalueSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): EigenvalueSolution;
  /** Equals. */
  equals(eigenvalueSolution: EigenvalueSolution): boolean;
}

/** The ElementaryIntelligence class. */
export declare class ElementaryIntelligence {
  #private;
  /** Makes a new ElementaryIntelligence. */
  constructor();
  /** Get all properties. */
  getAllProperties(): Record<string, FunctionProperties>;
  /** Is elementary function. */
  isElementaryFunction(text: string): boolean;
}

/** The ElementaryProperties class. */
export declare class ElementaryProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ElementaryProperties;
}

/** The EquationAnalyzer class. */
export declare class EquationAnalyzer {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Analyze. */
  static analyze(expression: Expression, symbol: Symbol): EquationType;
}

/** The EquationType class. */
export declare class EquationType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): EquationType;
  /** Equals. */
  equals(equationType: EquationType): boolean;
}

/** The EvalContext class. */
export declare class EvalContext {
  #private;
  /** Makes a new EvalContext. */
  constructor();
  /** Clone value. */
  cloneValue(): EvalContext;
  /** Numeric. */
  static numeric(bindings: Readonly<Record<string, Expression | undefined>>): EvalContext;
  /** Symbolic. */
  static symbolic(): EvalContext;
  /** With precision. */
  withPrecision(n: number): EvalContext;
  /** With simplify. */
  withSimplify(flag: boolean): EvalContext;
}

/** The EvaluationMethod class. */
export declare class EvaluationMethod {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): EvaluationMethod;
  /** Equals. */
  equals(evaluationMethod: EvaluationMethod): boolean;
}

/** The EvaluationResult class. */
export declare class EvaluationResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): EvaluationResult;
}

/** The EvaluationStrategy class. */
export declare class EvaluationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): EvaluationStrategy;
  /** Equals. */
  equals(evaluationStrategy: EvaluationStrategy): boolean;
}

/** The ExactODESolver class. */
export declare class ExactODESolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Find integrating factor. */
  findIntegratingFactor(expression1: Expression, expression2: Expression, symbol1: Symbol, symbol2: Symbol): Expression | null;
  /** Is exact. */
  isExact(expression1: Expression, expression2: Expression, symbol1: Symbol, symbol2: Symbol): boolean;
}

/** The ExpSimplificationStrategy class. */
export declare class ExpSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The ExponentialIntelligence class. */
export declare class ExponentialIntelligence {
  #private;
  /** Makes a new ExponentialIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** An immutable mathematical expression. */
export declare class Expression {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Abs. */
  abs(): Expression;
  /** The canonical sum of the terms. */
  static add(expressions: readonly Expression[]): Expression;
  /** Add rationals. */
  addRationals(expression: Expression): Expression;
  /** Advanced simplify. */
  advancedSimplify(): Expression;
  /** Anticommutator. */
  static anticommutator(expression1: Expression, expression2: Expression): Expression;
  /** Arg. */
  arg(): Expression;
  /** Base and exponent of a power, or null for another expression. */
  asPow(): [Expression, Expression] | null;
  /** The symbol of a symbol expression, or null. */
  asSymbol(): Symbol | null;
  /** Classify. */
  classify(): ExpressionClass;
  /** A copy of the expression. */
  cloneValue(): Expression;
  /** Cofactors. */
  cofactors(expression: Expression): [Expression, Expression, Expression];
  /** Cofactors with other. */
  cofactorsWithOther(expression: Expression): [Expression, Expression, Expression];
  /** Collect. */
  collect(symbol: Symbol): Expression;
  /** Collect terms. */
  collectTerms(): Expression;
  /** Combine like terms. */
  combineLikeTerms(): Expression;
  /** Commutativity. */
  commutativity(): Commutativity;
  /** Commutator. */
  static commutator(expression1: Expression, expression2: Expression): Expression;
  /** Complex. */
  static complex(expression1: Expression, expression2: Expression): Expression;
  /** Complex add. */
  complexAdd(expression: Expression): Expression;
  /** Complex argument. */
  complexArgument(): Expression;
  /** Complex conjugate. */
  complexConjugate(): Expression;
  /** Complex divide. */
  complexDivide(expression: Expression): Expression;
  /** Complex modulus. */
  complexModulus(): Expression;
  /** Complex multiply. */
  complexMultiply(expression: Expression): Expression;
  /** Complex subtract. */
  complexSubtract(expression: Expression): Expression;
  /** Conjugate. */
  conjugate(): Expression;
  /** Constant. */
  static constant(mathConstant: MathConstant): Expression;
  /** Contains variable. */
  containsVariable(symbol: Symbol): boolean;
  /** Content. */
  content(): Expression;
  /** Contour integral. */
  contourIntegral(symbol: Symbol): Expression;
  /** Count variable occurrences. */
  countVariableOccurrences(symbol: Symbol): number;
  /** Definite integral. */
  static definiteIntegral(expression1: Expression, symbol: Symbol, expression2: Expression, expression3: Expression): Expression;
  /** Definite integrate. */
  definiteIntegrate(symbol: Symbol, expression1: Expression, expression2: Expression): Expression;
  /** Degree. */
  degree(symbol: Symbol): number | null;
  /** The derivative with respect to the symbol. */
  derivative(symbol: Symbol): Expression;
  /** Derivative with expression variable order. */
  static derivativeWithExpressionVariableOrder(expression: Expression, symbol: Symbol, n: number): Expression;
  /** Derivative with steps. Throws `GenericFailure` when it fails. */
  derivativeWithSteps(symbol: Symbol, n: number): StepByStepExplanation;
  /** Detect advanced zero patterns. */
  detectAdvancedZeroPatterns(): boolean;
  /** Detect zero patterns. */
  detectZeroPatterns(): boolean;
  /** Diagonal matrix. */
  static diagonalMatrix(expressions: readonly Expression[]): Expression;
  /** Div. */
  static div(expression1: Expression, expression2: Expression): Expression;
  /** Div checked. Throws `GenericFailure` when it fails. */
  static divChecked(expression1: Expression, expression2: Expression): Expression;
  /** Div polynomial. */
  divPolynomial(expression: Expression, symbol: Symbol): [Expression, Expression];
  /** The constant e. */
  static e(): Expression;
  /** Whether the two expressions are structurally equal. */
  equals(expression: Expression): boolean;
  /** Equation. */
  static equation(expression1: Expression, expression2: Expression): Expression;
  /** Euler gamma. */
  static eulerGamma(): Expression;
  /** Eval numeric. Throws `GenericFailure` when it fails. */
  evalNumeric(n: number): Expression;
  /** Evaluate. Throws `GenericFailure` when it fails. */
  evaluate(): Expression;
  /** Evaluate method call. */
  evaluateMethodCall(): Expression;
  /** The numeric value as a double. Throws `GenericFailure` when it fails. */
  evaluateToF64(): number;
  /** Evaluate with context. Throws `GenericFailure` when it fails. */
  evaluateWithContext(evalContext: EvalContext): Expression;
  /** The expression multiplied out. */
  expand(): Expression;
  /** Expand binomial. */
  expandBinomial(expression1: Expression, expression2: Expression, n: number): Expression;
  /** Explain expansion. Throws `GenericFailure` when it fails. */
  explainExpansion(): StepByStepExplanation;
  /** Explain factorization. */
  explainFactorization(): StepByStepExplanation;
  /** Explain finite sum. */
  explainFiniteSum(symbol: Symbol, expression1: Expression, expression2: Expression): StepByStepExplanation;
  /** Explain function. */
  explainFunction(): Step[];
  /** Explain infinite sum. */
  explainInfiniteSum(symbol: Symbol, expression: Expression): StepByStepExplanation;
  /** Explain poly division. */
  explainPolyDivision(expression: Expression, symbol: Symbol): StepByStepExplanation;
  /** Explain poly factorization. */
  explainPolyFactorization(symbol: Symbol): StepByStepExplanation;
  /** Explain poly gcd. */
  explainPolyGcd(expression: Expression): StepByStepExplanation;
  /** Explain simplification. */
  explainSimplification(): StepByStepExplanation;
  /** Explain solving steps. */
  explainSolvingSteps(symbol: Symbol): StepByStepExplanation;
  /** Extract rational parts. */
  extractRationalParts(): [string, string, Expression];
  /** Factor. */
  factor(): Expression;
  /** Factor common. */
  factorCommon(): Expression;
  /** Factor difference of squares. */
  factorDifferenceOfSquares(expression1: Expression, expression2: Expression): Expression;
  /** Factor gcd. */
  factorGcd(): Expression;
  /** Factor gcd all. */
  factorGcdAll(): Expression;
  /** Factor out gcd. */
  factorOutGcd(): Expression;
  /** Factorial. */
  static factorial(expression: Expression): Expression;
  /** Find poles. */
  findPoles(symbol: Symbol): Expression[];
  /** The symbols the expression holds. */
  findVariables(): Symbol[];
  /** Finite product. */
  finiteProduct(symbol: Symbol, expression1: Expression, expression2: Expression): Expression;
  /** Finite sum. */
  finiteSum(symbol: Symbol, expression1: Expression, expression2: Expression): Expression;
  /** Flatten add terms. */
  flattenAddTerms(): Expression[];
  /** The float of this number. */
  static float(n: number): Expression;
  /** The expression as LaTeX. Throws `GenericFailure` when it fails. */
  format(): string;
  /** The expression written in the given language. Throws `GenericFailure` when it fails. */
  formatAs(mathLanguage: MathLanguage): string;
  /** From polar. */
  static fromPolar(expression1: Expression, expression2: Expression): Expression;
  /** From polar form. */
  static fromPolarForm(expression1: Expression, expression2: Expression): Expression;
  /** The call of the named function on the arguments. */
  static function(text: string, expressions: readonly Expression[]): Expression;
  /** Gcd. */
  gcd(expression: Expression): Expression;
  /** Gcd with other. */
  gcdWithOther(expression: Expression): Expression;
  /** Get function intelligence. */
  getFunctionIntelligence(): FunctionProperties | null;
  /** Golden ratio. */
  static goldenRatio(): Expression;
  /** The imaginary unit. */
  static i(): Expression;
  /** Identity matrix. */
  static identityMatrix(n: number): Expression;
  /** Imag. */
  imag(): Expression;
  /** Infinite product. */
  infiniteProduct(symbol: Symbol, expression: Expression): Expression;
  /** Infinite sum. */
  infiniteSum(symbol: Symbol, expression: Expression): Expression;
  /** Infinity. */
  static infinity(): Expression;
  /** The integer of this whole number. */
  static integer(n: number): Expression;
  /** Integral. */
  static integral(expression: Expression, symbol: Symbol): Expression;
  /** The antiderivative in the symbol; the number is the recursion depth, 0 for a fresh request. */
  integrate(symbol: Symbol, n: number): Expression;
  /** Interval. */
  static interval(expression1: Expression, expression2: Expression, flag1: boolean, flag2: boolean): Expression;
  /** Inverse. */
  inverse(): Expression;
  /** Is algebraic zero. */
  isAlgebraicZero(): boolean;
  /** Is constant. */
  isConstant(): boolean;
  /** Is diagonal. */
  isDiagonal(): boolean;
  /** Is differentiable. */
  isDifferentiable(symbol: Symbol): boolean;
  /** Is divisible by. */
  isDivisibleBy(expression: Expression, symbol: Symbol): boolean;
  /** Is function. */
  isFunction(): boolean;
  /** Is identity matrix. */
  isIdentityMatrix(): boolean;
  /** Is imaginary. */
  isImaginary(): boolean;
  /** Is intpoly compatible. */
  isIntpolyCompatible(): boolean;
  /** Is matrix. */
  isMatrix(): boolean;
  /** Is negative number. */
  isNegativeNumber(): boolean;
  /** Is one. */
  isOne(): boolean;
  /** Is one fast. */
  isOneFast(): boolean;
  /** Is polynomial. */
  isPolynomial(): boolean;
  /** Is positive number. */
  isPositiveNumber(): boolean;
  /** Is pure imaginary. */
  isPureImaginary(): boolean;
  /** Is real. */
  isReal(): boolean;
  /** Is simple variable. */
  isSimpleVariable(symbol: Symbol): boolean;
  /** Is symbol matching. */
  isSymbolMatching(symbol: Symbol): boolean;
  /** Is valid expression. */
  isValidExpression(): boolean;
  /** Whether the expression is zero. */
  isZero(): boolean;
  /** Is zero fast. */
  isZeroFast(): boolean;
  /** Is zero matrix. */
  isZeroMatrix(): boolean;
  /** Laurent series. */
  laurentSeries(symbol: Symbol, expression: Expression, n: number): Expression;
  /** Lcm. */
  lcm(expression: Expression): Expression;
  /** Lcm with other. */
  lcmWithOther(expression: Expression): Expression;
  /** Leading coefficient. */
  leadingCoefficient(symbol: Symbol): Expression;
  /** The limit as the symbol approaches the point. */
  limit(symbol: Symbol, expression: Expression): Expression;
  /** Limit at infinity. */
  limitAtInfinity(symbol: Symbol): Expression;
  /** Limit at negative infinity. */
  limitAtNegativeInfinity(symbol: Symbol): Expression;
  /** Limit directed. */
  limitDirected(symbol: Symbol, expression: Expression, limitDirection: LimitDirection): Expression;
  /** Limit with expression variable point. */
  static limitWithExpressionVariablePoint(expression1: Expression, symbol: Symbol, expression2: Expression): Expression;
  /** Ln. */
  static ln(expression: Expression): Expression;
  /** Maclaurin series. */
  maclaurinSeries(symbol: Symbol, n: number): Expression;
  /** Matrix add. */
  matrixAdd(expression: Expression): Expression;
  /** Matrix determinant. */
  matrixDeterminant(): Expression;
  /** Matrix dimensions. */
  matrixDimensions(): [number, number] | null;
  /** Matrix inverse. */
  matrixInverse(): Expression;
  /** Matrix multiply. */
  matrixMultiply(expression: Expression): Expression;
  /** Matrix power. */
  matrixPower(expression: Expression): Expression;
  /** Matrix scalar multiply. */
  matrixScalarMultiply(expression: Expression): Expression;
  /** Matrix subtract. */
  matrixSubtract(expression: Expression): Expression;
  /** Matrix trace. */
  matrixTrace(): Expression;
  /** Matrix transpose. */
  matrixTranspose(): Expression;
  /** The canonical product of the factors. */
  static mul(expressions: readonly Expression[]): Expression;
  /** Multiply rationals. */
  multiplyRationals(expression: Expression): Expression;
  /** Negate. */
  negate(): Expression;
  /** Negative infinity. */
  static negativeInfinity(): Expression;
  /** The derivative of the given order with respect to the symbol. */
  nthDerivative(symbol: Symbol, n: number): Expression;
  /** The constant π. */
  static pi(): Expression;
  /** Poly div. Throws `GenericFailure` when it fails. */
  polyDiv(expression: Expression, symbol: Symbol): [Expression, Expression];
  /** Poly quo. Throws `GenericFailure` when it fails. */
  polyQuo(expression: Expression, symbol: Symbol): Expression;
  /** Poly rem. Throws `GenericFailure` when it fails. */
  polyRem(expression: Expression, symbol: Symbol): Expression;
  /** Polynomial cofactors. Throws `GenericFailure` when it fails. */
  polynomialCofactors(expression: Expression): [Expression, Expression, Expression];
  /** Polynomial content. */
  polynomialContent(): Expression;
  /** Polynomial degree. */
  polynomialDegree(symbol: Symbol): number | null;
  /** Polynomial discriminant. */
  polynomialDiscriminant(symbol: Symbol): Expression;
  /** Polynomial divide. */
  polynomialDivide(expression: Expression): [Expression, Expression];
  /** Polynomial gcd. Throws `GenericFailure` when it fails. */
  polynomialGcd(expression: Expression): Expression;
  /** Polynomial lcm. Throws `GenericFailure` when it fails. */
  polynomialLcm(expression: Expression): Expression;
  /** Polynomial leading coefficient. */
  polynomialLeadingCoefficient(symbol: Symbol): Expression;
  /** Polynomial primitive part. */
  polynomialPrimitivePart(): Expression;
  /** Polynomial remainder. */
  polynomialRemainder(expression: Expression): Expression;
  /** Polynomial resultant. */
  polynomialResultant(expression: Expression, symbol: Symbol): Expression;
  /** Polynomial variables. */
  polynomialVariables(): Symbol[];
  /** The canonical power base^exponent. */
  static pow(expression1: Expression, expression2: Expression): Expression;
  /** Power series coefficients. */
  powerSeriesCoefficients(symbol: Symbol, expression: Expression, n: number): Expression[];
  /** Primitive part. */
  primitivePart(): Expression;
  /** Product. */
  static product(expression1: Expression, symbol: Symbol, expression2: Expression, expression3: Expression): Expression;
  /** Quo polynomial. */
  quoPolynomial(expression: Expression, symbol: Symbol): Expression;
  /** The rational numerator/denominator, reduced. Throws `GenericFailure` when it fails. */
  static rational(n1: number, n2: number): Expression;
  /** Rationalize. */
  rationalize(): Expression;
  /** Real. */
  real(): Expression;
  /** Relation. */
  static relation(expression1: Expression, expression2: Expression, relationType: RelationType): Expression;
  /** Rem polynomial. */
  remPolynomial(expression: Expression, symbol: Symbol): Expression;
  /** Residue. */
  residue(symbol: Symbol, expression: Expression): Expression;
  /** Scalar matrix. */
  static scalarMatrix(n: number, expression: Expression): Expression;
  /** Separate constants. */
  separateConstants(): [Expression, Expression];
  /** Set. */
  static set(expressions: readonly Expression[]): Expression;
  /** The expression in simplified form. */
  simplify(): Expression;
  /** Simplify complex. */
  static simplifyComplex(expression: Expression): Expression;
  /** Simplify complex rational. */
  simplifyComplexRational(): Expression;
  /** Simplify factorial. */
  simplifyFactorial(): Expression;
  /** Simplify logarithms. */
  simplifyLogarithms(): Expression;
  /** Simplify matrix. */
  simplifyMatrix(): Expression;
  /** Simplify rational. */
  simplifyRational(): Expression;
  /** Simplify special functions. */
  simplifySpecialFunctions(): Expression;
  /** Simplify to zero. */
  simplifyToZero(): Expression | null;
  /** Simplify trigonometric. */
  simplifyTrigonometric(): Expression;
  /** The solutions of expression = 0 for the symbol. Throws `GenericFailure` when it fails. */
  solve(symbol: Symbol): SolverResult;
  /** Solve linear. */
  solveLinear(symbol: Symbol): SolverResult;
  /** Solve linear with steps. */
  solveLinearWithSteps(symbol: Symbol): [SolverResult, StepByStepExplanation];
  /** Solve matrix equation. */
  solveMatrixEquation(symbol: Symbol): SolverResult;
  /** Solve matrix equation with steps. */
  solveMatrixEquationWithSteps(symbol: Symbol): [SolverResult, StepByStepExplanation];
  /** Solve ode. */
  solveOde(symbol1: Symbol, symbol2: Symbol): SolverResult;
  /** Solve ode with steps. */
  solveOdeWithSteps(symbol: Symbol): [SolverResult, StepByStepExplanation];
  /** The solution of the PDE in the function, with the steps that found it. */
  solvePdeWithSteps(symbol: Symbol): [SolverResult, StepByStepExplanation];
  /** Solve polynomial. */
  solvePolynomial(symbol: Symbol): SolverResult;
  /** Solve polynomial with steps. */
  solvePolynomialWithSteps(symbol: Symbol): [SolverResult, StepByStepExplanation];
  /** Solve quadratic. */
  solveQuadratic(symbol: Symbol): SolverResult;
  /** Solve quadratic with steps. */
  solveQuadraticWithSteps(symbol: Symbol): [SolverResult, StepByStepExplanation];
  /** Solve with steps. Throws `GenericFailure` when it fails. */
  solveWithSteps(symbol: Symbol): [SolverResult, StepByStepExplanation];
  /** Solve with steps with var. Throws `GenericFailure` when it fails. */
  solveWithStepsWithVar(symbol: Symbol): [SolverResult, StepByStepExplanation];
  /** Solver to latex. */
  solverToLatex(): string;
  /** Sqrt. */
  static sqrt(expression: Expression): Expression;
  /** Subs. */
  subs(expression1: Expression, expression2: Expression): Expression;
  /** Substitute. */
  substitute(bindings: Readonly<Record<string, Expression | undefined>>): Expression;
  /** Substitute and simplify. */
  substituteAndSimplify(bindings: Readonly<Record<string, Expression | undefined>>): Expression;
  /** Sum. */
  static sum(expression1: Expression, symbol: Symbol, expression2: Expression, expression3: Expression): Expression;
  /** The Taylor polynomial in the symbol about the point, to the given order. */
  taylorSeries(symbol: Symbol, expression: Expression, n: number): Expression;
  /** The expression as LaTeX, in the context given. Throws `GenericFailure` when it fails. */
  toLatexWithDepth(laTeXContext: LaTeXContext, n: number): string;
  /** To polar. */
  toPolar(): [Expression, Expression];
  /** To polar form. */
  toPolarForm(): [Expression, Expression];
  /** To rational form. */
  toRationalForm(): [Expression, Expression];
  /** The expression as plain text, in the context given. Throws `GenericFailure` when it fails. */
  toSimpleWithDepth(simpleContext: SimpleContext, n: number): string;
  /** The expression in Wolfram Language, in the context given. Throws `GenericFailure` when it fails. */
  toWolframWithDepth(wolframContext: WolframContext, n: number): string;
  /** Total degree. */
  totalDegree(): number | null;
  /** Transpose. */
  transpose(): Expression;
  /** Undefined. */
  static undefined(): Expression;
  /** Zero matrix. */
  static zeroMatrix(n1: number, n2: number): Expression;
}

/** The ExpressionClass class. */
export declare class ExpressionClass {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ExpressionClass;
  /** Equals. */
  equals(expressionClass: ExpressionClass): boolean;
}

/** The ExtensionError class. */
export declare class ExtensionError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ExtensionError;
}

/** The ExtensionRegistry class. */
export declare class ExtensionRegistry {
  #private;
  /** Makes a new ExtensionRegistry. */
  constructor();
  /** Get all properties. */
  getAllProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
  /** Registered families. */
  registeredFamilies(): string[];
}

/** The FactorialSimplificationStrategy class. */
export declare class FactorialSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The FiniteFieldError class. */
export declare class FiniteFieldError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): FiniteFieldError;
  /** Equals. */
  equals(finiteFieldError: FiniteFieldError): boolean;
}

/** The FormattingError class. */
export declare class FormattingError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): FormattingError;
  /** Equals. */
  equals(formattingError: FormattingError): boolean;
}

/** The FunctionEducator class. */
export declare class FunctionEducator {
  #private;
  /** Makes a new FunctionEducator. */
  constructor();
}

/** The FunctionFamily class. */
export declare class FunctionFamily {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): FunctionFamily;
  /** Equals. */
  equals(functionFamily: FunctionFamily): boolean;
}

/** The FunctionProperties class. */
export declare class FunctionProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): FunctionProperties;
  /** Family. */
  family(): FunctionFamily;
  /** Get derivative expression. */
  getDerivativeExpression(expression: Expression): Expression | null;
  /** Has antiderivative. */
  hasAntiderivative(): boolean;
  /** Has derivative. */
  hasDerivative(): boolean;
  /** Special value count. */
  specialValueCount(): number;
  /** Wolfram name. */
  wolframName(): string | null;
}

/** The GammaSimplificationStrategy class. */
export declare class GammaSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The GaussianQuadrature class. */
export declare class GaussianQuadrature {
  #private;
  /** Makes a new GaussianQuadrature. Throws `GenericFailure` when it fails. */
  constructor(n: number);
}

/** The GeneratingFunction class. */
export declare class GeneratingFunction {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): GeneratingFunction;
}

/** The GeneratingFunctionType class. */
export declare class GeneratingFunctionType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): GeneratingFunctionType;
}

/** The GenericTrigSimplificationStrategy class. */
export declare class GenericTrigSimplificationStrategy {
  #private;
  /** Makes a new GenericTrigSimplificationStrategy. */
  constructor(text: string);
  /** Name. */
  name(): string;
}

/** The GpuAccelerator class. */
export declare class GpuAccelerator {
  #private;
  /** Makes a new GpuAccelerator. */
  constructor();
  /** Get capabilities. */
  getCapabilities(): GpuCapabilities | null;
  /** Should use gpu. */
  shouldUseGpu(gpuOperation: GpuOperation, n: number): boolean;
  /** Update thresholds. */
  updateThresholds(gpuThresholds: GpuThresholds): void;
}

/** The GpuBackend class. */
export declare class GpuBackend {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): GpuBackend;
  /** Equals. */
  equals(gpuBackend: GpuBackend): boolean;
}

/** The GpuCapabilities class. */
export declare class GpuCapabilities {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): GpuCapabilities;
}

/** The GpuOperation class. */
export declare class GpuOperation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): GpuOperation;
  /** Equals. */
  equals(gpuOperation: GpuOperation): boolean;
}

/** The GpuStatistics class. */
export declare class GpuStatistics {
  #private;
  /** Makes a new GpuStatistics. */
  constructor();
  /** Clone value. */
  cloneValue(): GpuStatistics;
}

/** The GpuThresholds class. */
export declare class GpuThresholds {
  #private;
  /** Makes a new GpuThresholds. */
  constructor();
  /** Clone value. */
  cloneValue(): GpuThresholds;
}

/** The GroebnerBasis class. */
export declare class GroebnerBasis {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): GroebnerBasis;
  /** Compute. Throws `GenericFailure` when it fails. */
  compute(): void;
  /** Contains. Throws `GenericFailure` when it fails. */
  contains(expression: Expression): boolean;
  /** Get variables. */
  getVariables(): Symbol[];
  /** Reduce. Throws `GenericFailure` when it fails. */
  reduce(): void;
}

/** The HeatEquationSolver class. */
export declare class HeatEquationSolver {
  #private;
  /** Makes a new HeatEquationSolver. */
  constructor();
  /** Can solve. */
  canSolve(pdeType: PdeType): boolean;
  /** Description. */
  description(): string;
  /** Name. */
  name(): string;
  /** Priority. */
  priority(): number;
  /** With max terms. */
  static withMaxTerms(n: number): HeatEquationSolver;
}

/** The Hermite class. */
export declare class Hermite {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Evaluate. */
  static evaluate(n1: number, n2: number): number;
  /** Polynomial. */
  static polynomial(n: number, symbol: Symbol): Expression;
  /** Recurrence coefficients. */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/** The HermiteIntelligence class. */
export declare class HermiteIntelligence {
  #private;
  /** Makes a new HermiteIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** The HeuristicGCDFailed class. */
export declare class HeuristicGCDFailed {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): HeuristicGCDFailed;
}

/** The HomogeneousODESolver class. */
export declare class HomogeneousODESolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Extract homogeneous function. */
  extractHomogeneousFunction(expression: Expression, symbol1: Symbol, symbol2: Symbol): Expression | null;
  /** Is homogeneous. */
  isHomogeneous(expression: Expression, symbol1: Symbol, symbol2: Symbol): boolean;
}

/** The HyperbolicIntelligence class. */
export declare class HyperbolicIntelligence {
  #private;
  /** Makes a new HyperbolicIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** The ImplicitMultiplicationProcessor class. */
export declare class ImplicitMultiplicationProcessor {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Insert implicit multiplication. */
  static insertImplicitMultiplication(text: string): string;
}

/** The InitialCondition class. */
export declare class InitialCondition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): InitialCondition;
  /** Derivative. */
  static derivative(expression: Expression): InitialCondition;
  /** Equals. */
  equals(initialCondition: InitialCondition): boolean;
  /** Value. */
  static value(expression: Expression): InitialCondition;
}

/** The IntegrationByParts class. */
export declare class IntegrationByParts {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Integrate. */
  static integrate(expression: Expression, symbol: Symbol, n: number): Expression | null;
  /** Integrate repeated. */
  static integrateRepeated(expression: Expression, symbol: Symbol, n: number): Expression | null;
  /** Integrate with context. */
  static integrateWithContext(expression: Expression, symbol: Symbol, strategyContext: StrategyContext, n: number): Expression | null;
  /** Is good U choice. */
  static isGoodUChoice(expression: Expression, symbol: Symbol): boolean;
  /** Try by parts. */
  static tryByParts(expression1: Expression, expression2: Expression, symbol: Symbol, n: number): Expression | null;
}

/** The IntegrationConfig class. */
export declare class IntegrationConfig {
  #private;
  /** Makes a new IntegrationConfig. */
  constructor();
  /** Clone value. */
  cloneValue(): IntegrationConfig;
}

/** The IntegrationExplanation class. */
export declare class IntegrationExplanation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Generate. */
  static generate(expression: Expression, symbol: Symbol): IntegrationExplanation;
  /** Steps. */
  steps(): string[];
  /** Strategy used. */
  strategyUsed(): string;
}

/** The IntegrationMethods class. */
export declare class IntegrationMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** By parts. Throws `GenericFailure` when it fails. */
  static byParts(expression: Expression, symbol: Symbol): Expression;
  /** Substitution. Throws `GenericFailure` when it fails. */
  static substitution(expression: Expression, symbol: Symbol): Expression;
}

/** The IntegrationResult class. */
export declare class IntegrationResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): IntegrationResult;
}

/** The IntegrationStrategy class. */
export declare class IntegrationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): IntegrationStrategy;
  /** Equals. */
  equals(integrationStrategy: IntegrationStrategy): boolean;
}

/** The IntelligenceConfig class. */
export declare class IntelligenceConfig {
  #private;
  /** Makes a new IntelligenceConfig. */
  constructor();
  /** Clone value. */
  cloneValue(): IntelligenceConfig;
}

/** The IntelligenceReport class. */
export declare class IntelligenceReport {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): IntelligenceReport;
}

/** The IssueSeverity class. */
export declare class IssueSeverity {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): IssueSeverity;
  /** Equals. */
  equals(issueSeverity: IssueSeverity): boolean;
}

/** The LUDecomposition class. */
export declare class LUDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): LUDecomposition;
  /** Equals. */
  equals(luDecomposition: LUDecomposition): boolean;
}

/** The LaTeXContext class. */
export declare class LaTeXContext {
  #private;
  /** Makes a new LaTeXContext. */
  constructor();
  /** Clone value. */
  cloneValue(): LaTeXContext;
}

/** The Laguerre class. */
export declare class Laguerre {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Evaluate. */
  static evaluate(n1: number, n2: number): number;
  /** Polynomial. */
  static polynomial(n: number, symbol: Symbol): Expression;
  /** Recurrence coefficients. */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/** The LaguerreIntelligence class. */
export declare class LaguerreIntelligence {
  #private;
  /** Makes a new LaguerreIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** The LaplaceEquationSolver class. */
export declare class LaplaceEquationSolver {
  #private;
  /** Makes a new LaplaceEquationSolver. */
  constructor();
  /** Can solve. */
  canSolve(pdeType: PdeType): boolean;
  /** Description. */
  description(): string;
  /** Name. */
  name(): string;
  /** Priority. */
  priority(): number;
  /** With max terms. */
  static withMaxTerms(n: number): LaplaceEquationSolver;
}

/** The LaplaceSolution class. */
export declare class LaplaceSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): LaplaceSolution;
  /** Equals. */
  equals(laplaceSolution: LaplaceSolution): boolean;
}

/** The Legendre class. */
export declare class Legendre {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Evaluate. */
  static evaluate(n1: number, n2: number): number;
  /** Polynomial. */
  static polynomial(n: number, symbol: Symbol): Expression;
  /** Recurrence coefficients. */
  static recurrenceCoefficients(n: number): [number, number, number];
}

/** The LegendreIntelligence class. */
export declare class LegendreIntelligence {
  #private;
  /** Makes a new LegendreIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** The LimitDirection class. */
export declare class LimitDirection {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Both. */
  static both(): LimitDirection;
  /** Clone value. */
  cloneValue(): LimitDirection;
  /** Equals. */
  equals(limitDirection: LimitDirection): boolean;
  /** Left. */
  static left(): LimitDirection;
  /** Right. */
  static right(): LimitDirection;
}

/** The LimitEducation class. */
export declare class LimitEducation {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The LimitMethods class. */
export declare class LimitMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Is indeterminate form. */
  static isIndeterminateForm(expression1: Expression, symbol: Symbol, expression2: Expression): boolean;
  /** Is infinite. */
  static isInfinite(expression: Expression): boolean;
  /** Lhopital rule. */
  static lhopitalRule(expression1: Expression, expression2: Expression, symbol: Symbol, expression3: Expression): Expression;
  /** Lhopital rule at infinity. */
  static lhopitalRuleAtInfinity(expression1: Expression, expression2: Expression, symbol: Symbol): Expression;
  /** Polynomial limit. */
  static polynomialLimit(expression1: Expression, symbol: Symbol, expression2: Expression): Expression;
  /** Rational limit. */
  static rationalLimit(expression1: Expression, expression2: Expression, symbol: Symbol, expression3: Expression): Expression;
  /** Rational limit at infinity. */
  static rationalLimitAtInfinity(expression1: Expression, expression2: Expression, symbol: Symbol): Expression;
  /** Substitute and evaluate. */
  static substituteAndEvaluate(expression1: Expression, symbol: Symbol, expression2: Expression): Expression;
  /** Trigonometric limit. */
  static trigonometricLimit(expression1: Expression, symbol: Symbol, expression2: Expression): Expression;
}

/** The LinearFirstOrderSolver class. */
export declare class LinearFirstOrderSolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The LinearSolver class. */
export declare class LinearSolver {
  #private;
  /** Makes a new LinearSolver. */
  constructor();
  /** Can solve. */
  canSolve(expression: Expression): boolean;
  /** Clone value. */
  cloneValue(): LinearSolver;
  /** New fast. */
  static newFast(): LinearSolver;
  /** Solve. */
  solve(expression: Expression, symbol: Symbol): SolverResult;
  /** Solve with explanation. */
  solveWithExplanation(expression: Expression, symbol: Symbol): [SolverResult, StepByStepExplanation];
}

/** The LinearSystemSolver class. */
export declare class LinearSystemSolver {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Solve. Throws `GenericFailure` when it fails. */
  solve(matrix: Matrix, symbol: Symbol, expressions?: readonly Expression[] | null): Expression[];
  /** Solve2x2. Throws `GenericFailure` when it fails. */
  solve2x2(expression1: Expression, expression2: Expression, expression3: Expression, expression4: Expression, symbol: Symbol): Expression[];
}

/** The LinearTerm class. */
export declare class LinearTerm {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): LinearTerm;
}

/** The LogarithmSimplificationStrategy class. */
export declare class LogarithmSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The LogarithmicIntelligence class. */
export declare class LogarithmicIntelligence {
  #private;
  /** Makes a new LogarithmicIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** The MathConstant class. */
export declare class MathConstant {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): MathConstant;
  /** Equals. */
  equals(mathConstant: MathConstant): boolean;
  /** To F64. */
  toF64(): number;
}

/** The MathIdentity class. */
export declare class MathIdentity {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): MathIdentity;
}

/** The MathLanguage class. */
export declare class MathLanguage {
  #private;
  /** Makes a new MathLanguage. */
  constructor();
  /** As str. */
  asStr(): string;
  /** Clone value. */
  cloneValue(): MathLanguage;
  /** Equals. */
  equals(mathLanguage: MathLanguage): boolean;
}

/** The JSON form of expressions. */
export declare class MathSerializer {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** The expression of a JSON text. Throws `GenericFailure` when it fails. */
  static parse(text: string): Expression;
  /** Stringify. Throws `GenericFailure` when it fails. */
  static stringify(expression: Expression): string;
  /** The expression as compact JSON text. Throws `GenericFailure` when it fails. */
  static stringifyCompact(expression: Expression): string;
}

/** A matrix of exact entries in one of its special forms. */
export declare class Matrix {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Add. Throws `GenericFailure` when it fails. */
  add(matrix: Matrix): Matrix;
  /** As numeric. */
  asNumeric(): NumericMatrix | null;
  /** Characteristic polynomial. */
  characteristicPolynomial(): CharacteristicPolynomial;
  /** Cholesky decomposition. */
  choleskyDecomposition(): CholeskyDecomposition | null;
  /** Cholesky decomposition all. */
  choleskyDecompositionAll(): CholeskyDecomposition | null;
  /** Clone value. */
  cloneValue(): Matrix;
  /** Complex eigen decomposition. */
  complexEigenDecomposition(): ComplexEigenDecomposition | null;
  /** Complex eigen decomposition all. */
  complexEigenDecompositionAll(): ComplexEigenDecomposition | null;
  /** Condition number. */
  conditionNumber(): Expression;
  /** Condition number via svd. */
  conditionNumberViaSvd(): Expression;
  /** The determinant. Throws `GenericFailure` when it fails. */
  determinant(): Expression;
  /** Determinant via eigenvalues. */
  determinantViaEigenvalues(): Expression;
  /** Diagonal. */
  static diagonal(expressions: readonly Expression[]): Matrix;
  /** Dimensions. */
  dimensions(): [number, number];
  /** Eigen decomposition. */
  eigenDecomposition(): EigenDecomposition | null;
  /** Eigen decomposition all. */
  eigenDecompositionAll(): EigenDecomposition | null;
  /** The eigenvalues. Throws `GenericFailure` when it fails. */
  eigenvalues(): Expression[];
  /** Eigenvalues all. Throws `GenericFailure` when it fails. */
  eigenvaluesAll(): Expression[];
  /** Equals. */
  equals(matrix: Matrix): boolean;
  /** Get element. */
  getElement(n1: number, n2: number): Expression;
  /** Identity. */
  static identity(n: number): Matrix;
  /** The inverse matrix. */
  inverse(): Matrix;
  /** Is diagonal. */
  isDiagonal(): boolean;
  /** Is diagonalizable. */
  isDiagonalizable(): boolean;
  /** Is diagonalizable all. */
  isDiagonalizableAll(): boolean;
  /** Is identity. */
  isIdentity(): boolean;
  /** Is nilpotent. */
  isNilpotent(): boolean;
  /** Is nilpotent all. */
  isNilpotentAll(): boolean;
  /** Is positive definite. */
  isPositiveDefinite(): boolean;
  /** Is positive definite cholesky. */
  isPositiveDefiniteCholesky(): boolean;
  /** Is small value. */
  isSmallValue(expression1: Expression, expression2: Expression): boolean;
  /** Is square. */
  isSquare(): boolean;
  /** Is symmetric. */
  isSymmetric(): boolean;
  /** Is zero. */
  isZero(): boolean;
  /** Lower triangular. */
  static lowerTriangular(n: number, expressions: readonly Expression[]): Matrix;
  /** Lu decomposition. Throws `GenericFailure` when it fails. */
  luDecomposition(): LUDecomposition | null;
  /** Lu decomposition all. Throws `GenericFailure` when it fails. */
  luDecompositionAll(): LUDecomposition | null;
  /** Matrix exponential. Throws `GenericFailure` when it fails. */
  matrixExponential(): Matrix | null;
  /** Matrix exponential eigen. Throws `GenericFailure` when it fails. */
  matrixExponentialEigen(): Matrix | null;
  /** Matrix logarithm. Throws `GenericFailure` when it fails. */
  matrixLogarithm(): Matrix | null;
  /** Matrix logarithm eigen. Throws `GenericFailure` when it fails. */
  matrixLogarithmEigen(): Matrix | null;
  /** Matrix power eigen. */
  matrixPowerEigen(n: number): Matrix | null;
  /** Matrix power eigen with N. */
  matrixPowerEigenWithN(n: number): Matrix | null;
  /** Matrix power special. */
  matrixPowerSpecial(n: number): Matrix | null;
  /** Matrix sqrt. Throws `GenericFailure` when it fails. */
  matrixSqrt(): Matrix | null;
  /** Matrix sqrt eigen. Throws `GenericFailure` when it fails. */
  matrixSqrtEigen(): Matrix | null;
  /** Minimal polynomial. */
  minimalPolynomial(): CharacteristicPolynomial;
  /** Multiply. Throws `GenericFailure` when it fails. */
  multiply(matrix: Matrix): Matrix;
  /** Optimize. */
  optimize(): Matrix;
  /** Permutation. */
  static permutation(ns: readonly number[]): Matrix;
  /** Power iteration eigenvalues. */
  powerIterationEigenvalues(): EigenDecomposition;
  /** Qr decomposition. Throws `GenericFailure` when it fails. */
  qrDecomposition(): QRDecomposition | null;
  /** Qr decomposition all. Throws `GenericFailure` when it fails. */
  qrDecompositionAll(): QRDecomposition | null;
  /** Rank. Throws `GenericFailure` when it fails. */
  rank(): number;
  /** Rank via svd. Throws `GenericFailure` when it fails. */
  rankViaSvd(): number;
  /** Scalar. */
  static scalar(n: number, expression: Expression): Matrix;
  /** Scalar multiply. */
  scalarMultiply(expression: Expression): Matrix;
  /** Svd decomposition. */
  svdDecomposition(): SVDDecomposition | null;
  /** Svd decomposition all. */
  svdDecompositionAll(): SVDDecomposition | null;
  /** Symmetric. */
  static symmetric(n: number, expressions: readonly Expression[]): Matrix;
  /** The trace. */
  trace(): Expression;
  /** Trace all. */
  traceAll(): Expression;
  /** The transposed matrix. */
  transpose(): Matrix;
  /** Upper triangular. */
  static upperTriangular(n: number, expressions: readonly Expression[]): Matrix;
  /** Zero. */
  static zero(n1: number, n2: number): Matrix;
}

/** The MatrixEquationSolver class. */
export declare class MatrixEquationSolver {
  #private;
  /** Makes a new MatrixEquationSolver. */
  constructor();
  /** Can solve. */
  canSolve(expression: Expression): boolean;
  /** Clone value. */
  cloneValue(): MatrixEquationSolver;
  /** New fast. */
  static newFast(): MatrixEquationSolver;
  /** Solve. */
  solve(expression: Expression, symbol: Symbol): SolverResult;
  /** Solve left division. Throws `GenericFailure` when it fails. */
  solveLeftDivision(expression1: Expression, expression2: Expression): Expression;
  /** Solve right division. Throws `GenericFailure` when it fails. */
  solveRightDivision(expression1: Expression, expression2: Expression): Expression;
  /** Solve with explanation. */
  solveWithExplanation(expression: Expression, symbol: Symbol): [SolverResult, StepByStepExplanation];
}

/** The MessageCategory class. */
export declare class MessageCategory {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): MessageCategory;
  /** Equals. */
  equals(messageCategory: MessageCategory): boolean;
}

/** The MessageHashSystem class. */
export declare class MessageHashSystem {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Get message by hash. */
  static getMessageByHash(n: number): MessageTemplate | null;
  /** Hash message key. */
  static hashMessageKey(messageCategory: MessageCategory, messageType: MessageType, n: number): number;
  /** Validate registry. */
  static validateRegistry(): boolean;
}

/** The MessageOptimizer class. */
export declare class MessageOptimizer {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Get optimized message. */
  static getOptimizedMessage(text: string): Step[] | null;
  /** Precompute common messages. */
  static precomputeCommonMessages(): Record<string, Step[]>;
}

/** The MessageTemplate class. */
export declare class MessageTemplate {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): MessageTemplate;
}

/** The MessageType class. */
export declare class MessageType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): MessageType;
  /** Equals. */
  equals(messageType: MessageType): boolean;
}

/** The NaturalLogSimplificationStrategy class. */
export declare class NaturalLogSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The NewtonRaphson class. */
export declare class NewtonRaphson {
  #private;
  /** Makes a new NewtonRaphson. */
  constructor(n: number);
}

/** The NumberTheoryIntelligence class. */
export declare class NumberTheoryIntelligence {
  #private;
  /** Makes a new NumberTheoryIntelligence. */
  constructor();
  /** Get all properties. */
  getAllProperties(): Record<string, FunctionProperties>;
  /** Has intelligence. */
  hasIntelligence(text: string): boolean;
}

/** The NumericMatrix class. */
export declare class NumericMatrix {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Add. Throws `GenericFailure` when it fails. */
  add(numericMatrix: NumericMatrix): NumericMatrix;
  /** Can convert. */
  static canConvert(expression: Expression): boolean;
  /** Can convert matrix. */
  static canConvertMatrix(matrix: Matrix): boolean;
  /** Clone value. */
  cloneValue(): NumericMatrix;
  /** Determinant. Throws `GenericFailure` when it fails. */
  determinant(): number;
  /** Dimensions. */
  dimensions(): [number, number];
  /** Equals. */
  equals(numericMatrix: NumericMatrix): boolean;
  /** From flat. Throws `GenericFailure` when it fails. */
  static fromFlat(n1: number, n2: number, ns: readonly number[]): NumericMatrix;
  /** Get. Throws `GenericFailure` when it fails. */
  get(n1: number, n2: number): number;
  /** Identity. Throws `GenericFailure` when it fails. */
  static identity(n: number): NumericMatrix;
  /** Inverse. Throws `GenericFailure` when it fails. */
  inverse(): NumericMatrix;
  /** Is square. */
  isSquare(): boolean;
  /** Is symmetric. */
  isSymmetric(): boolean;
  /** Multiply. Throws `GenericFailure` when it fails. */
  multiply(numericMatrix: NumericMatrix): NumericMatrix;
  /** Negate. */
  negate(): NumericMatrix;
  /** Scalar mul. */
  scalarMul(n: number): NumericMatrix;
  /** Set. Throws `GenericFailure` when it fails. */
  set(n1: number, n2: number, n3: number): void;
  /** Sub. Throws `GenericFailure` when it fails. */
  sub(numericMatrix: NumericMatrix): NumericMatrix;
  /** To expression. */
  toExpression(): Expression;
  /** To matrix. */
  toMatrix(): Matrix;
  /** Transpose. */
  transpose(): NumericMatrix;
  /** Try from expression. */
  static tryFromExpression(expression: Expression): NumericMatrix | null;
  /** Try from matrix. */
  static tryFromMatrix(matrix: Matrix): NumericMatrix | null;
  /** Zeros. Throws `GenericFailure` when it fails. */
  static zeros(n1: number, n2: number): NumericMatrix;
}

/** The ODEClassifier class. */
export declare class ODEClassifier {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Classify first order. */
  static classifyFirstOrder(expression: Expression, symbol1: Symbol, symbol2: Symbol): ODEType;
  /** Classify second order. */
  static classifySecondOrder(expression1: Expression, expression2: Expression, symbol1: Symbol, symbol2: Symbol): ODEType;
}

/** The ODEExamples class. */
export declare class ODEExamples {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** All examples. */
  static allExamples(): ODEExplanation[];
  /** Example names. */
  static exampleNames(): string[];
  /** Exponential growth. */
  static exponentialGrowth(): ODEExplanation;
  /** Get example. */
  static getExample(text: string): ODEExplanation | null;
  /** Initial value problem. */
  static initialValueProblem(): ODEExplanation;
  /** Linear first order. */
  static linearFirstOrder(): ODEExplanation;
  /** Product separable. */
  static productSeparable(): ODEExplanation;
  /** Separable simple. */
  static separableSimple(): ODEExplanation;
}

/** The ODEExplanation class. */
export declare class ODEExplanation {
  #private;
  /** Makes a new ODEExplanation. */
  constructor(expression: Expression, odeSolutionSteps: readonly ODESolutionStep[], text1: string, text2: string);
  /** Clone value. */
  cloneValue(): ODEExplanation;
  /** Steps by phase. */
  stepsByPhase(odePhase: ODEPhase): ODESolutionStep[];
  /** To human readable. */
  toHumanReadable(): string;
  /** To latex. */
  toLatex(): string;
}

/** The ODEPhase class. */
export declare class ODEPhase {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ODEPhase;
  /** Equals. */
  equals(odePhase: ODEPhase): boolean;
}

/** The ODESolution class. */
export declare class ODESolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ODESolution;
  /** Equals. */
  equals(odeSolution: ODESolution): boolean;
}

/** The ODESolutionStep class. */
export declare class ODESolutionStep {
  #private;
  /** Makes a new ODESolutionStep. */
  constructor(text1: string, odePhase: ODEPhase, text2: string, text3: string, text4: string, expression1: Expression, expression2: Expression);
  /** Clone value. */
  cloneValue(): ODESolutionStep;
  /** To latex detailed. */
  toLatexDetailed(): string;
  /** With metadata. */
  withMetadata(text1: string, text2: string): ODESolutionStep;
}

/** The ODESolver class. */
export declare class ODESolver {
  #private;
  /** Makes a new ODESolver. */
  constructor();
  /** Config. */
  config(): SolverConfig;
  /** With config. */
  static withConfig(solverConfig: SolverConfig): ODESolver;
}

/** The ODESolverRegistry class. */
export declare class ODESolverRegistry {
  #private;
  /** Makes a new ODESolverRegistry. */
  constructor();
}

/** The ODEStepFactory class. */
export declare class ODEStepFactory {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Detection. */
  static detection(text1: string, expression: Expression, text2: string): ODESolutionStep;
  /** Integration. */
  static integration(expression1: Expression, expression2: Expression, symbol: Symbol, text: string): ODESolutionStep;
  /** Separation. */
  static separation(expression1: Expression, expression2: Expression, text1: string, text2: string): ODESolutionStep;
  /** Solution construction. */
  static solutionConstruction(expression1: Expression, expression2: Expression, text: string): ODESolutionStep;
  /** Verification. */
  static verification(expression1: Expression, expression2: Expression, flag: boolean): ODESolutionStep;
}

/** The ODEType class. */
export declare class ODEType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ODEType;
  /** Equals. */
  equals(odeType: ODEType): boolean;
  /** To string. */
  toString(): string;
}

/** The OperationContext class. */
export declare class OperationContext {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): OperationContext;
  /** Differentiation. */
  static differentiation(n: number): OperationContext;
  /** Equals. */
  equals(operationContext: OperationContext): boolean;
  /** Equation solving. */
  static equationSolving(n: number): OperationContext;
  /** Simplification. */
  static simplification(n: number): OperationContext;
}

/** The PDESolution class. */
export declare class PDESolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PDESolution;
  /** Equals. */
  equals(pdeSolution: PDESolution): boolean;
  /** General. */
  static general(expression: Expression): PDESolution;
  /** Heat. */
  static heat(expression1: Expression, expression2: Expression, expressions1: readonly Expression[], expressions2: readonly Expression[]): PDESolution;
  /** Laplace. */
  static laplace(expression: Expression, expressions1: readonly Expression[], expressions2: readonly Expression[]): PDESolution;
  /** Wave. */
  static wave(expression1: Expression, expression2: Expression, expressions1: readonly Expression[], expressions2: readonly Expression[]): PDESolution;
}

/** The PDESolverRegistry class. */
export declare class PDESolverRegistry {
  #private;
  /** Makes a new PDESolverRegistry. */
  constructor();
  /** Registered types. */
  registeredTypes(): PdeType[];
  /** Solver count. */
  solverCount(): number;
}

/** The ParallelStatistics class. */
export declare class ParallelStatistics {
  #private;
  /** Makes a new ParallelStatistics. */
  constructor();
  /** Clone value. */
  cloneValue(): ParallelStatistics;
}

/** The ParseError class. */
export declare class ParseError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ParseError;
  /** Equals. */
  equals(parseError: ParseError): boolean;
}

/** The Parser class. */
export declare class Parser {
  #private;
  /** Makes a new Parser. */
  constructor(parserConfig: ParserConfig);
  /** Parse. Throws `GenericFailure` when it fails. */
  parse(text: string): Expression;
}

/** The ParserConfig class. */
export declare class ParserConfig {
  #private;
  /** Makes a new ParserConfig. */
  constructor();
}

/** The PartialFractionDecomposition class. */
export declare class PartialFractionDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PartialFractionDecomposition;
}

/** The PatternKey class. */
export declare class PatternKey {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PatternKey;
  /** Equals. */
  equals(patternKey: PatternKey): boolean;
}

/** The Pde class. */
export declare class Pde {
  #private;
  /** Makes a new Pde. */
  constructor(expression: Expression, symbol: Symbol, symbols: readonly Symbol[]);
  /** Clone value. */
  cloneValue(): Pde;
  /** Equals. */
  equals(pde: Pde): boolean;
  /** Linearity. */
  linearity(): PdeLinearity;
  /** Order. */
  order(): PdeOrder;
}

/** The PdeCoefficients class. */
export declare class PdeCoefficients {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PdeCoefficients;
  /** Equals. */
  equals(pdeCoefficients: PdeCoefficients): boolean;
}

/** The PdeLinearity class. */
export declare class PdeLinearity {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PdeLinearity;
  /** Equals. */
  equals(pdeLinearity: PdeLinearity): boolean;
}

/** The PdeMessageKey class. */
export declare class PdeMessageKey {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PdeMessageKey;
  /** Equals. */
  equals(pdeMessageKey: PdeMessageKey): boolean;
}

/** The PdeMessageVariant class. */
export declare class PdeMessageVariant {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The PdeOrder class. */
export declare class PdeOrder {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PdeOrder;
  /** Equals. */
  equals(pdeOrder: PdeOrder): boolean;
}

/** The PdeType class. */
export declare class PdeType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PdeType;
  /** Equals. */
  equals(pdeType: PdeType): boolean;
}

/** The PerformanceConfig class. */
export declare class PerformanceConfig {
  #private;
  /** Makes a new PerformanceConfig. */
  constructor();
  /** Clone value. */
  cloneValue(): PerformanceConfig;
  /** For binding. */
  static forBinding(bindingContext: BindingContext): PerformanceConfig;
  /** Native optimized. */
  static nativeOptimized(): PerformanceConfig;
  /** Nodejs optimized. */
  static nodejsOptimized(): PerformanceConfig;
  /** Python optimized. */
  static pythonOptimized(): PerformanceConfig;
  /** Wasm optimized. */
  static wasmOptimized(): PerformanceConfig;
}

/** The PerformanceMeasurement class. */
export declare class PerformanceMeasurement {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PerformanceMeasurement;
}

/** The PerformanceMetrics class. */
export declare class PerformanceMetrics {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PerformanceMetrics;
}

/** The PerformanceOptimizer class. */
export declare class PerformanceOptimizer {
  #private;
  /** Makes a new PerformanceOptimizer. */
  constructor(performanceConfig: PerformanceConfig);
  /** Cache simplify. */
  cacheSimplify(n: number, expression: Expression): void;
  /** Cache stats. */
  cacheStats(): CacheStats;
  /** Get cached simplify. */
  getCachedSimplify(n: number): Expression | null;
  /** Should use parallel. */
  shouldUseParallel(n: number): boolean;
  /** Should use simd. */
  shouldUseSimd(n: number): boolean;
}

/** The PersistentCache class. */
export declare class PersistentCache {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clear. */
  clear(): void;
  /** Force save. */
  forceSave(): void;
  /** Get. */
  get(n: number): Expression | null;
  /** Put. */
  put(n: number, expression: Expression): void;
  /** Save to disk. */
  saveToDisk(): void;
}

/** The PersistentCacheConfig class. */
export declare class PersistentCacheConfig {
  #private;
  /** Makes a new PersistentCacheConfig. */
  constructor();
  /** Clone value. */
  cloneValue(): PersistentCacheConfig;
}

/** The PersistentCacheEntry class. */
export declare class PersistentCacheEntry {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PersistentCacheEntry;
}

/** The PersistentCacheStatistics class. */
export declare class PersistentCacheStatistics {
  #private;
  /** Makes a new PersistentCacheStatistics. */
  constructor();
  /** Clone value. */
  cloneValue(): PersistentCacheStatistics;
}

/** The PolynomialArithmetic class. */
export declare class PolynomialArithmetic {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Add polynomials. */
  static addPolynomials(expression1: Expression, expression2: Expression): Expression;
  /** Compose polynomials. */
  static composePolynomials(expression1: Expression, expression2: Expression, symbol: Symbol): Expression;
  /** Evaluate polynomial. */
  static evaluatePolynomial(expression1: Expression, symbol: Symbol, expression2: Expression): Expression;
  /** Multiply polynomials. */
  static multiplyPolynomials(expression1: Expression, expression2: Expression): Expression;
}

/** The PolynomialFamily class. */
export declare class PolynomialFamily {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PolynomialFamily;
  /** Equals. */
  equals(polynomialFamily: PolynomialFamily): boolean;
}

/** The PolynomialIntelligence class. */
export declare class PolynomialIntelligence {
  #private;
  /** Makes a new PolynomialIntelligence. */
  constructor();
  /** Get all properties. */
  getAllProperties(): Record<string, FunctionProperties>;
  /** Is polynomial function. */
  isPolynomialFunction(text: string): boolean;
}

/** The PolynomialProperties class. */
export declare class PolynomialProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): PolynomialProperties;
}

/** The ProfilerStatistics class. */
export declare class ProfilerStatistics {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ProfilerStatistics;
}

/** The QRDecomposition class. */
export declare class QRDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): QRDecomposition;
  /** Equals. */
  equals(qrDecomposition: QRDecomposition): boolean;
}

/** The QuadraticSolver class. */
export declare class QuadraticSolver {
  #private;
  /** Makes a new QuadraticSolver. */
  constructor();
  /** Can solve. */
  canSolve(expression: Expression): boolean;
  /** Clone value. */
  cloneValue(): QuadraticSolver;
  /** Solve. */
  solve(expression: Expression, symbol: Symbol): SolverResult;
  /** Solve with explanation. */
  solveWithExplanation(expression: Expression, symbol: Symbol): [SolverResult, StepByStepExplanation];
}

/** The QuadraticTerm class. */
export declare class QuadraticTerm {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): QuadraticTerm;
}

/** The Range class. */
export declare class Range {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): Range;
}

/** The RationalIntegral class. */
export declare class RationalIntegral {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): RationalIntegral;
  /** Equals. */
  equals(rationalIntegral: RationalIntegral): boolean;
}

/** The RecurrenceRule class. */
export declare class RecurrenceRule {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): RecurrenceRule;
}

/** The Reference class. */
export declare class Reference {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): Reference;
}

/** The RelationType class. */
export declare class RelationType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): RelationType;
  /** Equals. */
  equals(relationType: RelationType): boolean;
}

/** The ResidueMethods class. */
export declare class ResidueMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Factorial. */
  static factorial(n: number): Expression;
  /** Higher order pole residue. */
  static higherOrderPoleResidue(expression1: Expression, expression2: Expression, symbol: Symbol, expression3: Expression, n: number): Expression;
  /** Simple pole residue. */
  static simplePoleResidue(expression1: Expression, expression2: Expression, symbol: Symbol, expression3: Expression): Expression;
}

/** The RischResult class. */
export declare class RischResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): RischResult;
  /** Equals. */
  equals(rischResult: RischResult): boolean;
}

/** The RodriguesFormula class. */
export declare class RodriguesFormula {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): RodriguesFormula;
}

/** The RombergIntegration class. */
export declare class RombergIntegration {
  #private;
  /** Makes a new RombergIntegration. */
  constructor(n: number);
}

/** The RootFindingConfig class. */
export declare class RootFindingConfig {
  #private;
  /** Makes a new RootFindingConfig. */
  constructor();
  /** Clone value. */
  cloneValue(): RootFindingConfig;
}

/** The RootType class. */
export declare class RootType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): RootType;
  /** Equals. */
  equals(rootType: RootType): boolean;
}

/** The RuntimeProfiler class. */
export declare class RuntimeProfiler {
  #private;
  /** Makes a new RuntimeProfiler. */
  constructor();
  /** Get statistics. */
  getStatistics(): ProfilerStatistics;
  /** Get thresholds. */
  getThresholds(): AdaptiveThresholds;
  /** Record measurement. */
  recordMeasurement(performanceMeasurement: PerformanceMeasurement): void;
}

/** The SVDDecomposition class. */
export declare class SVDDecomposition {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SVDDecomposition;
  /** Equals. */
  equals(svdDecomposition: SVDDecomposition): boolean;
}

/** The SecantMethod class. */
export declare class SecantMethod {
  #private;
  /** Makes a new SecantMethod. */
  constructor(n1: number, n2: number);
}

/** The SeparableODESolver class. */
export declare class SeparableODESolver {
  #private;
  /** Makes a new SeparableODESolver. */
  constructor();
  /** Is separable. */
  isSeparable(expression: Expression, symbol1: Symbol, symbol2: Symbol): boolean;
}

/** The SeparatedSolution class. */
export declare class SeparatedSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SeparatedSolution;
  /** Equals. */
  equals(separatedSolution: SeparatedSolution): boolean;
}

/** The SerializationError class. */
export declare class SerializationError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SerializationError;
}

/** The SeriesMethods class. */
export declare class SeriesMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Binomial coefficient. */
  static binomialCoefficient(n1: number, n2: number): Expression;
  /** Evaluate at point. */
  static evaluateAtPoint(expression1: Expression, symbol: Symbol, expression2: Expression): Expression;
  /** Factorial. */
  static factorial(n: number): Expression;
  /** General taylor series. */
  static generalTaylorSeries(expression1: Expression, symbol: Symbol, expression2: Expression, n: number): Expression;
  /** Known series. */
  static knownSeries(text: string, symbol: Symbol, expression: Expression, n: number): Expression | null;
}

/** The SeriesType class. */
export declare class SeriesType {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SeriesType;
  /** Equals. */
  equals(seriesType: SeriesType): boolean;
}

/** The SimdOptimized class. */
export declare class SimdOptimized {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The SimdStatistics class. */
export declare class SimdStatistics {
  #private;
  /** Makes a new SimdStatistics. */
  constructor();
  /** Clone value. */
  cloneValue(): SimdStatistics;
}

/** The SimpleContext class. */
export declare class SimpleContext {
  #private;
  /** Makes a new SimpleContext. */
  constructor();
  /** Clone value. */
  cloneValue(): SimpleContext;
}

/** The SimplificationRegistry class. */
export declare class SimplificationRegistry {
  #private;
  /** Makes a new SimplificationRegistry. */
  constructor();
  /** Has strategy. */
  hasStrategy(text: string): boolean;
  /** List functions. */
  listFunctions(): string[];
  /** Strategy count. */
  strategyCount(): number;
}

/** The SinSimplificationStrategy class. */
export declare class SinSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The SmartDisplayFormatter class. */
export declare class SmartDisplayFormatter {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Extract negated expression. */
  static extractNegatedExpression(expression: Expression): Expression | null;
  /** Is division expression. */
  static isDivisionExpression(expression: Expression): boolean;
  /** Is negated expression. */
  static isNegatedExpression(expression: Expression): boolean;
}

/** The SmartEquationSolver class. */
export declare class SmartEquationSolver {
  #private;
  /** Makes a new SmartEquationSolver. */
  constructor();
  /** Solve. Throws `GenericFailure` when it fails. */
  solve(expression: Expression): [SolverResult, StepByStepExplanation];
  /** Solve with equation. Throws `GenericFailure` when it fails. */
  solveWithEquation(expression: Expression, symbol: Symbol): [SolverResult, StepByStepExplanation];
}

/** The SolutionMetadata class. */
export declare class SolutionMetadata {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SolutionMetadata;
  /** Equals. */
  equals(solutionMetadata: SolutionMetadata): boolean;
}

/** The SolverConfig class. */
export declare class SolverConfig {
  #private;
  /** Makes a new SolverConfig. */
  constructor();
  /** Clone value. */
  cloneValue(): SolverConfig;
  /** Equals. */
  equals(solverConfig: SolverConfig): boolean;
}

/** The SolverError class. */
export declare class SolverError {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SolverError;
  /** Equals. */
  equals(solverError: SolverError): boolean;
}

/** The solutions an equation solver found: opaque, counted and compared. */
export declare class SolverResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SolverResult;
  /** Equals. */
  equals(solverResult: SolverResult): boolean;
  /** Is valid solution. */
  isValidSolution(): boolean;
  /** The number of solutions. */
  solutionCount(): number | null;
}

/** The SpecialIntelligence class. */
export declare class SpecialIntelligence {
  #private;
  /** Makes a new SpecialIntelligence. */
  constructor();
  /** Get all properties. */
  getAllProperties(): [string, FunctionProperties][];
}

/** The SpecialProperties class. */
export declare class SpecialProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SpecialProperties;
}

/** The SpecialStepGenerator class. */
export declare class SpecialStepGenerator {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The SpecialValue class. */
export declare class SpecialValue {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SpecialValue;
}

/** The SqrtIntelligence class. */
export declare class SqrtIntelligence {
  #private;
  /** Makes a new SqrtIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** The SqrtSimplificationStrategy class. */
export declare class SqrtSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The StableCache class. */
export declare class StableCache {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Get. */
  static get(n: number): Expression | null;
  /** Stats. */
  static stats(): [number, number, number];
  /** Store. */
  static store(n: number, expression: Expression): void;
}

/** The StableMatrix class. */
export declare class StableMatrix {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** The StableSIMD class. */
export declare class StableSIMD {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
}

/** One step of an explanation. */
export declare class Step {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): Step;
  /** Equals. */
  equals(step: Step): boolean;
  /** A step of this title and text. */
  static fromStrings(text1: string, text2: string): Step;
}

/** The steps of an explained computation: opaque, copied and compared. */
export declare class StepByStepExplanation {
  #private;
  /** Makes a new StepByStepExplanation. */
  constructor(steps: readonly Step[]);
  /** Clone value. */
  cloneValue(): StepByStepExplanation;
  /** Equals. */
  equals(stepByStepExplanation: StepByStepExplanation): boolean;
}

/** The StrategyContext class. */
export declare class StrategyContext {
  #private;
  /** Makes a new StrategyContext. */
  constructor();
  /** Clone value. */
  cloneValue(): StrategyContext;
  /** Depth. */
  depth(): number;
  /** Is active. */
  isActive(integrationStrategy: IntegrationStrategy): boolean;
}

/** The SummationMethods class. */
export declare class SummationMethods {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Arithmetic series. */
  static arithmeticSeries(expression1: Expression, expression2: Expression, expression3: Expression): Expression;
  /** Convergence test. */
  static convergenceTest(expression: Expression, symbol: Symbol): ConvergenceResult;
  /** Geometric series. */
  static geometricSeries(expression1: Expression, expression2: Expression, expression3: Expression): Expression;
  /** Infinite geometric series. */
  static infiniteGeometricSeries(expression1: Expression, expression2: Expression): Expression;
  /** Power sum. */
  static powerSum(expression1: Expression, expression2: Expression): Expression;
}

/** A named variable with its type and commutativity. */
export declare class Symbol {
  #private;
  /** A scalar symbol of this name. */
  constructor(text: string);
  /** Clone value. */
  cloneValue(): Symbol;
  /** Whether products of the symbol may be reordered. */
  commutativity(): Commutativity;
  /** Equals. */
  equals(symbol: Symbol): boolean;
  /** A non-commuting matrix symbol of this name. */
  static matrix(text: string): Symbol;
  /** The symbol's name. */
  name(): string;
  /** Operator. */
  static operator(text: string): Symbol;
  /** Quaternion. */
  static quaternion(text: string): Symbol;
  /** Scalar. */
  static scalar(text: string): Symbol;
  /** Symbol type. */
  symbolType(): SymbolType;
}

/** The SymbolType class. */
export declare class SymbolType {
  #private;
  /** Makes a new SymbolType. */
  constructor();
  /** Clone value. */
  cloneValue(): SymbolType;
  /** Equals. */
  equals(symbolType: SymbolType): boolean;
}

/** The SymbolicExpander class. */
export declare class SymbolicExpander {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): SymbolicExpander;
}

/** The SystemSolver class. */
export declare class SystemSolver {
  #private;
  /** Makes a new SystemSolver. */
  constructor();
  /** Can solve. */
  canSolve(expression: Expression): boolean;
  /** Clone value. */
  cloneValue(): SystemSolver;
  /** Solve. */
  solve(expression: Expression, symbol: Symbol): SolverResult;
  /** Solve with explanation. */
  solveWithExplanation(expression: Expression, symbol: Symbol): [SolverResult, StepByStepExplanation];
}

/** The TanSimplificationStrategy class. */
export declare class TanSimplificationStrategy {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Name. */
  name(): string;
}

/** The ThreeTermRecurrence class. */
export declare class ThreeTermRecurrence {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ThreeTermRecurrence;
}

/** The TokenCategory class. */
export declare class TokenCategory {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): TokenCategory;
  /** Equals. */
  equals(tokenCategory: TokenCategory): boolean;
}

/** The TrigonometricIntelligence class. */
export declare class TrigonometricIntelligence {
  #private;
  /** Makes a new TrigonometricIntelligence. */
  constructor();
  /** Get properties. */
  getProperties(): Record<string, FunctionProperties>;
  /** Has function. */
  hasFunction(text: string): boolean;
}

/** The UniversalFunctionRegistry class. */
export declare class UniversalFunctionRegistry {
  #private;
  /** Makes a new UniversalFunctionRegistry. */
  constructor();
  /** Get properties. */
  getProperties(text: string): FunctionProperties | null;
  /** Has intelligence. */
  hasIntelligence(text: string): boolean;
  /** List all functions. */
  listAllFunctions(): string[];
  /** Registry size. */
  registrySize(): number;
}

/** The UserProperties class. */
export declare class UserProperties {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): UserProperties;
}

/** The UserProperty class. */
export declare class UserProperty {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): UserProperty;
}

/** The ValidationIssue class. */
export declare class ValidationIssue {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ValidationIssue;
}

/** The ValidationLevel class. */
export declare class ValidationLevel {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ValidationLevel;
  /** Equals. */
  equals(validationLevel: ValidationLevel): boolean;
}

/** The ValidationMetrics class. */
export declare class ValidationMetrics {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ValidationMetrics;
}

/** The ValidationResult class. */
export declare class ValidationResult {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): ValidationResult;
}

/** The VerifiedConstant class. */
export declare class VerifiedConstant {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): VerifiedConstant;
}

/** The VerifiedRelationship class. */
export declare class VerifiedRelationship {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): VerifiedRelationship;
}

/** The Version class. */
export declare class Version {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): Version;
  /** Equals. */
  equals(version: Version): boolean;
}

/** The WaveEquationSolver class. */
export declare class WaveEquationSolver {
  #private;
  /** Makes a new WaveEquationSolver. */
  constructor();
  /** Can solve. */
  canSolve(pdeType: PdeType): boolean;
  /** Description. */
  description(): string;
  /** Name. */
  name(): string;
  /** Priority. */
  priority(): number;
  /** With max terms. */
  static withMaxTerms(n: number): WaveEquationSolver;
}

/** The WaveSolution class. */
export declare class WaveSolution {
  #private;
  /** Instances come only from the functions and members that return them. */
  private constructor();
  /** Clone value. */
  cloneValue(): WaveSolution;
  /** Equals. */
  equals(waveSolution: WaveSolution): boolean;
}

/** The WolframContext class. */
export declare class WolframContext {
  #private;
  /** Makes a new WolframContext. */
  constructor();
  /** Clone value. */
  cloneValue(): WolframContext;
}
