#include "matrices/operations/nonsingular_factors.hpp"

#include <cmath>
#include <cstdint>

#include "matrices/decomposition/number_lu.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/numeric/numeric_errors.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// Every pivot u(k, k) clears the rounding of the terms that formed it:
// the element of A in that place, a(permutation[k], k), and the products
// l(k, t)·u(t, k) subtracted from it.
bool pivots_clear_rounding(const NumericMatrix& a, const NumericLUDecomposition& lu) {
  const u64 n = a.dimensions().first;
  const double tolerance = rounding_tolerance(n);
  for (u64 k = 0; k < n; ++k) {
    long double magnitude = std::fabs(a.at(lu.permutation[k], k));
    for (u64 t = 0; t < k; ++t) magnitude += std::fabs(lu.l.at(k, t) * lu.u.at(t, k));
    if (is_rounding_zero(lu.u.at(k, k), magnitude, tolerance)) return false;
  }
  return true;
}

bool has_zero_pivot(const NumericLUDecomposition& lu) {
  const u64 n = lu.u.dimensions().first;
  for (u64 k = 0; k < n; ++k)
    if (lu.u.at(k, k) == 0.0) return true;
  return false;
}

}  // namespace

MathResult<std::optional<NumericLUDecomposition>> nonsingular_factors(const NumericMatrix& a, const char* operation) {
  if (std::optional<MathError> refusal = numeric_errors::non_finite_refusal(a, operation)) return *refusal;
  MathResult<NumericLUDecomposition> fast = a.lu_decomposition();
  if (fast && pivots_clear_rounding(a, *fast)) return std::optional<NumericLUDecomposition>(std::move(fast).value());
  // Of the failures of finite elements only a pivot below 1e-10 carries a
  // Float; the others are the size or the range of the factors.
  if (!fast) {
    const auto* failure = fast.error().get_if<math_errors::DomainError>();
    if (!failure || !failure->value.is_float()) return std::move(fast).error();
  }
  MathResult<NumericLUDecomposition> careful = float_lu_factors(a);
  if (!careful) return std::move(careful).error();
  if (has_zero_pivot(*careful)) return std::optional<NumericLUDecomposition>();
  return std::optional<NumericLUDecomposition>(std::move(careful).value());
}

}  // namespace quorvane::matrices
