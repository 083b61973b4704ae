#include "calculus/spread_products.hpp"

#include <vector>

#include "core/deep_walk.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline calculus {
namespace {

std::uint64_t term_count(const Expression& e) { return e.is_add() ? e.operands().size() : 1; }

std::uint64_t saturating_product(std::uint64_t a, std::uint64_t b) {
  return a != 0 && b > UINT64_MAX / a ? UINT64_MAX : a * b;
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
      if (!allow_(saturating_product(term_count(product), term_count(s)))) {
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
