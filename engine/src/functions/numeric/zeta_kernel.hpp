#pragma once

namespace quorvane::inline functions::numeric {

// The Riemann zeta function of a real s: +inf at the pole s = 1, -1/2 at 0,
// the Euler-Maclaurin sum for s > 0 and the functional equation for s < 0.
// NaN for NaN and +-inf.
double zeta_numerical(double s) noexcept;

}  // namespace quorvane::functions::numeric
