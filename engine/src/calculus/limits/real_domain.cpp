/*
 * Searches an expression, with an explicit stack instead of recursion, for a part that the
 * caller's sign test shows to leave the real numbers beside the point. The first such part ends
 * the search with true. False means only that nothing was shown, because an undecided sign counts
 * as not negative.
 */
#include "calculus/limits/real_domain.hpp"

#include <vector>

#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

// A number exponent whose power of a negative base is never real: a
// rational with an even denominator (odd ones have real roots in some
// readings, so they are not counted).
bool has_even_root(const Expression& exponent) {
  return exponent.is_rational() && exponent.rational_value().get_den() % 2 == 0;
}

}  // namespace

bool leaves_real_domain(const Expression& e, const Symbol& t, const SignNear& sign_near) {
  std::vector<const Expression*> stack{&e};
  while (!stack.empty()) {
    const Expression& m = *stack.back();
    stack.pop_back();
    // A part free of t is skipped with all it holds, so a constant ln(−2) does not count.
    if (m.count_variable_occurrences(t) == 0) continue;
    auto negative = [&](const Expression& u) {
      const auto s = sign_near(u);
      return s && *s < 0;
    };
    switch (m.kind()) {
      case ExprKind::Add:
      case ExprKind::Mul:
        for (const Expression& o : m.operands()) stack.push_back(&o);
        break;
      case ExprKind::Pow: {
        const bool varying = m.exponent().count_variable_occurrences(t) > 0;
        // (−2)^t and (−t)^(1/2) return here, while (−t)^3 only passes its base and exponent on.
        if ((varying || has_even_root(m.exponent())) && negative(m.base())) return true;
        stack.push_back(&m.base());
        stack.push_back(&m.exponent());
        break;
      }
      case ExprKind::Function: {
        const auto args = m.function_args();
        if (args.size() == 1) {
          const Expression& u = args[0];
          if ((m.is_function("ln") || m.is_function("log") || m.is_function("sqrt")) && negative(u)) return true;
          if (m.is_function("arcsin") || m.is_function("arccos")) {
            const Expression one = Expression::integer(1);
            // Both functions are real on [−1, 1] only: 1 − u < 0 finds u above 1, and 1 + u < 0
            // finds u below −1. For u = 1 + t the first sum is −t.
            if (negative(simplify_addition(std::vector{one, Expression::neg(u)}).simplify()) ||
                negative(simplify_addition(std::vector{one, u}).simplify()))
              return true;
          }
        }
        for (const Expression& a : args) stack.push_back(&a);
        break;
      }
      default: break;
    }
  }
  return false;
}

}  // namespace quorvane::calculus
