#pragma once
// A sum as one quotient: its terms brought over the product of their
// denominators, the numerator expanded.
#include "core/expression.hpp"
#include "simplify/rational/rational_form.hpp"

namespace quorvane {

// The denominator is Integer 1 when no term has one (the sum unchanged as
// numerator). Any other expression is read by to_rational_form.
RationalForm over_common_denominator(const Expression& e);

}  // namespace quorvane
