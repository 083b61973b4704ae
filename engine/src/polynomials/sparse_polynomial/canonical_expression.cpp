#include "polynomials/sparse_polynomial/canonical_expression.hpp"

#include <algorithm>
#include <cassert>
#include <vector>

#include "simplify/canonical_order.hpp"

namespace quorvane::inline polynomials {

namespace {

// The coefficient (when it is not 1) and the variable powers of term t,
// each power made by `power`.
template <class MakePower>
std::vector<Expression> term_factors(const FlatPolynomial& p, std::size_t t, std::span<const Symbol> variables,
                                     MakePower power) {
  std::vector<Expression> factors;
  const mpq_class& c = p.coefficients[t];
  if (c != 1) factors.push_back(c.get_den() == 1 ? Expression::big_integer(c.get_num()) : Expression::big_rational(c));
  const auto exponents = p.exponents_of(t);
  for (std::size_t i = 0; i < variables.size(); ++i) {
    if (exponents[i] == 0) continue;
    Expression v = Expression::symbol(variables[i]);
    factors.push_back(exponents[i] == 1 ? std::move(v)
                                        : power(std::move(v), Expression::integer(static_cast<std::int64_t>(exponents[i]))));
  }
  return factors;
}

// Through the canonical constructors, term by term.
Expression by_constructors(const FlatPolynomial& p, std::span<const Symbol> variables) {
  std::vector<Expression> terms;
  terms.reserve(p.size());
  for (std::size_t t = 0; t < p.size(); ++t) {
    std::vector<Expression> factors = term_factors(p, t, variables, Expression::pow);
    terms.push_back(factors.empty() ? Expression::integer(1)
                    : factors.size() == 1 ? std::move(factors[0])
                                          : Expression::mul(std::move(factors)));
  }
  if (terms.empty()) return Expression::integer(0);
  return terms.size() == 1 ? terms[0] : Expression::add(std::move(terms));
}

// Term t as the canonical product: its variable powers (distinct commuting
// factors, which nothing merges) in the canonical order after the
// coefficient. A canonical sum with two or more terms that are not numbers
// splits each into its coefficient and the rest, so there a coefficient
// other than 1 stands in front of the product of the powers.
Expression canonical_term(const FlatPolynomial& p, std::size_t t, std::span<const Symbol> variables, bool split) {
  // A variable to a power of 2 or more is its own canonical form.
  std::vector<Expression> factors = term_factors(p, t, variables, Expression::raw_pow);
  if (factors.empty()) return Expression::integer(1);
  if (factors.size() == 1) return std::move(factors[0]);
  if (!split || !factors[0].is_number() || factors.size() == 2) {
    sort_canonical(factors);
    return Expression::raw_mul(std::move(factors));
  }
  Expression coefficient = std::move(factors[0]);
  factors.erase(factors.begin());
  sort_canonical(factors);
  return Expression::raw_mul({std::move(coefficient), Expression::raw_mul(std::move(factors))});
}

// The terms in the canonical order of a sum: distinct monomials, so no two
// are alike and nothing else merges.
Expression sorted_sum(const FlatPolynomial& p, std::span<const Symbol> variables) {
  if (p.size() == 1) return canonical_term(p, 0, variables, false);
  // In normal form a constant term comes last.
  const auto last = p.exponents_of(p.size() - 1);
  const bool has_constant = std::all_of(last.begin(), last.end(), [](std::uint64_t e) { return e == 0; });
  const bool split = p.size() - (has_constant ? 1 : 0) >= 2;
  std::vector<Expression> terms;
  terms.reserve(p.size());
  for (std::size_t t = 0; t < p.size(); ++t) terms.push_back(canonical_term(p, t, variables, split));
  sort_canonical(terms);
  Expression out = Expression::raw_add(std::move(terms));
  out.mark_simplified();
  return out;
}

}  // namespace

Expression canonical_expression(const FlatPolynomial& p, std::span<const Symbol> variables) {
  if (p.empty()) return Expression::integer(0);
  const bool commute = std::all_of(variables.begin(), variables.end(),
                                   [](const Symbol& v) { return Expression::symbol(v).is_commutative(); });
  if (!commute) return by_constructors(p, variables);
  Expression out = sorted_sum(p, variables);
  assert(out == by_constructors(p, variables));
  return out;
}

}  // namespace quorvane::polynomials
