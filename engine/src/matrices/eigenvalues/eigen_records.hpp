#pragma once
// The eigenvalue records that no matrix operation builds itself: complex
// eigen-decompositions and eigenvalues as real and imaginary parts, and the
// solution of a Sturm–Liouville eigenvalue problem.
#include <utility>
#include <vector>

#include "core/expression.hpp"
#include "core/symbol.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

struct ComplexEigenDecomposition {
  std::vector<std::pair<Expression, Expression>> eigenvalues;  // (real part, imaginary part)
  Matrix eigenvectors;
  bool operator==(const ComplexEigenDecomposition&) const = default;
};

struct ComplexEigenvalue {
  Expression real;
  Expression imaginary;
  bool operator==(const ComplexEigenvalue&) const = default;
};

// Eigenvalues with their eigenfunctions (same positions) on the interval
// between the two boundary positions of `variable`.
struct EigenvalueSolution {
  std::vector<Expression> eigenvalues;
  std::vector<Expression> eigenfunctions;
  Symbol variable;
  Expression domain_start;
  Expression domain_end;
  bool operator==(const EigenvalueSolution&) const = default;
};

}  // namespace quorvane::matrices
