#include "calculus/spread_products.hpp"

#include <span>
#include <vector>

#include "core/deep_walk.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline calculus {
namespace {

std::uint64_t term_count(const Expression& e) { return e.is_add() ? e.operands().size() : 1; }

std::uint64_t saturating_product(std::uint64_t a, std::uint64_t b) {
  return a != 0 && b > UINT64_MAX / a ? UINT64_MAX : a * b;
}

std::uint64_t saturating_sum(std::uint64_t a, std::uint64_t b) { return b > UINT64_MAX - a ? UINT64_MAX : a + b; }

// The ordering work of a factor; a power whose exponent is a sum adds
// that sum's, since merging it with a like base orders the exponents again.
std::uint64_t factor_ordering_work(const Expression& f) {
  const std::uint64_t units = ordering_work(f);
  return f.is_pow() && f.exponent().is_add() ? saturating_sum(units, ordering_work(f.exponent())) : units;
}

// The ordering work of the terms of e (e itself when it is no sum), each
// spliced factor by factor into the products it joins.
std::uint64_t terms_ordering_work(const Expression& e) {
  std::uint64_t units = 0;
  for (const Expression& term : e.is_add() ? e.operands() : std::span<const Expression>(&e, 1)) {
    if (!term.is_mul()) units = saturating_sum(units, factor_ordering_work(term));
    else
      for (const Expression& factor : term.operands()) units = saturating_sum(units, factor_ordering_work(factor));
  }
  return units;
}

// Multiplying `product` out over the sum `s`: each term of either side
// joins one product per term of the other.
Distribution distribution(const Expression& product, const Expression& s) {
  const std::uint64_t a = term_count(product), b = term_count(s);
  return {saturating_product(a, b), saturating_sum(saturating_product(b, terms_ordering_work(product)),
                                                   saturating_product(a, terms_ordering_work(s)))};
}

// One spreading; once `allow` refuses, nothing more is formed.
class Spreader {
 public:
  explicit Spreader(const DistributionAllowance& allow) : allow_(allow) {}

  bool refused() const { return refused_; }

  Expression spread(const Expression& e) {
    if (refused_) return e;
    if (e.is_add()) {
      std::vector<Expression> terms;
      terms.reserve(e.operands().size());
      bool changed = false;
      for (const Expression& t : e.operands()) {
        terms.push_back(spread(t));
        changed = changed || !(terms.back() == t);
      }
      return changed ? sum_of(std::move(terms)) : e;
    }
    if (!e.is_mul()) return e;
    std::vector<Expression> others, sums;
    for (const Expression& f : flat_factors(e)) {
      if (f.is_add()) {
        sums.push_back(spread(f));
      } else {
        others.push_back(f);
      }
    }
    if (sums.empty()) return e;
    // The factors that are no sums in one canonical product, then that
    // product multiplied out over each sum in turn.
    Expression product = product_of(std::move(others));
    for (const Expression& s : sums) {
      if (!allow_(distribution(product, s))) {
        refused_ = true;
        return e;
      }
      product = distribute_multiply(product, s);
    }
    return product;
  }

 private:
  const DistributionAllowance& allow_;
  bool refused_ = false;
};

}  // namespace

std::optional<Expression> spread_products(const Expression& e, const DistributionAllowance& allow) {
  return walk_on_fitting_stack(e, [&]() -> std::optional<Expression> {
    Spreader spreader(allow);
    Expression spread = spreader.spread(e);
    if (spreader.refused()) return std::nullopt;
    return spread;
  });
}

}  // namespace quorvane::calculus
