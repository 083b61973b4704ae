/*
 * Reads coefficients, monomial parts and exponent vectors off expression terms and uses them to
 * find leading terms. Each summand is split by read_term, its factors are added into a vector
 * indexed like the variable list, and vectors are compared under the chosen order. Symbols outside
 * that list do not affect the comparison but stay in the monomial part.
 */
#include "polynomials/groebner/monomial_order.hpp"

#include <algorithm>
#include <limits>

#include "simplify/term_reader.hpp"

namespace quorvane::inline polynomials::groebner {
namespace {

// Clamps at the limits instead of overflowing, which would be undefined for signed integers: the
// maximum plus 1 stays the maximum.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
  if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) return std::numeric_limits<std::int64_t>::min();
  return a + b;
}

// Adds the exponents of one factor of a monomial part into `out`.
void add_factor_exponents(const Expression& m, std::span<const Symbol> variables, std::vector<std::int64_t>& out) {
  if (m.is_symbol()) {
    auto it = std::find(variables.begin(), variables.end(), m.symbol());
    if (it != variables.end()) {
      auto& slot = out[static_cast<std::size_t>(it - variables.begin())];
      slot = saturating_add(slot, 1);
    }
  } else if (m.is_pow() && m.base().is_symbol() && m.exponent().is_integer()) {
    auto it = std::find(variables.begin(), variables.end(), m.base().symbol());
    if (it != variables.end()) {
      auto& slot = out[static_cast<std::size_t>(it - variables.begin())];
      slot = saturating_add(slot, m.exponent().integer_value());
    }
  }
}

// A single term is returned as a span over the argument itself, so the expression must outlive the
// span.
std::span<const Expression> terms_of(const Expression& polynomial) {
  return polynomial.is_add() ? polynomial.operands() : std::span<const Expression>(&polynomial, 1);
}

// Returns a reference into polynomial, valid only as long as it is. The best exponents are kept so
// that each term is read once.
const Expression& leading_term(MonomialOrder order, const Expression& polynomial, std::span<const Symbol> variables) {
  auto terms = terms_of(polynomial);
  const Expression* best = &terms[0];
  auto best_exponents = extract_exponents(*best, variables);
  for (std::size_t i = 1; i < terms.size(); ++i) {
    auto e = extract_exponents(terms[i], variables);
    // Strict, so a tie keeps the earlier summand: over x alone, a·x + 3·x has equal exponents and
    // a·x leads, with coefficient 1.
    if (compare_exponents<std::int64_t>(order, e, best_exponents) > 0) {
      best = &terms[i];
      best_exponents = std::move(e);
    }
  }
  return *best;
}

}  // namespace

// Complements extract_coefficient: 5 splits into coefficient 5 and monomial 1, x^2 into 1 and x^2.
Expression extract_monomial_part(const Expression& term) {
  if (term.is_number()) return Expression::integer(1);
  if (term.is_mul()) return read_term(term).monomial();
  return term;
}

Expression extract_coefficient(const Expression& term) {
  if (term.is_number()) return term;
  if (term.is_mul()) return read_term(term).coefficient;
  return Expression::integer(1);
}

// Over (x, y), 3·x^2·y gives [2, 1]; a variable that does not occur keeps 0.
std::vector<std::int64_t> extract_exponents(const Expression& term, std::span<const Symbol> variables) {
  std::vector<std::int64_t> out(variables.size(), 0);
  for (const Expression& f : read_term(term).factors) add_factor_exponents(f, variables, out);
  return out;
}

namespace MonomialOrdering {

std::strong_ordering compare_monomials(MonomialOrder order, const Expression& a, const Expression& b,
                                       std::span<const Symbol> variables) {
  return compare_exponents<std::int64_t>(order, extract_exponents(a, variables), extract_exponents(b, variables));
}

Expression leading_monomial(MonomialOrder order, const Expression& polynomial, std::span<const Symbol> variables) {
  return extract_monomial_part(leading_term(order, polynomial, variables));
}

Expression leading_coefficient(MonomialOrder order, const Expression& polynomial, std::span<const Symbol> variables) {
  return extract_coefficient(leading_term(order, polynomial, variables));
}

}  // namespace MonomialOrdering
}  // namespace quorvane::polynomials::groebner
