#pragma once
// Boundary conditions of a PDE and the places where they hold. Only the
// Simple location (variable = value) is built by the system; the list-shaped
// locations are data that is copied and compared.
#include <variant>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

struct LocationExpressionList {
  std::vector<Expression> expressions;
  bool operator==(const LocationExpressionList&) const = default;
};
struct LocationListWithVariable {
  Symbol variable;
  std::vector<Expression> values;
  bool operator==(const LocationListWithVariable&) const = default;
};
struct LocationListWithVariables {
  std::vector<Symbol> variables;
  std::vector<Expression> values;
  bool operator==(const LocationListWithVariables&) const = default;
};
// The boundary where `variable` equals `value`.
struct SimpleLocation {
  Symbol variable;
  Expression value;
  bool operator==(const SimpleLocation&) const = default;
};

struct BoundaryLocation {
  std::variant<LocationExpressionList, LocationListWithVariable, LocationListWithVariables, SimpleLocation> place;
  bool operator==(const BoundaryLocation&) const = default;
};

// u = value on the location.
struct DirichletCondition {
  Expression value;
  BoundaryLocation location;
  bool operator==(const DirichletCondition&) const = default;
};
// ∂u/∂n = value on the location.
struct NeumannCondition {
  Expression value;
  BoundaryLocation location;
  bool operator==(const NeumannCondition&) const = default;
};
// alpha·u + beta·∂u/∂n = value on the location.
struct RobinCondition {
  Expression alpha;
  Expression beta;
  Expression value;
  BoundaryLocation location;
  bool operator==(const RobinCondition&) const = default;
};

struct BoundaryCondition {
  std::variant<DirichletCondition, NeumannCondition, RobinCondition> condition;

  static BoundaryCondition dirichlet(const Expression& value, const BoundaryLocation& location) {
    return {DirichletCondition{value, location}};
  }
  static BoundaryCondition neumann(const Expression& value, const BoundaryLocation& location) {
    return {NeumannCondition{value, location}};
  }
  static BoundaryCondition robin(const Expression& alpha, const Expression& beta, const Expression& value,
                                 const BoundaryLocation& location) {
    return {RobinCondition{alpha, beta, value, location}};
  }
  static BoundaryCondition dirichlet_at(const Symbol& variable, const Expression& position, const Expression& value) {
    return dirichlet(value, simple(variable, position));
  }
  static BoundaryCondition neumann_at(const Symbol& variable, const Expression& position, const Expression& value) {
    return neumann(value, simple(variable, position));
  }
  static BoundaryCondition robin_at(const Symbol& variable, const Expression& position, const Expression& alpha,
                                    const Expression& beta, const Expression& value) {
    return robin(alpha, beta, value, simple(variable, position));
  }

  const BoundaryLocation& location() const noexcept {
    return std::visit([](const auto& c) -> const BoundaryLocation& { return c.location; }, condition);
  }
  bool operator==(const BoundaryCondition&) const = default;

 private:
  static BoundaryLocation simple(const Symbol& variable, const Expression& position) {
    return {SimpleLocation{variable, position}};
  }
};

}  // namespace quorvane::calculus
