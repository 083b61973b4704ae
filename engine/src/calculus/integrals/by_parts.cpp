/*
 * Integrates by trying closed forms first and the general u·dv step last. integrate_with_context
 * tests the exponential-trigonometric product, then the polynomial-exponential product, then a
 * lone logarithm or inverse function, and then both assignments of u and dv for a two-factor
 * product. The general step and the lone case call integrate_with_strategy on the smaller
 * integrals with depth + 1, and the depth limit keeps that recursion from running on. An empty
 * optional means that by parts does not apply.
 */
#include "calculus/integrals/by_parts.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/strategy.hpp"

namespace quorvane::inline calculus {
namespace {

// Functions whose derivatives are algebraic in their argument, so that differentiating them as u
// removes the function from the remaining integral.
constexpr std::array<std::string_view, 8> kGoodUFunctions{"ln",     "log",    "arcsin", "arccos",
                                                          "arctan", "arcsec", "arccsc", "arccot"};

bool is_good_u_function(const Expression& u) {
  if (!u.is_function()) return false;
  for (std::string_view name : kGoodUFunctions)
    if (u.function_name() == name) return true;
  return false;
}

// The number c of an argument x or c·x, or of either plus a number.
std::optional<Expression> linear_coefficient(const Expression& arg, const Symbol& x) {
  // The number is stripped and the other operand read again, so 3·x + 2 gives 3, while x + y gives
  // none.
  if (arg.is_add() && arg.operands().size() == 2) {
    for (std::size_t i = 0; i < 2; ++i)
      if (arg.operands()[i].is_number()) return linear_coefficient(arg.operands()[1 - i], x);
    return std::nullopt;
  }
  if (arg.is_symbol(x)) return Expression::integer(1);
  // The number is expected as the first factor; a product in another order, or with a third
  // factor, gives none.
  if (arg.is_mul() && arg.operands().size() == 2 && arg.operands()[0].is_number() && arg.operands()[1].is_symbol(x))
    return arg.operands()[0];
  return std::nullopt;
}

// exp(a·x)·sin(b·x) and exp(a·x)·cos(b·x), whose two integrations by parts
// lead back to the integrand: the equation I = … − (b/a)²·I solved for I,
// e^(ax)(a·sin bx − b·cos bx)/(a² + b²) and e^(ax)(a·cos bx + b·sin bx)/(a² + b²).
// Either argument may add a number: the same forms hold with it.
std::optional<Expression> cyclic_product(const Expression& e, const Symbol& x) {
  // For exp(2x)·sin(3x), a = 2 and b = 3 give the norm 4 + 9 = 13 and the result
  // exp(2x)·(2·sin(3x) − 3·cos(3x))/13. The loop tries either factor as the exponential.
  if (!e.is_mul() || e.operands().size() != 2) return std::nullopt;
  for (std::size_t i = 0; i < 2; ++i) {
    const Expression& f = e.operands()[i];
    const Expression& g = e.operands()[1 - i];
    if (!f.is_function() || f.function_name() != "exp" || f.function_args().size() != 1) continue;
    if (!g.is_function() || g.function_args().size() != 1) continue;
    const bool sine = g.function_name() == "sin";
    if (!sine && g.function_name() != "cos") continue;
    auto a = linear_coefficient(f.function_args()[0], x);
    auto b = linear_coefficient(g.function_args()[0], x);
    // Float coefficients are declined, so the form is built from exact numbers.
    if (!a || !b || !a->is_number() || a->number().is_float() || b->number().is_float()) return std::nullopt;
    using integrals::product;
    // Both calls take g's whole argument, so a number added to b·x is carried into the result.
    const Expression sin_bx = integrals::call("sin", g.function_args()[0]);
    const Expression cos_bx = integrals::call("cos", g.function_args()[0]);
    const Expression norm = integrals::sum({integrals::power(*a, Expression::integer(2)), integrals::power(*b, Expression::integer(2))});
    // The norm is inverted below, so a zero norm has to be turned away first.
    if (!norm.is_number() || norm.number().to_float() == 0) return std::nullopt;
    const Expression inner =
        sine ? integrals::sum({product({*a, sin_bx}), product({Expression::integer(-1), *b, cos_bx})})
             : integrals::sum({product({*a, cos_bx}), product({*b, sin_bx})});
    return product({integrals::power(norm, Expression::integer(-1)), f, inner});
  }
  return std::nullopt;
}

// p(x)·exp(a·x + b), two factors, for a polynomial p in x: integrating by
// parts with u = p, p′, p″, … gives Σ_k (−1)^k·p^(k)·exp(a·x + b)/a^(k+1).
std::optional<Expression> polynomial_times_exponential(const Expression& e, const Symbol& x) {
  // For x²·exp(2x) the scales run 1/2, −1/4, 1/8 and the derivatives x², 2x, 2, which gives
  // exp(2x)·(x²/2 − x/2 + 1/4).
  if (!e.is_mul() || e.operands().size() != 2) return std::nullopt;
  for (std::size_t i = 0; i < 2; ++i) {
    const Expression& f = e.operands()[i];
    Expression p = e.operands()[1 - i];
    if (!f.is_function("exp") || f.function_args().size() != 1) continue;
    if (!strategy::is_polynomial(p) || !integrals::depends_on(p, x)) return std::nullopt;
    const auto a = linear_coefficient(f.function_args()[0], x);
    // Each term divides by a power of a, so a must not be zero.
    if (!a || !a->is_number() || a->number().is_float() || a->is_integer(0)) return std::nullopt;
    const Expression minus_reciprocal = integrals::product({Expression::integer(-1), integrals::power(*a, Expression::integer(-1))});
    std::vector<Expression> terms;
    Expression scale = integrals::power(*a, Expression::integer(-1));  // (−1)^k / a^(k+1)
    // The loop ends once the derivative has become the integer 0. Degree 64 yields 65 terms, k = 0
    // to 64, and still passes; degree 65 reaches k = 65 with p not yet 0 and gives none.
    for (std::uint64_t k = 0; !p.is_integer(0); ++k) {
      if (k > kMaxPolynomialTimesExponentialDegree) return std::nullopt;
      terms.push_back(integrals::product({scale, p, f}));
      p = derivative(p, x);
      scale = integrals::product({scale, minus_reciprocal});
    }
    return integrals::sum(std::move(terms)).simplify();
  }
  return std::nullopt;
}

// A logarithm or inverse trigonometric call, or a positive power of one,
// standing alone: u = e, dv = dx, ∫e dx = x·e − ∫x·e' dx.
std::optional<Expression> lone_factor(const Expression& e, const Symbol& x, std::uint64_t depth) {
  // For ln(x) the remaining integrand x·(1/x) simplifies to 1, so w = x and the result is x·ln(x)
  // − x. Here w has to be complete, or the method gives none.
  const bool shape = is_good_u_function(e) || (e.is_pow() && is_good_u_function(e.base()) && e.exponent().is_integer() &&
                                               e.exponent().integer_value() > 0);
  if (depth > kMaxByPartsDepth || !shape || !integrals::depends_on(e, x)) return std::nullopt;
  const Expression var = Expression::symbol(x);
  const Expression w = integrate_with_strategy(integrals::product({var, derivative(e, x)}).simplify(), x, depth + 1);
  if (!integrals::is_complete(w)) return std::nullopt;
  return integrals::sum({integrals::product({var, e}), integrals::product({Expression::integer(-1), w})});
}

}  // namespace

std::optional<Expression> IntegrationByParts::integrate_with_context(const Expression& e, const Symbol& x,
                                                                     std::uint64_t depth) {
  if (depth > kMaxByPartsDepth) return std::nullopt;
  if (auto r = cyclic_product(e, x)) return r;
  if (auto r = polynomial_times_exponential(e, x)) return r;
  if (auto r = lone_factor(e, x, depth)) return r;
  if (!e.is_mul() || e.operands().size() != 2) return std::nullopt;
  const Expression& f1 = e.operands()[0];
  const Expression& f2 = e.operands()[1];
  auto first = try_by_parts_with_context(f1, f2, x, depth);
  // A first order without a remaining integral wins at once and saves the second attempt.
  // Otherwise the second is taken if it is complete or the first failed; failing that, the first
  // is returned with its integral still in it.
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
  // The factors of v are laid beside du in one flat product so that powers of x can merge. For
  // x·ln(x) with u = ln(x), v = x²/2 and du = 1/x become x/2, whose integral is x²/4.
  std::vector<Expression> factors;
  if (v.is_mul()) factors.assign(v.operands().begin(), v.operands().end());
  else factors.push_back(v);
  factors.push_back(du);
  const Expression v_du = integrals::product(std::move(factors)).simplify();
  const Expression w = integrate_with_strategy(v_du, x, depth + 1);
  if (integrals::is_unevaluated(w)) return std::nullopt;
  return integrals::sum({integrals::product({u, v}), integrals::product({Expression::integer(-1), w})});
}

// Powers of x are accepted whatever their exponent, which is not looked at here.
bool IntegrationByParts::is_good_u_choice(const Expression& u, const Symbol& x) {
  if (u.is_symbol(x)) return true;
  if (u.is_pow() && u.base().is_symbol(x)) return true;
  return is_good_u_function(u);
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

}  // namespace quorvane::calculus
