/*
 * Computes exact factorials in 64-bit arithmetic and switches to GMP on overflow; refused
 * arguments stay unevaluated.
 */
#include "functions/special/factorial.hpp"

#include <gmpxx.h>

#include "functions/evaluators.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

std::optional<Expression> exact_factorial(std::int64_t n) {
  if (n < 0 || n > kMaxExactSteps) return std::nullopt;
  std::int64_t product = 1;
  for (std::int64_t k = 2; k <= n; ++k) {
    // 20! still fits and 21! is the first to overflow. The product has then wrapped and is
    // unusable, so GMP computes n! afresh.
    if (__builtin_mul_overflow(product, k, &product)) {
      mpz_class big;
      mpz_fac_ui(big.get_mpz_t(), static_cast<unsigned long>(n));
      return Expression::big_integer(big);
    }
  }
  return Expression::integer(product);
}

Expression factorial(const Expression& x) {
  if (x.is_integer()) {
    if (auto value = exact_factorial(x.integer_value())) return *value;
  }
  return unevaluated("factorial", x);
}

}  // namespace quorvane::functions::evaluators
