/*
 * Integrates fractions over a monic quadratic in closed form. The reciprocal integral is the
 * shared piece: power_term scales it for what is left of the numerator once a multiple of Q' is
 * split off, and starts a recurrence from it for higher powers. The two integrate_ functions are
 * narrower entries that refuse real roots. Coefficients may be symbolic, so the branches turn on
 * whether the discriminant reads as an exact rational, and an empty result passes straight up to
 * the caller.
 */
#include "calculus/integrals/rational/quadratic.hpp"

#include <vector>

#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/rational/factorization.hpp"
#include "core/zero_one.hpp"
#include "simplify/rational_square_root.hpp"

namespace quorvane::inline calculus::quadratic {
namespace {

using integrals::call;
using integrals::power;
using integrals::product;
using integrals::sum;

Expression num(std::int64_t n) { return Expression::integer(n); }
Expression inverse(const Expression& e) { return power(e, num(-1)); }

// The square root of a value: exact for a non-negative rational (a power,
// which simplification keeps exact, where it would turn a raw sqrt of a
// number into a float); else the raw call sqrt(v).
Expression root_of(const Expression& v) {
  auto exact = exact_value(v);
  if (!exact || sgn(*exact) <= 0) return call("sqrt", v);
  return rational_square_root(*exact);
}

// The simplified form, skipped for a number (the canonical constructors
// fold numbers already).
Expression settled(const Expression& e) { return e.is_number() ? e : e.simplify(); }

Expression quadratic_in(const Expression& b, const Expression& c, const Symbol& x) {
  const Expression var = Expression::symbol(x);
  return sum({power(var, num(2)), product({b, var}), c});
}

Expression discriminant(const Expression& b, const Expression& c) {
  // Simplified first because callers read its sign through exact_value; b = 2, c = 5 give 4 - 20 =
  // -16.
  return settled(sum({power(b, num(2)), product({num(-4), c})}));
}

}  // namespace

std::optional<Expression> reciprocal_integral(const Expression& b, const Expression& c, const Symbol& x,
                                              RealRoots real_roots) {
  const Expression var = Expression::symbol(x);
  const Expression delta = discriminant(b, c);
  const auto exact = exact_value(delta);
  if (exact && sgn(*exact) >= 0) {
    if (real_roots == RealRoots::Refuse) return std::nullopt;
    // Half of b completes the square: with Δ = 0 the quadratic is (x + b/2)^2, so x^2 + 2x + 1
    // gives -1/(x + 1).
    const Expression shifted = sum({var, product({Expression::rational(1, 2), b})});
    if (sgn(*exact) == 0) return product({num(-1), inverse(shifted)});
    // Δ is a positive rational here. For x^2 - 1, Δ = 4 and s = 2, giving (1/2)(ln|2x - 2| - ln|2x
    // + 2|).
    const Expression s = root_of(delta);
    const Expression twice = sum({product({num(2), var}), b});
    // ln|(2x + b - √Δ)/(2x + b + √Δ)| as the difference of two logarithms.
    const Expression low = integrals::ln_abs(sum({twice, product({num(-1), s})}));
    const Expression high = integrals::ln_abs(sum({twice, s}));
    return product({inverse(s), sum({low, product({num(-1), high})})});
  }
  if (!exact && delta.is_number()) return std::nullopt;  // a float discriminant
  // κ is -Δ/4, hence positive for a negative rational Δ; a symbolic Δ also comes here with its
  // sign undecided. For x^2 + 2x + 5, κ = 4 and s = 2, giving (1/2)·arctan((x + 1)/2).
  const Expression kappa = settled(sum({c, product({Expression::rational(-1, 4), power(b, num(2))})}));
  const Expression s = root_of(kappa);
  const Expression h = settled(sum({var, product({Expression::rational(1, 2), b})}));
  return product({inverse(s), call("arctan", product({inverse(s), h}))});
}

std::optional<Expression> power_term(const Expression& B, const Expression& C, const Expression& b,
                                     const Expression& c, std::int64_t k, const Symbol& x, RealRoots real_roots) {
  if (k < 1 || k > kMaxQuadraticMultiplicity) return std::nullopt;
  const Expression var = Expression::symbol(x);
  const Expression Q = quadratic_in(b, c, x);
  // ∫(B x + C)/Q^k = (B/2)∫Q'/Q^k + (C - B b/2)∫dx/Q^k.
  const Expression half_B = product({Expression::rational(1, 2), B});
  const Expression rest = settled(sum({C, product({num(-1), half_B, b})}));
  // Needed for k = 1 and as J_1 for higher powers, so a refusal over real roots ends both cases.
  auto reciprocal = reciprocal_integral(b, c, x, real_roots);
  if (!reciprocal) return std::nullopt;
  if (k == 1) {
    const auto delta = exact_value(discriminant(b, c));
    // A monic quadratic with negative discriminant is positive for real x, so no absolute value is
    // needed; a symbolic Δ keeps it. (2x + 3)/(x^2 + 2x + 5) has half_B = 1 and rest = 3 - 2 = 1.
    const Expression log = delta && sgn(*delta) < 0 ? call("ln", Q) : integrals::ln_abs(Q);
    return sum({product({half_B, log}), product({rest, *reciprocal})});
  }
  // This is 4c - b^2, opposite in sign to discriminant(). The recurrence divides by it, so zero is
  // turned away first.
  const Expression delta = settled(sum({product({num(4), c}), product({num(-1), power(b, num(2))})}));
  if (is_zero(delta)) return std::nullopt;
  // J_j = (2x + b)/((j-1) δ Q^(j-1)) + 2(2j-3)/((j-1) δ) J_(j-1), J_1 = ∫dx/Q.
  const Expression twice = sum({product({num(2), var}), b});
  Expression J = *reciprocal;
  for (std::int64_t j = 2; j <= k; ++j) {
    const Expression scale = inverse(product({num(j - 1), delta}));
    // J on the right is still the integral for power j - 1. With b = 2, c = 5, δ is 16 and the
    // pass j = 2 gives (2x + 2)/(16Q) + (2/16)·J_1.
    J = sum({product({twice, scale, power(Q, num(1 - j))}), product({num(2 * (2 * j - 3)), scale, J})});
  }
  const Expression log_part = product({num(-1), half_B, Expression::rational(1, k - 1), power(Q, num(1 - k))});
  return sum({log_part, product({rest, J})});
}

std::optional<Expression> integrate_simple_quadratic(const Expression& b, const Expression& c, const Symbol& x) {
  return reciprocal_integral(b, c, x, RealRoots::Refuse);
}

std::optional<Expression> integrate_repeated_quadratic(const Expression& numerator, const Expression& b,
                                                       const Expression& c, std::int64_t n, const Symbol& x) {
  if (n != 2) return std::nullopt;
  auto coefficients = extract_linear_coefficients(numerator, x);
  if (!coefficients) return std::nullopt;
  auto r = power_term(coefficients->first, coefficients->second, b, c, 2, x, RealRoots::Refuse);
  if (!r) return std::nullopt;
  return r->simplify();
}

std::optional<std::pair<Expression, Expression>> extract_linear_coefficients(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Number: return std::pair{num(0), e};
    case ExprKind::Symbol:
      if (e.is_symbol(x)) return std::pair{num(1), num(0)};
      return std::nullopt;
    // Terms free of x gather in C and products containing x are read recursively; x^2, a call on x
    // or a nested sum in x fails the whole reading. 3x + 5 gives (3, 5).
    case ExprKind::Add: {
      Expression B = num(0), C = num(0);
      for (const Expression& t : e.operands()) {
        if (t.is_symbol(x)) {
          B = sum({B, num(1)});
        } else if (t.is_mul() && integrals::depends_on(t, x)) {
          auto part = extract_linear_coefficients(t, x);
          if (!part) return std::nullopt;
          B = sum({B, part->first});
          C = sum({C, part->second});
        } else if (!t.is_mul() && integrals::depends_on(t, x)) {
          return std::nullopt;
        } else {
          C = sum({C, t});
        }
      }
      return std::pair{B.simplify(), C.simplify()};
    }
    case ExprKind::Mul: {
      std::vector<Expression> others;
      bool found = false;
      for (const Expression& f : e.operands()) {
        if (!found && f.is_symbol(x)) {
          found = true;
        } else {
          others.push_back(f);
        }
      }
      if (!found) return std::nullopt;
      // A factor in x beside x (x^2 written x·x) is not linear.
      for (const Expression& f : others)
        if (integrals::depends_on(f, x)) return std::nullopt;
      Expression B = others.empty() ? num(1) : others.size() == 1 ? others[0] : product(others);
      return std::pair{B, num(0)};
    }
    default: return std::nullopt;
  }
}

}  // namespace quorvane::calculus::quadratic
