#pragma once
// The interface of a PDE solver as the registry holds it: shared, immutable,
// asked whether it handles a PDE class and tried in priority order.
#include <cstdint>
#include <string_view>

#include "calculus/pde/pde.hpp"
#include "calculus/pde/pde_error.hpp"
#include "calculus/pde/pde_solution.hpp"
#include "core/result.hpp"

namespace quorvane::inline calculus {

using PDEResult = Result<PDESolution, PDEError>;

class PDESolver {
 public:
  virtual ~PDESolver() = default;
  virtual PDEResult solve(const Pde& pde) const = 0;
  virtual bool can_solve(PdeType type) const = 0;
  // Higher is tried first.
  virtual std::uint8_t priority() const = 0;
  virtual std::string_view name() const = 0;
  virtual std::string_view description() const = 0;
};

}  // namespace quorvane::calculus
