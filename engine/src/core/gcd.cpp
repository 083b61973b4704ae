/*
 * Computes a gcd by sorting the operands into cases: equal or zero ones are answered at once,
 * whole numbers go to GMP, and the rest are tried as integer polynomials in one variable. Where a
 * polynomial step cannot go on, the answer is Integer 1.
 */
#include "core/gcd.hpp"

#include "core/polynomial/poly.hpp"
#include "core/polynomial/primitive_gcd.hpp"
#include "core/zero_one.hpp"

namespace quorvane {

namespace {

bool is_whole(const Expression& e) { return e.is_integer() || e.is_big_integer(); }

// Exact: the gcd of -2^63 and itself is 2^63, and big integers have a gcd
// like any other integers.
Expression integer_gcd(const Expression& a, const Expression& b) {
  return Expression::big_integer(::gcd(a.number().to_mpz(), b.number().to_mpz()));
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
  // These early returns keep the sign: two copies of -4 give -4, while -4 and 6 reach integer_gcd
  // and give 2. Two zeros give zero.
  if (a == b) return a;
  if (is_zero(a)) return b;
  if (is_zero(b)) return a;
  if (a.is_number() && b.is_number()) {
    if (is_whole(a) && is_whole(b)) return integer_gcd(a, b);
    return Expression::integer(1);
  }
  return polynomial_gcd(a, b);
}

}  // namespace quorvane
