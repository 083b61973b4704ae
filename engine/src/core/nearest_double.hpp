#pragma once
// The double nearest to a GMP number. GMP's own conversions (mpz_get_d,
// mpq_get_d, mpf_get_d and the get_d members) truncate, and past the
// double range give an infinity or a zero that the caller cannot tell
// from a value. Every exact value leaves for a double through these
// instead: the rounding is to nearest, ties to even, over the whole range.
// A value past the largest double by half a unit or more is the infinity
// of its sign, one in the subnormal range keeps only the bits that range
// holds, and one at or below half the smallest subnormal is a zero of its
// sign. MPFR does the rounding (core/big_float.hpp).
#include <gmpxx.h>

namespace quorvane::inline core {

double nearest_double(const mpz_class& v);

// A zero denominator gives what dividing doubles would: the infinity of
// the numerator's sign, NaN for 0/0.
double nearest_double(const mpq_class& v);

double nearest_double(const mpf_class& v);

}  // namespace quorvane::core
