/*
 * Classifies a matrix's elements only when its dimensions pass the size limits.
 */
#include "matrices/matrix_bounds.hpp"

namespace quorvane::inline matrices {

std::optional<EntryKind> bounded_entry_kind(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  if (rows > kMaxExactMatrixSize || cols > kMaxExactMatrixSize) return std::nullopt;
  const std::optional<EntryKind> kind = entry_kind(m);
  // The symbolic limit can be applied only once the scan has found a non-number.
  if (kind == EntryKind::Symbolic && (rows > kMaxSymbolicEliminationSize || cols > kMaxSymbolicEliminationSize))
    return std::nullopt;
  return kind;
}

}  // namespace quorvane::matrices
