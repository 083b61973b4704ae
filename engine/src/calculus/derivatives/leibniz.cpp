/*
 * Takes the n-th derivative of a product p·g, with p a polynomial in x, as the sum of C(n, k)
 * times the k-th derivative of p times the (n-k)-th of g. split_polynomial_factor sorts the
 * factors into p and g by their degree; leibniz_derivative differentiates both parts, builds the
 * products and collects their sum. One budget pays for all of this, and a refusal on the way gives
 * no value.
 */
#include "calculus/derivatives/leibniz.hpp"

#include <algorithm>
#include <vector>

#include <gmpxx.h>

#include "calculus/derivatives/collected_terms.hpp"
#include "calculus/derivatives/higher_order.hpp"
#include "core/deep_walk.hpp"
#include "simplify/products.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/sums.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline calculus {
namespace {

// Degrees beyond this are not read as polynomials: no derivative order
// reaches them within the work budget.
constexpr std::uint64_t kMaxReadDegree = std::uint64_t{1} << 32;

bool holds(const Expression& e, const Symbol& x) { return e.count_variable_occurrences(x) != 0; }

// The degree of e in x when e is a polynomial in x (coefficients free of
// x); none otherwise or beyond kMaxReadDegree. Calls and other nodes are
// searched for x once, so the walk stays linear in the tree.
std::optional<std::uint64_t> degree_walk(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Constant: return 0;
    case ExprKind::Symbol: return e.is_symbol(x) ? 1 : 0;
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::uint64_t degree = 0;
      for (const Expression& o : e.operands()) {
        const auto d = degree_walk(o, x);
        if (!d) return std::nullopt;
        // Degrees add up in a product, and a sum takes the largest: x^2·(x + 3) gives 2 + 1 = 3.
        // Terms that cancel are not noticed, so the degree is an upper bound.
        degree = e.is_add() ? std::max(degree, *d) : degree + *d;
        if (degree > kMaxReadDegree) return std::nullopt;
      }
      return degree;
    }
    case ExprKind::Pow: {
      const auto d = degree_walk(e.base(), x);
      if (!d) return std::nullopt;
      if (!e.exponent().is_integer() || e.exponent().integer_value() < 0) {
        // A negative or non-integer exponent is still a constant when the base has degree 0 and
        // the exponent is free of x, as in y^(1/2).
        if (*d == 0 && !holds(e.exponent(), x)) return 0;
        return std::nullopt;
      }
      const auto n = static_cast<std::uint64_t>(e.exponent().integer_value());
      // Dividing first keeps *d * n from overflowing: for *d = 3 the largest n let through is
      // 1431655765.
      if (*d != 0 && n > kMaxReadDegree / *d) return std::nullopt;
      return *d * n;
    }
    default: return holds(e, x) ? std::nullopt : std::optional<std::uint64_t>(0);
  }
}

std::optional<std::uint64_t> polynomial_degree(const Expression& e, const Symbol& x) {
  // degree_walk recurses once per level of the tree, so a deep expression needs a stack to match.
  return walk_on_fitting_stack(e, [&] { return degree_walk(e, x); });
}

}  // namespace

std::optional<PolynomialFactorSplit> split_polynomial_factor(const Expression& e, const Symbol& x) {
  if (!e.is_mul()) return std::nullopt;
  std::vector<Expression> polynomial, rest;
  std::uint64_t degree = 0;
  for (const Expression& f : flat_factors(e)) {
    // A factor free of x, even one such as sin(y), has degree 0 and joins the polynomial part, so
    // rest holds only factors that contain x.
    const auto d = holds(f, x) ? polynomial_degree(f, x) : std::optional<std::uint64_t>(0);
    if (!d) {
      rest.push_back(f);
      continue;
    }
    degree += *d;
    if (degree > kMaxReadDegree) return std::nullopt;
    polynomial.push_back(f);
  }
  // There is nothing to split when the polynomial part has degree 0 or no other factor is left;
  // compute then goes on to its collected rounds.
  if (degree == 0 || rest.empty()) return std::nullopt;
  return PolynomialFactorSplit{product_of(std::move(polynomial)), degree, product_of(std::move(rest))};
}

std::optional<Expression> leibniz_derivative(const PolynomialFactorSplit& split, const Symbol& x, std::uint32_t n,
                                             DifferentiationBudget& budget) {
  // Derivatives of p beyond its degree are zero, so the sum can stop there: for x^2·sin(x) and n =
  // 10 only k = 0, 1 and 2 remain, with the coefficients 1, 10 and 45.
  const std::uint64_t terms = std::min<std::uint64_t>(n, split.degree);
  const std::vector<Expression> p = derivatives_within(split.polynomial, x, terms, budget);
  // A short list means that an order was refused. This check and the one on g also keep p[k] and
  // g[n - k] below within range.
  if (p.size() <= terms) return std::nullopt;
  const std::vector<Expression> g = derivatives_within(split.rest, x, n, budget);
  if (g.size() <= n) return std::nullopt;
  std::vector<Expression> products;
  products.reserve(terms + 1);
  mpz_class binomial = 1;  // C(n, k)
  for (std::uint64_t k = 0; k <= terms; ++k) {
    if (k > 0) {
      // Multiplying before dividing keeps the division exact, because C(n, k-1)·(n - k + 1) is
      // k·C(n, k). For n = 5 the values run 1, 5, then 5·4/2 = 10.
      binomial *= n - k + 1;
      binomial /= static_cast<unsigned long>(k);
    }
    // Each operand costs the canonical product 1 + its depth, as in
    // differentiation.
    if (!budget.spend(3 + p[k].depth() + g[n - k].depth())) return std::nullopt;
    products.push_back(simplify_multiplication(std::vector{Expression::big_integer(binomial), p[k], g[n - k]}));
  }
  auto result = collect_terms(simplify_addition(products).simplify(), budget);
  if (!result || !within_derivative_bounds(*result, budget)) return std::nullopt;
  return result;
}

}  // namespace quorvane::calculus
