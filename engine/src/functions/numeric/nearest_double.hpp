#pragma once
// The double nearest to a GMP float. mpf_get_d truncates, and past the
// double range it gives an infinity or a zero that the caller cannot tell
// from a value; here the rounding is to nearest (ties to even) over the
// whole range: a value past the largest double by half a unit or more is
// the infinity of its sign, one in the subnormal range keeps only the bits
// that range holds, and one below half the smallest subnormal is a zero of
// its sign.
#include <gmpxx.h>

namespace quorvane::inline functions::numeric {

double nearest_double(const mpf_class& v);

}  // namespace quorvane::functions::numeric
