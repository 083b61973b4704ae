'use strict';
// The registration order of the module's free functions: the hand-written
// ones first, then the generated ones; a generated name registered by hand
// too keeps the position of its hand-written registration.
const HAND_WRITTEN = [
  'ln', 'abs', 'cos', 'erf', 'exp', 'gcd', 'lcm', 'sin', 'tan', 'acos', 'asin', 'atan', 'beta', 'ceil', 'cosh',
  'erfc', 'sign', 'sinh', 'sqrt', 'tanh', 'zeta', 'floor', 'gamma', 'log10', 'parse', 'roots', 'round', 'degree',
  'modulo', 'symbol', 'digamma', 'isprime', 'symbols', 'besselJ', 'besselY', 'factorial', 'polygamma',
  'groebnerBasis',
];

const GENERATED = [
  'ln', 'abs', 'erf', 'exp', 'lcm', 'beta', 'ceil', 'cosh', 'erfc', 'sign', 'sinh', 'sqrt', 'tanh', 'zeta', 'floor',
  'gamma', 'log10', 'roots', 'round', 'degree', 'expand', 'factor', 'isOne', 'modulo', 'digamma', 'isprime',
  'besselJ', 'besselY', 'factorial', 'polygamma', 'cacheStats', 'clearCache', 'cacheResult', 'classifyPde',
  'clearCaches', 'simplifyAbs', 'tryByParts', 'isPolynomial', 'lanczosGamma', 'simplifySqrt', 'betaNumerical',
  'polynomialDiv', 'polynomialGcd', 'polynomialQuo', 'polynomialRem', 'univariateGcd', 'zetaNumerical',
  'buildExprList', 'getConfigInfo', 'getPdeMessage', 'shouldUseSimd', 'extractDivision', 'factorialWithN',
  'isGpuAvailable', 'isJustVariable', 'trySubstitution', 'tryTableLookup', 'assembleIntegral', 'computeExprHash',
  'digammaNumerical', 'getCachedResult', 'getGlobalConfig', 'polynomialDegree', 'setGlobalConfig',
  'algorithmOverview', 'explainPowerRule', 'getGpuStatistics', 'integrateRational', 'setBindingConfig',
  'evaluateRecurrence', 'substituteVariable', 'getGpuCapabilities', 'isRationalFunction', 'pascalToSnakeCase',
  'buildCachedFunction', 'buildExtensionTower', 'explainConstantRule', 'explainPolyGcdImpl', 'getBackgroundResult',
  'savePersistentCache', 'solveSturmLiouville', 'tryExtractQuadratic', 'tryRischIntegration', 'clearPersistentCache',
  'explainIterationStep', 'explainTrialDivision', 'explainUSubstitution', 'polynomialEvaluateAt',
  'polynomialInterpolate', 'predictAndPrecompute', 'submitBackgroundTask', 'univariateGcdModular',
  'expandHermiteSymbolic', 'getAdaptiveThresholds', 'getPerformanceMetrics', 'getPerformanceSummary',
  'getProfilerStatistics', 'integrateLinearFactor', 'integrateWithStrategy', 'clearBackgroundCompute',
  'expandLaguerreSymbolic', 'expandLegendreSymbolic', 'getCachedFunctionName', 'meetsParallelThreshold',
  'resolveSpecialFunction', 'resolveWolframFunction', 'tryRegistryIntegration', 'explainDefiniteIntegral',
  'methodOfCharacteristics', 'resolveStandardFunction', 'explainContentExtraction', 'explainCrtReconstruction',
  'explainPolyDivisionImpl', 'initPerformanceOptimizer', 'integrateSimpleQuadratic', 'explainAlgorithmSelection',
  'explainSelectionRationale', 'explainSparseOptimization', 'extractLinearCoefficients', 'isPolynomialWithExprVar',
  'polynomialGcdWithABVar', 'explainIntegrationByParts', 'getPersistentCachedResult', 'integrateRepeatedQuadratic',
  'computeHeavisideCoefficient', 'extractNumeratorDenominator', 'tryTrigonometricIntegration',
  'storePersistentCachedResult', 'expandChebyshevFirstSymbolic', 'explainMultivariateEvaluation',
  'explainPolyFactorizationImpl', 'expandChebyshevSecondSymbolic', 'getBackgroundComputeStatistics',
  'isRationalFunctionWithExprVar', 'getBackgroundResultByExpression', 'polynomialDivWithDividendDivisorVar',
  'polynomialQuoWithDividendDivisorVar', 'polynomialRemWithDividendDivisorVar',
  'integrateRationalWithNumeratorDenominatorVar',
];

// The functions the package's JavaScript layer adds after the addon's
// exports.
const SCRIPT_ADDED = ['isQuorvaneError'];

// The order in which the exported names must appear, for the names a build
// exports.
function expectedExportOrder(exported) {
  const hand = HAND_WRITTEN.filter((name) => exported.has(name));
  const handSet = new Set(HAND_WRITTEN);
  return [...hand, ...GENERATED.filter((name) => exported.has(name) && !handSet.has(name)),
    ...SCRIPT_ADDED.filter((name) => exported.has(name))];
}

module.exports = { HAND_WRITTEN, GENERATED, expectedExportOrder };
