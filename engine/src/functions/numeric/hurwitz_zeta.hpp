#pragma once

namespace quorvane::inline functions::numeric {

// The Hurwitz zeta function sum_{k>=0} (a + k)^(-s) for real s > 1 (and,
// by continuation, any s != 1) and a > 0, or (for an integer s) a negative a
// off the integers:
// direct terms until a + k is large, then the Euler-Maclaurin tail. The
// number of direct terms is about 80 + |a|; callers bound a.
double hurwitz_zeta(double s, double a) noexcept;

}  // namespace quorvane::functions::numeric
