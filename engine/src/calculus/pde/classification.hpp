#pragma once
// The class of a PDE: from the second-order part of its equation when that
// reads as a combination of derivatives of the unknown in two variables,
// otherwise guessed from the names of its independent variables and the
// top node of its equation.
#include "calculus/pde/pde.hpp"
#include "core/error_text.hpp"
#include "core/result.hpp"

namespace quorvane::inline calculus {

inline constexpr const char* kOnlySecondOrderClassified = "Only second-order PDEs can be classified by type";

// Fewer than two variables fail. An equation read as a combination of
// derivatives (derivative_combination.hpp) fails unless its highest order
// is 2; in two variables, A·u_xx + B·u_xy + C·u_yy + … is Elliptic, Parabolic
// or Hyperbolic as B² − 4AC is negative, zero or positive. Any other
// equation is guessed: Elliptic for a sum in variables that include x and
// y; with exactly one time variable (t, time) and one space variable (x,
// space), Hyperbolic for a product and Parabolic otherwise; Parabolic in
// every other case.
Result<PdeType, ErrorText> classify_pde(const Pde& pde);

}  // namespace quorvane::calculus
