/*
 * Proves an expression real by a recursive walk over its tree, and answers false as soon as one
 * part gives no proof. The two positivity tests serve the walk for constants and for the bases of
 * powers whose exponent is not an Integer. False therefore means not shown, not that the value is
 * complex.
 */
#include "simplify/real_values.hpp"

#include <array>
#include <string_view>

#include "core/deep_walk.hpp"

namespace quorvane::inline simplify {

namespace {

// Nodes visited before the answer is "not shown": shared subtrees make a
// small DAG a large tree.
constexpr int kMaxVisitedNodes = 4096;

// Functions that are real on the reals, where they are defined.
constexpr std::array<std::string_view, 9> kRealFunctions = {"sin",  "cos",  "tan",  "exp", "sinh",
                                                            "cosh", "tanh", "atan", "abs"};

bool is_real_function(const std::string& name) {
  for (std::string_view f : kRealFunctions)
    if (name == f) return true;
  return false;
}

// One object serves one query: visited_ counts across all branches of the walk and is never reset.
class RealWalk {
 public:
  bool real(const Expression& e) {
    if (++visited_ > kMaxVisitedNodes) return false;
    switch (e.kind()) {
      case ExprKind::Number: return true;
      case ExprKind::Symbol: return e.symbol_type() == SymbolType::Scalar;
      case ExprKind::Constant: return is_positive_constant(e);
      case ExprKind::Add:
      case ExprKind::Mul:
        for (const Expression& operand : e.operands())
          if (!real(operand)) return false;
        return true;
      case ExprKind::Pow:
        if (e.exponent().is_integer()) return real(e.base());
        // A negative base can leave the reals, as (−1)^(1/2) does, so the base must be visibly
        // positive; x^(1/2) with a symbol x fails here.
        return is_positive_number_or_constant(e.base()) && real(e.exponent());
      case ExprKind::Function:
        if (!is_real_function(e.function_name())) return false;
        for (const Expression& arg : e.function_args())
          if (!real(arg)) return false;
        return true;
      default: return false;
    }
  }

 private:
  int visited_ = 0;
};

}  // namespace

bool is_positive_constant(const Expression& e) {
  return e.is_constant(MathConstant::E) || e.is_constant(MathConstant::Pi) ||
         e.is_constant(MathConstant::GoldenRatio) || e.is_constant(MathConstant::EulerGamma) ||
         e.is_constant(MathConstant::TribonacciConstant);
}

bool is_positive_number_or_constant(const Expression& e) {
  return (e.is_number() && e.number().sign() > 0) || is_positive_constant(e);
}

bool is_real_valued(const Expression& e) {
  // A fresh walk gives each query the full node budget.
  return walk_on_fitting_stack(e, [&] { return RealWalk{}.real(e); });
}

}  // namespace quorvane::simplify
