#pragma once
// Repeated differentiation: n rounds of simplify(derivative), each order
// from the one before. Where those rounds grow past their bounds, each
// order with its like terms collected (collected_terms.hpp), or Leibniz's
// rule for a product with a polynomial factor (leibniz.hpp), under a cap
// on the size of the intermediate results and one work budget
// (kMaxDifferentiationWork) shared by all orders.
#include <cstdint>
#include <optional>
#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The largest number of distinct nodes an intermediate derivative may
// reach; repeated differentiation stops beyond it.
inline constexpr std::uint64_t kMaxDerivativeNodes = 20000;

struct HigherOrderDerivatives {
  // The n-th derivative: n rounds of simplify(derivative) while they stay
  // within kMaxDerivativeNodes and the work budget; past them, by
  // Leibniz's rule when e is a product with a polynomial factor in x, else
  // each order collected and taken from the one before; order 0 gives e.
  // Where those refuse too (an intermediate result beyond
  // kMaxDerivativeNodes, or orders whose building would pass the work
  // budget), the unevaluated Derivative(e, x, n).
  static Expression compute(const Expression& e, const Symbol& variable, std::uint32_t n);
  // The derivatives of orders 0 … n in one pass, each from the one before;
  // shorter when an order grows beyond kMaxDerivativeNodes or would pass
  // the work budget (the list ends before it).
  static std::vector<Expression> sequence(const Expression& e, const Symbol& variable, std::uint32_t n);
};

// The simplified derivative of `previous` with its like terms collected,
// within `budget`; none when the budget runs out or the result passes
// kMaxDerivativeNodes.
std::optional<Expression> next_derivative(const Expression& previous, const Symbol& variable,
                                          DifferentiationBudget& budget);

// The derivatives of orders 0 … n, each from the one before as
// next_derivative takes it; shorter when an order is refused (the list
// ends before it).
std::vector<Expression> derivatives_within(const Expression& e, const Symbol& variable, std::uint64_t n,
                                           DifferentiationBudget& budget);

// The number of distinct nodes of e, counted up to `limit` (a shared
// subtree counts once), and the words of the big numbers met on the way
// (big_number_words.hpp), both read in one walk that stops past `limit`.
struct DistinctSize {
  std::uint64_t nodes = 0;
  std::uint64_t words = 0;
};
DistinctSize distinct_size(const Expression& e, std::uint64_t limit);
std::uint64_t distinct_node_count(const Expression& e, std::uint64_t limit);

// Whether a derivative just built may be differentiated again: at most
// kMaxDerivativeNodes distinct nodes, and its big numbers' words
// (big_number_words.hpp) taken from `budget`: the next order's arithmetic
// reads each of them, and numbers past the exact size bound stay separate
// terms that collecting cannot merge, so words, not nodes, measure what
// such a derivative costs.
bool within_derivative_bounds(const Expression& e, DifferentiationBudget& budget);

}  // namespace quorvane::calculus
