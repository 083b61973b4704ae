#include "calculus/derivatives/differentiability.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/deep_walk.hpp"

namespace quorvane {

namespace {

constexpr std::array<std::string_view, 4> kNotDifferentiable = {"abs", "sign", "ceil", "floor"};

bool all_pass(std::span<const Expression> items);

bool passes(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Function:
      if (std::find(kNotDifferentiable.begin(), kNotDifferentiable.end(), e.function_name()) !=
          kNotDifferentiable.end())
        return false;
      return all_pass(e.function_args());
    case ExprKind::Add:
    case ExprKind::Mul: return all_pass(e.operands());
    case ExprKind::Pow: return passes(e.base()) && passes(e.exponent());
    default: return true;
  }
}

bool all_pass(std::span<const Expression> items) { return std::all_of(items.begin(), items.end(), passes); }

}  // namespace

bool DifferentiabilityChecker::check(const Expression& e, const Symbol&) {
  return walk_on_fitting_stack(e, [&] { return passes(e); });
}

}  // namespace quorvane
