#pragma once
// Copies of one expression for a builder that places it in many nodes: the
// count of a shared payload grows by all the copies in one step, rather
// than one atomic step a copy, and the copies not taken are given back in
// one step when the holder ends.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline core {

class CountedCopies {
 public:
  // Up to `copies` copies of e to take.
  CountedCopies(const Expression& e, std::uint32_t copies) noexcept;
  CountedCopies(CountedCopies&& other) noexcept;
  CountedCopies& operator=(CountedCopies&& other) noexcept;
  CountedCopies(const CountedCopies&) = delete;
  CountedCopies& operator=(const CountedCopies&) = delete;
  ~CountedCopies();

  // A copy of the expression: one of those counted while any is left, an
  // ordinary copy after.
  Expression take() noexcept {
    if (left_ == 0) return value_;
    --left_;
    return Expression(value_.node_, value_.kind_, value_.sub_);
  }

 private:
  void give_back() noexcept;

  Expression value_;
  std::uint32_t left_ = 0;
};

}  // namespace quorvane::core
