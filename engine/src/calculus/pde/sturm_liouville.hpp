#pragma once
// The Sturm-Liouville eigenpairs of −X″ = λ·X between two boundary
// conditions on one variable, each a Dirichlet or Neumann condition at a
// simple location x = position.
#include <cstdint>

#include "calculus/pde/boundary_condition.hpp"
#include "core/error_text.hpp"
#include "core/result.hpp"
#include "matrices/eigenvalues/eigen_records.hpp"

namespace quorvane::inline calculus {

// Counts from scripts above this are refused before any work.
inline constexpr std::uint64_t kMaxSturmLiouvilleCount = 10000;

// n pairs on [a, b], a the first condition's position and b the second's
// (Neumann at both ends: the pair (0, 1) first, and always at least it).
// The eigenfunctions are those of [a, b], written in x − a. Tested in this
// order: both locations simple, one variable, no Robin condition, a ≠ b.
Result<EigenvalueSolution, ErrorText> solve_sturm_liouville(const BoundaryCondition& first,
                                                            const BoundaryCondition& second, std::uint64_t n);

}  // namespace quorvane::calculus
