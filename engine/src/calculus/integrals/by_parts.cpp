#include "calculus/integrals/by_parts.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/strategy.hpp"

namespace quorvane {
namespace {

constexpr std::array<std::string_view, 8> kGoodUFunctions{"ln",     "log",    "arcsin", "arccos",
                                                          "arctan", "arcsec", "arccsc", "arccot"};

}  // namespace

std::optional<Expression> IntegrationByParts::integrate_with_context(const Expression& e, const Symbol& x,
                                                                     std::uint64_t depth) {
  if (!e.is_mul() || e.operands().size() != 2) return std::nullopt;
  const Expression& f1 = e.operands()[0];
  const Expression& f2 = e.operands()[1];
  auto first = try_by_parts_with_context(f1, f2, x, depth);
  if (first && !contains_integral(*first)) return first;
  auto second = try_by_parts_with_context(f2, f1, x, depth);
  if (second && (!first || !contains_integral(*second))) return second;
  return first;
}

std::optional<Expression> IntegrationByParts::try_by_parts_with_context(const Expression& u, const Expression& dv,
                                                                        const Symbol& x, std::uint64_t depth) {
  if (depth > kMaxByPartsDepth || !is_good_u_choice(u, x)) return std::nullopt;
  const Expression du = derivative(u, x);
  const Expression v = integrate_with_strategy(dv, x, depth + 1);
  if (integrals::is_unevaluated(v)) return std::nullopt;
  std::vector<Expression> factors;
  if (v.is_mul()) factors.assign(v.operands().begin(), v.operands().end());
  else factors.push_back(v);
  factors.push_back(du);
  const Expression v_du = integrals::product(std::move(factors)).simplify();
  const Expression w = integrate_with_strategy(v_du, x, depth + 1);
  if (integrals::is_unevaluated(w)) return std::nullopt;
  return integrals::sum({integrals::product({u, v}), integrals::product({Expression::integer(-1), w})});
}

bool IntegrationByParts::is_good_u_choice(const Expression& u, const Symbol& x) {
  if (u.is_symbol(x)) return true;
  if (u.is_pow() && u.base().is_symbol(x)) return true;
  if (!u.is_function()) return false;
  for (std::string_view name : kGoodUFunctions)
    if (u.function_name() == name) return true;
  return false;
}

bool IntegrationByParts::contains_integral(const Expression& e) { return integrals::contains_calculus(e); }

std::optional<Expression> IntegrationByParts::integrate_repeated(const Expression& e, const Symbol& x,
                                                                 std::int64_t count) {
  Expression current = e;
  for (std::int64_t left = count; left > 0; --left) {
    auto r = integrate_with_context(current, x, 0);
    if (!r) return std::nullopt;
    if (!contains_integral(*r)) return r;
    current = *r;
  }
  return std::nullopt;
}

}  // namespace quorvane
