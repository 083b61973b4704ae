#include "calculus/derivatives/collected_terms.hpp"

#include "calculus/spread_products.hpp"

namespace quorvane::inline calculus {

std::optional<Expression> collect_terms(const Expression& e, DifferentiationBudget& budget) {
  // Each product formed costs the canonical product its two sides and the
  // sum it joins.
  auto spread = spread_products(e, [&](std::uint64_t products) {
    return products <= UINT64_MAX / 4 && budget.spend(4 * products);
  });
  if (!spread) return std::nullopt;
  if (*spread == e) return e;
  return spread->simplify();
}

}  // namespace quorvane::calculus
