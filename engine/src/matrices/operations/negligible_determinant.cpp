#include "matrices/operations/negligible_determinant.hpp"

#include <cmath>
#include <complex>
#include <optional>

#include "matrices/closed_form_value.hpp"

namespace quorvane::inline matrices {

namespace {

double row_length_product(const Matrix& a) {
  const std::uint64_t n = a.dimensions().first;
  double bound = 1.0;
  for (std::uint64_t i = 0; i < n; ++i) {
    double squares = 0.0;
    for (std::uint64_t j = 0; j < n; ++j) {
      const std::optional<std::complex<double>> z = closed_form_value(a.get_element(i, j));
      if (!z) return 1.0;
      squares += std::norm(*z);
    }
    bound *= std::sqrt(squares);
  }
  return bound;
}

}  // namespace

bool is_negligible_determinant(double value, const Matrix& a) {
  return std::fabs(value) <= kNegligibleDeterminantRatio * row_length_product(a);
}

}  // namespace quorvane::matrices
