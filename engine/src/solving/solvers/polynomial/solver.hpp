#pragma once
// Polynomial equations in one variable. Rational coefficients are solved
// exactly: every rational root, then the quadratic or x^n − t that remains;
// other coefficients are searched over the integers −3..3. Roots beyond
// reach are missing, which the result says by being Partial.
#include <cstdint>
#include <vector>

#include "solving/solvers/solver_result.hpp"
#include "core/expression.hpp"

namespace quorvane::inline solving {

struct PolynomialSolver {
  // The integers tried by the search, in order.
  static constexpr std::int64_t kSearchCandidates[] = {-3, -2, -1, 0, 1, 2, 3};

  static std::uint32_t find_polynomial_degree(const Expression& equation, const Symbol& variable);
  static SolverResult solve_cubic(const Expression& equation, const Symbol& variable);
  static SolverResult solve_quartic(const Expression& equation, const Symbol& variable);
  static SolverResult solve_cubic_rational_root_theorem(const Expression& equation, const Symbol& variable);
  static SolverResult solve_quartic_rational_root_theorem(const Expression& equation, const Symbol& variable);
  // Every occurrence of the variable replaced by the value, sums, products,
  // powers and calls rebuilt and simplified.
  static Expression substitute_variable(const Expression& e, const Symbol& variable, const Expression& value);
  // The positive divisors of |n| ascending; none for 0 and −2^63.
  static std::vector<std::int64_t> get_divisors(std::int64_t n);
};

// Degrees 1 and 2 go to the linear and quadratic solvers, higher ones to
// the rational-root solver. lhs = rhs is read as lhs − rhs = 0, other
// relations have no solution.
SolverResult solve_polynomial(const Expression& equation, const Symbol& variable);

}  // namespace quorvane::solving
