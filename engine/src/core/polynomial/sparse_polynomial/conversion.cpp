/*
 * Turns an expression tree into a sparse polynomial over a given list of variables, a map from
 * exponent vectors to exact rational coefficients. Sums are split into terms, products are folded
 * into one monomial and coefficient, and equal monomials are merged. Nothing is expanded: a sum
 * inside a product or under a power makes the conversion fail, as does an inexact number or an
 * unlisted symbol. Cancelled terms are dropped only at the end, by the function that builds the
 * polynomial.
 */
#include "core/polynomial/sparse_polynomial/conversion.hpp"

#include <algorithm>

namespace quorvane {
namespace {

// The position found here is the index into every exponent vector, so the order of the variables
// fixes the layout of the monomials.
std::optional<std::size_t> position_of(const Expression& e, std::span<const Symbol> variables) {
  if (!e.is_symbol()) return std::nullopt;
  auto it = std::find(variables.begin(), variables.end(), e.symbol());
  if (it == variables.end()) return std::nullopt;
  return static_cast<std::size_t>(it - variables.begin());
}

std::optional<mpq_class> exact_value(const Expression& e) {
  if (!e.is_number()) return std::nullopt;
  switch (e.number_kind()) {
    case NumberKind::Integer: return mpq_class(mpz_class(e.integer_value()));
    case NumberKind::BigInteger: return mpq_class(e.big_integer_value());
    case NumberKind::Rational: return e.rational_value();
    case NumberKind::Float: return std::nullopt;
  }
  return std::nullopt;
}

// A listed variable or its power to an admissible exponent: (position, exponent).
std::optional<std::pair<std::size_t, std::uint64_t>> variable_power(const Expression& e,
                                                                     std::span<const Symbol> variables) {
  if (auto i = position_of(e, variables)) return std::pair{*i, std::uint64_t{1}};
  if (!e.is_pow() || !e.exponent().is_integer()) return std::nullopt;
  const std::int64_t k = e.exponent().integer_value();
  // The sign is tested before the cast, since a negative k would turn into a huge unsigned value.
  // Exponents of 0 are refused too.
  if (k < 1 || static_cast<std::uint64_t>(k) > kMaxSparseExponent) return std::nullopt;
  auto i = position_of(e.base(), variables);
  if (!i) return std::nullopt;
  return std::pair{*i, static_cast<std::uint64_t>(k)};
}

void add_term(SparseTerms& terms, Monomial m, const mpq_class& c) {
  auto [it, inserted] = terms.try_emplace(std::move(m), c);
  if (!inserted) it->second += c;
}

// A product of exact numbers, listed variables and their powers; nested
// products (as the parser writes a·b·c) are read through, with an explicit
// stack.
bool extract_product(const Expression& e, std::span<const Symbol> variables, SparseTerms& terms) {
  // With variables x, y the product 2·x·x^3 ends with coefficient 2 and exponents 4, 0. Factors
  // come off the stack in reverse, which cannot matter as the coefficients and exponents commute.
  mpq_class coefficient = 1;
  Monomial m{std::vector<std::uint64_t>(variables.size(), 0)};
  std::vector<const Expression*> pending{&e};
  while (!pending.empty()) {
    const Expression& factor = *pending.back();
    pending.pop_back();
    if (factor.is_mul()) {
      for (const auto& inner : factor.operands()) pending.push_back(&inner);
      continue;
    }
    if (auto value = exact_value(factor)) {
      coefficient *= *value;
      continue;
    }
    auto power = variable_power(factor, variables);
    if (!power) return false;
    auto& slot = m.exponents[power->first];
    slot += power->second;
    // Each power passed the limit alone, but repeated variables add up, so the total is tested
    // after every factor.
    if (slot > kMaxSparseExponent) return false;
  }
  add_term(terms, std::move(m), coefficient);
  return true;
}

}  // namespace

// Adds to what terms already holds. On false, the summands read before the failing one remain in
// it, and on true it may hold zero coefficients, as x + (-1)·x leaves.
bool extract_terms(const Expression& e, std::span<const Symbol> variables, SparseTerms& terms) {
  // Nested sums are walked with an explicit stack, so no input depth can
  // exhaust the native one; summands keep their order.
  std::vector<const Expression*> pending{&e};
  while (!pending.empty()) {
    const Expression& term = *pending.back();
    pending.pop_back();
    if (term.is_add()) {
      auto summands = term.operands();
      // Pushed last to first, so that the first summand is popped next.
      for (std::size_t i = summands.size(); i-- > 0;) pending.push_back(&summands[i]);
      continue;
    }
    if (auto value = exact_value(term)) {
      add_term(terms, Monomial{std::vector<std::uint64_t>(variables.size(), 0)}, *value);
    } else if (term.is_mul()) {
      if (!extract_product(term, variables, terms)) return false;
    } else if (auto power = variable_power(term, variables)) {
      Monomial m{std::vector<std::uint64_t>(variables.size(), 0)};
      m.exponents[power->first] = power->second;
      add_term(terms, std::move(m), 1);
    } else {
      return false;
    }
  }
  return true;
}

std::optional<SparsePolynomial> sparse_from_expression(const Expression& e, std::span<const Symbol> variables) {
  SparseTerms terms;
  if (!extract_terms(e, variables, terms)) return std::nullopt;
  std::erase_if(terms, [](const auto& t) { return sgn(t.second) == 0; });
  return SparsePolynomial{std::move(terms), variables.size()};
}

}  // namespace quorvane
