#pragma once
// Pieces shared by the orthogonal-polynomial families.
#include <string_view>

#include "functions/properties/polynomial_properties.hpp"

namespace quorvane::inline functions {

// The unevaluated integral of name(x) with respect to the integration
// variable; result_text names the family by its letter (P, H, L, T, U).
AntiderivativeRule orthogonal_antiderivative_rule(std::string_view name, char letter);

// A polynomial record with the fields common to every family filled in.
PolynomialProperties orthogonal_record(std::string_view name, char letter, PolynomialFamily family,
                                       ThreeTermRecurrence recurrence);

}  // namespace quorvane::functions
