#pragma once
// Eigenvalues with multiplicity, eigenvectors and the spectral tests.
// Special forms are answered from their structure, 1 × 1 and 2 × 2
// matrices in closed form, larger ones from the characteristic
// polynomial (exact entries) or the Hessenberg QR iteration (floats).
#include <optional>
#include <vector>

#include "core/expression.hpp"
#include "core/math_error.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// Eigenvalue lists of the special forms longer than this are not built.
inline constexpr std::uint64_t kMaxEigenvalueCount = std::uint64_t{1} << 16;

struct EigenDecomposition {
  std::vector<Expression> eigenvalues;
  // Column i belongs to eigenvalues[i].
  Matrix eigenvectors;
  bool operator==(const EigenDecomposition&) const = default;
};

// All n eigenvalues of an n × n matrix, or the empty list when they cannot
// be found: a symbolic matrix of size 3 or more that is not triangular, a
// matrix beyond the size bounds, a failed iteration, a dense matrix that is
// not square. The zero form gives one zero per row. A matrix of floats
// that is not triangular is refused for an element that is infinite or NaN
// ("Element (i, j) is not a finite double") and for an eigenvalue beyond
// the doubles ("An entry of the factors leaves the range of doubles").
MathResult<std::vector<Expression>> eigenvalues(const Matrix& a);

// The eigenvalues with a full basis of eigenvectors (from the null spaces
// of A − λ·I, inverse iteration for a simple float eigenvalue of an exact
// matrix, and for a real symmetric matrix Jacobi rotations where those
// fall short); none without one (a Jordan block), without eigenvalues,
// where they are refused or where the vectors are not shown (eigenvalues
// of a symbolic matrix equal in value though not in form).
std::optional<EigenDecomposition> eigen_decomposition(const Matrix& a);

// The identity, zero, diagonal and scalar forms; any other matrix with a
// proven eigenbasis (so every real symmetric matrix within the bounds).
bool is_diagonalizable(const Matrix& a);

// Square with characteristic polynomial λⁿ.
bool is_nilpotent(const Matrix& a);

// The product of all n eigenvalues; the determinant when they are not all
// found; undefined() when neither exists.
Expression determinant_via_eigenvalues(const Matrix& a);

}  // namespace quorvane::matrices
