#pragma once
#include "core/expression.hpp"

namespace quorvane::inline functions::evaluators {

// True exactly for a product of two factors, the constant Pi and the
// Rational 1/n (either order, the first factor tested first).
bool is_pi_over_2(const Expression& e);
bool is_pi_over_3(const Expression& e);
bool is_pi_over_4(const Expression& e);
bool is_pi_over_6(const Expression& e);

}  // namespace quorvane::functions::evaluators
