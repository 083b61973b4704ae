#include "matrices/operations/nonsingular_factors.hpp"

#include <cmath>
#include <cstdint>

#include "matrices/decomposition/number_lu.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/numeric/numeric_errors.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// What the zero test says of column k of the elimination.
enum class Column {
  Pivot,       // its pivot clears the rounding of its terms
  NoPivot,     // every entry from row k down is rounding
  OtherPivot,  // the pivot is rounding, a smaller entry is not
};

// Entry (i, k) at step k, i ≥ k, is what its row of P·A held when column k
// was eliminated: a(permutation[i], k) less l(i, t)·u(t, k) for t < k, so
// those are its terms. Below the pivot it is l(i, k)·u(k, k), to within a
// rounding of the division that made the multiplier.
bool entry_is_rounding(const NumericMatrix& a, const NumericLUDecomposition& lu, u64 i, u64 k, double tolerance) {
  long double magnitude = std::fabs(a.at(lu.permutation[i], k));
  for (u64 t = 0; t < k; ++t) magnitude += std::fabs(lu.l.at(i, t) * lu.u.at(t, k));
  const double value = i == k ? lu.u.at(k, k) : lu.l.at(i, k) * lu.u.at(k, k);
  return is_rounding_zero(value, magnitude, tolerance);
}

Column column_test(const NumericMatrix& a, const NumericLUDecomposition& lu, u64 k, double tolerance) {
  if (!entry_is_rounding(a, lu, k, k, tolerance)) return Column::Pivot;
  const u64 n = a.dimensions().first;
  for (u64 i = k + 1; i < n; ++i)
    if (!entry_is_rounding(a, lu, i, k, tolerance)) return Column::OtherPivot;
  return Column::NoPivot;
}

bool has_zero_pivot(const NumericLUDecomposition& lu) {
  const u64 n = lu.u.dimensions().first;
  for (u64 k = 0; k < n; ++k)
    if (lu.u.at(k, k) == 0.0) return true;
  return false;
}

using Decision = MathResult<std::optional<NumericLUDecomposition>>;

// The elimination that applies the zero test to every entry, choosing the
// largest entry that is not rounding as the pivot.
Decision careful_decision(const NumericMatrix& a) {
  MathResult<NumericLUDecomposition> careful = float_lu_factors(a);
  if (!careful) return std::move(careful).error();
  if (has_zero_pivot(*careful)) return std::optional<NumericLUDecomposition>();
  return std::optional<NumericLUDecomposition>(std::move(careful).value());
}

}  // namespace

Decision nonsingular_factors(const NumericMatrix& a, const char* operation) {
  if (std::optional<MathError> refusal = numeric_errors::non_finite_refusal(a, operation)) return *refusal;
  // Every pivot but 0; a column of zeros fails with its Float magnitude,
  // the other failures (size, range) carry the rows.
  MathResult<NumericLUDecomposition> lu = a.lu_decomposition_down_to(0.0);
  if (!lu) {
    const auto* failure = lu.error().get_if<math_errors::DomainError>();
    if (failure && failure->value.is_float()) return std::optional<NumericLUDecomposition>();
    return std::move(lu).error();
  }
  const u64 n = a.dimensions().first;
  const double tolerance = rounding_tolerance(n);
  for (u64 k = 0; k < n; ++k) {
    switch (column_test(a, *lu, k, tolerance)) {
      case Column::Pivot: continue;
      case Column::NoPivot: return std::optional<NumericLUDecomposition>();
      case Column::OtherPivot: return careful_decision(a);
    }
  }
  return std::optional<NumericLUDecomposition>(std::move(lu).value());
}

}  // namespace quorvane::matrices
