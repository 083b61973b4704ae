#pragma once
// Cubic and quartic equations in one variable: the pure forms x³ + c and
// x⁴ + c in closed form, otherwise a search of the integers −3..3. Roots
// the search cannot reach are missing, which the result says by being
// Partial.
#include <cstdint>
#include <vector>

#include "algebra/solvers/solver_result.hpp"
#include "core/expression.hpp"

namespace quorvane {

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

// The cubic or quartic solver chosen by degree; NoSolution for any other
// degree. lhs = rhs is read as lhs − rhs = 0, other relations have no
// solution.
SolverResult solve_polynomial(const Expression& equation, const Symbol& variable);

}  // namespace quorvane
