'use strict';
// Comments of the record classes that scripts receive, copy and compare
// (see index.js for the form).
const { record } = require('./shapes/record');
const only = { equals: false };
const opaque = 'Opaque to scripts beyond copying and comparing.';

module.exports = {
  // ---- Matrices
  ...record('LUDecomposition', `The LU decomposition P·A = L·U of a matrix, from \`Matrix#luDecomposition\`. ${opaque}`),
  ...record('QRDecomposition', `The QR decomposition A = Q·R of a matrix, from \`Matrix#qrDecomposition\`. ${opaque}`),
  ...record('CholeskyDecomposition', `The Cholesky factor L with A = L·Lᵀ of a symmetric positive definite matrix,
from \`Matrix#choleskyDecomposition\`. ${opaque}`),
  ...record('SVDDecomposition', `The singular value decomposition A = U·Σ·Vᵀ in doubles, from
\`Matrix#svdDecomposition\`. ${opaque}`),
  ...record('EigenDecomposition', `Eigenvalues with a basis of eigenvectors, from \`Matrix#eigenDecomposition\`, or
the dominant eigenvalue's estimate from \`Matrix#powerIterationEigenvalues\`. ${opaque}`),
  ...record('ComplexEigenDecomposition', `Eigenvalues as real and imaginary parts with their eigenvectors. No member
hands one out: \`Matrix#complexEigenDecomposition\` always gives null.`),
  ...record('ComplexEigenvalue', `One eigenvalue as real and imaginary parts; no member hands one out. ${opaque}`),

  // ---- Expressions and their kinds
  ...record('ExpressionClass', `The kind of an expression's top node (number, symbol, sum, product, power, call and
the others), from \`Expression#classify\`; compare kinds with \`equals\`.`),
  ...record('RelationType', `The kind of a relation (=, ≠, <, ≤, >, ≥), as \`Expression.relation\` takes it; no
member hands one out, so scripts build relations with \`Expression.equation\`.`),
  ...record('Domain', `The domain a function is defined on (real, complex, positive reals, an interval), from a
function's property record. ${opaque}`),
  ...record('Range', `The range of values a function takes, from a function's property record. ${opaque}`, only),
  ...record('TokenCategory', `The category of a token of the parser (number, identifier, operator, bracket and
the others). ${opaque}`),
  ...record('Version', `The version of the engine as major, minor and patch numbers. ${opaque}`),

  // ---- Solving
  ...record('SolverError', `An error of an equation solver (an equation it cannot read, a method that fails).
${opaque}`),
  ...record('SolverConfig', `The settings of an ODE solver: tolerance, iteration and step bounds, from
\`ODESolver#config\`.`, { made: 'The default solver settings, as the ODE solvers start with.' }),
  ...record('EquationType', `The kind of an equation (linear, quadratic, polynomial, transcendental, matrix,
differential), as \`EquationAnalyzer.analyze\` finds it.`),
  ...record('RootType', `The kind of a root a solver found (real, complex, repeated). ${opaque}`),
  ...record('SolutionMetadata', `What a solver recorded about its solutions: the method and the checks made.
${opaque}`),
  ...record('ConvergenceResult', `Whether a series converges and by which test, from
\`SummationMethods.convergenceTest\`. ${opaque}`),
  ...record('FiniteFieldError', `An error of arithmetic modulo a prime in the modular gcd (a division by zero, a
prime too small). ${opaque}`),
  ...record('HeuristicGCDFailed', `The failure of the heuristic polynomial gcd, after which the modular one takes
over. ${opaque}`, only),
  ...record('SecantMethod', 'The two starting points of the secant method of root finding, stored as given.', {
    equals: false, clone: false,
    made: `A record of the two starting points, stored as given.
@param first the first starting point
@param second the second starting point`,
  }),
  ...record('BisectionMethod', 'The interval of the bisection method of root finding, its two ends stored as given.', {
    equals: false, clone: false,
    made: `A record of the interval's two ends, stored as given.
@param first the left end
@param second the right end`,
  }),
  ...record('NewtonRaphson', 'The starting point of the Newton–Raphson method of root finding, stored as given.', {
    equals: false, clone: false,
    made: `A record of the starting point, stored as given.
@param value the starting point`,
  }),
  ...record('RootFindingConfig', 'The settings of the numerical root finders: tolerance and iteration bound.', {
    equals: false, made: 'The default tolerance and iteration bound of the numerical root finders.',
  }),

  // ---- Integration and calculus
  ...record('RationalIntegral', `The integral of a rational function split into its rational part and its
logarithmic terms, from \`integrateRationalWithNumeratorDenominatorVar\`; \`assembleIntegral\` adds them up.`),
  ...record('RischResult', `The outcome of the Risch algorithm: an elementary antiderivative, or the proof that
there is none. ${opaque}`),
  ...record('DifferentialExtension', `One step of the Risch tower: a logarithm or exponential adjoined with its
derivative, from \`buildExtensionTower\`. ${opaque}`),
  ...record('IntegrationStrategy', `One method of the integration dispatcher (table, substitution, by parts,
trigonometric, Risch), as \`StrategyContext#isActive\` takes it. ${opaque}`),
  ...record('IntegrationResult', `An antiderivative with the method that found it. ${opaque}`, only),
  ...record('IntegrationConfig', 'The settings of the integrator: recursion depth and the methods it may try.', {
    equals: false, made: 'The default integration settings: the recursion depth and every method allowed.',
  }),
  ...record('ConstantOfIntegration', `The constant an indefinite integral or an ODE solution carries (C, C1).
${opaque}`),
  ...record('PartialFractionDecomposition', `A rational function split into partial fractions. ${opaque}`, only),
  ...record('LinearTerm', `A partial fraction over a linear factor (x − r)^k. ${opaque}`, only),
  ...record('QuadraticTerm', `A partial fraction over an irreducible quadratic factor. ${opaque}`, only),
  ...record('AntiderivativeRule', `A rule of the function registry giving a function's antiderivative. ${opaque}`, only),
  ...record('DerivativeRule', `A rule of the function registry giving a function's derivative. ${opaque}`, only),
  ...record('SeriesType', `The kind of a series (Taylor, Laurent, Maclaurin, power). ${opaque}`),
  ...record('GeneratingFunction', `The generating function of a sequence, from a function's property record.
${opaque}`, only),
  ...record('GeneratingFunctionType', `The kind of a generating function (ordinary, exponential). ${opaque}`, only),
  ...record('RombergIntegration', 'The setting of Romberg numerical integration: one whole number stored as given.', {
    equals: false, clone: false,
    made: `A record of one whole number (the number of refinements), stored without a range test.
@param value the number of refinements
@throws InvalidArg for a number that is not whole`,
  }),
  ...record('GaussianQuadrature', 'The order of Gauss–Legendre numerical integration, stored as given.', {
    equals: false, clone: false,
    made: `A record of the quadrature's order, the number of Gauss–Legendre nodes.
@param order 2 to 5
@throws GenericFailure for an order outside 2 to 5: "Gaussian quadrature order must be between 2 and 5"`,
  }),
  ...record('AdaptiveSimpson', 'The adaptive Simpson rule of numerical integration, with its default tolerance.', {
    equals: false, clone: false, made: 'The adaptive Simpson rule with its default tolerance and depth.',
  }),

  // ---- Differential equations
  ...record('ODESolution', `The solution an ODE solver found, with its constants. ${opaque}`),
  ...record('ODEPhase', `The phase of an explained ODE solution a step belongs to (detection, separation,
integration, solution construction, verification), as \`ODEExplanation#stepsByPhase\` takes it.`),
  ...record('DifferentialEquation', `An ordinary differential equation with its function and variable. ${opaque}`, only),
  ...record('ConstantCoeffSecondOrderSolver', `The solver of second-order linear ODEs with constant coefficients
through the characteristic equation.`, { equals: false, made: 'A solver of the linear equations a·y″ + b·y′ + c·y = 0 with number coefficients, in its default settings.' }),
  ...record('PdeType', `The type of a second-order PDE (elliptic, parabolic, hyperbolic), from \`classifyPde\`.`),
  ...record('PdeOrder', `The order of a PDE (first, second, higher), from \`Pde#order\`.`),
  ...record('PdeLinearity', `Whether a PDE is linear, quasilinear or nonlinear, from \`Pde#linearity\`.`),
  ...record('PdeCoefficients', `The coefficients A, B, C of the second-order part of a PDE, which decide its type.
${opaque}`),
  ...record('PdeMessageKey', `The key of a text of the PDE explanations, as \`getPdeMessage\` takes it. ${opaque}`),
  ...record('CharacteristicSolution', `The solution of a first-order PDE along its characteristics, from
\`methodOfCharacteristics\`. ${opaque}`),
  ...record('CharacteristicsError', `An error of the method of characteristics (not first order, a wrong number of
variables). ${opaque}`),
  ...record('EigenvalueSolution', `The eigenvalues and eigenfunctions of a Sturm–Liouville problem with its variable
and ends, from \`solveSturmLiouville\`. ${opaque}`),
  ...record('SeparatedSolution', `A PDE solution by separation of variables: the series with its eigenvalues and
coefficients. ${opaque}`),
  ...record('WaveSolution', `The series solution of the wave equation with its speed, eigenvalues and
coefficients. ${opaque}`),
  ...record('LaplaceSolution', `The series solution of Laplace's equation with its eigenvalues and coefficients.
${opaque}`),
  ...record('BoundaryLocation', `Where a boundary condition holds: the left or right end, or a point of a variable.
${opaque}`),

  // ---- Functions and their properties
  ...record('FunctionFamily', `The family a function belongs to (elementary, trigonometric, special, orthogonal
polynomial, …), from \`FunctionProperties#family\`.`),
  ...record('PolynomialFamily', `A family of orthogonal polynomials (Legendre, Laguerre, Hermite, Chebyshev).
${opaque}`),
  ...record('PolynomialProperties', `The properties of an orthogonal polynomial family: recurrence, weight,
interval, Rodrigues formula. ${opaque}`, only),
  ...record('ElementaryProperties', `The properties of an elementary function. ${opaque}`, only),
  ...record('SpecialProperties', `The properties of a special function. ${opaque}`, only),
  ...record('SpecialValue', `A known value of a function at a point (sin(0) = 0). ${opaque}`, only),
  ...record('ThreeTermRecurrence', `The recurrence p(n+1) = (a·x + b)·p(n) − c·p(n−1) of a polynomial family.
${opaque}`, only),
  ...record('RecurrenceRule', `A recurrence relation of a function family. ${opaque}`, only),
  ...record('RodriguesFormula', `The Rodrigues formula of an orthogonal polynomial family. ${opaque}`, only),
  ...record('MathIdentity', `An identity between functions that the simplifier can use (sin² + cos² = 1).
${opaque}`, only),
  ...record('Reference', `A bibliographic reference of a function's properties. ${opaque}`, only),
  ...record('UserProperty', `A property a user attached to a function. ${opaque}`, only),
  ...record('UserProperties', `The properties users attached to a function. ${opaque}`, only),
  ...record('EvaluationMethod', `How a function is evaluated numerically (series, recurrence, asymptotic).
${opaque}`),
  ...record('EvaluationStrategy', `The order in which a function's evaluation methods are tried. ${opaque}`),
  ...record('EvaluationResult', `A numeric value of a function with the method that gave it. ${opaque}`, only),
  ...record('PatternKey', `The key a function's simplification patterns are filed under. ${opaque}`),
  ...record('VerifiedConstant', `A constant with its value verified to double precision, from
\`AccuracyVerifier#getVerifiedConstant\`. ${opaque}`, only),
  ...record('VerifiedRelationship', `A relationship between functions verified numerically, from
\`AccuracyVerifier#getVerifiedRelationship\`. ${opaque}`, only),
  ...record('ValidationResult', `The outcome of a validation: its issues and metrics, from
\`DefaultValidator#validatePerformance\`. ${opaque}`, only),
  ...record('ValidationIssue', `One issue a validation found, with its severity. ${opaque}`, only),
  ...record('ValidationLevel', `How thorough a validation is (basic, standard, strict). ${opaque}`),
  ...record('ValidationMetrics', `The counts and times a validation measured. ${opaque}`, only),
  ...record('IssueSeverity', `How serious a validation issue is (info, warning, error). ${opaque}`),
  ...record('IntelligenceReport', `A report of what the function intelligence knows about a function. ${opaque}`, only),
  ...record('IntelligenceConfig', 'The settings of the function intelligence subsystem.', {
    equals: false, made: 'The default function intelligence settings.',
  }),
  ...record('ExtensionError', `An error of the function extension registry. ${opaque}`, only),
  ...record('CompatibilityInfo', `Whether a function extension fits this engine's version. ${opaque}`, only),
  ...record('ComplexityEstimate', `The estimated cost of evaluating an expression. ${opaque}`, only),
  ...record('SymbolicExpander', `The expander of orthogonal polynomials into explicit polynomials. ${opaque}`, only),

  // ---- Messages
  ...record('MessageCategory', `The category of an educational message (algebra, calculus, error, …). ${opaque}`),
  ...record('MessageType', `The type of an educational message (step, hint, explanation, …). ${opaque}`),
  ...record('MessageTemplate', `An educational message with placeholders, from \`MessageHashSystem.getMessageByHash\`.
${opaque}`, only),

  // ---- Performance
  ...record('BindingContext', `The binding a configuration preset is for (Node.js, Python, WebAssembly), as
\`PerformanceConfig.forBinding\` and \`setBindingConfig\` take it.`),
  ...record('CacheStatistics', `The counts of the in-memory cache: entries, hits and misses, from \`cacheStats\`.`, {
    equals: false, made: 'A record of zero counts.',
  }),
  ...record('CacheStats', `The counts of the optimizer's caches, from \`PerformanceOptimizer#cacheStats\`. ${opaque}`,
    only),
  ...record('ConfigInfo', `The current performance configuration as a record of its settings, from
\`getConfigInfo\`. ${opaque}`, only),
  ...record('PerformanceMetrics', `The optimizer's measured counts and times, from \`getPerformanceMetrics\`.
${opaque}`, only),
  ...record('PerformanceMeasurement', `One measured operation: its name, size and time, as
\`RuntimeProfiler#recordMeasurement\` takes it. ${opaque}`, only),
  ...record('ProfilerStatistics', `The runtime profiler's statistics, from \`getProfilerStatistics\`. ${opaque}`, only),
  ...record('AdaptiveThresholds', `The SIMD and parallel thresholds adapted from measurements, from
\`getAdaptiveThresholds\`.`, { equals: false, made: 'The default SIMD and parallel thresholds, before any measurement moves them.' }),
  ...record('AdaptiveConfig', 'The settings of threshold adaptation: how often and how far thresholds move.', {
    equals: false, made: 'The default adaptation settings.',
  }),
  ...record('ParallelStatistics', 'The counts of work run in parallel.', {
    equals: false, made: 'A record of zero counts.',
  }),
  ...record('SimdStatistics', 'The counts of work run with SIMD instructions.', {
    equals: false, made: 'A record of zero counts.',
  }),
  ...record('PersistentCacheStatistics', 'The counts of the persistent cache: entries, hits, misses and saves.', {
    equals: false, made: 'A record of zero counts.',
  }),
  ...record('PersistentCacheConfig', 'The settings of a persistent cache: its file, size bound and save interval.', {
    equals: false, made: 'The default persistent cache settings (save every 100 operations).',
  }),
  ...record('PersistentCacheEntry', `One entry of the persistent cache: key, expression and use counts. ${opaque}`,
    only),
  ...record('ComputeResult', `The result of a background task, from \`getBackgroundResult\`. ${opaque}`, only),
  ...record('ComputeTask', `A queued background task. ${opaque}`, only),
  ...record('BackgroundComputeStatistics', `The counts of the background work: submitted, completed, pending, from
\`getBackgroundComputeStatistics\`. ${opaque}`, only),
  ...record('GpuCapabilities', `What the GPU backend offers, from \`getGpuCapabilities\`, a record also where no
GPU is available. ${opaque}`, only),
  ...record('GpuStatistics', 'The counts of operations sent to the GPU backend, all 0 without one.', {
    equals: false, made: 'A record of zero counts.',
  }),
  ...record('GpuThresholds', 'The sizes from which operations go to the GPU backend.', {
    equals: false, made: 'The default sizes from which work would go to a GPU backend.',
  }),
  ...record('GpuOperation', `A kind of operation the GPU backend may take (matrix product, element-wise work), as
\`GpuAccelerator#shouldUseGpu\` takes it. ${opaque}`),
  ...record('GpuBackend', `A GPU backend (none, CUDA, OpenCL, Metal). ${opaque}`),
};
