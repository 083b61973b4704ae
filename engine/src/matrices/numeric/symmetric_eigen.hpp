#pragma once
// Eigenvalues and an orthonormal eigenbasis of a real symmetric matrix by
// cyclic Jacobi rotations. Every real symmetric matrix has such a basis,
// and the rotations find it however close its eigenvalues lie, where a
// null space of A − λ·I taken with a zero tolerance may miss a dimension.
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane::inline matrices {

struct SymmetricEigen {
  std::vector<double> values;   // descending
  std::vector<double> vectors;  // row-major n × n; column k belongs to values[k]
};

// The row-major n × n matrix is read as symmetric (its upper triangle).
// None for a non-finite element, beyond the work bound
// (kMaxNumericMatrixWork multiply-adds), without convergence within
// kMaxJacobiSweeps sweeps, and for an eigenvalue beyond the doubles.
std::optional<SymmetricEigen> symmetric_eigen(std::uint64_t n, const std::vector<double>& a);

}  // namespace quorvane::matrices
