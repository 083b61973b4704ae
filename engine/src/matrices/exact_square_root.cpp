/*
 * Takes the square root of an exact number through rational_square_root and leaves floats and
 * other expressions to the power rules.
 */
#include "matrices/exact_square_root.hpp"

#include <gmpxx.h>

#include "simplify/rational_square_root.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline matrices {

namespace {

Expression exact_root(const mpq_class& q) { return rational_square_root(q).simplify(); }

}  // namespace

Expression square_root(const Expression& e) {
  if (e.is_number() && !e.is_float()) {
    const mpq_class q = e.number().to_mpq();
    if (sgn(q) >= 0) return exact_root(q);
    // For q = −25 this is the root of 25 times i, 5·i.
    const Expression factors[] = {exact_root(-q), Expression::i()};
    return simplify_multiplication(factors).simplify();
  }
  return simplify_power(e, Expression::rational(1, 2)).simplify();
}

}  // namespace quorvane::matrices
