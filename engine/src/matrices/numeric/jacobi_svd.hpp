#pragma once
// The thin singular-value decomposition of a dense float matrix by
// one-sided Jacobi rotations. The columns of A are kept as contiguous rows
// of Aᵀ, so every rotation streams over two rows.
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane::inline matrices {

// Sweeps over all column pairs before giving up.
inline constexpr int kMaxJacobiSweeps = 60;

// A = U·diag(sigma)·Vᵀ·2^sigma_exponent with k = min(rows, cols): U is
// rows × k with orthonormal columns, Vᵀ is k × cols with orthonormal rows,
// sigma descending and non-negative. All row-major. The rotations run on A
// scaled by a power of two to a largest entry in [1/2, 1), where no sum of
// squares overflows or underflows; the singular values keep that scale
// (a singular value of a finite matrix may exceed the largest double) and
// sigma_exponent gives it back.
struct ThinSvd {
  std::uint64_t rows;
  std::uint64_t cols;
  std::vector<double> u;
  std::vector<double> sigma;
  std::vector<double> v_t;
  int sigma_exponent;
};

// None when the work bound (kMaxNumericMatrixWork multiply-adds) or the
// sweep cap is reached, and for an empty or non-finite matrix.
std::optional<ThinSvd> jacobi_svd(std::uint64_t rows, std::uint64_t cols, const std::vector<double>& data);

}  // namespace quorvane::matrices
