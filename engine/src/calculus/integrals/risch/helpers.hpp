#pragma once
// The quotient splitter of the Risch-style integrator.
#include <optional>
#include <utility>

#include "core/expression.hpp"

namespace quorvane::inline calculus::risch::helpers {

// (numerator, denominator) of n·d^-1 written as a product of exactly two
// factors (the second looked at first) or of d^-1 alone (numerator 1);
// none for anything else, including d^-2 and products of three factors.
std::optional<std::pair<Expression, Expression>> extract_division(const Expression& e);

}  // namespace quorvane::calculus::risch::helpers
