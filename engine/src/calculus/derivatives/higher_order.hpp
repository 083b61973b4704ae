#pragma once
// Repeated differentiation and the structural differentiability test.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/expression.hpp"

namespace quorvane {

// The largest number of distinct nodes an intermediate derivative may
// reach; repeated differentiation stops beyond it.
inline constexpr std::uint64_t kMaxDerivativeNodes = 20000;

struct HigherOrderDerivatives {
  // The n-th derivative, each order simplified and taken from the one
  // before; order 0 gives e. An intermediate result beyond
  // kMaxDerivativeNodes gives the unevaluated Derivative(e, x, n).
  static Expression compute(const Expression& e, const Symbol& variable, std::uint32_t n);
  // The derivatives of orders 0 … n in one pass, or nothing when an
  // intermediate result grows beyond kMaxDerivativeNodes.
  static std::optional<std::vector<Expression>> sequence(const Expression& e, const Symbol& variable,
                                                         std::uint32_t n);
};

// The number of distinct nodes of e, counted up to `limit` (a shared
// subtree counts once).
std::uint64_t distinct_node_count(const Expression& e, std::uint64_t limit);

// False when e calls abs, sign, ceil or floor anywhere in its sums,
// products, powers and function arguments; the test is structural and the
// variable takes no part.
struct DifferentiabilityChecker {
  static bool check(const Expression& e, const Symbol& variable);
};

}  // namespace quorvane
