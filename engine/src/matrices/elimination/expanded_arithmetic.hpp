#pragma once
// Sums and products of expressions kept multiplied out, for the symbolic
// algorithms that must not introduce denominators (determinant by minors,
// characteristic polynomial, fraction-free elimination). A result of more
// terms than the bound marks the arithmetic as overflowed; callers then
// give their error or absent result.
#include <cstddef>
#include <span>

#include "core/expression.hpp"

namespace quorvane::inline matrices {

// The largest number of terms one symbolic matrix result may have (the
// expanded determinant of 8 × 8 distinct symbols has 40,320).
inline constexpr std::size_t kMaxSymbolicResultTerms = 200000;

// Operands are expected multiplied out already (expand() them once going
// in); results then stay so.
class ExpandedArithmetic {
 public:
  Expression sum(std::span<const Expression> terms);
  Expression sum(const Expression& a, const Expression& b);
  Expression product(const Expression& a, const Expression& b);
  Expression negate(const Expression& a);
  // a·b − c·d
  Expression cross(const Expression& a, const Expression& b, const Expression& c, const Expression& d);
  bool overflowed() const noexcept { return overflowed_; }

 private:
  Expression checked(Expression e);
  bool overflowed_ = false;
};

// The number of terms of an expanded expression: its operands for a sum,
// else 1.
std::size_t term_count(const Expression& e) noexcept;

}  // namespace quorvane::matrices
