/*
 * Proves analyticity by structural recursion: each node is accepted when its parts are analytic
 * and, for negative powers, roots and logarithms, when the value of the inner part at the point
 * allows it. A false answer means only that no proof was found. The two helpers analytic and
 * argument_off_cut call each other, with a depth count that bounds the descent.
 */
#include "calculus/residues/analytic_at.hpp"

#include "calculus/limits/signs.hpp"
#include "calculus/point_substitution.hpp"
#include "calculus/quotient.hpp"
#include "calculus/residues/gaussian_polynomial.hpp"

namespace quorvane::inline calculus {
namespace {

Expression value_of_argument(const Expression& e, const Symbol& z, const Expression& a) {
  return substitute_point(e, z, a, PointCalls::Simplified, false).simplify();
}

// A value shown off (−∞, 0]: an exact complex number with a nonzero
// imaginary part or a positive real part, or a real value above 0.
bool off_branch_cut(const Expression& value) {
  // −1 + i passes by its imaginary part and 4 by its real part, while −2 and 0 fail. A value whose
  // sign is not settled fails too.
  if (auto exact = gaussian_value(value)) return sgn(exact->im) != 0 || sgn(exact->re) > 0;
  const auto sign = numeric_sign(value);
  return sign && *sign > 0 && !is_signed_infinity(value);
}

// Deeper trees are not shown analytic.
constexpr int kMaxAnalyticDepth = 200;

bool analytic(const Expression& e, const Symbol& z, const Expression& a, int depth);

// The argument of a principal branch: analytic, and off the cut at a.
bool argument_off_cut(const Expression& u, const Symbol& z, const Expression& a, int depth) {
  return analytic(u, z, a, depth + 1) && off_branch_cut(value_of_argument(u, z, a));
}

bool analytic(const Expression& e, const Symbol& z, const Expression& a, int depth) {
  // Tested before the depth, so a part free of z is accepted however deep it lies.
  if (e.count_variable_occurrences(z) == 0 || e.is_symbol(z)) return true;
  if (depth > kMaxAnalyticDepth) return false;
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& item : e.operands())
        if (!analytic(item, z, a, depth + 1)) return false;
      return true;
    case ExprKind::Pow: {
      const Expression& exponent = e.exponent();
      // c^u is exp(u · ln c), which is analytic with u once ln c is a fixed real number, hence the
      // positive base.
      if (exponent.count_variable_occurrences(z) > 0)
        return e.base().is_number() && e.base().number().to_float() > 0 && analytic(exponent, z, a, depth + 1);
      if (exponent.is_integer()) {
        if (!analytic(e.base(), z, a, depth + 1)) return false;
        // (z − 1)^(−1) has base value 1 at a = 2 and passes; at a = 1 the value is 0 and it fails.
        // Unknown fails as well.
        return exponent.integer_value() >= 0 || vanishing(value_of_argument(e.base(), z, a)) == Vanishing::NonZero;
      }
      // z^(1/2) passes at 4 and fails at 0, where the branch point lies. The helper adds to the
      // depth itself.
      return exponent.is_number() && argument_off_cut(e.base(), z, a, depth);
    }
    case ExprKind::Function: {
      const auto args = e.function_args();
      if (args.size() != 1) return false;
      if (is_entire_function_name(e.function_name())) return analytic(args[0], z, a, depth + 1);
      if (e.is_function("sqrt") || e.is_function("ln") || e.is_function("log"))
        return argument_off_cut(args[0], z, a, depth);
      return false;
    }
    default: return false;
  }
}

}  // namespace

bool is_analytic_at(const Expression& e, const Symbol& z, const Expression& a) { return analytic(e, z, a, 0); }

}  // namespace quorvane::calculus
