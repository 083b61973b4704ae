#pragma once
// Whether the numbers that an ordering of terms and factors reads are
// exact. The canonical order reads a number's value and, from a tree, the
// elements of its sums and products and the arguments of its calls; when
// every number met that way is exact (neither a Float nor a rational with a
// zero denominator), the order is a strict weak order. Each node keeps the
// answer for its tree from the moment it is built, so asking costs nothing
// however large the tree or however much of it is shared.
#include "core/expression.hpp"

namespace quorvane::inline core {

// The test for one number.
bool is_exact_for_order(const Expression& number) noexcept;

// Whether every number reached from e through sums, products and call
// arguments (e itself included) is exact.
bool compared_numbers_exact(const Expression& e) noexcept;

}  // namespace quorvane::core
