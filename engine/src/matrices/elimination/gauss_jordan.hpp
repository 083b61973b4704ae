#pragma once
// The inverse of a square matrix by Gauss–Jordan elimination over one of
// the fields of fields.hpp (exact rationals, complex doubles with a zero
// tolerance): the field's zero test decides singularity.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "matrices/elimination/row_echelon.hpp"

namespace quorvane::inline matrices {

// The pivot of a column is its entry of largest magnitude (the first
// non-zero one for exact fields). None when a column has no pivot.
template <class Field>
std::optional<std::vector<std::vector<typename Field::Value>>> gauss_jordan_inverse(
    std::vector<std::vector<typename Field::Value>> a, const Field& f) {
  using Value = typename Field::Value;
  const std::size_t n = a.size();
  std::vector<std::vector<Value>> inverse(n, std::vector<Value>(n, f.zero()));
  for (std::size_t i = 0; i < n; ++i) inverse[i][i] = f.one();
  for (std::size_t c = 0; c < n; ++c) {
    const std::optional<std::size_t> pivot = pivot_row(a, c, c, f);
    if (!pivot) return std::nullopt;
    std::swap(a[c], a[*pivot]);
    std::swap(inverse[c], inverse[*pivot]);
    const Value p = a[c][c];
    for (std::size_t j = 0; j < n; ++j) {
      a[c][j] = f.div(a[c][j], p);
      inverse[c][j] = f.div(inverse[c][j], p);
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (i == c || is_exact_zero_entry(a[i][c], f)) continue;
      const Value b = a[i][c];
      for (std::size_t j = 0; j < n; ++j) {
        a[i][j] = f.add(a[i][j], f.neg(f.mul(b, a[c][j])));
        inverse[i][j] = f.add(inverse[i][j], f.neg(f.mul(b, inverse[c][j])));
      }
    }
  }
  return inverse;
}

}  // namespace quorvane::matrices
