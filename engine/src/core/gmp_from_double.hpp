#pragma once
// Doubles into GMP's integers and rationals. GMP's own conversions from a
// double (mpz_set_d, mpq_set_d, and the gmpxx constructors and mixed
// operators built on them) raise SIGFPE on a NaN or an infinity, which ends
// the process; a double reaches GMP through these instead, which give none
// for such a value.
#include <optional>

#include <gmpxx.h>

namespace quorvane::inline core {

// v truncated toward zero; none for NaN and the infinities.
std::optional<mpz_class> mpz_from_double(double v);

// The exact value of v, a dyadic rational; none for NaN and the infinities.
std::optional<mpq_class> mpq_from_double(double v);

}  // namespace quorvane::core
