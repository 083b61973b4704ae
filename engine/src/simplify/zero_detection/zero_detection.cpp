/*
 * Looks for structural reasons why a sum or product is zero. A product needs one factor that is
 * zero; a sum is tried first for pairs a and −a whose removal leaves zero, then for like terms
 * with zero coefficients, then with integer multiples of sums spread out. The product and pair
 * tests call back into the same search on smaller expressions, and all of these calls draw on one
 * step budget.
 */
#include "simplify/zero_detection/zero_detection.hpp"

#include <vector>

#include "simplify/rewrite/deep_walk.hpp"
#include "simplify/rewrite/factor_lists.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "core/gcd.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline simplify {

namespace {

bool is_minus_one(const Expression& e) { return e.is_integer(-1); }

// The −1 may stand on either side, but there must be exactly two factors: (−1)·x·1 does not match
// x here.
bool is_negated_symbol(const Expression& product, const Expression& s) {
  const auto f = product.operands();
  return f.size() == 2 && ((is_minus_one(f[0]) && f[1].is_symbol() && f[1] == s) ||
                           (is_minus_one(f[1]) && f[0].is_symbol() && f[0] == s));
}

// The factors other than −1, and how many −1 factors there were.
std::vector<Expression> without_minus_ones(const Expression& product, std::size_t& minus_ones) {
  std::vector<Expression> rest;
  for (const Expression& f : product.operands()) {
    if (is_minus_one(f)) ++minus_ones;
    else rest.push_back(f);
  }
  return rest;
}

bool same_multiset(const std::vector<Expression>& a, const std::vector<Expression>& b) {
  if (a.size() != b.size()) return false;
  // Each entry of b can be matched once, so repeats count: x, x, y against x, y, y fails at the
  // second x.
  std::vector<bool> used(b.size(), false);
  for (const Expression& x : a) {
    bool found = false;
    for (std::size_t k = 0; k < b.size() && !found; ++k) {
      if (!used[k] && b[k] == x) used[k] = found = true;
    }
    if (!found) return false;
  }
  return true;
}

// Both products add to one count of −1 factors, since only its parity decides the sign. For
// (−1)·x·y and y·x the count is 1 and the remaining factors agree as multisets, so they are
// inverses; with −1 in both the count is 2 and they are not. Other negative numbers are ordinary
// factors: (−2)·x and 2·x do not match.
bool products_are_inverses(const Expression& a, const Expression& b) {
  std::size_t minus_ones = 0;
  const std::vector<Expression> ra = without_minus_ones(a, minus_ones);
  const std::vector<Expression> rb = without_minus_ones(b, minus_ones);
  if (minus_ones % 2 == 0) return false;
  if (a.is_commutative() && b.is_commutative()) return same_multiset(ra, rb);
  return ra == rb;
}

class ZeroSearch {
 public:
  // Simplification may already give zero; the pattern search then runs on the expression as
  // written, not on its simplified form.
  bool zero_or_pattern(const Expression& e) { return is_zero(e) || is_zero(e.simplify()) || detect(e); }

  bool detect(const Expression& e) {
    if (e.is_mul()) {
      for (const Expression& f : e.operands())
        if (zero_or_pattern(f)) return true;
      return false;
    }
    if (e.is_add()) return cancelling_pair(e.operands()) || like_terms_cancel(e.operands()) || multiples_cancel(e.operands());
    return false;
  }

 private:
  // Shared by the whole recursion, so nested sums cannot each start a full search of their own.
  std::size_t steps_left_ = kMaxPairSearchSteps;

  bool cancelling_pair(std::span<const Expression> terms) {
    if (terms.size() > kMaxPairSearchTerms) return false;
    for (std::size_t i = 0; i < terms.size(); ++i) {
      for (std::size_t k = 0; k < terms.size(); ++k) {
        if (i == k || !are_additive_inverses(terms[i], terms[k])) continue;
        if (terms.size() == 2) return true;
        // Once the budget is spent, the answer is "not found", and the other two tests for this
        // sum still run.
        if (steps_left_ == 0) return false;
        --steps_left_;
        std::vector<Expression> rest;
        for (std::size_t j = 0; j < terms.size(); ++j)
          if (j != i && j != k) rest.push_back(terms[j]);
        // One cancelling pair is not enough: in x + (−1)·x + y the rest is y, so the search moves
        // on to other pairs.
        if (zero_or_pattern(Expression::add(std::move(rest)))) return true;
      }
    }
    return false;
  }

  // Catches what pairs miss: 2·x + 3·x + (−5)·x holds no two inverse terms, yet its coefficients
  // add to 0.
  static bool like_terms_cancel(std::span<const Expression> terms) {
    for (const CoefficientAndRest& g : group_by_integer_coefficient(terms))
      if (g.coefficient != 0) return false;
    return true;
  }

  // k·(a + b + …) spread into k·a + k·b + … before the whole is simplified.
  static bool multiples_cancel(std::span<const Expression> terms) {
    if (terms.size() <= 2) return false;
    std::vector<Expression> spread;
    for (const Expression& t : terms) {
      const auto f = t.is_mul() ? t.operands() : std::span<const Expression>();
      const bool integer_first = f.size() == 2 && f[0].is_integer() && f[1].is_add();
      const bool integer_last = f.size() == 2 && f[1].is_integer() && f[0].is_add();
      if (!integer_first && !integer_last) {
        spread.push_back(t);
        continue;
      }
      const Expression& k = integer_first ? f[0] : f[1];
      const Expression& sum = integer_first ? f[1] : f[0];
      // The multiplier stays on its original side of each term. For 2·(a + b) + (−2)·a + (−2)·b
      // the spread list starts 2·a, 2·b, and the whole then simplifies to 0.
      Expression replaced = Expression::add(map_members(sum.operands(), [&](const Expression& s) {
        return integer_first ? Expression::mul({k, s}) : Expression::mul({s, k});
      }));
      if (replaced.is_add()) spread.insert(spread.end(), replaced.operands().begin(), replaced.operands().end());
      else spread.push_back(std::move(replaced));
    }
    return is_zero(Expression::add(std::move(spread)).simplify());
  }
};

}  // namespace

bool detect_zero_patterns(const Expression& e) {
  // A new search for each call starts with a full step budget.
  return test_guarded(e, false, [&] { return ZeroSearch().detect(e); });
}

bool are_additive_inverses(const Expression& a, const Expression& b) {
  // INT64_MIN has no 64-bit negation, so it is ruled out before the minus sign is applied, which
  // would overflow.
  if (a.is_integer() && b.is_integer())
    return a.integer_value() != INT64_MIN && b.integer_value() == -a.integer_value();
  if (a.is_symbol() && b.is_mul()) return is_negated_symbol(b, a);
  if (a.is_mul() && b.is_symbol()) return is_negated_symbol(a, b);
  if (a.is_mul() && b.is_mul()) return products_are_inverses(a, b);
  return false;
}

}  // namespace quorvane::simplify
