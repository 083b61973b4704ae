#pragma once
// The linear solver: a·x + b = 0 by isolating x, exact where the
// coefficients are exact numbers.
#include <cstdint>
#include <optional>
#include <vector>

#include "solving/solvers/solver_result.hpp"
#include "core/expression.hpp"

namespace quorvane::inline solving {

// The coefficients of the variable and the rest of a sum.
struct LinearCoefficients {
  Expression a;  // of the variable
  Expression b;  // everything else
};

class LinearSolver {
 public:
  // standard_mode is 1 from the constructor and 0 from new_fast; nothing
  // reads it.
  explicit LinearSolver(bool standard_mode = true) : standard_mode_(standard_mode) {}
  static LinearSolver new_fast() { return LinearSolver(false); }
  bool standard_mode() const noexcept { return standard_mode_; }

  // A number, a symbol or a sum.
  bool can_solve(const Expression& equation) const;
  // lhs = rhs is solved as lhs − rhs = 0; other relations have no
  // solution. Noncommutative equations go to the matrix-equation solver.
  // An equation that is not linear in the variable has none either.
  SolverResult solve(const Expression& equation, const Symbol& variable) const;
  SolverResultWithSteps solve_with_explanation(const Expression& equation, const Symbol& variable) const;

  // The exact quotient of exact numbers (undefined() for a zero divisor),
  // else "fraction"(n, d) simplified.
  static Expression divide_expressions(const Expression& numerator, const Expression& denominator);
  // Sums, products and "fraction" calls of integers evaluated exactly;
  // anything else unchanged.
  static Expression eval_exact_internal(const Expression& e);
  // The roots r of the factors x + (−1)·r of a product, in factor order.
  static std::optional<std::vector<Expression>> extract_factored_roots(const Expression& e, const Symbol& variable);
  // a and b collected term by term from a simplified sum, not simplified.
  static LinearCoefficients collect_coefficients(const Expression& e, const Symbol& variable);

  bool operator==(const LinearSolver&) const = default;

 private:
  bool standard_mode_;
};

}  // namespace quorvane::solving
