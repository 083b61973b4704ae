#pragma once
// The first-order solvers of dy/dx = f(x, y): separation of variables, the
// integrating factor of linear equations and the substitution v = y/x of
// homogeneous ones, with the structural tests they rest on. Every integral
// is taken by the integration dispatcher at depth 0 and may stay
// unevaluated in the solution.
#include <utility>

#include "calculus/ode/first_order_solver.hpp"

namespace quorvane::inline calculus {

// e holds s in a sum, product, power or function argument; other nodes
// (sets, relations, calculus nodes, …) are not entered.
bool contains_symbol(const Expression& e, const Symbol& s);

struct SeparableODESolver {
  // (g, h) with f = g(x)·h(y): f itself and 1 when f holds no y, 1 and f
  // when it holds no x, else the factors of a product sorted by variable.
  static Result<std::pair<Expression, Expression>, ODEError> separate(const Expression& f, const Symbol& y,
                                                                     const Symbol& x);
  static bool is_separable(const Expression& f, const Symbol& y, const Symbol& x);
};

// (P, Q) of dy/dx + P·y = Q for f = c·y + q. A term holding y is linear
// only as c·y with exactly one factor y and c free of y.
Result<std::pair<Expression, Expression>, ODEError> extract_linear_coefficients(const Expression& f, const Symbol& y);

// ∫h(y)⁻¹ dy − ∫g(x) dx + C1, simplified: an implicit solution.
class SeparableSolverAdapter final : public FirstOrderSolver {
 public:
  ODEResult solve(const Expression& equation, const Symbol& dependent, const Symbol& independent) const override;
  bool can_solve(const Expression& equation, const Symbol& dependent, const Symbol& independent) const override;
  std::string_view name() const override { return "Separable"; }
  std::string_view description() const override { return "Solves separable ODEs of the form dy/dx = g(x)h(y)"; }
};

// y = (∫μ·Q dx + C)/μ with μ = exp(∫P dx).
class LinearFirstOrderSolverAdapter final : public FirstOrderSolver {
 public:
  ODEResult solve(const Expression& equation, const Symbol& dependent, const Symbol& independent) const override;
  bool can_solve(const Expression& equation, const Symbol& dependent, const Symbol& independent) const override;
  std::string_view name() const override { return "Linear First-Order"; }
  std::string_view description() const override {
    return "Solves linear first-order ODEs using integrating factor method";
  }
};

// ∫dv/(F(v) − v) − ln(x) + C for the equation read as F(v); it accepts no
// equation, so a registry never chooses it.
class HomogeneousSolverAdapter final : public FirstOrderSolver {
 public:
  ODEResult solve(const Expression& equation, const Symbol& dependent, const Symbol& independent) const override;
  bool can_solve(const Expression&, const Symbol&, const Symbol&) const override { return false; }
  std::string_view name() const override { return "Homogeneous"; }
  std::string_view description() const override { return "Solves homogeneous ODEs of the form dy/dx = f(y/x)"; }
};

}  // namespace quorvane::calculus
