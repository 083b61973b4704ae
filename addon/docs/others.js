'use strict';
// Comments of the remaining classes: calculus helpers, differential
// equations, function intelligence, messages and performance (see index.js
// for the form).
const { intelligence, orthogonal, separation, strategy } = require('./shapes/families');

const copy = (name) => ({
  [`${name}#cloneValue`]: `A new ${name} object holding an equal value, apart from this object.
@returns the copy`,
});
const equal = (name) => ({
  [`${name}#equals`]: `Whether the two ${name} values hold the same fields, compared exactly.
@param other the value compared with
@returns true for equal values`,
});
const E = '@param expression the expression';
const V = '@param variable the variable';
const solveTags = `@param equation the expression taken as equal to 0, or an equation
@param variable the unknown`;
const none = 'No member hands one out, and it has no members of its own.';

module.exports = {
  // ---- Shapes shared by several classes
  ...intelligence('TrigonometricIntelligence', 'trigonometric functions', 'sin, cos, arctan, …'),
  ...intelligence('HyperbolicIntelligence', 'hyperbolic functions', 'sinh, cosh, tanh, …'),
  ...intelligence('ExponentialIntelligence', 'exponential functions', 'exp, …'),
  ...intelligence('LogarithmicIntelligence', 'logarithmic functions', 'ln, log, …'),
  ...intelligence('SqrtIntelligence', 'root functions', 'sqrt, …'),
  ...intelligence('AbsoluteValueIntelligence', 'absolute value functions', 'abs, …'),
  ...intelligence('LegendreIntelligence', 'Legendre polynomials', 'legendre_p, …'),
  ...intelligence('LaguerreIntelligence', 'Laguerre polynomials', 'laguerre, …'),
  ...intelligence('HermiteIntelligence', 'Hermite polynomials', 'hermite, …'),
  ...intelligence('ChebyshevIntelligence', 'Chebyshev polynomials', 'chebyshev_t, chebyshev_u, …'),
  ...intelligence('ElementaryIntelligence', 'seven elementary families', 'sin, exp, ln, sqrt, …',
    { listing: 'getAllProperties', membership: 'isElementaryFunction' }),
  ...intelligence('PolynomialIntelligence', 'orthogonal polynomial families', 'legendre_p, hermite, …',
    { listing: 'getAllProperties', membership: 'isPolynomialFunction' }),
  ...intelligence('NumberTheoryIntelligence', 'number-theory functions', 'gcd, lcm, isprime, …',
    { listing: 'getAllProperties', membership: 'hasIntelligence' }),
  SpecialIntelligence: `The function intelligence of the special functions (gamma, beta, zeta, Bessel, error
functions, …): a private copy of their property records.`,
  'new SpecialIntelligence': 'The special functions\' property records, built afresh for this object.',
  'SpecialIntelligence#getAllProperties': `Each special function's name with its property record, as pairs.
@returns [name, record] pairs`,

  ...strategy('AbsSimplificationStrategy', 'abs'),
  ...strategy('CosSimplificationStrategy', 'cos'),
  ...strategy('SinSimplificationStrategy', 'sin'),
  ...strategy('TanSimplificationStrategy', 'tan'),
  ...strategy('ExpSimplificationStrategy', 'exp'),
  ...strategy('SqrtSimplificationStrategy', 'sqrt'),
  ...strategy('GammaSimplificationStrategy', 'gamma'),
  ...strategy('FactorialSimplificationStrategy', 'factorial'),
  ...strategy('LogarithmSimplificationStrategy', 'log'),
  ...strategy('NaturalLogSimplificationStrategy', 'ln'),
  GenericTrigSimplificationStrategy: `A simplification strategy for a trigonometric function named by the script
(sec, csc, …); it holds the name only.`,
  'new GenericTrigSimplificationStrategy': `A strategy holding a copy of this name, without any check.
@param functionName the function's name`,
  'GenericTrigSimplificationStrategy#name': `The name the strategy was made with.
@returns the function's name`,

  ...orthogonal('Legendre', 'Legendre polynomials P_n'),
  ...orthogonal('Laguerre', 'Laguerre polynomials L_n'),
  ...orthogonal('Hermite', 'Hermite polynomials H_n'),
  ...orthogonal('ChebyshevT', 'Chebyshev polynomials of the first kind T_n'),
  ...orthogonal('ChebyshevU', 'Chebyshev polynomials of the second kind U_n'),

  ...separation('HeatEquationSolver', 'heat equation u_t = α·u_xx',
    'Solves heat equation du/dt = alpha * nabla^2(u) using separation of variables and Fourier series'),
  ...separation('WaveEquationSolver', 'wave equation u_tt = c²·u_xx',
    'Solves wave equation ∂²u/∂t² = c²∇²u using separation of variables and Fourier series'),
  ...separation('LaplaceEquationSolver', 'Laplace equation u_xx + u_yy = 0',
    'Solves Laplace equation ∇²u = 0 on rectangular domains'),

  // ---- Function registry and properties
  UniversalFunctionRegistry: `The registry of every function the engine knows, with its property record
(domain, derivative, antiderivative, special values).`,
  'new UniversalFunctionRegistry': 'A registry of the 42 known functions, built afresh for this object.',
  'UniversalFunctionRegistry#getProperties': `The property record of the function of this exact name; null for an
unknown name.
@param name the function's name
@returns the record, or null`,
  'UniversalFunctionRegistry#hasIntelligence': `Whether the registry knows a function of this exact name.
@param name the function's name
@returns true for a known function`,
  'UniversalFunctionRegistry#listAllFunctions': `The names of every function the registry knows.
@returns the names`,
  'UniversalFunctionRegistry#registrySize': `How many functions the registry knows (42).
@returns the count`,
  FunctionProperties: `What the engine knows of one function: its family, derivative, antiderivative, special values
and Wolfram name.`,
  ...copy('FunctionProperties'),
  'FunctionProperties#family': `The family the function belongs to (trigonometric, exponential, special, …), as a record.
@returns the family`,
  'FunctionProperties#getDerivativeExpression': `The derivative of the function at this argument (sin at x gives
cos(x)); null for a function without a derivative rule.
@param argument the argument
@returns the derivative, or null`,
  'FunctionProperties#hasDerivative': `Whether the record holds a derivative rule.
@returns true when the derivative is known`,
  'FunctionProperties#hasAntiderivative': `Whether the record holds an antiderivative rule.
@returns true when the antiderivative is known`,
  'FunctionProperties#specialValueCount': `How many special values the record lists (sin has 3).
@returns the count`,
  'FunctionProperties#wolframName': `The function's name in Wolfram Language ("Sin"); null where it has none.
@returns the name, or null`,
  ExtensionRegistry: `A registry of function families that extensions add; a new one holds no family.`,
  'new ExtensionRegistry': 'A registry without any family, until extensions add theirs.',
  'ExtensionRegistry#getAllProperties': `The property records of the functions of the registered families, by name.
@returns the records`,
  'ExtensionRegistry#hasFunction': `Whether a registered family holds a function of this exact name.
@param name the function's name
@returns true for a function of a registered family`,
  'ExtensionRegistry#registeredFamilies': `The names of the registered families; empty for a new registry.
@returns the names`,
  AccuracyVerifier: 'Checks numeric results against verified constants and relationships.',
  'new AccuracyVerifier': 'A verifier holding the verified constants (π, e, …) and relationships.',
  'AccuracyVerifier#getVerifiedConstant': `The verified constant of this name ("pi"); null for an unknown name.
@param name the constant's name
@returns the record, or null`,
  'AccuracyVerifier#getVerifiedRelationship': `The verified relationship of this name; null for an unknown name.
@param name the relationship's name
@returns the record, or null`,
  'AccuracyVerifier#verifyAccuracy': `Whether the computed value agrees with the reference within the tolerance of the
category.
@param category the kind of function ("elementary", …)
@param computed the value computed
@param reference the value expected
@returns true within the tolerance`,
  'AccuracyVerifier#generateAccuracyReport': `A Markdown report of the verified constants and relationships.
@returns the report`,
  DefaultValidator: `Validates the engine's performance on a benchmark; no member hands one out.`,
  'DefaultValidator#validatePerformance': `The validation of the named benchmark at this size.
@param name the benchmark's name
@param benchmarkSize the size, as a whole number
@returns the result`,
  SimplificationRegistry: `The simplification strategies by function name (19 in a new registry: log, ln, sin,
cos, tan, …).`,
  'new SimplificationRegistry': 'A registry of the 19 standard strategies, apart from the process-wide one.',
  'SimplificationRegistry#hasStrategy': `Whether the registry holds a strategy for this exact function name.
@param functionName the function's name
@returns true when a strategy is registered`,
  'SimplificationRegistry#listFunctions': `The function names that have a strategy.
@returns the names`,
  'SimplificationRegistry#strategyCount': `How many strategies the registry holds.
@returns the count`,
  FunctionEducator: 'Explains functions for teaching; scripts can make one but it has no members of its own.',
  'new FunctionEducator': 'An educator holding its default texts, which no member reads out.',
  ...copy('MathConstant'),
  ...equal('MathConstant'),
  MathConstant: `A mathematical constant (π, e, i, γ, φ, ∞, −∞, undefined), as \`Expression.constant\` takes it; no
member hands one out.`,
  'MathConstant#toF64': `The constant's numeric value as a double (π gives 3.141592653589793).
@returns the value`,

  // ---- Calculus helpers
  LimitDirection: `The side from which a limit is taken: both, left or right.`,
  'LimitDirection.both': `The two-sided direction.
@returns the direction`,
  'LimitDirection.left': `The direction from below, values less than the point (x → a⁻).
@returns the direction`,
  'LimitDirection.right': `The direction from above, values greater than the point (x → a⁺).
@returns the direction`,
  ...copy('LimitDirection'),
  'LimitDirection#equals': `Whether the two directions are the same side.
@param other the direction compared with
@returns true for the same side`,
  LimitMethods: 'The limit rules one at a time: substitution, rational functions, L\'Hôpital, trigonometric limits.',
  'LimitMethods.isIndeterminateForm': `Whether substituting the point gives 0/0 or ∞/∞ (sin(x)/x at 0).
${E}
${V}
@param point the point approached
@returns true for an indeterminate form`,
  'LimitMethods.isInfinite': `Whether the expression is one of the two infinite constants, +∞ or −∞.
${E}
@returns true for an infinity`,
  'LimitMethods.lhopitalRule': `The limit of numerator/denominator at the point by L'Hôpital's rule (sin(x)/x at 0
gives 1); where the rule does not apply, the quotient's value by substitution.
@param numerator the numerator
@param denominator the denominator
${V}
@param point the point approached
@returns the limit`,
  'LimitMethods.lhopitalRuleAtInfinity': `The limit of numerator/denominator at +∞ by L'Hôpital's rule (x/eˣ gives 0).
@param numerator the numerator
@param denominator the denominator
${V}
@returns the limit`,
  'LimitMethods.polynomialLimit': `The same native function as \`substituteAndEvaluate\`, under another name: the
value at the point by substitution.
${E}
${V}
@param point the point
@returns the value`,
  'LimitMethods.substituteAndEvaluate': `The same native function as \`polynomialLimit\`, under another name: the
expression with the point substituted and simplified (x² at 2 gives 4).
${E}
${V}
@param point the point
@returns the value`,
  'LimitMethods.rationalLimit': `The limit of numerator/denominator at the point, common factors cancelled ((x² − 1)/(x − 1)
at 1 gives 2).
@param numerator the numerator
@param denominator the denominator
${V}
@param point the point approached
@returns the limit`,
  'LimitMethods.rationalLimitAtInfinity': `The limit of numerator/denominator at +∞ by the leading terms (x/(2x) gives
1/2).
@param numerator the numerator
@param denominator the denominator
${V}
@returns the limit`,
  'LimitMethods.trigonometricLimit': `The limit at the point by the standard trigonometric limits (sin(x)/x at 0
gives 1).
${E}
${V}
@param point the point approached
@returns the limit`,
  SeriesMethods: 'Series helpers: binomial coefficients, factorials, known series and general Taylor series.',
  'SeriesMethods.binomialCoefficient': `The number of ways to choose k of n, as an exact integer (C(5, 2) = 10).
@param n the whole number n
@param k the whole number k
@returns C(n, k)`,
  'SeriesMethods.factorial': `x! as an exact integer, as the series formulas use it (5! = 120).
@param x a whole number
@returns x!`,
  'SeriesMethods.evaluateAtPoint': `The expression with the variable set to the point, simplified.
${E}
${V}
@param point the point
@returns the value`,
  'SeriesMethods.generalTaylorSeries': `The Taylor polynomial of the expression about the point, to this order, by
derivatives.
${E}
${V}
@param point the expansion point
@param order the highest power kept
@returns the polynomial`,
  'SeriesMethods.knownSeries': `The closed-form series of a named function to this order: exp, sin and cos about 0,
ln about 1; null for another point (or another text).
@param name the function's name
${V}
@param point the expansion point
@param order the highest power kept
@returns the series, or null`,
  SummationMethods: 'Closed forms of standard sums: arithmetic and geometric series, power sums, a convergence test.',
  'SummationMethods.arithmeticSeries': `The sum of n terms of an arithmetic progression from a with difference d: n·(2a + (n − 1)·d)/2 (1, 1, 10 gives 55).
@param a the first term
@param d the difference
@param n the number of terms
@returns the sum`,
  'SummationMethods.geometricSeries': `The sum of n terms of a geometric progression from a with ratio r: a·(rⁿ − 1)/(r − 1) (1, 2, 3 gives 7).
@param a the first term
@param r the ratio
@param n the number of terms
@returns the sum`,
  'SummationMethods.infiniteGeometricSeries': `a/(1 − r) for a ratio of size below 1 (1, 1/2 gives 2); the call
infinite_geometric_series(a, r) otherwise.
@param a the first term
@param r the ratio
@returns the sum, or the call`,
  'SummationMethods.powerSum': `The sum of the k-th powers of the integers from 1 to n in closed form (k = 1, n = 10 gives 55).
@param k the power
@param n the last index
@returns the sum`,
  'SummationMethods.convergenceTest': `Whether the series of this term converges, and by which test.
@param term the general term
${V} of summation
@returns the result`,
  ResidueMethods: 'Residues at poles of a quotient numerator/denominator.',
  'ResidueMethods.factorial': `x! as an exact integer, as the residue formulas use it (4! = 24).
@param x a whole number
@returns x!`,
  'ResidueMethods.simplePoleResidue': `The residue of numerator/denominator at a simple pole, as the limit of
(x − pole)·f; the unevaluated call limit(…) where that limit is not found.
@param numerator the numerator
@param denominator the denominator
${V}
@param pole the pole
@returns the residue, or the limit call`,
  'ResidueMethods.higherOrderPoleResidue': `The residue at a pole of this order, by the derivative formula; the
unevaluated limit call where the limit is not found.
@param numerator the numerator
@param denominator the denominator
${V}
@param pole the pole
@param order the pole's order
@returns the residue, or the limit call`,
  PolynomialArithmetic: 'Polynomial arithmetic on expressions: sums, products, composition and evaluation.',
  'PolynomialArithmetic.addPolynomials': `The canonical sum of the two polynomials (x + x gives 2x).
@param a the first polynomial
@param b the second polynomial
@returns the sum`,
  'PolynomialArithmetic.multiplyPolynomials': `The canonical product of the two polynomials, not multiplied out.
@param a the first polynomial
@param b the second polynomial
@returns the product`,
  'PolynomialArithmetic.composePolynomials': `outer with inner put in for the variable ((x²)∘(x + 1) gives (x + 1)²).
@param outer the outer polynomial
@param inner the polynomial put in
${V} of outer
@returns the composition`,
  'PolynomialArithmetic.evaluatePolynomial': `The polynomial with the variable set to the value, simplified.
@param polynomial the polynomial
${V}
@param value the value
@returns the result`,
  IntegrationMethods: 'Integration by one method at a time, refusing where the method does not apply.',
  'IntegrationMethods.byParts': `The antiderivative by integration by parts alone (x·eˣ gives x·eˣ − eˣ).
${E}
${V}
@returns the antiderivative
@throws GenericFailure where parts do not apply: "NotImplemented { feature: "integration by parts for x" }"`,
  'IntegrationMethods.substitution': `The antiderivative by u-substitution (2x·exp(x²) gives exp(x²)).
${E}
${V}
@returns the antiderivative
@throws GenericFailure where no substitution applies: "NotImplemented { feature: "u-substitution for x" }"`,
  IntegrationByParts: 'Integration by parts: choosing u and dv, once or repeatedly.',
  'IntegrationByParts.integrate': `The antiderivative by parts with u and dv chosen by the LIATE order; null where
parts do not apply.
${E}
${V}
@param depth the recursion depth already used
@returns the antiderivative, or null`,
  'IntegrationByParts.integrateRepeated': `The antiderivative by parts applied up to maxIterations times (x²·eˣ needs
two); null where it does not close.
${E}
${V}
@param maxIterations the most applications
@returns the antiderivative, or null`,
  'IntegrationByParts.integrateWithContext': `As \`integrate\`, inside the strategy context of the dispatcher.
${E}
${V}
@param context the strategies already active
@param depth the recursion depth already used
@returns the antiderivative, or null`,
  'IntegrationByParts.isGoodUChoice': `Whether the expression is a good u by the LIATE order (x is).
${E}
${V}
@returns true for a good u`,
  'IntegrationByParts.tryByParts': `∫ u·dv = u·v − ∫ v·du for the u and dv given; null where ∫ dv or the rest is not
found.
@param u the part differentiated
@param dv the part integrated
${V}
@param depth the recursion depth already used
@returns the antiderivative, or null`,
  IntegrationExplanation: 'The explained antiderivative of an expression: the strategy used and its steps as text.',
  'IntegrationExplanation.generate': `The explanation of integrating the expression in the variable.
${E}
${V}
@returns the explanation`,
  'IntegrationExplanation#steps': `The explanation's steps, each as one line of text, first to last.
@returns the texts`,
  'IntegrationExplanation#strategyUsed': `The name of the strategy that found the antiderivative ("power" for x²).
@returns the name`,
  StrategyContext: 'The integration strategies active in a recursive integration, with its depth.',
  'new StrategyContext': 'A context at depth 0 with no strategy active.',
  ...copy('StrategyContext'),
  'StrategyContext#depth': `How deep the recursion is (0 for a new context).
@returns the depth`,
  'StrategyContext#isActive': `Whether this strategy is already active, which stops it recursing into itself.
@param strategy the strategy
@returns true when it is active`,
  SmartDisplayFormatter: 'Tests and rewrites that choose how an expression is displayed (signs, quotients).',
  'SmartDisplayFormatter.isNegatedExpression': `Whether the expression is a product with −1, displayed with a leading minus sign.
${E}
@returns true for a negation`,
  'SmartDisplayFormatter.extractNegatedExpression': `x for an expression −x; null for one that is no negation.
${E}
@returns the negated part, or null`,
  'SmartDisplayFormatter.isDivisionExpression': `Whether the expression would be displayed as a fraction, such as x/y.
${E}
@returns true for a quotient`,
  EquationAnalyzer: 'Tells which kind of equation an expression is, to choose a solver.',
  'EquationAnalyzer.analyze': `The kind of the equation in the variable (linear, quadratic, …).
${solveTags}
@returns the kind`,
  LinearSystemSolver: `Solves linear ODE systems x′ = A·x and 2 × 2 linear systems; no member hands one out.`,
  'LinearSystemSolver#solve': `The solution of the system x′ = A·x in the variable, with initial conditions when
given.
@param matrix the matrix A
${V}
@param initialConditions the initial values, or null
@returns the components of the solution
@throws GenericFailure when the system cannot be solved (a matrix without eigenvalues found, …)`,
  'LinearSystemSolver#solve2x2': `The solution of the ODE system with the 2 × 2 matrix [[a11, a12], [a21, a22]].
@param a11 top left
@param a12 top right
@param a21 bottom left
@param a22 bottom right
${V}
@returns the components of the solution
@throws GenericFailure when the system cannot be solved`,

  // ---- Differential equations
  Pde: `A PDE with its unknown function and independent variables, as \`classifyPde\` and
\`methodOfCharacteristics\` take it.`,
  'new Pde': `A PDE of this equation in the function and variables (copied).
@param equation the equation, partial derivatives written pdiff(u, x, n)
@param dependentFunction the unknown function u
@param independentVariables the variables, in order`,
  ...copy('Pde'),
  ...equal('Pde'),
  'Pde#order': `The order of the highest partial derivative.
@returns the order`,
  'Pde#linearity': `Whether the PDE is linear, quasilinear or nonlinear.
@returns the linearity`,
  PDESolution: 'The solution of a PDE model problem: the series with its parameters.',
  ...copy('PDESolution'),
  ...equal('PDESolution'),
  'PDESolution.general': `A solution holding only its expression.
@param solution the solution
@returns the record`,
  'PDESolution.heat': `A heat-equation solution with diffusivity α, eigenvalues and series coefficients.
@param solution the solution
@param alpha the diffusivity
@param eigenvalues the eigenvalues
@param coefficients the series coefficients
@returns the record`,
  'PDESolution.wave': `A wave-equation solution with its speed, eigenvalues and series coefficients.
@param solution the solution
@param waveSpeed the speed c
@param eigenvalues the eigenvalues
@param coefficients the series coefficients
@returns the record`,
  'PDESolution.laplace': `A Laplace-equation solution with its eigenvalues and series coefficients.
@param solution the solution
@param eigenvalues the eigenvalues
@param coefficients the series coefficients
@returns the record`,
  PDESolverRegistry: 'The PDE solvers by equation type: heat, wave and Laplace.',
  'new PDESolverRegistry': 'A registry holding the heat, wave and Laplace solvers.',
  'PDESolverRegistry#registeredTypes': `The PDE types the registry has solvers for (three).
@returns the types`,
  'PDESolverRegistry#solverCount': `How many solvers the registry holds (3).
@returns the count`,
  EducationalPDESolver: 'Solves the heat, wave and Laplace model problems with the steps that explain them.',
  'new EducationalPDESolver': 'A solver with the registry of the three model solvers.',
  'EducationalPDESolver#canSolve': `Whether the expression is a PDE (holds a partial derivative pdiff of a function).
@param equation the expression tested
@returns true for a PDE`,
  'EducationalPDESolver#solve': `The solution of the PDE in the function: the series of a model problem; no
solution (count 0) for any other equation.
${solveTags}
@returns the result`,
  'EducationalPDESolver#solveWithExplanation': `As \`solve\`, with the steps; another equation gets the step "Solver
Status".
${solveTags}
@returns [the result, the explanation]`,
  EducationalODESolver: 'An ODE solver that explains its steps; it solves no equation it is given.',
  'new EducationalODESolver': 'A solver with the default registry of ODE methods.',
  'EducationalODESolver#canSolve': `False for every expression (y′ = y included).
@param equation the expression tested
@returns false`,
  'EducationalODESolver#solve': `No solution (count 0), for any equation.
${solveTags}
@returns the result`,
  'EducationalODESolver#solveWithExplanation': `No solution (count 0), with the steps that say so.
${solveTags}
@returns [the result, the explanation]`,
  SeparableODESolver: 'Tests ODEs dy/dx = f(x)·g(y) for separability.',
  'new SeparableODESolver': 'A solver that tests dy/dx = f(x)·g(y), with its default settings.',
  'SeparableODESolver#isSeparable': `Whether dy/dx = rhs splits into a factor of x times a factor of y.
@param rhs the right side f(x, y)
@param dependent the function y
@param independent the variable x
@returns true for a separable equation`,
  HomogeneousODESolver: 'Tests ODEs for homogeneity; no member hands one out.',
  'HomogeneousODESolver#isHomogeneous': `False for every equation: the test is not carried out.
${E}
@param dependent the function y
@param independent the variable x
@returns false`,
  'HomogeneousODESolver#extractHomogeneousFunction': `The function F with dy/dx = F(y/x) where the equation is
homogeneous; null where it is not found.
${E}
@param dependent the function y
@param independent the variable x
@returns F, or null`,
  BernoulliODESolver: 'Detects Bernoulli equations; no member hands one out.',
  'BernoulliODESolver#detectForm': `Always null: the Bernoulli form is not detected for any equation.
${E}
@param dependent the function y
@param independent the variable x
@returns null`,
  ExactODESolver: 'Tests exact equations M dx + N dy = 0; no member hands one out.',
  'ExactODESolver#isExact': `Whether the equation M dx + N dy = 0 is exact: the partial derivative of M in y equals that of N in x.
@param m M
@param n N
@param x the variable x
@param y the variable y
@returns true for an exact equation`,
  'ExactODESolver#findIntegratingFactor': `An integrating factor that makes the equation exact; null where none is found.
@param m M
@param n N
@param x the variable x
@param y the variable y
@returns the factor, or null`,
  ODEClassifier: 'Names the kind of an ODE (separable, linear, exact, constant coefficients, …).',
  'ODEClassifier.classifyFirstOrder': `The kind of dy/dx = rhs (x·y is "Separable").
@param rhs the right side
@param dependent the function y
@param independent the variable x
@returns the kind`,
  'ODEClassifier.classifySecondOrder': `The kind of a second-order ODE ("Constant Coefficients", …).
@param equation the equation
@param rhs the right side
@param dependent the function y
@param independent the variable x
@returns the kind`,
  ODEType: 'The kind of an ODE, as `ODEClassifier` names it.',
  ...copy('ODEType'),
  ...equal('ODEType'),
  'ODEType#toString': `The kind's name ("Separable", "Constant Coefficients").
@returns the name`,
  ODESolver: 'Holds the tolerance, iteration and step settings the ODE solvers work with.',
  'new ODESolver': 'A solver holding the default tolerance, iteration and step settings.',
  'ODESolver.withConfig': `A solver with these settings.
@param config the settings
@returns the solver`,
  'ODESolver#config': `A copy of the tolerance, iteration and step settings the solver holds.
@returns the settings`,
  ODESolverRegistry: `The registry of ODE methods; scripts can make one, but it has no members of its own.`,
  'new ODESolverRegistry': 'A registry holding the default methods (separable, linear, exact, …).',
  ODEExamples: 'Five worked ODE explanations: separable, exponential growth, linear, product separable, an initial value problem.',
  'ODEExamples.allExamples': `The five worked explanations, in the order of \`exampleNames\`.
@returns the explanations`,
  'ODEExamples.exampleNames': `The names of the examples: separable_simple, exponential_growth, linear_first_order,
product_separable, initial_value_problem.
@returns the names`,
  'ODEExamples.getExample': `The example of this name, one of the five words its type lists; null for any other
text.
@param name one of \`exampleNames\`
@returns the explanation, or null`,
  'ODEExamples.separableSimple': `The worked example of a simple separable equation.
@returns the explanation`,
  'ODEExamples.exponentialGrowth': `The worked example of exponential growth dy/dx = k·y.
@returns the explanation`,
  'ODEExamples.linearFirstOrder': `The worked example of a linear first-order equation by its integrating factor.
@returns the explanation`,
  'ODEExamples.productSeparable': `The worked example of an equation separable as a product f(x)·g(y).
@returns the explanation`,
  'ODEExamples.initialValueProblem': `The worked example of an initial value problem, the constant fixed.
@returns the explanation`,
  ODEExplanation: 'An explained ODE solution: the steps, the ODE type, the method and the final solution.',
  'new ODEExplanation': `An explanation of these parts, held unchanged.
@param solution the final solution
@param steps the steps, in order
@param odeType the ODE type's name
@param method the method's name`,
  ...copy('ODEExplanation'),
  'ODEExplanation#stepsByPhase': `The steps that belong to one phase of the solution, in their order.
@param phase the phase
@returns the steps`,
  'ODEExplanation#toHumanReadable': `The explanation as plain text: type, method, each step and the solution.
@returns the text`,
  'ODEExplanation#toLatex': `The explanation as a LaTeX align* block.
@returns the LaTeX text`,
  ODESolutionStep: 'One step of an explained ODE solution, with its phase, texts and the expressions before and after.',
  'new ODESolutionStep': `A step of these parts, its LaTeX made from the expressions before and after.
@param stepId the step's identifier
@param phase the phase it belongs to
@param title the title
@param description what the step does
@param justification why it holds
@param before the expression before
@param after the expression after`,
  ...copy('ODESolutionStep'),
  'ODESolutionStep#toLatexDetailed': `The step as LaTeX with its title, description and justification.
@returns the LaTeX text`,
  'ODESolutionStep#withMetadata': `The same step with one more metadata entry.
@param key the entry's key
@param value the entry's value
@returns the new step`,
  ODEStepFactory: 'The standard steps of the separation method with their fixed English texts.',
  'ODEStepFactory.detection': `The step that names the ODE's type, "Identify as … ODE".
@param odeType the type's name
@param equation the equation
@param justification why
@returns the step`,
  'ODEStepFactory.separation': `The step that separates the variables, g(y) dy = h(x) dx.
@param before the equation before
@param after the separated form
@param g the text of g(y)
@param h the text of h(x)
@returns the step`,
  'ODEStepFactory.integration': `The step that integrates one side, "Integrate … Side".
@param before the side before
@param after its integral
${V} of integration
@param side "Left" or "Right", as it appears in the title
@returns the step`,
  'ODEStepFactory.solutionConstruction': `The step that assembles the general solution.
@param before the expression before
@param after the solution
@param method the method's name
@returns the step`,
  'ODEStepFactory.verification': `The step that checks the solution in the equation.
@param before the equation
@param after the solution checked
@param verified whether the check held
@returns the step`,
  InitialCondition: 'An initial condition of an ODE: the value of the function or of its derivative.',
  ...copy('InitialCondition'),
  ...equal('InitialCondition'),
  'InitialCondition.value': `The condition that fixes the function itself at the initial point: y(x₀) = value.
@param value the value
@returns the condition`,
  'InitialCondition.derivative': `The condition that fixes the first derivative of the function at the initial point: y′(x₀) = value.
@param value the value
@returns the condition`,
  BoundaryCondition: 'A boundary condition of a PDE or Sturm–Liouville problem: Dirichlet, Neumann or Robin.',
  ...copy('BoundaryCondition'),
  ...equal('BoundaryCondition'),
  'BoundaryCondition.dirichlet': `A Dirichlet condition: the function itself takes the value at the location.
@param value the value
@param location where it holds
@returns the condition`,
  'BoundaryCondition.dirichletAt': `u = value where the variable equals position, a simple location.
${V}
@param position the position
@param value the value
@returns the condition`,
  'BoundaryCondition.neumann': `A Neumann condition: the normal derivative of the function takes the value at the location.
@param value the value
@param location where it holds
@returns the condition`,
  'BoundaryCondition.neumannAt': `∂u/∂n = value where the variable equals position.
${V}
@param position the position
@param value the value
@returns the condition`,
  'BoundaryCondition.robin': `A Robin condition mixing the function and its normal derivative: α·u + β·∂u/∂n = γ at the location.
@param alpha α
@param beta β
@param gamma γ
@param location where it holds
@returns the condition`,
  'BoundaryCondition.robinAt': `α·u + β·∂u/∂n = γ where the variable equals position.
${V}
@param position the position
@param alpha α
@param beta β
@param gamma γ
@returns the condition`,

  // ---- Polynomials
  CharacteristicPolynomial: `A polynomial by its coefficients (constant first) in a variable, as the characteristic
and minimal polynomials of a \`Matrix\` come.`,
  'new CharacteristicPolynomial': `The polynomial of these coefficients, the constant term first.
@param coefficients the coefficients, constant first
@param variable the variable`,
  ...copy('CharacteristicPolynomial'),
  'CharacteristicPolynomial#degree': `The degree: the number of coefficients less one (0 for none).
@returns the degree`,
  'CharacteristicPolynomial#format': `The coefficients as debug text ("Integer(1) + Integer(-1)·x^2").
@returns the text`,
  'CharacteristicPolynomial#toExpression': `The polynomial written out as one expression in its variable, zero coefficients left out (1 − x²).
@returns the expression
@throws GenericFailure past 131,072 nonzero coefficients: "DomainError { … "more than 131072 terms" }"`,
  'CharacteristicPolynomial#evaluate': `The value at this point by Horner's rule (1 − x² at 2 gives −3).
@param value the point
@returns the value
@throws GenericFailure past 64,000,000 units of work: "DomainError { … "more than 64000000 units of work" }"`,
  'CharacteristicPolynomial#add': `The sum, coefficient by coefficient.
@param other the polynomial added
@returns the sum`,
  'CharacteristicPolynomial#multiply': `The product, by coefficient products.
@param other the factor
@returns the product
@throws GenericFailure past 2^20 coefficient products or 64,000,000 units of work ("DomainError { … }")`,
  GroebnerBasis: `A Gröbner basis record with its variables; no member hands one out (\`groebnerBasis\` gives the basis
as expressions).`,
  ...copy('GroebnerBasis'),
  'GroebnerBasis#compute': `Runs the step-by-step Buchberger loop on the record in place.
@throws GenericFailure past the loop's bounds: "MaxIterationsReached { … }" or a "DomainError { … }"`,
  'GroebnerBasis#reduce': `Reduces the computed basis in place (monic, no redundant element).
@throws GenericFailure past the bounds, with the error's text`,
  'GroebnerBasis#contains': `Whether the polynomial reduces to 0 by the basis: whether it lies in the ideal.
@param polynomial the polynomial tested
@returns true for a member of the ideal
@throws GenericFailure past the bounds, with the error's text`,
  'GroebnerBasis#getVariables': `The variables of the record, in the order the monomial order ranks them.
@returns the symbols`,

  // ---- Messages
  EducationalMessageGenerator: 'The steps of standard explanations, filled in from the message registry.',
  'EducationalMessageGenerator.linearEquationSteps': `The steps that solve a linear equation, texts filled in.
@param equation the equation's text
@param variable the unknown's name
@param solution the solution's text
@returns the steps`,
  'EducationalMessageGenerator.quadraticEquationSteps': `The steps that solve a quadratic equation by the formula, each text filled in from the registry.
@param equation the equation's text
@param variable the unknown's name
@param a the text of a
@param b the text of b
@param c the text of c
@param solutions the solutions' text
@returns the steps`,
  'EducationalMessageGenerator.errorExplanation': `The step that explains an error of the category; null where the
registry has no message for it.
@param category the category
@param variant the variant, its low 8 bits
@param substitutions the texts put into the message, by placeholder
@returns the step, or null`,
  'EducationalMessageGenerator.mathematicalInsight': `A step with an insight about the variable; null where the
registry has none for the variant.
@param variant the variant, its low 8 bits
@param variable the variable's name
@returns the step, or null`,
  MessageOptimizer: 'Precomputed steps of common messages.',
  'MessageOptimizer.getOptimizedMessage': `The precomputed steps of this key; null for another key.
@param key the message key ("linear_simple", …)
@returns the steps, or null`,
  'MessageOptimizer.precomputeCommonMessages': `The steps of every common message, by key.
@returns the steps by key`,
  MessageHashSystem: 'The message registry addressed by hashes of category, type and variant.',
  'MessageHashSystem.hashMessageKey': `The number under which the registry files the message of this category, type and variant.
@param category the category
@param messageType the type
@param variant the variant, its low 8 bits
@returns the hash`,
  'MessageHashSystem.getMessageByHash': `The message template filed under this hash; null for a hash of no message.
@param hash the hash
@returns the message, or null`,
  'MessageHashSystem.validateRegistry': `Whether the registry's messages are consistent with the hashes they
are filed under (true for the built-in registry).
@returns true for a consistent registry`,

  // ---- Performance
  PerformanceConfig: 'The performance settings: SIMD, parallel work and caches, with presets per binding.',
  'new PerformanceConfig': 'The default settings: SIMD and parallel work above their thresholds, caches on.',
  ...copy('PerformanceConfig'),
  'PerformanceConfig.forBinding': `The preset settings of the binding context given (Node.js, Python, WebAssembly or native).
@param context the binding context
@returns the settings`,
  'PerformanceConfig.nodejsOptimized': `The preset for Node.js.
@returns the settings`,
  'PerformanceConfig.pythonOptimized': `The preset settings for the Python binding.
@returns the settings`,
  'PerformanceConfig.wasmOptimized': `The preset settings for a WebAssembly build of the engine.
@returns the settings`,
  'PerformanceConfig.nativeOptimized': `The preset settings for native programs calling the engine directly.
@returns the settings`,
  PerformanceOptimizer: 'Decides where work goes (SIMD, parallel) and caches simplifications.',
  'new PerformanceOptimizer': `An optimizer that decides by these settings and keeps its own caches.
@param config the settings`,
  'PerformanceOptimizer#cacheSimplify': `Keeps a simplified expression under the key.
@param key any whole number
@param expression the expression`,
  'PerformanceOptimizer#getCachedSimplify': `The expression kept under the key; null when there is none.
@param key the key
@returns the expression, or null`,
  'PerformanceOptimizer#cacheStats': `The counts of the optimizer's caches.
@returns the counts`,
  'PerformanceOptimizer#shouldUseParallel': `Whether work on n elements passes the parallel threshold.
@param n the number of elements
@returns true at or above the threshold`,
  'PerformanceOptimizer#shouldUseSimd': `Whether work on this many elements passes the SIMD threshold.
@param size the number of elements
@returns true at or above the threshold`,
  OperationContext: 'The presets of explanation detail for an operation: simplification, differentiation, equation solving.',
  ...copy('OperationContext'),
  ...equal('OperationContext'),
  'OperationContext.simplification': `The simplification preset at this difficulty level.
@param level the level: its low 8 bits, capped at 10
@returns the context`,
  'OperationContext.differentiation': `The differentiation preset at this difficulty level.
@param level the level: its low 8 bits, capped at 10
@returns the context`,
  'OperationContext.equationSolving': `The equation-solving preset at this difficulty level.
@param level the level: its low 8 bits, capped at 10
@returns the context`,
  ComputePriority: 'The priority of a background task: levels 0 to 3, a higher one running earlier.',
  ...copy('ComputePriority'),
  ...equal('ComputePriority'),
  'ComputePriority.level': `The priority record of one of the four levels; a task of a higher level runs earlier.
@param level 0, 1, 2 or 3
@returns the priority
@throws InvalidArg for another level ("priority level must be 0, 1, 2 or 3, got 7")
@throws GenericFailure when the record cannot be made`,
  BackgroundCompute: 'A pool of background threads that simplifies queued expressions and keeps the results.',
  'new BackgroundCompute': 'A pool with its own queue of tasks and its own kept results.',
  'BackgroundCompute#submitTask': `Queues the expression for simplification; its result comes later by key.
@param expression the expression
@param priority the priority
@param estimate the estimated cost in milliseconds
@returns the task's key`,
  'BackgroundCompute#getResult': `The result of the task; null while it is not done or for an unknown key.
@param taskId the key from submitTask
@returns the result, or null`,
  'BackgroundCompute#getResultByExpression': `The result for this expression; null while there is none.
@param expression the expression
@returns the result, or null`,
  'BackgroundCompute#predictAndPrecompute': `Queues the expression's likely next operations.
@param expression the expression`,
  'BackgroundCompute#precomputeCommonExpressions': 'Queues a fixed set of common expressions for simplification.',
  'BackgroundCompute#getStatistics': `The counts of the pool: submitted, completed and pending tasks.
@returns the statistics`,
  'BackgroundCompute#clear': 'Drops the queued tasks and the kept results.',
  'BackgroundCompute#stopWorker': 'Stops the worker thread of this pool; the process-wide pool is not touched.',
  RuntimeProfiler: 'Records measurements of operations and adapts the thresholds from them.',
  'new RuntimeProfiler': 'A profiler without measurements, holding the default thresholds.',
  'RuntimeProfiler#recordMeasurement': `Adds one timed operation to the profiler's record, which the thresholds adapt to.
@param measurement the measurement`,
  'RuntimeProfiler#getStatistics': `The counts and times of the measurements recorded so far.
@returns the statistics`,
  'RuntimeProfiler#getThresholds': `The thresholds as the measurements have adapted them.
@returns the thresholds`,
  PersistentCache: 'The expression cache kept in a file between runs; no member hands one out.',
  'PersistentCache#get': `The expression kept under the key; null when there is none.
@param key the key
@returns the expression, or null`,
  'PersistentCache#put': `Keeps the expression under the key.
@param key any whole number
@param expression the expression`,
  'PersistentCache#clear': 'Removes every entry, in memory and, at the next save, in the file.',
  'PersistentCache#saveToDisk': 'The same native function as `forceSave`, under another name: writes the file at once.',
  'PersistentCache#forceSave': 'The same native function as `saveToDisk`, under another name: writes the file at once.',
  StableCache: 'A process-wide cache of expressions by key, with its counts.',
  'StableCache.store': `Keeps the expression under the key.
@param key any whole number
@param expression the expression`,
  'StableCache.get': `The expression kept under the key; null when there is none.
@param key the key
@returns the expression, or null`,
  'StableCache.stats': `The counts [hits, misses, 0]; the third is always 0.
@returns the counts`,
  GpuAccelerator: 'Decides which work goes to a GPU backend; without a GPU, none does.',
  'new GpuAccelerator': 'An accelerator of the default thresholds, over the GPU backend found (none on most builds).',
  'GpuAccelerator#getCapabilities': `The record of what the GPU backend offers (a record also where no GPU is
available, which \`isGpuAvailable\` tells).
@returns the capabilities, or null`,
  'GpuAccelerator#shouldUseGpu': `Whether an operation of this size goes to the GPU: false without one.
@param operation the operation
@param size its size
@returns true when the GPU takes it`,
  'GpuAccelerator#updateThresholds': `Replaces the sizes from which work would go to the GPU backend.
@param thresholds the new thresholds`,

  // ---- Classes without members
  StableSIMD: `SIMD kernels of the engine. ${none}`,
  StableMatrix: `Matrix kernels of the engine. ${none}`,
  SimdOptimized: `SIMD-optimised operations of the engine. ${none}`,
  SpecialStepGenerator: `The step generator of the special functions' explanations. ${none}`,
  PdeMessageVariant: `A variant of a PDE message. ${none}`,
  LinearFirstOrderSolver: `The solver of linear first-order ODEs by an integrating factor. ${none}`,
  LimitEducation: `The explanations of limits. ${none}`,
  DerivativeRuleType: `The kind of a derivative rule. ${none}`,
  AntiderivativeRuleType: `The kind of an antiderivative rule. ${none}`,
};
