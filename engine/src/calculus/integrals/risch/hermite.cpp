#include "calculus/integrals/risch/hermite.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "calculus/integrals/risch/helpers.hpp"
#include "core/deep_walk.hpp"

namespace quorvane::inline calculus::risch::hermite {
namespace {

constexpr std::array<std::string_view, 15> kTranscendental = {
    "ln", "exp", "log", "sin", "cos", "tan", "cot", "sec", "csc", "sinh", "cosh", "tanh", "arcsin", "arccos", "arctan"};

bool walk(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Symbol:
    case ExprKind::Constant: return true;
    case ExprKind::Add: return std::all_of(e.operands().begin(), e.operands().end(), walk);
    case ExprKind::Mul:
      if (auto q = helpers::extract_division(e)) return walk(q->first) && walk(q->second);
      return std::all_of(e.operands().begin(), e.operands().end(), walk);
    case ExprKind::Pow: return e.exponent().is_integer() && walk(e.base());
    case ExprKind::Function:
      return std::find(kTranscendental.begin(), kTranscendental.end(), e.function_name()) == kTranscendental.end();
    default: return false;
  }
}

}  // namespace

bool is_rational_function(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return walk(e); });
}

}  // namespace quorvane::calculus::risch::hermite
