#pragma once
// Homogeneous linear systems with constant coefficients, x′(t) = A·x(t),
// by the eigenvalue method: for a diagonalizable A the general solution is
// Σ Cᵢ·e^(λᵢ t)·vᵢ, one constant per eigenpair; initial values fix the
// constants through the one linear system V·C = x(0).
#include <cstdint>
#include <optional>
#include <vector>

#include "calculus/ode/ode_error.hpp"
#include "core/result.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline calculus {

// Systems with more unknowns than this are refused before any work, as
// are symbolic ones beyond the matrices' symbolic eigenvector bound.
inline constexpr std::uint64_t kMaxLinearSystemSize = 16;

using LinearSystemResult = Result<std::vector<Expression>, ODEError>;

struct LinearSystemSolver {
  // The components x₁(t) … xₙ(t) in row order; with initial values (one
  // per row) the constants C1 … Cn are replaced by their fitted values.
  LinearSystemResult solve(const Matrix& a, const Symbol& t,
                           const std::optional<std::vector<Expression>>& initial_values) const;
  // The system of the rows [a, b] and [c, d] in its special form, without
  // initial values.
  LinearSystemResult solve_2x2(const Expression& a, const Expression& b, const Expression& c, const Expression& d,
                               const Symbol& t) const;
  bool operator==(const LinearSystemSolver&) const = default;
};

}  // namespace quorvane::calculus
