// The generated free functions whose engine operations exist, in their
// registration order. They register after every hand-written function, so
// each replaces a hand-written namesake on the exports.
#include <cstdint>

#include "conversions/function_property_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/background_wrappers.hpp"
#include "functions/evaluators.hpp"
#include "functions/number_theory_eval/root_and_magnitude.hpp"
#include "functions/numeric/gamma_kernels.hpp"
#include "functions/numeric/zeta_kernel.hpp"
#include "functions/polynomials/recurrence_evaluation.hpp"
#include "parser/function_names.hpp"
#include "operations/background_members.hpp"
#include "parser/name_cache.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::functions {
namespace {

namespace ev = quorvane::evaluators;
namespace nm = quorvane::numeric;
namespace bm = background_members;
using quorvane::Expression;
using Degree = Count<ev::kMaxOrthogonalDegree>;

// An order arrives as a 64-bit integer and is handed on as its low 32 bits.
std::int32_t low_32_bits(std::int64_t n) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(n)); }

Expression bessel_j(std::int64_t n, const Expression& x) { return ev::bessel_j(low_32_bits(n), x); }
Expression bessel_y(std::int64_t n, const Expression& x) { return ev::bessel_y(low_32_bits(n), x); }
Expression polygamma(std::int64_t n, const Expression& x) { return ev::polygamma(low_32_bits(n), x); }

// `expand` and `factor` share one callback: both return a copy of their
// argument.
Expression expand(const Expression& x) { return x; }

// The function-name services of the parser.
template <std::optional<std::string_view> (*Resolve)(std::string_view)>
std::optional<std::string> resolve(const std::string& name) {
  auto found = Resolve(name);
  if (!found) return std::nullopt;
  return std::string(*found);
}
std::string get_cached_function_name(const std::string& base, const std::string& suffix) {
  return quorvane::get_cached_function_name(base, suffix);
}
Expression build_cached_function(const std::string& base, const std::string& suffix,
                                 const std::vector<Expression>& args) {
  return Expression::function(quorvane::get_cached_function_name(base, suffix), args);
}
std::string pascal_to_snake_case(const std::string& name) { return quorvane::pascal_to_snake_case(name); }
void clear_caches() { quorvane::clear_caches(); }

quorvane::MathResult<double> evaluate_recurrence(const quorvane::PolynomialProperties& properties,
                                                 Count<quorvane::polynomials::kMaxRecordRecurrenceDegree> n, double x) {
  return quorvane::polynomials::evaluate_recurrence(properties, n.value, x);
}

template <Expression (*Expansion)(std::uint64_t)>
Expression expand_symbolic(Degree n) {
  return Expansion(n.value);
}

const ExportRegistration generated[] = {
    {"ln", "ln", &function<&ev::ln>},
    {"abs", "abs", &function<&ev::abs>},
    {"erf", "erf", &function<&ev::erf>},
    {"exp", "exp", &function<&ev::exp>},
    {"lcm", "lcm", &function<&ev::lcm>},
    {"beta", "beta", &function<&ev::beta>},
    {"ceil", "ceil", &function<&ev::ceil>},
    {"cosh", "cosh", &function<&ev::cosh>},
    {"erfc", "erfc", &function<&ev::erfc>},
    {"sign", "sign", &function<&ev::sign>},
    {"sinh", "sinh", &function<&ev::sinh>},
    {"sqrt", "sqrt", &function<&ev::sqrt>},
    {"tanh", "tanh", &function<&ev::tanh>},
    {"zeta", "zeta", &function<&ev::zeta>},
    {"floor", "floor", &function<&ev::floor>},
    {"gamma", "gamma", &function<&ev::gamma>},
    {"log10", "log10", &function<&ev::log10>},
    {"round", "round", &function<&ev::round>},
    {"expand", "expand", &function<&expand>},
    {"factor", "factor", &function<&expand>},
    {"isOne", "is_one", &function<&ev::is_one>},
    {"modulo", "modulo", &function<&ev::modulo>},
    {"digamma", "digamma", &function<&ev::digamma>},
    {"isprime", "isprime", &function<&ev::isprime>},
    {"besselJ", "bessel_j", &function<&bessel_j>},
    {"besselY", "bessel_y", &function<&bessel_y>},
    {"factorial", "factorial", &function<&ev::factorial>},
    {"polygamma", "polygamma", &function<&polygamma>},
    {"clearCaches", "clear_caches", &function<&clear_caches>},
    {"simplifyAbs", "simplify_abs", &function<&ev::simplify_abs>},
    {"lanczosGamma", "lanczos_gamma", &function<&nm::lanczos_gamma>},
    {"simplifySqrt", "simplify_sqrt", &function<&ev::simplify_sqrt>},
    {"betaNumerical", "beta_numerical", &function<&nm::beta_numerical>},
    {"zetaNumerical", "zeta_numerical", &function<&nm::zeta_numerical>},
    {"buildExprList", "build_expr_list", &function<&quorvane::build_expr_list>},
    {"factorialWithN", "factorial_with_n", &function<&nm::factorial_with_n>},
    {"digammaNumerical", "digamma_numerical", &function<&nm::digamma_numerical>},
    {"evaluateRecurrence", "evaluate_recurrence", &function<&evaluate_recurrence>},
    {"pascalToSnakeCase", "pascal_to_snake_case", &function<&pascal_to_snake_case>},
    {"buildCachedFunction", "build_cached_function", &function<&build_cached_function>},
    {"getBackgroundResult", "get_background_result", &function<&bm::get_background_result>},
    {"savePersistentCache", "save_persistent_cache", &function<&bm::save_persistent_cache>},
    {"clearPersistentCache", "clear_persistent_cache", &function<&bm::clear_persistent_cache>},
    {"predictAndPrecompute", "predict_and_precompute", &function<&bm::predict_and_precompute_global>},
    {"submitBackgroundTask", "submit_background_task", &function<&bm::submit_background_task>},
    {"expandHermiteSymbolic", "expand_hermite_symbolic", &function<&expand_symbolic<&ev::expand_hermite_symbolic>>},
    {"clearBackgroundCompute", "clear_background_compute", &function<&bm::clear_background_compute>},
    {"expandLaguerreSymbolic", "expand_laguerre_symbolic", &function<&expand_symbolic<&ev::expand_laguerre_symbolic>>},
    {"expandLegendreSymbolic", "expand_legendre_symbolic", &function<&expand_symbolic<&ev::expand_legendre_symbolic>>},
    {"getCachedFunctionName", "get_cached_function_name", &function<&get_cached_function_name>},
    {"resolveSpecialFunction", "resolve_special_function", &function<&resolve<&quorvane::resolve_special_function>>},
    {"resolveWolframFunction", "resolve_wolfram_function", &function<&resolve<&quorvane::resolve_wolfram_function>>},
    {"resolveStandardFunction", "resolve_standard_function",
     &function<&resolve<&quorvane::resolve_standard_function>>},
    {"getPersistentCachedResult", "get_persistent_cached_result", &function<&bm::get_persistent_cached_result>},
    {"storePersistentCachedResult", "store_persistent_cached_result",
     &function<&bm::store_persistent_cached_result>},
    {"expandChebyshevFirstSymbolic", "expand_chebyshev_first_symbolic",
     &function<&expand_symbolic<&ev::expand_chebyshev_first_symbolic>>},
    {"expandChebyshevSecondSymbolic", "expand_chebyshev_second_symbolic",
     &function<&expand_symbolic<&ev::expand_chebyshev_second_symbolic>>},
    {"getBackgroundComputeStatistics", "get_background_compute_statistics",
     &function<&bm::get_background_compute_statistics>},
    {"getBackgroundResultByExpression", "get_background_result_by_expression",
     &function<&bm::get_background_result_by_expression>},
};

}  // namespace
}  // namespace quorvane_node::generated::functions
