/*
 * Hands out f and then its derivatives one per call, keeping only the latest, from which the next
 * call differentiates.
 */
#include "calculus/series/derivative_walk.hpp"

#include "calculus/derivatives/higher_order.hpp"

namespace quorvane::inline calculus {

DerivativeWalk::DerivativeWalk(Expression f, const Symbol& variable) : current_(std::move(f)), variable_(variable) {}

std::optional<Expression> DerivativeWalk::next() {
  if (ended_) return std::nullopt;
  // The first call returns f itself, uncounted; a derivative that is 0 is returned again on later
  // calls without spending budget or nodes.
  if (started_ && !current_.is_integer(0)) {
    auto following = next_derivative(current_, variable_, budget_);
    if (following) nodes_ += distinct_node_count(*following, kMaxDerivativeNodes);
    if (!following || nodes_ > kMaxSeriesDerivativeNodes) {
      // Ending is permanent, so a later call does not retry from the order before.
      ended_ = true;
      return std::nullopt;
    }
    current_ = *std::move(following);
  }
  started_ = true;
  return current_;
}

}  // namespace quorvane::calculus
