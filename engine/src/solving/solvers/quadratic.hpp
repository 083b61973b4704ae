#pragma once
// The quadratic solver: a·x² + b·x + c = 0 by the quadratic formula, as a
// linear equation when a = 0. Machine-integer coefficients give numeric
// roots (exact integers where a root is whole), others symbolic ones.
#include "solving/solvers/solver_result.hpp"
#include "core/expression.hpp"

namespace quorvane::inline solving {

struct QuadraticCoefficients {
  Expression a;  // of the variable squared
  Expression b;  // of the variable
  Expression c;  // everything else
};

class QuadraticSolver {
 public:
  bool can_solve(const Expression&) const { return true; }
  // lhs = rhs is solved as lhs − rhs = 0; other relations, and equations
  // that are not quadratic in the variable, have no solution.
  SolverResult solve(const Expression& equation, const Symbol& variable) const;
  SolverResultWithSteps solve_with_explanation(const Expression& equation, const Symbol& variable) const;

  // a, b and c term by term, not simplified; powers of the variable other
  // than 1 and 2 are passed over.
  static QuadraticCoefficients extract_quadratic_coefficients(const Expression& e, const Symbol& variable);
  // The roots for simplified coefficients, a not zero.
  static SolverResult solve_quadratic_formula(const Expression& a, const Expression& b, const Expression& c);
  // The root of b·x + c = 0 for simplified coefficients, b not zero.
  static SolverResult solve_linear(const Expression& b, const Expression& c);

  bool operator==(const QuadraticSolver&) const = default;
};

}  // namespace quorvane::solving
