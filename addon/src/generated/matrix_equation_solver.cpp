// The JavaScript class MatrixEquationSolver: A·X = B and X·A = B by the
// inverse of A, and the two divisions on their own.
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/solver_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::matrix_equation_solver {
namespace {

using W = JsMatrixEquationSolver;
using quorvane::Expression;
using quorvane::MatrixEquationSolver;

// The divisions as methods: the object plays no part.
quorvane::Result<Expression, quorvane::SolverError> left_division(const MatrixEquationSolver&, const Expression& a,
                                                                  const Expression& b) {
  return MatrixEquationSolver::solve_left_division(a, b);
}
quorvane::Result<Expression, quorvane::SolverError> right_division(const MatrixEquationSolver&, const Expression& a,
                                                                   const Expression& b) {
  return MatrixEquationSolver::solve_right_division(a, b);
}

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
    static_method<&MatrixEquationSolver::new_fast>("newFast"),
    method<W, &MatrixEquationSolver::can_solve>("canSolve", "equation"),
    method<W, &MatrixEquationSolver::solve>("solve", "equation, variable"),
    method<W, &left_division>("solveLeftDivision", "a, b"),
    method<W, &right_division>("solveRightDivision", "a, b"),
    method<W, &MatrixEquationSolver::solve_with_explanation>("solveWithExplanation", "equation, variable"),
})};

}  // namespace
}  // namespace quorvane_node::generated::matrix_equation_solver
