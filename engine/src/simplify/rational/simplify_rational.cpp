/*
 * Cancels common factors between the two sides of a product and separates a product's exact number
 * factors from the rest. The cancelling path splits the factors by the sign of their exponents,
 * takes the gcd of the two sides, divides both by it and rebuilds one quotient. Extraction is
 * independent of that path and works in GMP rationals, so nothing is rounded.
 */
#include "simplify/rational/simplify_rational.hpp"

#include <vector>

#include "simplify/rational/divide.hpp"
#include "simplify/rational/rational_form.hpp"
#include "simplify/rewrite/factor_lists.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "core/gcd.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline simplify {

namespace {

bool is_exact_rational_factor(const Expression& f) { return f.is_integer() || f.is_rational(); }

}  // namespace

Expression simplify_rational(const Expression& e) {
  if (e.is_mul()) {
    SeparatedFactors parts = separate_rational_factors(e.operands());
    if (parts.denominator.empty()) return product_of_factors(std::move(parts.numerator));
    const Expression n = product_of(std::move(parts.numerator));
    const Expression d = product_of(std::move(parts.denominator));
    const Expression g = gcd(n, d);
    if (is_one(g)) return create_rational_division(n, d);
    // A common divisor that the simple division rules cannot take out of
    // both sides (a polynomial out of a sum) is left in place.
    const std::optional<Expression> reduced_n = exact_division(n, g), reduced_d = exact_division(d, g);
    // Both divisions must succeed, because reducing one side alone would change the value. With n
    // = x·y, d = x·z and g = x the result is y·z^(−1).
    if (!reduced_n || !reduced_d) return create_rational_division(n, d);
    return create_rational_division(*reduced_n, *reduced_d);
  }
  if (e.is_pow() && e.exponent().is_integer() && e.exponent().integer_value() < 0) {
    const RationalForm form = to_rational_form(e);
    return create_rational_division(form.numerator, form.denominator);
  }
  return e;
}

RationalParts extract_rational_parts(const Expression& e) {
  if (e.is_mul()) {
    // 2·(3/4)·x gives the coefficient 3/2 and the rest x; a product of such numbers alone leaves
    // the rest Integer 1.
    RationalParts out{1, Expression::integer(1)};
    std::vector<Expression> rest;
    for (const Expression& f : e.operands()) {
      if (is_exact_rational_factor(f)) out.coefficient *= f.number().to_mpq();
      else rest.push_back(f);
    }
    out.coefficient.canonicalize();
    out.rest = product_of_factors(std::move(rest));
    return out;
  }
  if (is_exact_rational_factor(e)) {
    mpq_class q = e.number().to_mpq();
    q.canonicalize();
    return {std::move(q), Expression::integer(1)};
  }
  return {1, e};
}

}  // namespace quorvane::simplify
