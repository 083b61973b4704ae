/*
 * Takes products apart into factors and terms into integer coefficients with rests, and puts them
 * together again. Grouping splits each term and adds the coefficients of equal rests;
 * push_scaled_term can turn a group back into a term. Coefficients are GMP integers, so adding and
 * multiplying them cannot overflow.
 */
#include "simplify/rewrite/factor_lists.hpp"

#include <unordered_map>

#include "simplify/term_reader.hpp"

namespace quorvane::inline simplify {

Expression product_of_factors(std::vector<Expression> factors) {
  if (factors.empty()) return Expression::integer(1);
  if (factors.size() == 1) return std::move(factors.front());
  return Expression::mul(std::move(factors));
}

// Only one occurrence goes: x·x without x leaves x.
std::optional<Expression> remove_first_factor(const Expression& product, const Expression& d) {
  const auto factors = product.operands();
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (!(factors[i] == d)) continue;
    std::vector<Expression> rest;
    rest.reserve(factors.size() - 1);
    for (std::size_t k = 0; k < factors.size(); ++k)
      if (k != i) rest.push_back(factors[k]);
    return product_of_factors(std::move(rest));
  }
  return std::nullopt;
}

mpz_class integer_of(const Expression& e) { return e.number().to_mpz(); }

bool is_exact_integer(const Expression& e) noexcept { return e.is_integer() || e.is_big_integer(); }

// −2·3·x gives (−6, x). A BigInteger factor is not read as a coefficient and stays in the rest.
CoefficientAndRest split_integer_coefficient(const Expression& term) {
  if (term.is_integer()) return {mpz_class(integer_of(term)), Expression::integer(1)};
  if (!term.is_mul()) return {mpz_class(1), term};
  mpz_class coefficient = 1;
  std::vector<Expression> rest;
  for (const Expression& f : term.operands()) {
    if (f.is_integer()) coefficient *= integer_of(f);
    else rest.push_back(f);
  }
  return {std::move(coefficient), product_of_factors(std::move(rest))};
}

std::vector<CoefficientAndRest> group_by_integer_coefficient(std::span<const Expression> terms) {
  std::vector<CoefficientAndRest> groups;
  std::unordered_map<Expression, std::size_t, ExpressionHash> index;
  for (const Expression& t : terms) {
    CoefficientAndRest split = split_integer_coefficient(t);
    // The key is copied into the index, so split can still be moved into groups below; stored
    // positions stay valid because groups only grows at its end.
    auto [it, fresh] = index.try_emplace(split.rest, groups.size());
    if (fresh) groups.push_back(std::move(split));
    else groups[it->second].coefficient += split.coefficient;
  }
  // 2·x and −2·x leave a group with coefficient 0, which push_scaled_term drops.
  return groups;
}

void push_scaled_term(std::vector<Expression>& out, const mpz_class& coefficient, const Expression& rest) {
  if (coefficient == 0) return;
  if (coefficient == 1) out.push_back(rest);
  else if (rest.is_integer(1)) out.push_back(Expression::big_integer(coefficient));
  else out.push_back(Expression::mul({Expression::big_integer(coefficient), rest}));
}

Expression flattened_product(const Expression& e) {
  if (!e.is_mul()) return e;
  bool nested = false;
  // A single nested product is enough to need flattening; without one the expression is handed
  // back as it is.
  for (const Expression& f : e.operands()) nested = nested || f.is_mul();
  if (!nested) return e;
  return Expression::raw_mul(flat_factors(e));
}

}  // namespace quorvane::simplify
