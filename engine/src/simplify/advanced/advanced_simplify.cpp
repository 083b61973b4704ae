/*
 * Finds calls of chosen function names in an expression and replaces each with what the registry
 * returns for its name and arguments. One walker descends through sums and products alone, the
 * other also through powers and the arguments of calls. The entry points that walk do so under
 * walk_guarded; the one for special functions looks at the root and needs no walk.
 */
#include "simplify/advanced/advanced_simplify.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "simplify/rewrite/deep_walk.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/strategies/registry.hpp"

namespace quorvane::inline simplify {

namespace {

template <std::size_t N>
bool in_family(const std::array<std::string_view, N>& family, std::string_view name) {
  return std::find(family.begin(), family.end(), name) != family.end();
}

Expression hand_over(const Expression& call) {
  return SimplificationRegistry::simplify_function(call.function_name(), call.function_args());
}

// Rebuilds sums and products from their walked members; hands calls of the
// family to the registry; leaves everything else.
template <class IsFamily>
Expression walk_sums_and_products(const Expression& e, const IsFamily& is_family) {
  // A matching call goes over whole, its arguments unwalked: in ln(ln(x)) this walk never visits
  // the inner call itself. Powers end the walk too, so sin(x)^2 comes back as it is.
  if (e.is_function() && is_family(e.function_name())) return hand_over(e);
  if (e.is_add() || e.is_mul())
    return rebuild_sum_or_product(e, [&](const Expression& p) { return walk_sums_and_products(p, is_family); });
  return e;
}

Expression walk_factorials(const Expression& e) {
  if (e.is_add() || e.is_mul()) return rebuild_sum_or_product(e, walk_factorials);
  if (e.is_pow()) return Expression::pow(walk_factorials(e.base()), walk_factorials(e.exponent()));
  // Tested before the general call case, which would walk into the argument instead of handing the
  // factorial over. With any other number of arguments the call stays untouched.
  if (e.is_function("factorial")) return e.function_args().size() == 1 ? hand_over(e) : e;
  if (e.is_function()) return rebuild_call(e, walk_factorials);
  return e;
}

constexpr std::array<std::string_view, 2> kLogarithms = {"ln", "log"};
constexpr std::array<std::string_view, 12> kTrigonometric = {"sin",  "cos",  "tan",  "csc",  "sec",  "cot",
                                                             "asin", "acos", "atan", "sinh", "cosh", "tanh"};
constexpr std::array<std::string_view, 4> kSpecial = {"abs", "exp", "gamma", "sqrt"};

}  // namespace

Expression simplify_factorial(const Expression& e) {
  return walk_guarded(e, [&] { return walk_factorials(e); });
}

Expression simplify_logarithms(const Expression& e) {
  return walk_guarded(e, [&] {
    return walk_sums_and_products(e, [](std::string_view name) { return in_family(kLogarithms, name); });
  });
}

Expression simplify_trigonometric(const Expression& e) {
  return walk_guarded(e, [&] {
    return walk_sums_and_products(e, [](std::string_view name) { return in_family(kTrigonometric, name); });
  });
}

Expression simplify_special_functions(const Expression& e) {
  if (e.is_function() && in_family(kSpecial, e.function_name())) return hand_over(e);
  return e;
}

Expression advanced_simplify(const Expression& e) {
  // The innermost call runs first, so the last pass sees the root that the others leave: abs(x) +
  // 1 passes through it unchanged.
  return simplify_special_functions(simplify_trigonometric(simplify_logarithms(simplify_factorial(e))));
}

}  // namespace quorvane::simplify
