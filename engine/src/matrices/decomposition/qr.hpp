#pragma once
// The QR decomposition by modified Gram–Schmidt over the columns, every
// step through the simplifier, so exact input gives exact factors.
#include <optional>

#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// A = Q·R: Q with orthonormal columns, R upper triangular.
struct QRDecomposition {
  Matrix q;
  Matrix r;
  bool operator==(const QRDecomposition&) const = default;
};

// None when the columns are dependent (found by exact elimination),
// beyond the size bounds of bounded_entry_kind, and beyond
// kMaxNumberQrColumns (kMaxSymbolicQrColumns for symbolic entries) columns.
std::optional<QRDecomposition> qr_decomposition(const Matrix& a);

}  // namespace quorvane::matrices
