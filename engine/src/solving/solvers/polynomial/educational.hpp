#pragma once
// The polynomial solver with its explanation: introduction and strategy, a
// rational-root search over the divisors of the constant term up to the
// first root, the solutions, a verification of the first and a closing
// remark, each step filled from the message templates.
#include <cstddef>

#include "solving/solvers/solver_result.hpp"
#include "core/expression.hpp"

namespace quorvane::inline solving {

// Beyond this many rational-root candidates (± each divisor of the
// constant term) the search is not listed and its steps are left out.
inline constexpr std::size_t kMaxRationalRootCandidates = 64;

// The result of solve_polynomial with its explanation; lhs = rhs is read as
// lhs − rhs = 0, other relations have no solution.
SolverResultWithSteps polynomial_solve_with_explanation(const Expression& equation, const Symbol& variable);

}  // namespace quorvane::solving
