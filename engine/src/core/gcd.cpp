#include "core/gcd.hpp"

#include <numeric>

#include "core/polynomial/poly.hpp"
#include "core/polynomial/primitive_gcd.hpp"
#include "core/zero_one.hpp"

namespace quorvane {

namespace {

Expression integer_gcd(std::int64_t a, std::int64_t b) {
  // Exact arithmetic: gcd(-2^63, 0) and gcd(-2^63, -2^63) are 2^63.
  const mpz_class g = ::gcd(mpz_class(static_cast<long>(a)), mpz_class(static_cast<long>(b)));
  return Expression::big_integer(g);
}

Expression polynomial_gcd(const Expression& a, const Expression& b) {
  const std::vector<Symbol> variables = a.find_variables();
  if (variables.size() != 1) return Expression::integer(1);
  const Symbol& x = variables[0];
  if (!is_int_polynomial(a, x) || !is_int_polynomial(b, x)) return Expression::integer(1);
  auto pa = IntPoly::try_from_expression(a, x);
  auto pb = IntPoly::try_from_expression(b, x);
  if (!pa || !pb) return Expression::integer(1);
  auto g = primitive_gcd(*pa, *pb);
  return g ? g->to_expression(x) : Expression::integer(1);
}

}  // namespace

Expression gcd(const Expression& a, const Expression& b) {
  if (a == b) return a;
  if (is_zero(a)) return b;
  if (is_zero(b)) return a;
  if (a.is_number() && b.is_number()) {
    if (a.is_integer() && b.is_integer()) return integer_gcd(a.integer_value(), b.integer_value());
    return Expression::integer(1);
  }
  return polynomial_gcd(a, b);
}

}  // namespace quorvane
