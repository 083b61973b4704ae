#pragma once
// The eigenvector of a simple eigenvalue known to the precision of
// doubles, by inverse iteration: solving (A − λ·I)·x = b amplifies the
// component of b along the eigenvector by 1/|λ − λ_true|, and the backward
// stability of elimination with partial pivoting leaves a residual at the
// rounding of A whatever the gap to the other eigenvalues. A null space
// taken with a tolerance instead merges eigenvalues closer than it.
#include <complex>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane::inline matrices {

// The row-major n × n matrix `a` and an eigenvalue estimate: a unit vector
// x (largest entry 1) with |A·x − λ·x| within `tolerance` in every entry;
// none when the iteration does not reach it.
std::optional<std::vector<std::complex<double>>> inverse_iteration(std::uint64_t n, const std::vector<double>& a,
                                                                   std::complex<double> lambda, double tolerance);

// The largest |(A·x − λ·x)ᵢ|.
double eigen_residual(std::uint64_t n, const std::vector<double>& a, std::complex<double> lambda,
                      const std::vector<std::complex<double>>& x);

}  // namespace quorvane::matrices
