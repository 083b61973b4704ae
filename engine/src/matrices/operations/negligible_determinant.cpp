#include "matrices/operations/negligible_determinant.hpp"

#include <cmath>
#include <complex>
#include <optional>

#include "matrices/closed_form_value.hpp"

namespace quorvane::inline matrices {

namespace {

// log2 Π‖row‖, in long double, whose range holds the square of every
// double, so that rows of entries near 1e300 give their true bound rather
// than ∞; 0 (a bound of 1) when an entry has no numeric value.
long double log2_row_length_product(const Matrix& a) {
  const std::uint64_t n = a.dimensions().first;
  long double log_bound = 0.0L;
  for (std::uint64_t i = 0; i < n; ++i) {
    long double squares = 0.0L;
    for (std::uint64_t j = 0; j < n; ++j) {
      const std::optional<std::complex<double>> z = closed_form_value(a.get_element(i, j));
      if (!z) return 0.0L;
      squares += static_cast<long double>(z->real()) * z->real() + static_cast<long double>(z->imag()) * z->imag();
    }
    log_bound += std::log2(squares) / 2;
  }
  return log_bound;
}

}  // namespace

bool is_negligible_determinant(double value, const Matrix& a) {
  if (value == 0.0) return true;
  // ±∞ is a determinant beyond the doubles and NaN none: neither is small.
  if (!std::isfinite(value)) return false;
  return std::log2(static_cast<long double>(std::fabs(value))) <=
         std::log2(static_cast<long double>(kNegligibleDeterminantRatio)) + log2_row_length_product(a);
}

}  // namespace quorvane::matrices
