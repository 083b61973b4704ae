#pragma once
// The interface of a first-order solver of dy/dx = f(x, y): stateless,
// shared by the registries that hold it.
#include <string_view>

#include "calculus/ode/ode_error.hpp"
#include "core/result.hpp"

namespace quorvane::inline calculus {

using ODEResult = Result<Expression, ODEError>;

class FirstOrderSolver {
 public:
  virtual ~FirstOrderSolver() = default;
  // The solution of dy/dx = equation, explicit or implicit.
  virtual ODEResult solve(const Expression& equation, const Symbol& dependent, const Symbol& independent) const = 0;
  virtual bool can_solve(const Expression& equation, const Symbol& dependent, const Symbol& independent) const = 0;
  virtual std::string_view name() const = 0;
  virtual std::string_view description() const = 0;
};

}  // namespace quorvane::calculus
