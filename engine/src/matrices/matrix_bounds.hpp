#pragma once
// The size bounds of the algorithms that read every element of a matrix
// and work on them exactly or through the simplifier.
#include <cstdint>
#include <optional>

#include "matrices/entry_kind.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// Exact rational work (characteristic polynomial, elimination, the
// eigenvalue search) on matrices of numbers up to this many rows and
// columns; symbolic work stops at kMaxSymbolicEliminationSize.
inline constexpr std::uint64_t kMaxExactMatrixSize = 40;

// Gram–Schmidt through the simplifier carries the square roots of every
// earlier column into the next one, so its cost grows steeply with the
// columns: it stops beyond the first bound for numbers (which the QR
// decomposition itself works in number arithmetic; this path serves as
// the reference it is compared with), beyond the second for symbolic
// entries.
inline constexpr std::uint64_t kMaxNumberQrColumns = 5;
inline constexpr std::uint64_t kMaxSymbolicQrColumns = 4;

// The kind of the elements when both dimensions are within the bound for
// that kind; none beyond it.
std::optional<EntryKind> bounded_entry_kind(const Matrix& m);

}  // namespace quorvane::matrices
