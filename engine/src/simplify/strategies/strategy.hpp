#pragma once
// The per-function simplification rules behind one interface, one object per
// function name.
#include <span>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

class SimplificationStrategy {
 public:
  virtual ~SimplificationStrategy() = default;
  // The simplified call for these arguments; where no rule applies, the raw
  // call with the strategy's function name and the arguments unchanged.
  virtual Expression simplify(std::span<const Expression> args) const = 0;
  // Whether the strategy accepts this argument list (one argument, unless a
  // strategy says otherwise).
  virtual bool applies_to(std::span<const Expression> args) const { return args.size() == 1; }
  virtual std::string_view name() const = 0;
};

// The raw call name(args...), arguments copied unchanged.
Expression unevaluated_call(std::string_view function, std::span<const Expression> args);

}  // namespace quorvane::simplify
