#pragma once
// Zero and one tests of expressions: a number is tested as it stands, any
// other expression after simplification.
#include "core/expression.hpp"

namespace quorvane_node {

// Integer 0, a Float below 1e-10 in magnitude, or an arbitrary-precision
// zero; only number nodes qualify.
bool is_zero_fast(const quorvane::Expression& e) noexcept;
bool is_one_fast(const quorvane::Expression& e) noexcept;

bool is_zero(const quorvane::Expression& e);
bool is_one(const quorvane::Expression& e);

}  // namespace quorvane_node
