#pragma once
// Eigenvalues of a dense float matrix: Householder reduction to upper
// Hessenberg form, then the shifted (Francis double-shift) QR iteration.
#include <complex>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane::inline matrices {

// QR steps allowed for one eigenvalue (or pair) to split off.
inline constexpr int kMaxQrIterationsPerEigenvalue = 60;

// The n eigenvalues of the row-major n × n matrix, complex ones in
// conjugate pairs, ±∞ for an eigenvalue beyond the doubles. None for a
// non-finite matrix, beyond the work bound (kMaxNumericMatrixWork
// multiply-adds) or without convergence.
std::optional<std::vector<std::complex<double>>> hessenberg_qr_eigenvalues(std::uint64_t n, std::vector<double> a);

// The roots of c[0] + c[1]·x + … + c[d]·x^d (c[d] ≠ 0), as the eigenvalues of
// its companion matrix.
std::optional<std::vector<std::complex<double>>> polynomial_roots(const std::vector<double>& c);

}  // namespace quorvane::matrices
