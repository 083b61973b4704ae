#pragma once
// A partial differential equation as the PDE solvers see it: the equation,
// the function sought and its independent variables, with the small value
// types derived from it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The class of a second-order PDE; the debug text is the variant name.
enum class PdeType : std::uint8_t { Elliptic, Parabolic, Hyperbolic };

std::string_view pde_type_name(PdeType type) noexcept;

// First, Second, or Higher with its order; the order counts only for Higher.
struct PdeOrder {
  enum class Kind : std::uint8_t { First, Second, Higher };
  Kind kind = Kind::First;
  std::uint32_t order = 0;

  bool operator==(const PdeOrder& other) const noexcept {
    return kind == other.kind && (kind != Kind::Higher || order == other.order);
  }
};

// A guess at the linearity from the top node of the equation alone: a
// product reads as nonlinear, a power as semilinear, anything else as
// linear. Quasilinear is never produced.
enum class PdeLinearity : std::uint8_t { Linear, Semilinear, Quasilinear, Nonlinear };

// Coefficients a, b, c of a second-order operator; no operation fills them.
struct PdeCoefficients {
  Expression a;
  Expression b;
  Expression c;

  bool operator==(const PdeCoefficients&) const = default;
};

// The record itself. The order of the independent variables matters to the
// solvers: the first plays the space variable, the second time or the
// second space variable.
struct Pde {
  Expression equation;
  Symbol dependent_variable;
  std::vector<Symbol> independent_variables;

  // Second with more than one independent variable, First otherwise.
  PdeOrder order() const noexcept;
  PdeLinearity linearity() const noexcept;

  bool operator==(const Pde&) const = default;
};

}  // namespace quorvane::calculus
