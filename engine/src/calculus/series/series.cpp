/*
 * Builds truncated power series of an expression about a point, and the list of their
 * coefficients. taylor_series asks known_series for a table expansion when f is a one-argument
 * call of the bare variable, and otherwise goes to general_taylor_series. That method and
 * power_series_coefficients share one order of attempts: exact rational coefficients, then
 * successive derivatives evaluated at the point, then the division of two series once a derivative
 * proves singular there. What these attempts do not yield comes back as an unevaluated call
 * holding f, x, a and the order.
 */
#include "calculus/series/series.hpp"

#include "calculus/factorial.hpp"
#include "calculus/point_substitution.hpp"
#include "calculus/series/derivative_values.hpp"
#include "calculus/series/derivative_walk.hpp"
#include "calculus/series/removable_singularity.hpp"
#include "core/zero_one.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {


// x − a, or x itself about zero.
Expression shift(const Expression& x, const Expression& a) {
  return simplify_addition(std::vector{x, simplify_multiplication(std::vector{Expression::integer(-1), a})});
}

// sign · base^k / k!
Expression table_term(int sign, const Expression& base, std::uint32_t k, bool simplify) {
  // The factorial enters as a reciprocal factor of the same product, so sign and factorial fold
  // into one coefficient: sign −1 with k = 3 gives −x³/6.
  Expression term = simplify_multiplication(
      std::vector{Expression::integer(sign), simplify_power(base, Expression::integer(k)), reciprocal_factorial(k)});
  return simplify ? term.simplify() : term;
}

Expression call_node(std::string_view name, const Expression& f, const Symbol& x, const Expression& a,
                     std::uint32_t n) {
  return Expression::function(name, {f, Expression::symbol(x), a, Expression::integer(n)});
}

// The series of a quotient whose derivatives cannot be evaluated at the
// point, from the division of the series of its numerator and denominator;
// the unevaluated "taylor_series"(f, x, a, n) when that fails too.
Expression removable_singularity_series(const Expression& f, const Symbol& variable, const Expression& a,
                                        std::uint32_t n) {
  // The division covers all orders at once and gives every coefficient or none, so a partly
  // evaluated polynomial cannot arise here.
  auto c = quotient_series_coefficients(f, variable, a, n);
  if (!c) return call_node("taylor_series", f, variable, a, n);
  const Expression x = Expression::symbol(variable);
  const Expression s = is_zero(a) ? x : shift(x, a);
  std::vector<Expression> terms;
  // Each c_i already contains the division by i!, unlike the derivative values in
  // general_taylor_series, so only the power of s is multiplied in.
  for (std::uint32_t i = 0; i <= n; ++i)
    terms.push_back(simplify_multiplication(std::vector{(*c)[i], simplify_power(s, Expression::integer(i))}));
  return simplify_addition(terms).simplify();
}

}  // namespace

std::optional<Expression> SeriesMethods::known_series(std::string_view name, const Symbol& variable,
                                                      const Expression& a, std::uint32_t n) {
  const Expression x = Expression::symbol(variable);
  std::vector<Expression> terms;
  if (name == "exp" || name == "sin" || name == "cos") {
    // These three expansions are stored about 0 only; returning nothing for another point sends
    // taylor_series on to the general path.
    if (!is_zero(a)) return std::nullopt;
    if (name == "exp") {
      terms.push_back(Expression::integer(1));
      for (std::uint32_t k = 1; k <= n; ++k) terms.push_back(table_term(1, x, k, true));
    } else if (name == "sin") {
      // j counts in 64 bits so that 2·j + 1 cannot wrap before it is compared with n. For n = 6 it
      // takes 0, 1 and 2, giving x − x³/6 + x⁵/120; the next power, 7, exceeds n.
      for (std::uint64_t j = 0; 2 * j + 1 <= n; ++j)
        terms.push_back(table_term(j % 2 ? -1 : 1, x, static_cast<std::uint32_t>(2 * j + 1), true));
    } else {
      terms.push_back(Expression::integer(1));
      // The constant 1 is pushed separately, so j starts at 1, where the odd value gives the minus
      // sign of −x²/2.
      for (std::uint64_t j = 1; 2 * j <= n; ++j)
        terms.push_back(table_term(j % 2 ? -1 : 1, x, static_cast<std::uint32_t>(2 * j), true));
    }
  } else if (name == "ln") {
    if (!(a == Expression::integer(1))) return std::nullopt;
    // ln has no constant term about 1, so the powers start at k = 1, and they are divided by k
    // rather than k!, which is why table_term does not fit: n = 3 gives s − s²/2 + s³/3.
    const Expression s = shift(x, a);
    // (−1)^(k+1)·(x − 1)^k / k
    for (std::uint32_t k = 1; k <= n; ++k)
      terms.push_back(simplify_multiplication(std::vector{Expression::integer(k % 2 ? 1 : -1), simplify_power(s, Expression::integer(k)),
                                                          simplify_power(Expression::integer(k), Expression::integer(-1))}));
  } else {
    return std::nullopt;
  }
  return simplify_addition(terms);
}

// Both derivative loops run singular_at_point on an expression before they pass it here, because a
// zero factor could hide a pole once the point is put in.
Expression SeriesMethods::evaluate_at_point(const Expression& e, const Symbol& x, const Expression& a) {
  return substitute_point(e, x, a, PointCalls::Raw, false);
}

// The result is all or nothing: a polynomial with every order up to n, or one unevaluated call for
// the whole request. power_series_coefficients instead falls back order by order.
Expression SeriesMethods::general_taylor_series(const Expression& f, const Symbol& variable, const Expression& a,
                                                std::uint32_t n) {
  const Expression x = Expression::symbol(variable);
  const Expression s = is_zero(a) ? x : shift(x, a);
  std::vector<Expression> terms;
  terms.reserve(static_cast<std::size_t>(n) + 1);
  // f⁽ⁱ⁾(a)·(x − a)^i / i!, the value at order 0 alone.
  auto add_term = [&](std::uint32_t i, Expression c) {
    if (i == 0) {
      terms.push_back(std::move(c));
    } else {
      terms.push_back(simplify_multiplication(
          std::vector{std::move(c), simplify_power(s, Expression::integer(i)), reciprocal_factorial(i)}));
    }
  };
  // Exact coefficients are tried before any derivative is formed. TooMuchWork ends the request at
  // once, Found gives the sum directly, and only a remaining status reaches the derivative walk.
  const ExactSeries exact = exact_taylor_coefficients(f, variable, a, n);
  if (exact.status == ExactSeries::Status::TooMuchWork) return call_node("taylor_series", f, variable, a, n);
  if (exact.status == ExactSeries::Status::Found) {
    // The value of f itself is taken as the differentiating path takes it,
    // through the point put in place of x, whose number the sum keeps. The
    // other coefficients f⁽ⁱ⁾(a)/i! are divided out already: the product
    // merges its numbers into one coefficient either way.
    terms.push_back(evaluate_at_point(f, variable, a));
    // A zero coefficient makes the product 0, as the sum finds it.
    for (std::uint32_t i = 1; i <= n; ++i)
      terms.push_back(sgn(exact.values[i]) == 0
                          ? Expression::integer(0)
                          : simplify_multiplication(std::vector{rational_expression(exact.values[i]),
                                                                simplify_power(s, Expression::integer(i))}));
    return simplify_addition(terms).simplify();
  }
  // The walk starts with f itself as order 0 and moves on one order per next(), so it must be
  // called exactly once per i to stay in step with the factorial and the power.
  DerivativeWalk derivatives(f, variable);
  for (std::uint32_t i = 0; i <= n; ++i) {
    auto d = derivatives.next();
    // A missing derivative discards the terms gathered so far, so a shorter polynomial is not
    // passed off as one of degree n.
    if (!d) return call_node("taylor_series", f, variable, a, n);
    // The gathered terms are dropped here too, since the quotient division starts again from order
    // 0.
    if (singular_at_point(*d, variable, a)) return removable_singularity_series(f, variable, a, n);
    add_term(i, evaluate_at_point(*d, variable, a));
  }
  return simplify_addition(terms).simplify();
}

// sin(x) about 0 takes the table; sin(2·x), or sin(x) about 1, takes the general path.
Expression taylor_series(const Expression& f, const Symbol& x, const Expression& a, std::uint32_t n) {
  if (f.is_function() && f.function_args().size() == 1 && f.function_args()[0].is_symbol(x)) {
    if (auto known = SeriesMethods::known_series(f.function_name(), x, a, n)) return *known;
  }
  return SeriesMethods::general_taylor_series(f, x, a, n);
}

Expression maclaurin_series(const Expression& f, const Symbol& x, std::uint32_t n) {
  return taylor_series(f, x, Expression::integer(0), n);
}

std::vector<Expression> power_series_coefficients(const Expression& f, const Symbol& x, const Expression& a,
                                                  std::uint32_t n) {
  const ExactSeries exact = exact_taylor_coefficients(f, x, a, n);
  if (exact.status == ExactSeries::Status::Found) return number_expressions(exact.values);
  DerivativeWalk derivatives(f, x);
  // Too much exact work also holds back the differentiation: the walk is stopped before its first
  // order, and an order for which next() gives nothing is written as a call below.
  if (exact.status == ExactSeries::Status::TooMuchWork) derivatives.stop();
  std::vector<Expression> out;
  out.reserve(static_cast<std::size_t>(n) + 1);
  bool quotient_tried = false;
  for (std::uint32_t k = 0; k <= n; ++k) {
    auto d = derivatives.next();
    if (d && singular_at_point(*d, x, a)) {
      // The division does not depend on k, so one attempt is enough. When it succeeds, its full
      // list from c₀ replaces whatever out already holds.
      if (!quotient_tried) {
        if (auto c = quotient_series_coefficients(f, x, a, n)) return std::move(*c);
        quotient_tried = true;
      }
      // Emptying d sends a singular order through the same branch as a missing derivative. The
      // loop goes on, so later orders still get their own test.
      d.reset();
    }
    if (!d) {
      out.push_back(call_node("taylor_coefficient", f, x, a, k));
      continue;
    }
    Expression value = SeriesMethods::evaluate_at_point(*d, x, a);
    // Turns f⁽ᵏ⁾(a) into c_k: a third derivative of 8 gives 8/6 = 4/3.
    out.push_back(simplify_multiplication(std::vector{value, reciprocal_factorial(k)}).simplify());
  }
  return out;
}

Expression laurent_series(const Expression& f, const Symbol& x, const Expression& a, std::uint32_t n) {
  return call_node("laurent_series", f, x, a, n);
}

}  // namespace quorvane::calculus
