/*
 * Replaces sines and cosines at rational multiples of π by exact values. with_circular_values
 * rebuilds sums, products, powers and calls with their parts already rewritten, so an inner value
 * is in place before the outer call is matched, and simplifies the finished tree. For one call,
 * circular_value reads r from r·π, expresses cosine as a shifted sine, folds the angle into [0,
 * 1/2] with a sign, and leaves the remaining sine to the simplifier.
 */
#include "calculus/circular_values.hpp"

#include <gmpxx.h>

#include "simplify/exact_arithmetic.hpp"
#include "simplify/rewrite/deep_walk.hpp"
#include "simplify/rewrite/rebuild.hpp"

namespace quorvane::inline calculus {
namespace {

// r for an argument r·π with r an exact rational (0 for the number 0).
std::optional<mpq_class> pi_multiple(const Expression& argument) {
  if (argument.is_constant(MathConstant::Pi)) return mpq_class(1);
  if (argument.is_number()) {
    auto value = exact_value(argument);
    if (!value || *value != 0) return std::nullopt;
    return value;
  }
  if (!argument.is_mul() || argument.operands().size() != 2) return std::nullopt;
  if (!argument.operands()[1].is_constant(MathConstant::Pi)) return std::nullopt;
  return exact_value(argument.operands()[0]);
}

// r reduced into [0, 2).
mpq_class modulo_two(const mpq_class& r) {
  // The quotient is floored, not truncated, so a negative r also lands in range: −1/2 gives ⌊−1/4⌋
  // = −1 turn and −1/2 + 2 = 3/2.
  mpz_class turns;
  const mpz_class den2 = 2 * r.get_den();
  mpz_fdiv_q(turns.get_mpz_t(), r.get_num().get_mpz_t(), den2.get_mpz_t());
  mpq_class reduced = r - mpq_class(2 * turns);
  reduced.canonicalize();
  return reduced;
}

Expression replace_circular_values(const Expression& e) {
  auto rewrite = [](const Expression& m) { return replace_circular_values(m); };
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul: return rebuild_sum_or_product(e, rewrite);
    case ExprKind::Pow: return Expression::pow(rewrite(e.base()), rewrite(e.exponent()));
    case ExprKind::Function: {
      const Expression call = rebuild_call(e, rewrite);
      if (call.function_args().size() == 1) {
        // pi_multiple matches only 0, π or a two-factor product ending in π, so the argument is
        // simplified for the match; a call without a value keeps its rebuilt argument.
        if (auto value = circular_value(call.function_name(), call.function_args()[0].simplify())) return *value;
      }
      return call;
    }
    default: return e;
  }
}

}  // namespace

std::optional<Expression> circular_value(std::string_view name, const Expression& argument) {
  if (name != "sin" && name != "cos") return std::nullopt;
  auto r = pi_multiple(argument);
  if (!r) return std::nullopt;
  // cos(r·π) = sin((r + 1/2)·π).
  mpq_class angle = modulo_two(name == "cos" ? *r + mpq_class(1, 2) : *r);
  // Half a turn flips the sign, and sin((1 − r)·π) = sin(r·π) mirrors the second quadrant.
  // cos(2π/3) has the angle 2/3 + 1/2 = 7/6, which becomes 1/6 with sign −1: −sin(π/6).
  int sign = 1;
  if (angle >= 1) {
    sign = -1;
    angle -= 1;
  }
  if (angle > mpq_class(1, 2)) angle = 1 - angle;
  const Expression sine = Expression::function("sin", {Expression::mul(rational_expression(angle), Expression::pi())});
  return Expression::mul(Expression::integer(sign), sine).simplify();
}

Expression with_circular_values(const Expression& e) {
  return walk_guarded(e, [&] { return replace_circular_values(e).simplify(); });
}

}  // namespace quorvane::calculus
