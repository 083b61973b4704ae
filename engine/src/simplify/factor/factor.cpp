/*
 * Pulls shared factors out of sums in two independent ways. factor walks down through products,
 * powers and calls; at a sum it flattens the terms and stops descending, then either collects
 * common factors and divides them out, or, if some term is noncommutative, compares only the
 * leftmost and then the rightmost factors. factor_out_gcd looks at the top-level sum alone and
 * divides its terms by their running gcd. In each case one term that fails to divide leaves the
 * sum unfactored, so no partly divided result gets out.
 */
#include "simplify/factor/factor.hpp"

#include <optional>
#include <vector>

#include <gmpxx.h>

#include "simplify/factor/common.hpp"
#include "simplify/factor/exact_quotient.hpp"
#include "simplify/rewrite/deep_walk.hpp"
#include "simplify/rewrite/factor_lists.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/simplify_scope.hpp"
#include "core/gcd.hpp"
#include "core/whole_numbers.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline simplify {

namespace {

bool is_whole(const Expression& e) { return whole_number_value(e).has_value(); }

const Expression* first_whole(const std::vector<Expression>& factors) {
  for (const Expression& f : factors)
    if (is_whole(f)) return &f;
  return nullptr;
}

bool contains(const std::vector<Expression>& list, const Expression& e) {
  for (const Expression& x : list)
    if (x == e) return true;
  return false;
}

// The factors common to every term, the numeric gcd last.
std::vector<Expression> common_factors(std::span<const Expression> terms) {
  // Needs at least one term. For 6·x·y + 9·x the list starts as [6, x, y]; against [9, x] it keeps
  // x and adds gcd 3, giving [x, 3]. Factors of products are compared whole, so x^2·y and x·y
  // share only y.
  std::vector<Expression> common = extract_factors(terms[0]);
  for (std::size_t i = 1; i < terms.size() && !common.empty(); ++i) {
    const std::vector<Expression> factors = extract_factors(terms[i]);
    std::vector<Expression> next;
    // Whole numbers are left to the gcd below; otherwise a 6 found in both lists would be entered
    // twice, once as an equal factor and once as the gcd.
    for (const Expression& f : common)
      if (!is_whole(f) && contains(factors, f)) next.push_back(f);
    const Expression* a = first_whole(common);
    const Expression* b = first_whole(factors);
    if (a != nullptr && b != nullptr) {
      Expression g = *whole_number_gcd(*a, *b);
      if (!g.is_integer(1)) next.push_back(std::move(g));
    }
    // Replaced only now, because a points into the old list.
    common = std::move(next);
  }
  return common;
}

// divisor·(Σ quotients), or nothing when a term does not divide exactly.
std::optional<Expression> pull_out(const Expression& divisor, std::span<const DivisorPower> divisors,
                                   std::span<const Expression> terms) {
  std::vector<Expression> quotients;
  quotients.reserve(terms.size());
  for (const Expression& t : terms) {
    // For x^2 + x·y with the divisor x the quotients are x^(2 - 1) and y.
    std::optional<Expression> q = exact_quotient(t, divisors);
    if (!q) return std::nullopt;
    quotients.push_back(std::move(*q));
  }
  return Expression::mul({divisor, sum_of(std::move(quotients))});
}

Expression copy_sum(std::span<const Expression> terms) { return sum_of({terms.begin(), terms.end()}); }

Expression factor_commutative_sum(std::span<const Expression> terms) {
  const std::vector<Expression> common = common_factors(terms);
  const Expression c = product_of(common);
  if (is_one(c)) return copy_sum(terms);
  std::vector<DivisorPower> divisors;
  // Each common factor becomes a base with exponent 1, so a shared x^2 is matched as one whole
  // factor, not as x with exponent 2.
  for (const Expression& f : common) divisors.push_back(plain_divisor(f));
  return pull_out(c, divisors, terms).value_or(copy_sum(terms));
}

// The leftmost (or rightmost) factor of a term, if it has one.
std::optional<Expression> end_factor(const Expression& t, bool left) {
  // Only symbols and products have an end factor here; a term that is a number, a power or a call
  // makes factor_one_side give up for the whole sum.
  if (t.is_symbol()) return t;
  if (t.is_mul() && !t.operands().empty()) return left ? t.operands().front() : t.operands().back();
  return std::nullopt;
}

Expression without_end_factor(const Expression& t, bool left) {
  if (t.is_mul()) {
    const auto f = t.operands();
    std::vector<Expression> rest(left ? f.begin() + 1 : f.begin(), left ? f.end() : f.end() - 1);
    return product_of_factors(std::move(rest));
  }
  // The term was the shared factor itself, so 1 remains: A·B + A becomes A·(B + 1).
  return Expression::integer(1);
}

// The shared factor at one end of every term, taken out on that side.
std::optional<Expression> factor_one_side(std::span<const Expression> terms, bool left) {
  const std::optional<Expression> shared = end_factor(terms[0], left);
  if (!shared) return std::nullopt;
  std::vector<Expression> quotients;
  for (const Expression& t : terms) {
    const std::optional<Expression> f = end_factor(t, left);
    if (!f || !(*f == *shared)) return std::nullopt;
    quotients.push_back(without_end_factor(t, left));
  }
  Expression inner = sum_of(std::move(quotients));
  // The shared factor must go back on the side it came from, since A·(B + C) and (B + C)·A differ
  // for noncommuting factors.
  return left ? Expression::mul({*shared, std::move(inner)}) : Expression::mul({std::move(inner), *shared});
}

Expression factor_noncommutative_sum(std::span<const Expression> terms) {
  // Only one side is taken out, the left first: A·B·D + A·C·D gives A·(B·D + C·D), with D left
  // inside. A·B + C·B has no common left factor and gives (A + C)·B.
  if (auto left = factor_one_side(terms, true)) return *left;
  if (auto right = factor_one_side(terms, false)) return *right;
  return copy_sum(terms);
}

Expression factor_node(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Mul: return product_of(map_members(e.operands(), factor_node));
    case ExprKind::Pow: return Expression::pow(factor_node(e.base()), factor_node(e.exponent()));
    case ExprKind::Function: return rebuild_call(e, factor_node);
    case ExprKind::Add: {
      // The helpers below read terms[0] and compare terms with each other, so sums of fewer than
      // two terms are only rebuilt.
      if (e.operands().size() < 2) return copy_sum(e.operands());
      // Terms like [4, x·y] are read through all their factors.
      const std::vector<Expression> terms = map_members(e.operands(), flattened_product);
      // One noncommutative term is enough to rule out the commutative path, which takes factors
      // from anywhere in a product.
      for (const Expression& t : terms)
        if (!t.is_commutative()) return factor_noncommutative_sum(terms);
      return factor_commutative_sum(terms);
    }
    default: return e;
  }
}

}  // namespace

Expression factor(const Expression& e) {
  return walk_guarded(e, [&] {
    SimplifyScope scope;
    return factor_node(e);
  });
}

Expression factor_out_gcd(const Expression& e) {
  if (!e.is_add() || e.operands().size() < 2) return e;
  const auto terms = e.operands();
  Expression g = terms[0];
  for (std::size_t i = 1; i < terms.size(); ++i) {
    g = gcd(g, terms[i]);
    // Once the running gcd is one, later terms cannot raise it, so the loop ends early.
    if (is_one(g)) return e;
  }
  // Each term over g: g's factors taken out of it, or else the polynomial
  // quotient (g need not be a product of the term's own factors).
  const std::vector<DivisorPower> divisors = divisor_powers(g);
  std::vector<Expression> quotients;
  quotients.reserve(terms.size());
  for (const Expression& t : terms) {
    std::optional<Expression> q = exact_quotient(t, divisors);
    if (!q) q = exact_quotient(t, g);
    // Quotients gathered so far are dropped and the sum stays as given, because g times the sum
    // equals e only if every term was divided.
    if (!q) return e;
    quotients.push_back(std::move(*q));
  }
  return Expression::mul({g, sum_of(std::move(quotients))});
}

}  // namespace quorvane::simplify
