#pragma once
// The class of a PDE guessed from the names of its independent variables
// and the top node of its equation; the inside of the equation is never
// read.
#include "calculus/pde/pde.hpp"
#include "core/error_text.hpp"
#include "core/result.hpp"

namespace quorvane::inline calculus {

inline constexpr const char* kOnlySecondOrderClassified = "Only second-order PDEs can be classified by type";

// Elliptic for a sum in variables that include x and y; with exactly one
// time variable (t, time) and one space variable (x, space), Hyperbolic
// for a product and Parabolic otherwise; Parabolic in every other case.
// Fewer than two variables fail.
Result<PdeType, ErrorText> classify_pde(const Pde& pde);

}  // namespace quorvane::calculus
