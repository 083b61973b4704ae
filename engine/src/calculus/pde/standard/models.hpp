#pragma once
// The three model problems solved by separation of variables, each with its
// solver. The first independent variable plays x; the second plays t (heat,
// wave) or y (Laplace).
#include <array>

#include "calculus/pde/standard/separation_solver.hpp"

namespace quorvane::inline calculus {

// u_t = u_xx: Σ A_k · sin(√k · x) · exp(−k · t), k = 1..N, each term a
// solution on its own, vanishing at x = 0.
struct HeatModel {
  static constexpr PdeType kType = PdeType::Parabolic;
  static constexpr const char* kName = "Heat Equation Solver";
  static constexpr const char* kDescription =
      "Solves heat equation du/dt = alpha * nabla^2(u) using separation of variables and Fourier series";
  static constexpr const char* kVariableCountReason = "1D heat equation requires exactly 2 independent variables (x, t)";
  static constexpr std::array<ModelTerm, 2> kEquation = {{{0, 1, 1}, {2, 0, -1}}};
  static constexpr const char* kEquationReason = "The equation is not the heat equation u_t = u_xx";

  static PDESolution build(const Expression& x, const Expression& t, std::uint64_t n);
};

// u_tt = u_xx: Σ (A_k · cos(k · t) + B_k · sin(k · t)) · sin(k · x),
// k = 1..N, vanishing at x = 0 and x = π.
struct WaveModel {
  static constexpr PdeType kType = PdeType::Hyperbolic;
  static constexpr const char* kName = "Wave Equation Solver";
  static constexpr const char* kDescription =
      "Solves wave equation ∂²u/∂t² = c²∇²u using separation of variables and Fourier series";
  static constexpr const char* kVariableCountReason = "1D wave equation requires exactly 2 independent variables (x, t)";
  static constexpr std::array<ModelTerm, 2> kEquation = {{{0, 2, 1}, {2, 0, -1}}};
  static constexpr const char* kEquationReason = "The equation is not the wave equation u_tt = u_xx";

  static PDESolution build(const Expression& x, const Expression& t, std::uint64_t n);
};

// u_xx + u_yy = 0 on the unit square: the first mode C_1 · sin(π · x) ·
// sinh(π · y) alone, vanishing at x = 0, x = 1 and y = 0; the metadata lists
// all N eigenvalues kπ and coefficients C_k.
struct LaplaceModel {
  static constexpr PdeType kType = PdeType::Elliptic;
  static constexpr const char* kName = "Laplace Equation Solver";
  static constexpr const char* kDescription = "Solves Laplace equation ∇²u = 0 on rectangular domains";
  static constexpr const char* kVariableCountReason = "Laplace equation solver requires exactly 2 independent variables";
  static constexpr std::array<ModelTerm, 2> kEquation = {{{2, 0, 1}, {0, 2, 1}}};
  static constexpr const char* kEquationReason = "The equation is not Laplace's equation u_xx + u_yy = 0";

  static PDESolution build(const Expression& x, const Expression& y, std::uint64_t n);
};

using HeatEquationSolver = SeparationSolver<HeatModel>;
using WaveEquationSolver = SeparationSolver<WaveModel>;
using LaplaceEquationSolver = SeparationSolver<LaplaceModel>;

}  // namespace quorvane::calculus
