#include "calculus/derivatives/collected_terms.hpp"

#include "calculus/spread_products.hpp"

namespace quorvane::inline calculus {

std::optional<Expression> collect_terms(const Expression& e, DifferentiationBudget& budget) {
  // Each product formed costs the canonical product its two sides and the
  // sum it joins, and ordering their operands what it reads of them.
  auto spread = spread_products(e, [&](const Distribution& d) {
    return d.products <= UINT64_MAX / 4 && d.ordering <= UINT64_MAX - 4 * d.products &&
           budget.spend(4 * d.products + d.ordering);
  });
  if (!spread) return std::nullopt;
  if (*spread == e) return e;
  return spread->simplify();
}

}  // namespace quorvane::calculus
