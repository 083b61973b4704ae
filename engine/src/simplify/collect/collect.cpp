/*
 * Combines like parts of one sum or one commutative product without descending into the operands.
 * Sums are grouped by what remains beside their integer coefficient; products are grouped by base,
 * with the exponents gathered first and added at the end. Both paths finish in the shared rebuild
 * helpers, and any other expression is returned as it came.
 */
#include "simplify/collect/collect.hpp"

#include <unordered_map>
#include <vector>

#include <gmpxx.h>

#include "simplify/rewrite/factor_lists.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/simplify_scope.hpp"

namespace quorvane::inline simplify {

namespace {

Expression collect_sum(const Expression& e) {
  std::vector<Expression> terms;
  for (const CoefficientAndRest& g : group_by_integer_coefficient(e.operands())) push_scaled_term(terms, g.coefficient, g.rest);
  return sum_or_single(std::move(terms));
}

struct PowerGroup {
  Expression base;
  std::vector<Expression> exponents;
};

// Takes the exponents out of the group when there are several, so a group can be merged only once.
// A lone exponent 1 gives back the bare base instead of a power.
Expression merged_power(PowerGroup& g) {
  if (g.exponents.size() == 1) {
    if (g.exponents.front().is_integer(1)) return g.base;
    return Expression::pow(g.base, g.exponents.front());
  }
  return Expression::pow(g.base, Expression::add(std::move(g.exponents)));
}

Expression collect_product(const Expression& e) {
  mpz_class coefficient = 1;
  std::vector<PowerGroup> groups;
  std::unordered_map<Expression, std::size_t, ExpressionHash> index;
  std::vector<Expression> others;
  auto add_power = [&](const Expression& base, const Expression& exponent) {
    // Both a new and a known base end with a valid position in groups. For x·x^2 the group of x
    // collects the exponents 1 and 2, which merged_power turns into x^(1 + 2).
    auto [it, fresh] = index.try_emplace(base, groups.size());
    if (fresh) groups.push_back({base, {}});
    groups[it->second].exponents.push_back(exponent);
  };
  for (const Expression& f : e.operands()) {
    if (f.is_integer()) coefficient *= integer_of(f);
    else if (f.is_symbol()) add_power(f, Expression::integer(1));
    else if (f.is_pow()) add_power(f.base(), f.exponent());
    else others.push_back(f);
  }
  std::vector<Expression> factors;
  if (coefficient != 1) factors.push_back(Expression::big_integer(coefficient));
  for (PowerGroup& g : groups) factors.push_back(merged_power(g));
  for (Expression& f : others) factors.push_back(std::move(f));
  return product_of_factors(std::move(factors));
}

}  // namespace

Expression collect_terms(const Expression& e) {
  SimplifyScope scope;
  if (e.is_add()) return collect_sum(e);
  // Merging brings equal bases together past the factors between them, which is valid only when
  // the factors commute.
  if (e.is_mul() && e.is_commutative()) return collect_product(e);
  return e;
}

}  // namespace quorvane::simplify
