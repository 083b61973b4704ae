#pragma once
// Products multiplied out over the sums among their factors, all through a
// tree of sums and products: c·(a + b)·g as c·a·g + c·b·g. Powers of sums
// and the arguments of calls stay as they are, so the result grows only by
// the distribution itself. Like terms that products of sums hold apart then
// meet in one canonical sum: repeated differentiation collects its orders
// this way, and the integrator reads a product with a sum factor term by
// term.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// What one distribution forms: its products, and what their canonical
// products read to order the operands they are handed (ordering_work,
// simplify/canonical_order.hpp, of each side's terms once per term of the
// other side), which deep operands make far more than the products.
struct Distribution {
  std::uint64_t products = 0;
  std::uint64_t ordering = 0;
};

// Asked before each distribution with what it forms; false refuses it.
using DistributionAllowance = std::function<bool(const Distribution&)>;

// e with its products spread over their sum factors; e itself when no
// product has one; none when `allow` refuses a distribution.
std::optional<Expression> spread_products(const Expression& e, const DistributionAllowance& allow);

}  // namespace quorvane::calculus
