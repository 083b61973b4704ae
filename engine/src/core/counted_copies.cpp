/*
 * Takes a batch of references on a shared node in one step and returns the unused ones in one
 * step.
 */
#include "core/counted_copies.hpp"

#include <utility>

#include "core/nodes.hpp"

namespace quorvane::inline core {

CountedCopies::CountedCopies(const Expression& e, std::uint32_t copies) noexcept : value_(e) {
  // Without a node to count, left_ stays zero and take() makes ordinary copies.
  if (!value_.is_compound() || copies == 0) return;
  value_.node_->refs.retain(copies);
  left_ = copies;
}

CountedCopies::CountedCopies(CountedCopies&& other) noexcept
    : value_(std::move(other.value_)), left_(std::exchange(other.left_, 0)) {}

CountedCopies& CountedCopies::operator=(CountedCopies&& other) noexcept {
  if (this != &other) {
    // The leftover references belong to the old node, so they go back before value_ changes.
    give_back();
    value_ = std::move(other.value_);
    left_ = std::exchange(other.left_, 0);
  }
  return *this;
}

CountedCopies::~CountedCopies() { give_back(); }

// The value keeps its own reference, so the count stays above zero.
void CountedCopies::give_back() noexcept {
  if (left_ != 0) value_.node_->refs.drop(std::exchange(left_, 0));
}

}  // namespace quorvane::core
