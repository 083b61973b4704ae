#pragma once
// Naming the kind of a first-order equation dy/dx = f(x, y), the exactness
// test and integrating factor of M dx + N dy = 0, the Bernoulli and
// homogeneous form detectors, and the solver record that pairs a registry
// with settings.
#include <optional>

#include "solving/solvers/solver_result.hpp"
#include "calculus/ode/ode_type.hpp"
#include "calculus/ode/registry.hpp"
#include "functions/properties/special_function_facts.hpp"

namespace quorvane::inline calculus {

struct ODEClassifier {
  // Separable when f separates; linear when every term (or the one factor)
  // holding y is linear in y; Bernoulli for a sum with a linear term and a
  // power of y; Unknown otherwise. Never Exact, Homogeneous or a
  // second-order kind.
  static ODEType classify_first_order(const Expression& f, const Symbol& y, const Symbol& x);
  // Always ConstantCoefficients.
  static ODEType classify_second_order(const Expression&, const Expression&, const Symbol&, const Symbol&) {
    return ODEType::ConstantCoefficients;
  }
  // y itself, or a product with at most one factor holding y, that factor
  // being y.
  static bool is_linear_in_y(const Expression& term, const Symbol& y);
  // y^n with n anything but the number one, or a product (nested products
  // searched) with such a factor.
  static bool has_y_power(const Expression& e, const Symbol& y);
};

struct ExactODESolver {
  // ∂M/∂y − ∂N/∂x multiplied out is zero.
  static bool is_exact(const Expression& m, const Expression& n, const Symbol& x, const Symbol& y);
  // exp(∫(My − Nx)/N dx) when that quotient is free of y, else
  // exp(∫(Nx − My)/M dy) when that one is free of x, else none.
  static std::optional<Expression> find_integrating_factor(const Expression& m, const Expression& n, const Symbol& x,
                                                           const Symbol& y);
  bool operator==(const ExactODESolver&) const = default;
};

// Detectors that recognise no equation yet.
struct BernoulliODESolver {
  static std::optional<Expression> detect_form(const Expression&, const Symbol&, const Symbol&) { return std::nullopt; }
  bool operator==(const BernoulliODESolver&) const = default;
};
struct HomogeneousODESolver {
  static bool is_homogeneous(const Expression&, const Symbol&, const Symbol&) { return false; }
  static std::optional<Expression> extract_homogeneous_function(const Expression&, const Symbol&, const Symbol&) {
    return std::nullopt;
  }
  bool operator==(const HomogeneousODESolver&) const = default;
};

// The second-order solver with constant coefficients: a record without a
// solving method yet.
struct ConstantCoeffSecondOrderSolver {
  bool operator==(const ConstantCoeffSecondOrderSolver&) const = default;
};

// A registry of its own with solver settings that nothing reads.
struct ODESolver {
  ODESolverRegistry registry;
  SolverConfig config;

  static ODESolver with_config(const SolverConfig& config) { return ODESolver{ODESolverRegistry(), config}; }
  SolverConfig get_config() const { return config; }
};

// A record that callers may hold and compare; no solver makes one. (The
// record of an equation, `DifferentialEquation`, is the one the function
// properties hold.)
struct ODESolution {
  Expression solution;
  ODEType ode_type = ODEType::Unknown;
  std::uint8_t order = 0;
  std::string method;
  bool operator==(const ODESolution&) const = default;
};

}  // namespace quorvane::calculus
