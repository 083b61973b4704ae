// The generated free functions whose engine operations exist, in their
// registration order. They register after every hand-written function, so
// each replaces a hand-written namesake on the exports.
#include <cstdint>

#include "polynomials/explanations/polynomial_explanations.hpp"
#include "polynomials/polynomial_gcd.hpp"
#include "polynomials/polynomial_division.hpp"
#include "calculus/integrals/polynomial_tests.hpp"
#include "calculus/integrals/rational/factorization.hpp"
#include "calculus/integrals/rational/linear.hpp"
#include "calculus/integrals/rational/quadratic.hpp"
#include "calculus/integrals/rational/rational.hpp"
#include "calculus/integrals/risch/differential_extension.hpp"
#include "calculus/integrals/risch/helpers.hpp"
#include "calculus/integrals/risch/hermite.hpp"
#include "calculus/integrals/risch/rational.hpp"
#include "calculus/integrals/risch/risch.hpp"
#include "conversions/integration_wrappers.hpp"
#include "calculus/pde/classification.hpp"
#include "calculus/pde/pde_messages.hpp"
#include "calculus/pde/sturm_liouville.hpp"
#include "conversions/background_wrappers.hpp"
#include "conversions/education_wrappers.hpp"
#include "conversions/function_property_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/step_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "conversions/matrix_wrappers.hpp"
#include "conversions/pde_wrappers.hpp"
#include "conversions/performance_wrappers.hpp"
#include "performance/expression_hash.hpp"
#include "polynomials/dispatch.hpp"
#include "polynomials/educational/gcd_texts.hpp"
#include "functions/evaluators.hpp"
#include "functions/number_theory_eval/root_and_magnitude.hpp"
#include "functions/numeric/bessel_kernels.hpp"
#include "functions/numeric/gamma_kernels.hpp"
#include "functions/numeric/zeta_kernel.hpp"
#include "functions/polynomials/recurrence_evaluation.hpp"
#include "operations/background_members.hpp"
#include "operations/polynomial_members.hpp"
#include "parser/function_names.hpp"
#include "parser/name_cache.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::functions {
namespace {

namespace ev = quorvane::evaluators;
namespace nm = quorvane::numeric;
namespace pm = polynomial_members;
namespace bm = background_members;
namespace im = integration_members;
using quorvane::Expression;
using Degree = Count<ev::kMaxOrthogonalDegree>;

// Orders from JavaScript stay within the bounds the evaluators work to;
// anything beyond them is refused as an argument.
using BesselOrder = Ranged<-nm::kMaxBesselOrder, nm::kMaxBesselOrder>;
using PolygammaOrder = Ranged<0, nm::kMaxPolygammaOrder>;

// The wrapper exists for its parameter type: BesselOrder bounds n on both sides of zero, so a
// negative order is valid here, and the body runs only with an order inside the limits. The cast
// then narrows to the 32 bits that ev::bessel_j is given. It keeps the value only while
// kMaxBesselOrder itself fits in 32 signed bits, so check that before raising the constant.
Expression bessel_j(BesselOrder n, const Expression& x) { return ev::bessel_j(static_cast<std::int32_t>(n.value), x); }
// Uses the same BesselOrder as bessel_j, so the two exports accept exactly the same orders and a
// change to the alias moves both limits together. The argument x is handed over unexamined;
// whatever happens at special points such as zero is decided in ev::bessel_y.
Expression bessel_y(BesselOrder n, const Expression& x) { return ev::bessel_y(static_cast<std::int32_t>(n.value), x); }
// Unlike the Bessel orders, the range starts at 0, so -1 never reaches the body. Order 0 is
// accepted; mathematically it is the digamma function, which also has an export of its own that
// goes to ev::digamma without passing through here.
Expression polygamma(PolygammaOrder n, const Expression& x) {
  // The narrowing loses nothing as long as kMaxPolygammaOrder fits in 32 signed bits. The range on
  // the parameter is what makes the cast sound, so the two have to be changed together.
  return ev::polygamma(static_cast<std::int32_t>(n.value), x);
}

// n! for n from 0 to the largest n whose factorial is a finite double, as
// that double correctly rounded (exact up to 22!).
double factorial_with_n(Count<nm::kMaxFiniteFactorial> n) {
  // The bound on n does the overflow check before this call, which is why the result is a plain
  // double with no error case. For IEEE doubles the limit is 170: 170! is about 7.26e306, while
  // 171! is about 1.24e309 and exceeds the largest finite value, about 1.80e308. The cast only
  // changes the integer type, since 0 to 170 fits easily.
  return nm::factorial_with_n(static_cast<std::int64_t>(n.value));
}

// `expand` and `factor` share one callback: both return a copy of their
// argument.
Expression expand(const Expression& x) { return x; }

// The function-name services of the parser.
template <std::optional<std::string_view> (*Resolve)(std::string_view)>
std::optional<std::string> resolve(const std::string& name) {
  // Resolve is a template argument, not a run-time one, so each lookup gets its own instantiation
  // with its own address, which the export table needs for a callback without state. The lookup
  // sees name through a view, which stays valid because name outlives the call.
  auto found = Resolve(name);
  // A name the lookup doesn't know is an ordinary outcome, not an error: the empty optional is
  // passed on as an empty optional. Returning an empty string instead would make a miss look like
  // a match.
  if (!found) return std::nullopt;
  // The view is copied into a string that owns its characters. Returning the view itself would tie
  // the result to storage this function doesn't control, possibly to name, which belongs to the
  // caller.
  return std::string(*found);
}
// Returns the name by value, so the caller holds its own string and a later clearCaches can't
// invalidate a result already handed out. It performs the same lookup as build_cached_function,
// but stops at the name and builds no expression.
std::string get_cached_function_name(const std::string& base, const std::string& suffix) {
  // The quorvane:: qualifier is essential. This wrapper has the same name and accepts the same
  // arguments, so an unqualified call would find the wrapper first and recurse without end. The
  // same holds for the other wrappers here that share a name with their engine function.
  return quorvane::get_cached_function_name(base, suffix);
}
// Combines two steps that a script could otherwise take separately: it obtains the name for base
// and suffix as getCachedFunctionName does, then applies that name to args. Both exports therefore
// agree on the name for the same pair.
Expression build_cached_function(const std::string& base, const std::string& suffix,
                                 const std::vector<Expression>& args) {
  // The arguments go in with their order and number unchanged. An empty list is passed along too,
  // and this wrapper compares neither the count nor the name with any list of known functions, so
  // a caller that needs a particular arity has to ensure it.
  return Expression::function(quorvane::get_cached_function_name(base, suffix), args);
}
// A pure pass-through, with the conversion rules kept in the engine so that scripts and C++
// callers get the same spelling for a given name. Adjusting the result here would make the two
// disagree.
std::string pascal_to_snake_case(const std::string& name) { return quorvane::pascal_to_snake_case(name); }
// Exported as clearCaches, which is one letter away from clearCache. That one goes to
// perf::clear_cache, and clearPersistentCache goes to the background members, so the three exports
// reach three different functions. When editing the table, check the target and not just the name.
void clear_caches() { quorvane::clear_caches(); }

// Takes no profiler as an argument because it reads the one global instance; every caller in the
// process sees the same statistics. The result is returned by value, so it is a snapshot that
// later profiling does not alter.
quorvane::performance::ProfilerStatistics get_profiler_statistics() {
  // get_statistics is a member function and needs an object, while the export table holds
  // callbacks made from free functions. This wrapper supplies the object, fetching the global
  // profiler anew on each call instead of keeping a reference.
  return quorvane::performance::global_profiler().get_statistics();
}

// The recurrence comes from the properties record, so one function serves whatever family the
// record describes. Count limits n from 0 up to and including kMaxRecordRecurrenceDegree before
// the body runs, which also bounds the work a single call can ask for. This limit is separate from
// the one on the symbolic expansions, so the two can differ.
quorvane::MathResult<double> evaluate_recurrence(const quorvane::PolynomialProperties& properties,
                                                 Count<quorvane::orthogonal::kMaxRecordRecurrenceDegree> n, double x) {
  // The MathResult goes back as the engine produced it. Nothing here unwraps it, so a failure
  // stays in the result for the callback to handle and is not turned into some default number.
  return quorvane::orthogonal::evaluate_recurrence(properties, n.value, x);
}

// The three counts arrive as signed 64-bit numbers and are reported with
// the same 64 bits read unsigned (-1 shows as 2^64 - 1).
std::string explain_iteration_step(std::int64_t iteration, std::int64_t prime, std::int64_t degree, bool converged) {
  // Conversion from signed to unsigned is defined as reduction modulo 2^64, so these casts never
  // fail and never clamp. Values from zero upward pass unchanged: 3 stays 3. A negative one wraps:
  // -5 becomes 18446744073709551611, and that is the number the text receives. Using Count for
  // these parameters would refuse negative input and so change what scripts observe.
  return quorvane::explain_iteration_step(static_cast<std::uint64_t>(iteration), static_cast<std::uint64_t>(prime),
                                          static_cast<std::uint64_t>(degree), converged);
}

// Follows the same pattern as resolve above, but with a typed key in place of a name, so it can't
// reuse that template, whose lookup must accept a string view.
std::optional<std::string> get_pde_message(const quorvane::PdeMessageKey& key) {
  // The key is passed by reference and only read. The outcome is kept in a local because it is
  // used twice, first to test whether there is a text and then to copy it.
  auto text = quorvane::get_pde_message(key);
  // A key without a text yields an empty optional, which keeps it distinct from a key whose text
  // is an empty string.
  if (!text) return std::nullopt;
  // The explicit construction makes an owned copy, so the message returned doesn't depend on where
  // the engine stores its texts.
  return std::string(*text);
}

// The two conditions are told apart only by position, and both have the same type, so the compiler
// would not notice if they were swapped. The result holds either a solution or an error text,
// which lets the engine report a failure as a value.
quorvane::Result<quorvane::EigenvalueSolution, quorvane::ErrorText> solve_sturm_liouville(
    const quorvane::BoundaryCondition& first, const quorvane::BoundaryCondition& second,
    Count<quorvane::kMaxSturmLiouvilleCount> n) {
  // The Count wrapper is opened here, after its upper bound has been enforced, and the engine
  // receives the bare number. The Result is returned whole, so an error text from the engine
  // reaches the callback unaltered.
  return quorvane::solve_sturm_liouville(first, second, n.value);
}

// One template covers the five symbolic expansions in the table: Hermite, Laguerre, Legendre and
// both Chebyshev kinds. Each shares the Degree limit, so kMaxOrthogonalDegree applies to them all
// alike. A further family needs only a function that takes a std::uint64_t and returns an
// Expression, plus a row naming the instantiation. Listing such a function in the table directly
// would bypass the limit.
template <Expression (*Expansion)(std::uint64_t)>
Expression expand_symbolic(Degree n) {
  // Degree 0 is within range and is forwarded like any other, so the expansion has to handle it.
  // No upper check is needed at this point, because a larger degree is refused before the wrapper
  // is entered.
  return Expansion(n.value);
}

// Each row gives the export name, the snake_case name, the callback and the parameter names, left
// out when there are none. Those names are a plain string, so keep them in step with the C++
// parameter order by hand. Elements are initialised in the order written, so moving a row changes
// its turn in registration. Similar names can have different targets: isPolynomial uses the
// polynomial members, isPolynomialWithExprVar the integration helpers. Rows naming a local wrapper
// depend on its bounds or conversions. storePersistentCachedResult alone passes a second template
// argument, true, which must survive edits.
const ExportRegistration generated[] = {
    {"ln", "ln", &function<&ev::ln>, "x"},
    {"abs", "abs", &function<&ev::abs>, "x"},
    {"erf", "erf", &function<&ev::erf>, "x"},
    {"exp", "exp", &function<&ev::exp>, "x"},
    {"lcm", "lcm", &function<&ev::lcm>, "a, b"},
    {"beta", "beta", &function<&ev::beta>, "a, b"},
    {"ceil", "ceil", &function<&ev::ceil>, "x"},
    {"cosh", "cosh", &function<&ev::cosh>, "x"},
    {"erfc", "erfc", &function<&ev::erfc>, "x"},
    {"sign", "sign", &function<&ev::sign>, "x"},
    {"sinh", "sinh", &function<&ev::sinh>, "x"},
    {"sqrt", "sqrt", &function<&ev::sqrt>, "x"},
    {"tanh", "tanh", &function<&ev::tanh>, "x"},
    {"zeta", "zeta", &function<&ev::zeta>, "x"},
    {"floor", "floor", &function<&ev::floor>, "x"},
    {"gamma", "gamma", &function<&ev::gamma>, "x"},
    {"log10", "log10", &function<&ev::log10>, "x"},
    {"roots", "roots", &function<&ev::roots>, "polynomial, variable"},
    {"round", "round", &function<&ev::round>, "x"},
    {"degree", "degree", &function<&ev::degree>, "polynomial, variable"},
    {"expand", "expand", &function<&expand>, "expression"},
    {"factor", "factor", &function<&expand>, "expression"},
    {"isOne", "is_one", &function<&ev::is_one>, "expression"},
    {"modulo", "modulo", &function<&ev::modulo>, "a, b"},
    {"digamma", "digamma", &function<&ev::digamma>, "x"},
    {"isprime", "isprime", &function<&ev::isprime>, "x"},
    {"besselJ", "bessel_j", &function<&bessel_j>, "n, x"},
    {"besselY", "bessel_y", &function<&bessel_y>, "n, x"},
    {"factorial", "factorial", &function<&ev::factorial>, "x"},
    {"polygamma", "polygamma", &function<&polygamma>, "n, x"},
    {"cacheStats", "cache_stats", &function<&perf::cache_stats>},
    {"clearCache", "clear_cache", &function<&perf::clear_cache>},
    {"cacheResult", "cache_result", &function<&perf::cache_result>, "key, expression"},
    {"classifyPde", "classify_pde", &function<&quorvane::classify_pde>, "pde"},
    {"clearCaches", "clear_caches", &function<&clear_caches>},
    {"simplifyAbs", "simplify_abs", &function<&ev::simplify_abs>, "x"},
    {"tryByParts", "try_by_parts", &function<&im::try_by_parts>, "expression, variable, depth"},
    {"isPolynomial", "is_polynomial", &function<&pm::is_polynomial>, "expression, variable"},
    {"lanczosGamma", "lanczos_gamma", &function<&nm::lanczos_gamma>, "x"},
    {"simplifySqrt", "simplify_sqrt", &function<&ev::simplify_sqrt>, "x"},
    {"betaNumerical", "beta_numerical", &function<&nm::beta_numerical>, "a, b"},
    {"polynomialDiv", "polynomial_div", &function<&quorvane::dispatch::polynomial_div>, "dividend, divisor, variable"},
    {"polynomialGcd", "polynomial_gcd", &function<&quorvane::polynomial_gcd>, "a, b"},
    {"polynomialQuo", "polynomial_quo", &function<&pm::polynomial_quo>, "dividend, divisor, variable"},
    {"polynomialRem", "polynomial_rem", &function<&pm::polynomial_rem>, "dividend, divisor, variable"},
    {"univariateGcd", "univariate_gcd", &function<&quorvane::univariate_gcd>, "a, b, variable"},
    {"zetaNumerical", "zeta_numerical", &function<&nm::zeta_numerical>, "s"},
    {"buildExprList", "build_expr_list", &function<&quorvane::build_expr_list>, "exprs"},
    {"getConfigInfo", "get_config_info", &function<&perf::get_config_info>},
    {"getPdeMessage", "get_pde_message", &function<&get_pde_message>, "key"},
    {"shouldUseSimd", "should_use_simd", &function<&perf::should_use_simd>, "size"},
    {"extractDivision", "extract_division", &function<&quorvane::risch::helpers::extract_division>, "expression"},
    {"factorialWithN", "factorial_with_n", &function<&factorial_with_n>, "n"},
    {"isGpuAvailable", "is_gpu_available", &function<&perf::is_gpu_available>},
    {"isJustVariable", "is_just_variable", &function<&im::is_just_variable>, "expression, variable"},
    {"trySubstitution", "try_substitution", &function<&im::try_substitution>, "expression, variable, depth"},
    {"tryTableLookup", "try_table_lookup", &function<&im::try_table_lookup>, "expression, variable"},
    {"assembleIntegral", "assemble_integral", &function<&quorvane::risch::rational::assemble_integral>, "integral"},
    {"computeExprHash", "compute_expr_hash", &function<&perf::compute_expr_hash>, "expression"},
    {"digammaNumerical", "digamma_numerical", &function<&nm::digamma_numerical>, "x"},
    {"getCachedResult", "get_cached_result", &function<&perf::get_cached_result>, "key"},
    {"getGlobalConfig", "get_global_config", &function<&perf::get_global_config>},
    {"polynomialDegree", "polynomial_degree", &function<&quorvane::helpers::polynomial_degree>, "polynomial, variable"},
    {"setGlobalConfig", "set_global_config", &function<&perf::set_global_config>, "config"},
    {"algorithmOverview", "algorithm_overview", &function<&quorvane::algorithm_overview>},
    {"explainPowerRule", "explain_power_rule",
         &function<&quorvane::integration_steps::explain_power_rule>, "base, exponent, variable"},
    {"getGpuStatistics", "get_gpu_statistics", &function<&perf::get_gpu_statistics>},
    {"integrateRational", "integrate_rational",
         &function<&quorvane::rational::integrate_rational>, "integrand, variable"},
    {"setBindingConfig", "set_binding_config", &function<&perf::set_binding_config>, "context"},
    {"evaluateRecurrence", "evaluate_recurrence", &function<&evaluate_recurrence>, "properties, n, x"},
    {"substituteVariable", "substitute_variable",
         &function<&im::substitute_variable>, "expression, variable, replacement"},
    {"getGpuCapabilities", "get_gpu_capabilities", &function<&perf::get_gpu_capabilities>},
    {"isRationalFunction", "is_rational_function",
         &function<&quorvane::risch::hermite::is_rational_function>, "expression"},
    {"pascalToSnakeCase", "pascal_to_snake_case", &function<&pascal_to_snake_case>, "name"},
    {"buildCachedFunction", "build_cached_function", &function<&build_cached_function>, "base, suffix, args"},
    {"buildExtensionTower", "build_extension_tower",
         &function<&quorvane::risch::differential_extension::build_extension_tower>, "expression, variable"},
    {"explainConstantRule", "explain_constant_rule",
         &function<&quorvane::integration_steps::explain_constant_rule>, "constant, variable"},
    {"explainPolyGcdImpl", "explain_poly_gcd_impl", &function<&quorvane::explain_poly_gcd_impl>, "a, b"},
    {"getBackgroundResult", "get_background_result", &function<&bm::get_background_result>, "taskId"},
    {"savePersistentCache", "save_persistent_cache", &function<&bm::save_persistent_cache>},
    {"solveSturmLiouville", "solve_sturm_liouville", &function<&solve_sturm_liouville>, "first, second, n"},
    {"tryExtractQuadratic", "try_extract_quadratic",
         &function<&quorvane::helpers::try_extract_quadratic>, "expression, variable"},
    {"tryRischIntegration", "try_risch_integration",
         &function<&quorvane::risch::try_risch_integration>, "expression, variable"},
    {"clearPersistentCache", "clear_persistent_cache", &function<&bm::clear_persistent_cache>},
    {"explainIterationStep", "explain_iteration_step",
         &function<&explain_iteration_step>, "iteration, prime, degree, converged"},
    {"explainTrialDivision", "explain_trial_division", &function<&quorvane::explain_trial_division>},
    {"explainUSubstitution", "explain_u_substitution",
         &function<&quorvane::integration_steps::explain_u_substitution>, "integrand, substitution, variable"},
    {"polynomialEvaluateAt", "polynomial_evaluate_at",
         &function<&pm::polynomial_evaluate_at>, "polynomial, variable, value"},
    {"polynomialInterpolate", "polynomial_interpolate",
         &function<&pm::polynomial_interpolate>, "expression, point, variable"},
    {"predictAndPrecompute", "predict_and_precompute", &function<&bm::predict_and_precompute_global>, "expression"},
    {"submitBackgroundTask", "submit_background_task",
         &function<&bm::submit_background_task>, "expression, priority, estimatedTime"},
    {"univariateGcdModular", "univariate_gcd_modular", &function<&quorvane::univariate_gcd_modular>, "a, b, variable"},
    {"expandHermiteSymbolic", "expand_hermite_symbolic",
         &function<&expand_symbolic<&ev::expand_hermite_symbolic>>, "n"},
    {"getAdaptiveThresholds", "get_adaptive_thresholds", &function<&perf::get_adaptive_thresholds>},
    {"getPerformanceMetrics", "get_performance_metrics", &function<&perf::get_performance_metrics>},
    {"getPerformanceSummary", "get_performance_summary", &function<&perf::get_performance_summary>},
    {"getProfilerStatistics", "get_profiler_statistics", &function<&get_profiler_statistics>},
    {"integrateLinearFactor", "integrate_linear_factor",
         &function<&quorvane::linear::integrate_linear_factor>, "numerator, denominator, root, multiplicity, variable"},
    {"integrateWithStrategy", "integrate_with_strategy",
         &function<&im::integrate_with_strategy>, "expression, variable, depth"},
    {"clearBackgroundCompute", "clear_background_compute", &function<&bm::clear_background_compute>},
    {"expandLaguerreSymbolic", "expand_laguerre_symbolic",
         &function<&expand_symbolic<&ev::expand_laguerre_symbolic>>, "n"},
    {"expandLegendreSymbolic", "expand_legendre_symbolic",
         &function<&expand_symbolic<&ev::expand_legendre_symbolic>>, "n"},
    {"getCachedFunctionName", "get_cached_function_name", &function<&get_cached_function_name>, "base, suffix"},
    {"meetsParallelThreshold", "meets_parallel_threshold", &function<&perf::meets_parallel_threshold>, "size"},
    {"resolveSpecialFunction", "resolve_special_function",
         &function<&resolve<&quorvane::resolve_special_function>>, "name"},
    {"resolveWolframFunction", "resolve_wolfram_function",
         &function<&resolve<&quorvane::resolve_wolfram_function>>, "name"},
    {"tryRegistryIntegration", "try_registry_integration",
         &function<&im::try_registry_integration>, "expression, variable"},
    {"explainDefiniteIntegral", "explain_definite_integral",
         &function<&quorvane::integration_steps::explain_definite_integral>, "integrand, variable, lower, upper"},
    {"methodOfCharacteristics", "method_of_characteristics", &function<&quorvane::method_of_characteristics>, "pde"},
    {"resolveStandardFunction", "resolve_standard_function",
     &function<&resolve<&quorvane::resolve_standard_function>>, "name"},
    {"explainContentExtraction", "explain_content_extraction", &function<&quorvane::explain_content_extraction>},
    {"explainCrtReconstruction", "explain_crt_reconstruction", &function<&quorvane::explain_crt_reconstruction>},
    {"explainPolyDivisionImpl", "explain_poly_division_impl",
         &function<&quorvane::explain_poly_division_impl>, "dividend, divisor, variable"},
    {"initPerformanceOptimizer", "init_performance_optimizer", &function<&perf::init_performance_optimizer>, "config"},
    {"integrateSimpleQuadratic", "integrate_simple_quadratic",
         &function<&im::integrate_simple_quadratic>, "numerator, denominator, p, q, variable"},
    {"explainAlgorithmSelection", "explain_algorithm_selection", &function<&quorvane::explain_algorithm_selection>},
    {"explainSelectionRationale", "explain_selection_rationale",
         &function<&quorvane::explain_selection_rationale>, "univariate, degree, sparse, largeCoefficients"},
    {"explainSparseOptimization", "explain_sparse_optimization", &function<&quorvane::explain_sparse_optimization>},
    {"extractLinearCoefficients", "extract_linear_coefficients",
         &function<&quorvane::quadratic::extract_linear_coefficients>, "expression, variable"},
    {"isPolynomialWithExprVar", "is_polynomial_with_expr_var",
         &function<&quorvane::helpers::is_polynomial>, "expression, variable"},
    {"polynomialGcdWithABVar", "polynomial_gcd_with_a_b_var",
         &function<&quorvane::dispatch::polynomial_gcd>, "a, b, variable"},
    {"explainIntegrationByParts", "explain_integration_by_parts",
         &function<&quorvane::integration_steps::explain_integration_by_parts>, "u, dv, variable"},
    {"getPersistentCachedResult", "get_persistent_cached_result", &function<&bm::get_persistent_cached_result>, "key"},
    {"integrateRepeatedQuadratic", "integrate_repeated_quadratic",
         &function<&im::integrate_repeated_quadratic>, "numerator, denominator, p, q, n, variable"},
    {"computeHeavisideCoefficient", "compute_heaviside_coefficient",
         &function<&quorvane::linear::compute_heaviside_coefficient>, "numerator, denominator, root, m, k, variable"},
    {"extractNumeratorDenominator", "extract_numerator_denominator",
         &function<&quorvane::rational::extract_numerator_denominator>, "expression"},
    {"tryTrigonometricIntegration", "try_trigonometric_integration",
         &function<&im::try_trigonometric_integration>, "expression, variable"},
    {"storePersistentCachedResult", "store_persistent_cached_result",
     &function<&bm::store_persistent_cached_result, true>, "key, expression"},
    {"expandChebyshevFirstSymbolic", "expand_chebyshev_first_symbolic",
     &function<&expand_symbolic<&ev::expand_chebyshev_first_symbolic>>, "n"},
    {"explainMultivariateEvaluation", "explain_multivariate_evaluation",
     &function<&quorvane::explain_multivariate_evaluation>},
    {"explainPolyFactorizationImpl", "explain_poly_factorization_impl",
     &function<&quorvane::explain_poly_factorization_impl>, "polynomial, variable"},
    {"expandChebyshevSecondSymbolic", "expand_chebyshev_second_symbolic",
     &function<&expand_symbolic<&ev::expand_chebyshev_second_symbolic>>, "n"},
    {"getBackgroundComputeStatistics", "get_background_compute_statistics",
     &function<&bm::get_background_compute_statistics>},
    {"isRationalFunctionWithExprVar", "is_rational_function_with_expr_var",
         &function<&quorvane::rational::is_rational_function>, "expression, variable"},
    {"getBackgroundResultByExpression", "get_background_result_by_expression",
     &function<&bm::get_background_result_by_expression>, "expression"},
    {"polynomialDivWithDividendDivisorVar", "polynomial_div_with_dividend_divisor_var",
     &function<&quorvane::polynomial_division::polynomial_div>, "dividend, divisor, variable"},
    {"polynomialQuoWithDividendDivisorVar", "polynomial_quo_with_dividend_divisor_var",
     &function<&pm::polynomial_quo_with_dividend_divisor_var>, "dividend, divisor, variable"},
    {"polynomialRemWithDividendDivisorVar", "polynomial_rem_with_dividend_divisor_var",
     &function<&quorvane::polynomial_division::polynomial_rem>, "dividend, divisor, variable"},
    {"integrateRationalWithNumeratorDenominatorVar", "integrate_rational_with_numerator_denominator_var",
         &function<&quorvane::risch::rational::integrate_rational>, "numerator, denominator, variable"},
};

}  // namespace
}  // namespace quorvane_node::generated::functions
