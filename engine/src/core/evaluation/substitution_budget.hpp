#pragma once
// The bound on what one substitution builds. Trees share their subtrees and
// substitution keeps them shared, so it reads the distinct nodes; but a sum
// substituted into itself doubles its depth and quadruples its distinct
// terms at every round, and putting each sum it builds into canonical form
// sorts its terms by comparisons that read them down that depth. So each
// canonical sum, product and power is charged, before it is built, its
// child slots (a child of its own kind flattened into it) times its depth.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline core {

inline constexpr std::uint64_t kMaxSubstitutionWork = std::uint64_t{1} << 30;

// Thrown before a substitution would pass kMaxSubstitutionWork.
class SubstitutionTooLarge : public std::length_error {
 public:
  SubstitutionTooLarge()
      : std::length_error("Substitution refused: the sums, products and powers it builds hold more than " +
                          std::to_string(kMaxSubstitutionWork) + " child slots counted once per level of depth") {}
};

class SubstitutionBudget {
 public:
  // The children of a sum or product about to be built, once charged.
  std::vector<Expression> charge_list(ExprKind kind, std::vector<Expression> children) {
    std::uint64_t slots = 1, deepest = 0;
    for (const Expression& child : children) {
      slots += child.kind() == kind ? child.operands().size() : 1;
      deepest = std::max<std::uint64_t>(deepest, child.depth());
    }
    charge(slots, deepest + 1);
    return children;
  }

  // The base and exponent of a power about to be built, once charged.
  std::pair<Expression, Expression> charge_pair(Expression first, Expression second) {
    charge(3, std::max<std::uint64_t>(first.depth(), second.depth()) + 1);
    return {std::move(first), std::move(second)};
  }

 private:
  // Both factors stay below 2^32, so their product cannot wrap.
  void charge(std::uint64_t slots, std::uint64_t depth) {
    if (slots > kMaxSubstitutionWork) throw SubstitutionTooLarge();
    work_ += slots * depth;
    if (work_ > kMaxSubstitutionWork) throw SubstitutionTooLarge();
  }

  std::uint64_t work_ = 0;
};

}  // namespace quorvane::core
