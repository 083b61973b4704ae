#pragma once
// Equations in noncommuting quantities of the two shapes A·X = B and
// X·A = B, solved by the inverse of A on the matching side. The inverse is
// the power A^(−1) as the simplifier keeps it, so symbolic matrices stay
// symbolic.
#include <optional>
#include <utility>

#include "solving/solvers/solver_result.hpp"
#include "core/expression.hpp"
#include "core/result.hpp"

namespace quorvane::inline solving {

// The coefficient A of the variable and the right-hand side B.
struct DivisionPattern {
  Expression coefficient;
  Expression right_side;
};

class MatrixEquationSolver {
 public:
  explicit MatrixEquationSolver(bool standard_mode = true) : standard_mode_(standard_mode) {}
  static MatrixEquationSolver new_fast() { return MatrixEquationSolver(false); }
  bool standard_mode() const noexcept { return standard_mode_; }

  // The equation is noncommutative.
  bool can_solve(const Expression& equation) const;
  // NoSolution when the variable occurs more than once, when no pattern
  // matches, or when A has no inverse; lhs = rhs is read as lhs − rhs = 0.
  SolverResult solve(const Expression& equation, const Symbol& variable) const;
  SolverResultWithSteps solve_with_explanation(const Expression& equation, const Symbol& variable) const;

  // A·X or A·X + C (B = −C) with A free of the variable.
  static std::optional<DivisionPattern> detect_left_division(const Expression& equation, const Symbol& variable);
  // X·A or X·A + C.
  static std::optional<DivisionPattern> detect_right_division(const Expression& equation, const Symbol& variable);
  // A^(−1)·B; refused for a zero A and for a matrix of numbers without an
  // inverse.
  static Result<Expression, SolverError> solve_left_division(const Expression& a, const Expression& b);
  // B·A^(−1), refused likewise.
  static Result<Expression, SolverError> solve_right_division(const Expression& a, const Expression& b);
  // The number zero, or a matrix without rows or columns or whose elements
  // are all zero.
  static bool is_zero_matrix(const Expression& e);

  bool operator==(const MatrixEquationSolver&) const = default;

 private:
  bool standard_mode_;
};

}  // namespace quorvane::solving
