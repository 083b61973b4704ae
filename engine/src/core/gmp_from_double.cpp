/*
 * Tests each double with std::isfinite before GMP sees it, and gives nullopt instead of a number
 * when the test fails.
 */
#include "core/gmp_from_double.hpp"

#include <cmath>

namespace quorvane::inline core {

std::optional<mpz_class> mpz_from_double(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  mpz_class z;
  mpz_set_d(z.get_mpz_t(), v);
  return z;
}

std::optional<mpq_class> mpq_from_double(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  mpq_class q;
  mpq_set_d(q.get_mpq_t(), v);
  return q;
}

}  // namespace quorvane::core
